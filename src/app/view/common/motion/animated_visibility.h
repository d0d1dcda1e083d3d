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
    // The widget that stands for this one in a page's layout (this one, or a banner's own widget that
    // holds it alone): gone, the piece hides it, so that the layout gives it no spacing either.
    void setStandIn(QWidget* holder);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPresence(double presence);
    static void showAgain(QWidget* widget);
    // The child's full height at the width it has now.
    [[nodiscard]] int childHeight() const;

    QPointer<QWidget> child_;
    QPointer<QWidget> standIn_;
    bool shown_;
    double presence_;
    QGraphicsOpacityEffect* fade_ = nullptr;
    std::unique_ptr<FrameAnimationController> animation_;
};
