#pragma once

#include <QWidget>

#include <chrono>
#include <memory>

class FrameAnimationController;

// Two copies of a part of a row, the leaving one and the arriving one, moving sideways in a clipped box:
// the leaving one goes out to one side while the arriving one comes in from the other.
class SlidingPair : public QWidget {
public:
    static constexpr std::chrono::milliseconds kDuration{1000};

    // `elapsed` (0 to 1) of the slide has passed already: a rebuild during the slide carries on where it
    // was. Takes both widgets as children.
    SlidingPair(QWidget* leaving, QWidget* arriving, bool oldOutToLeft, double elapsed,
                QWidget* parent = nullptr);
    ~SlidingPair() override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool oldOutToLeft() const { return oldOutToLeft_; }
    [[nodiscard]] QWidget* leaving() const { return leaving_; }
    [[nodiscard]] QWidget* arriving() const { return arriving_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QWidget* leaving_;
    QWidget* arriving_;
    bool oldOutToLeft_;
    std::unique_ptr<FrameAnimationController> animation_;
};
