#pragma once

#include "core/bilingual_text.h"
#include "core/state_notifier.h"
#include "platform/scheduler.h"
#include "platform/vector_animation.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/plimb_timer_manager.h"
#include "view/common/motion/random_image_selector.h"
#include "view/common/pictures/still_backdrop.h"

#include <QWidget>

class SnackBarHost;

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

// The Morvith edition's mascot on the desktop home: a small figure that plays its animation, is gone
// for three seconds and plays it again, or shows a still picture when the user prefers. The two
// mascot switches of the about page decide whether it is shown and whether it moves; a tap leads to
// those switches.
class PlimbAnimationWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr double designWidth = 55;
    static constexpr std::chrono::milliseconds fadeDuration{800};
    static constexpr std::chrono::milliseconds hintDelay{1000};
    static constexpr std::chrono::seconds snackBarDuration{5};

    // Reads the mascot switches of the about page. Its message goes to the nearest enclosing widget
    // that is a snack-bar host, else to the host the application registered.
    explicit PlimbAnimationWidget(QWidget* parent = nullptr);
    ~PlimbAnimationWidget() override;

    // The opacity of the animation `elapsed` into a run of `total`: it fades in over the first half
    // second and out over the last second.
    [[nodiscard]] static double animationOpacity(std::chrono::milliseconds elapsed,
                                                 std::chrono::milliseconds total);
    // The hover hint; the last line is left out when the home already shows the about page.
    [[nodiscard]] static BilingualText buildHintMessage(bool animationOn, bool onAboutPage);
    // The message shown when the animation switch changes while the mascot is hidden.
    [[nodiscard]] static BilingualText showSwitchOffMessage();

    // What the control shows now, for the home and for tests.
    [[nodiscard]] bool isMascotVisible() const { return isVisible_; }
    [[nodiscard]] double fadeOpacity() const { return shownFade_; }
    [[nodiscard]] double animationLayerOpacity() const { return animationOpacity_; }
    [[nodiscard]] const QString& currentStaticImage() const { return currentStaticImage_; }
    [[nodiscard]] const FrameAnimationController& controller() const { return controller_; }
    [[nodiscard]] bool isNextRunPending() const { return timerManager_.isPending(); }
    [[nodiscard]] QString hintMessage() const;
    // The mascot's box inside the control: `designWidth` scaled, at the right edge.
    [[nodiscard]] QRect mascotRect() const;

    // Where the figure stands in the parent while present. Between runs it takes no room, but keeps this
    // place for its return; none once the shown switch is off.
    [[nodiscard]] std::optional<QRect> reservedPlace() const;
    // The height the figure takes at `width` while it is present.
    [[nodiscard]] int presentHeight(int width) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The hover hint in force, shown after `hintDelay`.
    [[nodiscard]] MyTooltip* hint() const { return hint_.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void loadAnimation();
    void onAnimationLoaded(const std::shared_ptr<VectorComposition>& composition);
    void startAnimation();
    [[nodiscard]] bool shouldStartAnimation() const;
    void onAnimationProgress(double value);
    void onAnimationStatusChanged(AnimationStatus status);
    void handleAppearanceChange(bool shown);
    void handleAnimationChange(bool animated);
    void stop();
    void stopAnimation();
    void onFadeEnd();
    void handleTap();
    void setIsVisible(bool visible);
    void setFadeTarget(double target);
    void scheduleHintRefresh();
    void refreshHint();
    [[nodiscard]] SnackBarHost* snackBarHost() const;
    // Where the figure goes in the control: it fills `target`, of which `shown` (whole pixels of the
    // control) is inside the mascot's box.
    struct Placement {
        QRectF target;
        QRect shown;
    };
    // A frame as it is copied to the screen, and the part of the control its pixels cover.
    struct PlacedFrame {
        QImage image;
        QRect drawn;
    };
    // None while there is no figure to place.
    [[nodiscard]] std::optional<Placement> placement() const;
    // The figure's frame `index` at `placement`: drawn and placed once, kept while the placement
    // holds, so that a frame on screen is copied, never scaled, and a repeated run draws nothing anew.
    [[nodiscard]] const PlacedFrame& cachedFrame(int index, const Placement& placement);
    // The part of the control that changes when the figure shows `frame` at `opacity` in place of what
    // it shows now: empty when the two pictures are the same.
    [[nodiscard]] QRect changedArea(int frame, double opacity);

    Scheduler& scheduler_;
    StateNotifier<bool>& appearance_;
    StateNotifier<bool>& animation_;

    FrameAnimationController controller_;
    FrameAnimationController fade_;
    PlimbTimerManager timerManager_;
    RandomImageSelector imageSelector_;
    std::shared_ptr<VectorComposition> composition_;
    TimerId loadTimer_ = kNoTimer;
    TimerId fadeTimer_ = kNoTimer;
    TimerId hintTimer_ = kNoTimer;
    std::unique_ptr<MyTooltip> hint_;
    std::vector<PlacedFrame> frameCache_;
    QRectF frameCacheTarget_;
    QRect frameCacheShown_;
    double frameCacheRatio_ = 0;
    int shownFrame_ = -1;
    // Hidden after it was shown (its page covered or hidden, or the window minimised).
    bool outOfSight_ = false;
    bool pausedWhileHidden_ = false;

    QString currentStaticImage_;
    bool isVisible_ = true;
    bool isFirstLoad_ = true;
    bool appearanceChanged_ = false;
    double fadeTarget_ = 1.0;
    double shownFade_ = 1.0;
    double fadeFrom_ = 1.0;
    double animationOpacity_ = 1.0;
    // Declared last: it lets go of the widget's ancestors before the widget goes.
    StillBackdrop backdrop_{*this};
};
