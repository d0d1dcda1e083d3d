#include "view/common/motion/plimb_animation_widget.h"

#include "app_context.h"
#include "core/logger.h"
#include "core/snack_bar_host.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_image.h"
#include "view_model/locale_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/plimb_animation_notifier.h"
#include "view_model/plimb_appearance_notifier.h"
#include "view_model/plimb_menu_highlight_notifier.h"
#include "view_model/setting_sub_display_notifier.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The hover hint, with the animation on or off, and with or without the last line that points to the
// about page.
constexpr BilingualText kHintAnimationOn{
    "You can set animation to still image display or hide Plimb with \nSetting>About this app\n.",
    "設定>このアプリについて\nでアニメーションを静止画表示にしたり、プリンブを非表示にできます。"};
constexpr BilingualText kHintAnimationOnWithClick{
    "You can set animation to still image display or hide Plimb with \nSetting>About this app\n.\nClick Plimb to switch to the settings screen.",
    "設定>このアプリについて\nでアニメーションを静止画表示にしたり、プリンブを非表示にできます。\nプリンブをクリックすると設定画面に切り替わります。"};
constexpr BilingualText kHintAnimationOff{
    "Animation is OFF. You can turn animation ON with \n  Setting>About this app>Plimb animation\n.",
    "アニメーションがOFFになっています。\n  設定>このアプリについて>プリンブのアニメーション\nでアニメーションをONにできます。"};
constexpr BilingualText kHintAnimationOffWithClick{
    "Animation is OFF. You can turn animation ON with \n  Setting>About this app>Plimb animation\n.\nClick Plimb to switch to the settings screen.",
    "アニメーションがOFFになっています。\n  設定>このアプリについて>プリンブのアニメーション\nでアニメーションをONにできます。\nプリンブをクリックすると設定画面に切り替わります。"};
constexpr BilingualText kSwitchOff{"To display Plimb, please turn on 'Show Plimb'.",
                                   "プリンブを表示するには、「プリンブの表示」をONにしてください。"};

// Where a picture of `source` size lands when it covers `box` completely, centred and cropped.
QRectF coverRect(QSizeF source, const QRectF& box) {
    if (source.isEmpty()) return box;
    const double scale = std::max(box.width() / source.width(), box.height() / source.height());
    const QSizeF drawn = source * scale;
    return {box.center().x() - drawn.width() / 2, box.center().y() - drawn.height() / 2, drawn.width(),
            drawn.height()};
}

// The smallest rectangle of device pixels outside which `a` and `b` are the same; empty when they are
// the same everywhere. Both are frames of one placement: one size, 32 bits a pixel. A null `b` stands
// for a wholly transparent frame, so that the result is where `a` draws anything.
QRect differingPixels(const QImage& a, const QImage& b = {}) {
    const bool againstClear = b.isNull();
    if (a.depth() != 32 || (!againstClear && (a.size() != b.size() || a.format() != b.format())))
        return a.rect() | b.rect();
    const int width = a.width();
    const std::vector<QRgb> clear(againstClear ? static_cast<size_t>(width) : 0, 0);
    int top = -1;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = againstClear ? clear.data() : reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::equal(rowA, rowA + width, rowB)) continue;
        if (top < 0) top = y;
        bottom = y;
        for (int x = 0; x < left; ++x)
            if (rowA[x] != rowB[x]) left = x;
        for (int x = width - 1; x > right; --x)
            if (rowA[x] != rowB[x]) right = x;
    }
    if (top < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// `pixels` of a frame whose top left corner stands at `origin`, in the control's coordinates; a pixel
// more on each side, as a frame placed at a fractional device pixel spreads into its neighbours.
QRect inControl(const QRect& pixels, QPoint origin, double ratio) {
    if (pixels.isEmpty()) return {};
    const QRectF logical(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio,
                         pixels.height() / ratio);
    return logical.toAlignedRect().translated(origin).adjusted(-1, -1, 1, 1);
}

}  // namespace

