#pragma once

#include "view/custom_eq/eq_graph_painter.h"

#include <QWidget>

// One full equalizer graph as a widget of its own, so the dialog's many graphs repaint one by one:
// a graph repaints only when it is given values that differ from the ones it shows.
class EqGraph : public QWidget {
    Q_OBJECT
public:
    explicit EqGraph(std::vector<double> values, QWidget* parent = nullptr);

    // Takes the values; true when they differ from the shown ones and a repaint was asked for.
    bool setValues(std::vector<double> values);
    [[nodiscard]] const EqGraphPainter& painter() const { return painter_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EqGraphPainter painter_;
};
