#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <functional>

// The step header of a guided flow: numbered circles joined by connectors in one row, a label under
// each circle. Slots run circle, connector, circle, ...; every slot up to the page's position is
// reached, and a label is reached with its circle.
class StepProgressHeader : public QWidget {
    Q_OBJECT
public:
    struct Look {
        int circle = 28;         // diameter of a circle
        int reachedBar = 2;      // thickness of a reached connector; one not reached is 2
        int sidePadding = 0;     // room left and right of the outer circles
    };

    // `labels` gives the circle count; `labelTexts` reads them in the active language at paint time.
    StepProgressHeader(std::function<QStringList()> labelTexts, int circles, int position, Look look,
                       QWidget* parent = nullptr);

    [[nodiscard]] int position() const { return position_; }
    [[nodiscard]] bool isReached(int slot) const { return slot <= position_; }
    [[nodiscard]] QSize sizeHint() const override;
    // Where each label's text is drawn at the present width, in the header's coordinates.
    [[nodiscard]] QList<QRectF> labelBounds() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How the circles share the width: the first column's left edge, each column's width, the room
    // kept beside the outer circles and the labels' pixel size.
    struct Columns {
        double left = 0;
        double width = 0;
        int side = 0;
        int labelPixels = 0;
    };
    [[nodiscard]] Columns columns() const;

    std::function<QStringList()> labelTexts_;
    int circles_;
    int position_;
    Look look_;
};
