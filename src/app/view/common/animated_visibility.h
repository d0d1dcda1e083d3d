#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class FrameAnimationController;
class QGraphicsOpacityEffect;

// Shows its child when visible and takes no space when not; a change fades and grows (or shrinks)
// the child from the top over 500 ms, easing out when it comes and in when it goes.
class AnimatedVisibility : public QWidget {
    Q_OBJECT
public:
    AnimatedVisibility(bool visible, QWidget* child, QWidget* parent = nullptr);
    ~AnimatedVisibility() override;

    void setShown(bool visible);
    [[nodiscard]] bool isShown() const { return shown_; }
    // 0 (gone) to 1 (fully there).
    [[nodiscard]] double presence() const { return presence_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPresence(double presence);
    // The child's full height at the width it has now.
    [[nodiscard]] int childHeight() const;

    QPointer<QWidget> child_;
    bool shown_;
    double presence_;
    QGraphicsOpacityEffect* fade_ = nullptr;
    std::unique_ptr<FrameAnimationController> animation_;
};
