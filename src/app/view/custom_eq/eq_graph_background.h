#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// An equalizer grid picture laid behind a graph: stretched over the widget, or covering it with its
// proportions kept and the overflow cut off.
class EqGraphBackground : public QWidget {
    Q_OBJECT
public:
    enum class Fit { stretch, cover };

    EqGraphBackground(QString asset, Fit fit, QWidget* parent = nullptr);

    [[nodiscard]] Fit fit() const { return fit_; }
    // Where the picture is drawn, in the widget; it may reach past the widget's edges.
    [[nodiscard]] QRectF pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString asset_;
    Fit fit_;
    QPixmap cached_;
};