PlimbAnimationWidget::PlimbAnimationWidget(QWidget* parent)
    : QWidget(parent),
      scheduler_(AppContext::current().service<Scheduler>()),
      appearance_(plimbAppearanceNotifier()),
      animation_(plimbAnimationNotifier()),
      controller_(scheduler_),
      fade_(scheduler_),
      timerManager_(scheduler_) {
    // Creation: the visibility follows the shown switch and a still picture is ready.
    isFirstLoad_ = true;
    appearanceChanged_ = false;
    isVisible_ = appearance_.state();
    currentStaticImage_ = imageSelector_.selectRandomImage();
    controller_.onValue = [this](double value) { onAnimationProgress(value); };
    controller_.onStatus = [this](AnimationStatus status) { onAnimationStatusChanged(status); };
    fade_.setDuration(fadeDuration);
    fade_.onValue = [this](double value) {
        shownFade_ = fadeFrom_ + (fadeTarget_ - fadeFrom_) * value;
        if (fade_.isAnimating())
            backdrop_.updateFrame();
        else
            update();
    };
    fade_.onStatus = [this](AnimationStatus status) {
        if (status == AnimationStatus::completed) onFadeEnd();
    };

    connect(&appearance_, &StateNotifierBase::changed, this,
            [this] { handleAppearanceChange(appearance_.state()); });
    connect(&animation_, &StateNotifierBase::changed, this,
            [this] { handleAnimationChange(animation_.state()); });
    // The hint names the animation state, depends on the page the home shows and follows the language.
    for (StateNotifierBase* source : std::initializer_list<StateNotifierBase*>{
             &animation_, &navigationProvider(), &settingSubDisplayProvider(), &localeProvider()}) {
        connect(source, &StateNotifierBase::changed, this, [this] { scheduleHintRefresh(); });
    }
    refreshHint();

    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    loadAnimation();
}

PlimbAnimationWidget::~PlimbAnimationWidget() {
    timerManager_.cancel();
    cancelTimer(scheduler_, loadTimer_);
    cancelTimer(scheduler_, fadeTimer_);
    cancelTimer(scheduler_, hintTimer_);
    controller_.onValue = nullptr;
    controller_.onStatus = nullptr;
    fade_.onValue = nullptr;
    fade_.onStatus = nullptr;
}

double PlimbAnimationWidget::animationOpacity(std::chrono::milliseconds elapsed,
                                              std::chrono::milliseconds total) {
    const auto e = static_cast<double>(elapsed.count());
    const auto t = static_cast<double>(total.count());
    double target = 0.0;
    if (e <= 500) {
        target = e / 500.0;
    } else if (e < t - 1000) {
        target = 1.0;
    } else {
        target = (t - e) / 1000.0;
    }
    return std::clamp(target, 0.0, 1.0);
}

BilingualText PlimbAnimationWidget::buildHintMessage(bool animationOn, bool onAboutPage) {
    if (animationOn) return onAboutPage ? kHintAnimationOn : kHintAnimationOnWithClick;
    return onAboutPage ? kHintAnimationOff : kHintAnimationOffWithClick;
}

BilingualText PlimbAnimationWidget::showSwitchOffMessage() {
    return kSwitchOff;
}

QString PlimbAnimationWidget::hintMessage() const {
    const bool onAboutPage = navigationProvider().state() == NavigationSection::settings &&
                             settingSubDisplayProvider().state() == SettingSubDisplay::aboutApp;
    return buildHintMessage(animation_.state(), onAboutPage).text();
}

void PlimbAnimationWidget::loadAnimation() {
    // Only a present, animated mascot holds the animation, so only then is the file loaded.
    if (!isVisible_ || !animation_.state() || composition_ || loadTimer_ != kNoTimer) return;
    // The file is read on the next turn of the event loop, as a loaded file would arrive.
    loadTimer_ = scheduler_.singleShot(std::chrono::milliseconds(0), [this] {
        loadTimer_ = kNoTimer;
        if (!AppContext::current().hasService<VectorAnimationLoader>()) {
            logger().error(QStringLiteral("No vector animation player"));
            return;
        }
        auto composition = AppContext::current().service<VectorAnimationLoader>().load(
            QLatin1String(PlimbImages::animation));
        if (composition) onAnimationLoaded(composition);
    });
}

