#pragma once

#include "view/common/motion/looping_animation.h"

#include <QPointF>
#include <QWidget>

#include <functional>

// The sign that the diagnosis is looking: a search icon in the primary colour that fades in, stays and
// fades out over three seconds, each time at another place and size in its box (1.5 × `size` high).
class SearchingIndicator : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCycle{3000};

    explicit SearchingIndicator(double size, QWidget* parent = nullptr);

    // The icon's opacity at this point of a cycle (0 to 1): up to 0.9 over the first quarter, held for
    // the middle half, down to 0 over the last quarter.
    [[nodiscard]] static double opacityAt(double cycle);
    [[nodiscard]] double opacity() const { return opacityAt(cycle_); }
    // Where the icon stands: horizontal and vertical alignment (-1 and 1 the box's edges), and its scale.
    [[nodiscard]] QPointF alignment() const { return alignment_; }
    [[nodiscard]] double scale() const { return scale_; }
    [[nodiscard]] bool isRunning() const { return animation_.isRunning(); }

    // Where the next cycle's place and scale come from: uniform in [0, 1); random unless replaced.
    std::function<double()> random;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void drawPlace();
    void onValue(double cycle);

    double size_;
    LoopingAnimation animation_;
    double cycle_ = 0;
    QPointF alignment_;
    double scale_ = 1;
};
