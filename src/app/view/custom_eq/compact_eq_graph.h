#pragma once

#include "view/custom_eq/compact_eq_graph_painter.h"

#include <QWidget>

#include <optional>
#include <vector>

class EqGraphBackground;

// The band editor's graph card: a dark rounded card with the equalizer grid and the compact graph of
// the slot's front and rear bands. A side given no list is drawn flat (twelve 12s).
class CompactEqGraph : public QWidget {
    Q_OBJECT
public:
    CompactEqGraph(std::optional<std::vector<int>> front, std::optional<std::vector<int>> rear,
                   OperationTarget target, QWidget* parent = nullptr);

    void setValues(std::optional<std::vector<int>> front, std::optional<std::vector<int>> rear,
                   OperationTarget target);
    [[nodiscard]] const CompactEqGraphPainter& painter() const { return painter_; }
    // Where the painter draws, in the card.
    [[nodiscard]] QRect graphRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Curves;

    CompactEqGraphPainter painter_;
    EqGraphBackground* background_ = nullptr;
    Curves* curves_ = nullptr;
};