void PlimbAnimationWidget::onAnimationLoaded(const std::shared_ptr<VectorComposition>& composition) {
    composition_ = composition;
    if (!isFirstLoad_) return;
    isFirstLoad_ = false;
    controller_.setDuration(composition->duration());
    // The figure moves at its own frame rate: a faster clock would only draw the same frame again.
    if (composition->frameCount() > 1)
        controller_.setInterval(composition->duration() / composition->frameCount());
    updateGeometry();
    update();
    if (!animation_.state() || appearanceChanged_) {
        startAnimation();
    } else {
        timerManager_.scheduleInitialAnimation([this] { startAnimation(); });
    }
}

bool PlimbAnimationWidget::shouldStartAnimation() const {
    return controller_.duration().has_value() && animation_.state();
}

void PlimbAnimationWidget::startAnimation() {
    timerManager_.cancel();
    if (shouldStartAnimation()) {
        animationOpacity_ = 0.0;
        update();
        // A run that falls due while the page is hidden or the window minimised waits for the next show.
        if (outOfSight_)
            pausedWhileHidden_ = true;
        else
            controller_.forward();
    } else {
        controller_.stop();
        controller_.setValue(0.0);
    }
    setIsVisible(true);
}

void PlimbAnimationWidget::onAnimationProgress(double value) {
    if (!controller_.duration()) return;
    const auto total = *controller_.duration();
    // The controller may tick faster than the figure's own frames; repaint only when what is drawn
    // changes, and only where it does: a frame that holds the last one's picture repaints nothing.
    // The fade moves with the frames, read at the time of the frame shown, so a tick between two
    // frames changes nothing either.
    const int frame = composition_ ? composition_->frameAt(value) : -1;
    const int last = composition_ ? composition_->frameCount() - 1 : 0;
    const double shownAt = frame >= 0 && last > 0 ? static_cast<double>(frame) / last : value;
    const auto elapsed =
        std::chrono::milliseconds(std::llround(shownAt * static_cast<double>(total.count())));
    const double target = animationOpacity(elapsed, total);
    if (target == animationOpacity_ && frame == shownFrame_) return;
    // Only a running animation moves over a still background; a jump (the reset after a run)
    // repaints as any other change does.
    if (!controller_.isAnimating()) {
        animationOpacity_ = target;
        shownFrame_ = frame;
        update();
        return;
    }
    const QRect changed = changedArea(frame, target);
    animationOpacity_ = target;
    shownFrame_ = frame;
    if (!changed.isEmpty()) backdrop_.updateFrame(changed);
}

QRect PlimbAnimationWidget::changedArea(int frame, double opacity) {
    const std::optional<Placement> place = placement();
    if (!place || shownFrame_ < 0 || frame < 0 || !isVisible_ || !animation_.state()) return rect();
    // Copies: the cache holds the pictures, a copy only shares them.
    const PlacedFrame before = cachedFrame(shownFrame_, *place);
    const PlacedFrame after = cachedFrame(frame, *place);
    if (opacity != animationOpacity_) return before.drawn | after.drawn;
    if (opacity * shownFade_ <= 0) return {};
    return inControl(differingPixels(before.image, after.image), place->shown.topLeft(),
                     devicePixelRatioF()) &
           place->shown;
}

void PlimbAnimationWidget::onAnimationStatusChanged(AnimationStatus status) {
    if (status != AnimationStatus::completed) return;
    backdrop_.release();
    setIsVisible(false);
    animationOpacity_ = 1.0;
    controller_.reset();
    if (appearance_.state()) timerManager_.scheduleNextAnimation([this] { startAnimation(); });
}

void PlimbAnimationWidget::handleAppearanceChange(bool shown) {
    appearanceChanged_ = true;
    if (shown) {
        cancelTimer(scheduler_, fadeTimer_);
        setIsVisible(true);
        setFadeTarget(1.0);
        startAnimation();
    } else {
        // Turned off between two runs, the mascot must not come back for the run that was due.
        timerManager_.cancel();
        stop();
    }
    // The place kept for the mascot's return follows the switch.
    updateGeometry();
}

