#pragma once

#include "view/common/motion/frame_animation_controller.h"
#include "view/home/held_press.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The phone home's pages side by side, each the full width, one on screen at a time. A page is built
// only while some of it is on screen, so a page's own state starts afresh whenever it comes back. A
// horizontal drag moves the pages with the finger; on release the view settles on a page and reports
// it. A drag that starts on a control that drags sideways itself (a slider lying across) is the
// control's, not a swipe; one that starts on a strip that scrolls sideways (wider than its window)
// scrolls the strip. A press on an upright control (an equalizer band) is kept from it until the
// gesture shows its direction: sideways it is a swipe and the control takes no step; up, down or a tap,
// the control gets the whole gesture. The program moves it on the scheduler, so tests step through a
// move.
class QAbstractScrollArea;

class HomePageView : public QWidget {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget*(QWidget* parent)>;
    static constexpr std::chrono::milliseconds kMoveDuration{300};

    explicit HomePageView(QWidget* parent = nullptr);
    ~HomePageView() override;

    // The pages, in order; the view stays on its page (or the last one when that is gone).
    void setPages(std::vector<PageFactory> pages);
    [[nodiscard]] int pageCount() const { return static_cast<int>(factories_.size()); }
    // Where the view stands, in pages: whole while it rests.
    [[nodiscard]] double position() const { return position_; }
    // The page built at an index, when it is on screen.
    [[nodiscard]] QWidget* pageAt(int index) const;
    // The pages alive now.
    [[nodiscard]] int builtPageCount() const;

    // Jumps to a page without moving through the ones between.
    void jumpToPage(int index);
    // Moves to a page in `kMoveDuration` on an ease-in-out curve; `done` runs when the view rests there.
    void animateToPage(int index, std::function<void()> done);
    [[nodiscard]] bool isMoving() const;

    void setSwipeEnabled(bool enabled);
    [[nodiscard]] bool isSwipeEnabled() const { return swipeEnabled_; }

    // A drag settled on page `index`; the owner decides whether the view stays there.
    std::function<void(int index)> onPageSwiped;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPosition(double position);
    void layoutPages();
    void watchTree(QObject* object);
    [[nodiscard]] bool pressTakenBySideways(const QWidget* widget) const;
    [[nodiscard]] bool pressOnUpright(const QWidget* widget) const;
    // The area between `widget` and the view that can scroll sideways now.
    [[nodiscard]] QAbstractScrollArea* stripAround(QWidget* widget) const;
    [[nodiscard]] bool isSamePress(const QMouseEvent& press) const;
    // Whether the finger has gone up or down further than sideways, far enough to tell.
    [[nodiscard]] bool turnedUpright(QPoint globalPos) const;
    void dragStart(const QMouseEvent& press);
    void dragMove(QPoint globalPos);
    void dragEnd();

    std::vector<PageFactory> factories_;
    std::map<int, QPointer<QWidget>> built_;
    double position_ = 0;
    bool swipeEnabled_ = true;
    // A press becomes a drag once it has moved sideways more than it moved up or down.
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressPos_;
    quint64 pressTime_ = 0;
    double pressPosition_ = 0;
    // The press of a gesture not yet known to be the upright control's.
    HeldPress held_;
    // The strip a sideways drag scrolls instead of the pages, and where it stood at the press.
    QPointer<QAbstractScrollArea> strip_;
    bool onStrip_ = false;
    int stripFrom_ = 0;
    double animationFrom_ = 0;
    double animationTo_ = 0;
    std::function<void()> animationDone_;
    std::unique_ptr<FrameAnimationController> animation_;
};