void PlimbAnimationWidget::handleAnimationChange(bool animated) {
    const bool shown = appearance_.state();
    if (!animated) {
        if (shown) {
            currentStaticImage_ = imageSelector_.selectRandomImage();
            startAnimation();
        } else {
            stop();
        }
    } else {
        loadAnimation();
        if (shown) startAnimation();
    }
    if (SnackBarHost* snackBars = snackBarHost(); !shown && snackBars) {
        snackBars->hideCurrentSnackBar();
        snackBars->showSnackBar({showSwitchOffMessage().text(), std::nullopt}, snackBarDuration);
    }
}

SnackBarHost* PlimbAnimationWidget::snackBarHost() const {
    return snackBarHostFor(parentWidget());
}

void PlimbAnimationWidget::stop() {
    if (animation_.state()) {
        stopAnimation();
    } else {
        currentStaticImage_ = imageSelector_.selectRandomImage();
        setIsVisible(false);
    }
}

void PlimbAnimationWidget::stopAnimation() {
    setFadeTarget(1.0);
    cancelTimer(scheduler_, fadeTimer_);
    fadeTimer_ = scheduler_.singleShot(std::chrono::milliseconds(0), [this] {
        fadeTimer_ = kNoTimer;
        setFadeTarget(0.0);
    });
}

void PlimbAnimationWidget::onFadeEnd() {
    backdrop_.release();
    if (appearance_.state()) return;
    setIsVisible(false);
    controller_.stop();
    controller_.setValue(0.0);
    setFadeTarget(1.0);
}

void PlimbAnimationWidget::handleTap() {
    navigationProvider().setState(NavigationSection::settings);
    settingSubDisplayProvider().setState(SettingSubDisplay::aboutApp);
    plimbMenuHighlightProvider().highlight();
}

void PlimbAnimationWidget::setIsVisible(bool visible) {
    if (visible == isVisible_) return;
    isVisible_ = visible;
    // A control that comes back starts at its target opacity; it only fades while it is present.
    fade_.stop();
    shownFade_ = fadeTarget_;
    if (!visible && hint_) hint_->hideNow();
    loadAnimation();
    updateGeometry();
    update();
}

void PlimbAnimationWidget::setFadeTarget(double target) {
    if (target == fadeTarget_) return;
    fadeTarget_ = target;
    if (!isVisible_) {
        shownFade_ = target;
        return;
    }
    fadeFrom_ = shownFade_;
    fade_.reset();
    fade_.forward();
}

QRect PlimbAnimationWidget::mascotRect() const {
    const int boxWidth = std::min(width(), wMaxPx(designWidth));
    return {width() - boxWidth, 0, boxWidth, height()};
}

int PlimbAnimationWidget::heightForWidth(int width) const {
    return isVisible_ ? presentHeight(width) : 0;
}

std::optional<QRect> PlimbAnimationWidget::reservedPlace() const {
    if (!appearance_.state() || isHidden()) return std::nullopt;
    // Gone, the control keeps its width and its foot where the layout puts it; present, the figure
    // grows up from there.
    const int height = presentHeight(width());
    return QRect(x(), y() + this->height() - height, width(), height);
}

int PlimbAnimationWidget::presentHeight(int width) const {
    const QSize natural = composition_ ? composition_->size() : AssetImage::naturalSize(currentStaticImage_);
    const int boxWidth = std::min(width, wMaxPx(designWidth));
    if (natural.isEmpty()) return boxWidth;
    return static_cast<int>(std::lround(boxWidth * static_cast<double>(natural.height()) / natural.width()));
}

QSize PlimbAnimationWidget::sizeHint() const {
    if (!isVisible_) return {0, 0};
    const int boxWidth = wMaxPx(designWidth);
    return {boxWidth, heightForWidth(boxWidth)};
}

void PlimbAnimationWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_.paintBeneath(painter) || !isVisible_) return;
    const QRect box = mascotRect();
    if (box.isEmpty()) return;
    painter.setClipRect(box);
    if (animation_.state()) {
        const std::optional<Placement> place = placement();
        if (!place) return;
        const QImage& frame = cachedFrame(composition_->frameAt(controller_.value()), *place).image;
        // A copy, pixel for pixel: without the smoothing hint the painter blends it in one pass.
        painter.setOpacity(shownFade_ * animationOpacity_);
        painter.drawImage(place->shown.topLeft(), frame);
    } else {
        const QRectF target = coverRect(AssetImage::naturalSize(currentStaticImage_), box);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(shownFade_);
        painter.drawImage(
            target, AssetImage::image(currentStaticImage_, target.size().toSize(), devicePixelRatioF()));
    }
}

std::optional<PlimbAnimationWidget::Placement> PlimbAnimationWidget::placement() const {
    if (!composition_) return std::nullopt;
    const QRect box = mascotRect();
    const QRectF target = coverRect(composition_->size(), box);
    const QRect shown = target.toAlignedRect() & box;
    if (shown.isEmpty()) return std::nullopt;
    return Placement{target, shown};
}

const PlimbAnimationWidget::PlacedFrame& PlimbAnimationWidget::cachedFrame(int index,
                                                                           const Placement& placement) {
    const int count = std::max(composition_->frameCount(), 1);
    const double ratio = devicePixelRatioF();
    const QRectF& target = placement.target;
    const QRect& shown = placement.shown;
    if (target != frameCacheTarget_ || shown != frameCacheShown_ || ratio != frameCacheRatio_ ||
        frameCache_.size() != static_cast<size_t>(count)) {
        frameCache_.assign(static_cast<size_t>(count), PlacedFrame());
        frameCacheTarget_ = target;
        frameCacheShown_ = shown;
        frameCacheRatio_ = ratio;
    }
    const int shownIndex = std::clamp(index, 0, count - 1);
    PlacedFrame& frame = frameCache_[static_cast<size_t>(shownIndex)];
    if (frame.image.isNull()) {
        QImage figure = composition_->render(count > 1 ? static_cast<double>(shownIndex) / (count - 1) : 0.0,
                                             (target.size() * ratio).toSize().expandedTo(QSize(1, 1)));
        figure.setDevicePixelRatio(ratio);
        // Placed on whole pixels here, once: drawn scaled on every frame, the figure would be
        // resampled each time, in pieces spread over other threads.
        QImage placed((QSizeF(shown.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        placed.setDevicePixelRatio(ratio);
        placed.fill(Qt::transparent);
        QPainter painter(&placed);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target.translated(-QPointF(shown.topLeft())), figure);
        painter.end();
        frame = {placed, inControl(differingPixels(placed), shown.topLeft(), ratio) & shown};
    }
    return frame;
}

void PlimbAnimationWidget::hideEvent(QHideEvent* event) {
    // Off screen the run holds where it is, so a hidden page costs nothing; it goes on when shown. A
    // minimised window hides its widgets the same way.
    outOfSight_ = true;
    backdrop_.release();
    if (controller_.isAnimating()) {
        controller_.stop();
        pausedWhileHidden_ = true;
    }
    QWidget::hideEvent(event);
}

void PlimbAnimationWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    outOfSight_ = false;
    if (pausedWhileHidden_) {
        pausedWhileHidden_ = false;
        if (shouldStartAnimation() && isVisible_) controller_.forward();
    }
}

void PlimbAnimationWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isVisible_ &&
        mascotRect().contains(event->position().toPoint())) {
        handleTap();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PlimbAnimationWidget::scheduleHintRefresh() {
    // Coalesced to the next turn, after the language catalogue has followed a new language.
    if (hintTimer_ != kNoTimer) return;
    hintTimer_ = scheduler_.singleShot(std::chrono::milliseconds(0), [this] {
        hintTimer_ = kNoTimer;
        refreshHint();
    });
}

void PlimbAnimationWidget::refreshHint() {
    const QString message = hintMessage();
    if (hint_ && hint_->message() == message) return;
    hint_ = std::make_unique<MyTooltip>(this, message, hintDelay);
}
