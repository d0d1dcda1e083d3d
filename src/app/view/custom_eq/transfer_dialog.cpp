/*
 * Builds the small transfer panel and works out its dot animation. EqPainter turns one progress
 * value and the action into an ordered list of circles: two faint anchors, a fading trail behind
 * each moving dot, the dot or dots on their arcs, and a pulse on the destination after arrival.
 * TransferDialog lays out the two pictures with their labels. It places an AnimationLayer and
 * Cancel over them by hand, and the layer builds a fresh EqPainter from the dialog's progress on
 * every repaint. When a scheduler exists, one timer starts the controller that drives those
 * repaints and another closes the dialog. showTransferDialog wraps the panel in a modal frameless
 * dialog.
 */
#include "view/custom_eq/transfer_dialog.h"

#include "core/bilingual_text.h"
#include "services/update_rounding.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/frameless_dialog.h"
#include "view_model/color_roles.h"
#include "view_model/zeb_control_view_model.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr BilingualText kBarrier{"Transfer", "転送"};
constexpr BilingualText kUnit{"Unit", "本機"};
constexpr BilingualText kApp{"App", "アプリ"};
constexpr BilingualText kCancel{"Cancel", "キャンセル"};

// Trail dots behind each moving dot; the helpers divide k by 7, so even the last one (k = 6) keeps
// a nonzero radius factor and alpha.
constexpr int kTrailDots = 6;
// The panel's inner margin, around its halves, its animation and Cancel.
constexpr int kInner = 12;
// Share of progress at which a moving dot lands; the remaining 0.2 belongs to the overwrite pulse,
// e.g. progress 0.9 gives pulse progress (0.9 - 0.8) / 0.2 = 0.5.
constexpr double kArrival = 0.8;

// Sets an absolute 0–255 alpha on a copy, so the caller's colour is left alone.
QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

// Opacity as a fraction, clamped to 0..1 before Qt sees it.
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    return color;
}

// Draws the painter of the panel's moment over its whole area.
class AnimationLayer : public QWidget {
public:
    // Not placed in a layout: placeParts sets its geometry over the inner area.
    AnimationLayer(const TransferDialog& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
        // Lets clicks pass through the drawing to the widgets under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A new EqPainter per paint, so each frame reflects the controller's current value.
        panel_.painter().paint(painter, size());
    }

private:
    const TransferDialog& panel_;
};

}  // namespace

// Three eighths across and vertically centred, e.g. a 296-wide area puts the left anchor at x =
// 111.
QPointF EqPainter::_defaultLeft(QSizeF size) {
    return {size.width() * 0.125 * 3, size.height() / 2};
}

// Three quarters across less wMax(24), vertically centred; for width 296 that is 222 - wMax(24).
QPointF EqPainter::_defaultRight(QSizeF size) {
    return {size.width() * 0.75 - wMax(24), size.height() / 2};
}

// Horizontal position moves linearly with a = x / 0.8 capped at 1, and the vertical offset is
// sin(a·π)·height/4, negative (upwards) for the upper arc. For x = 0.4 and height 156: a = 0.5,
// and the dot is 39 above the anchor line at the midpoint. At a = 1 the sine is 0, so the dot
// lands on the anchor.
QPointF EqPainter::_posAlongArc(QPointF from, QPointF to, bool upper, double x, double height) {
    const double a = std::min(x / kArrival, 1.0);
    const double side = upper ? -1.0 : 1.0;
    return {from.x() + (to.x() - from.x()) * a,
            from.y() + side * std::sin(a * std::numbers::pi) * height * 0.25};
}

// The vector's order is the painting order: anchors first so moving dots cover them. Any action
// other than swap is drawn as a copy.
std::vector<EqPainter::Circle> EqPainter::circles(QSizeF size, const QColor& base) const {
    std::vector<Circle> out;
    _drawOrigins(out, size, base);
    if (action_ == ActionType::swap)
        _drawSwap(out, size, base);
    else
        _drawCopy(out, size, base);
    return out;
}

// Reads the primary colour at paint time, so the next repaint after a theme change uses the new
// colour.
void EqPainter::paint(QPainter& painter, QSizeF size) const {
    painter.setPen(Qt::NoPen);
    for (const Circle& circle : circles(size, QColor::fromRgba(myColorPrimary()))) {
        painter.setBrush(circle.color);
        painter.drawEllipse(circle.centre, circle.radius, circle.radius);
    }
}

// Both anchors at the moving dot's radius but at 0.45 opacity, so the moving dot stands out when
// it covers one.
void EqPainter::_drawOrigins(std::vector<Circle>& out, QSizeF size, const QColor& base) const {
    const QColor faint = withOpacity(base, 0.45);
    out.push_back({_defaultLeft(size), wMax(10), faint});
    out.push_back({_defaultRight(size), wMax(10), faint});
}

namespace {

// Trail dot k (1 nearest the dot, 6 farthest behind): its lag, radius and alpha.
double trailPosition(double t, int k) {
    // Each step back lags 0.04 of progress, e.g. progress 0.5 and k = 3 gives 0.38. The clamp
    // holds every trail dot on the origin until progress passes its lag.
    return std::clamp(t - 0.04 * k, 0.0, 1.0);
}
double trailRadius(int k) {
    // Shrinks from 9.57 at k = 1 to 7.43 at k = 6; unlike the main dot this is not passed through
    // wMax.
    return ((1.0 - k / 7.0) * 0.3 + 0.7) * 10;
}
int trailAlpha(int k) {
    // k = 1 gives 255·0.3 = 76.5, rounded to 77; k = 6 gives 12.75, rounded to 13.
    return static_cast<int>(roundHalfAway(255 * std::clamp((1.0 - k / 7.0) * 0.35, 0.0, 0.35)));
}

}  // namespace

void EqPainter::_drawTrailSingle(std::vector<Circle>& out, QPointF from, QPointF to, double height,
                                 const QColor& base) const {
    // Farthest dot first, so nearer and brighter dots paint over the fainter ones.
    for (int k = kTrailDots; k >= 1; --k)
        out.push_back({_posAlongArc(from, to, true, trailPosition(progress_, k), height), trailRadius(k),
                       withAlpha(base, trailAlpha(k))});
}

void EqPainter::_drawCopy(std::vector<Circle>& out, QSizeF size, const QColor& base) const {
    // copyToApp travels left to right (unit to app); every other copy action travels right to left
    // and pulses on the left.
    const bool toApp = action_ == ActionType::copyToApp;
    const QPointF from = toApp ? _defaultLeft(size) : _defaultRight(size);
    const QPointF to = toApp ? _defaultRight(size) : _defaultLeft(size);
    _drawTrailSingle(out, from, to, size.height(), base);
    out.push_back({_posAlongArc(from, to, true, progress_, size.height()), wMax(10), base});
    _drawOverwritePulse(out, size, base, toApp);
}

void EqPainter::_drawTrailForPair(std::vector<Circle>& out, QSizeF size, const QColor& base) const {
    const QPointF left = _defaultLeft(size);
    const QPointF right = _defaultRight(size);
    // Both trails share lag and colour. One runs left→right on the upper arc and the other
    // right→left on the lower, so the two streams pass above and below each other.
    for (int k = kTrailDots; k >= 1; --k) {
        const double c = trailPosition(progress_, k);
        const QColor color = withAlpha(base, trailAlpha(k));
        out.push_back({_posAlongArc(left, right, true, c, size.height()), trailRadius(k), color});
        out.push_back({_posAlongArc(right, left, false, c, size.height()), trailRadius(k), color});
    }
}

void EqPainter::_drawSwap(std::vector<Circle>& out, QSizeF size, const QColor& base) const {
    const QPointF left = _defaultLeft(size);
    const QPointF right = _defaultRight(size);
    _drawTrailForPair(out, size, base);
    out.push_back({_posAlongArc(left, right, true, progress_, size.height()), wMax(10), base});
    out.push_back({_posAlongArc(right, left, false, progress_, size.height()), wMax(10), base});
    // No destination named: a swap pulses both anchors.
    _drawOverwritePulse(out, size, base);
}

void EqPainter::_drawOverwritePulse(std::vector<Circle>& out, QSizeF size, const QColor& base,
                                    std::optional<bool> singleDestinationRight) const {
    const double p = std::clamp((progress_ - kArrival) / (1 - kArrival), 0.0, 1.0);
    // Nothing before arrival: p is 0 for any progress up to 0.8.
    if (p <= 0) return;
    // OutCubic grows the ring fast and then slowly. At p = 0.5, x = 0.875, giving radius 10 +
    // 18·0.875 = 25.75 and opacity 0.9·0.125 ≈ 0.11.
    const double x = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(p);
    const Circle pulse{{}, 10 + 18 * x, withOpacity(base, std::clamp((1 - x) * 0.9, 0.0, 0.9))};
    // nullopt passes both tests and draws both rings; true draws only the right one, false only
    // the left.
    if (singleDestinationRight.value_or(true))
        out.push_back({_defaultRight(size), pulse.radius, pulse.color});
    if (!singleDestinationRight.value_or(false))
        out.push_back({_defaultLeft(size), pulse.radius, pulse.color});
}

TransferDialog::TransferDialog(ActionType action, std::function<void()> onCancel, bool isQ50, QWidget* parent)
    : QWidget(parent),
      action_(action),
      onCancel_(std::move(onCancel)),
      isQ50_(isQ50),
      scheduler_(uiScheduler()) {
    // Without this a plain QWidget does not paint the style-sheet background and rounded corners.
    setAttribute(Qt::WA_StyledBackground);
    // The id selector confines the background rule to this panel, not its child labels and button.
    setObjectName(QStringLiteral("transferPanel"));
    setStyleSheet(QStringLiteral("#transferPanel { background: rgba(0, 0, 0, 222); border-radius: 12px; }"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* halves = new QHBoxLayout(this);
    halves->setContentsMargins(kInner, kInner, kInner, kInner);
    halves->setSpacing(0);
    // Stretches above and below centre each picture and label vertically; stretch factor 1 splits
    // the width equally between the two halves.
    const auto half = [&](QWidget* picture, const BilingualText& label) {
        auto* column = new QVBoxLayout;
        column->addStretch();
        column->addWidget(picture, 0, Qt::AlignHCenter);
        column->addSpacing(wMaxPx(8));
        auto* text = new QLabel(label.text());
        MyTextStyles::displayHint().applyTo(*text);
        column->addWidget(text, 0, Qt::AlignHCenter);
        column->addStretch();
        halves->addLayout(column, 1);
    };
    picture_ = new QLabel;
    // Its size follows the panel's (placeParts): it asks for no room of its own.
    picture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    picture_->setAlignment(Qt::AlignCenter);
    half(picture_, kUnit);
    auto* devices = new QLabel;
    devices->setPixmap(
        paintedIcon(PaintedIconShape::devices, wMax(48), QColor(255, 255, 255, 179), devicePixelRatioF()));
    half(devices, kApp);

    // Created after the halves, so it stacks above the pictures.
    layer_ = new AnimationLayer(*this, this);
    auto* cancel = new QPushButton(kCancel.text(), this);
    cancel->setFlat(true);
    cancel->setCursor(Qt::PointingHandCursor);
    // Drawn in the primary colour, which a theme change alters while the dialog shows.
    followPrimaryColour(cancel, [cancel] {
        TextStyle style = MyTextStyles::displayHint();
        style.color = QColor::fromRgba(myColorPrimary());
        style.applyTo(*cancel);
        cancel->setStyleSheet(
            QStringLiteral(
                "QPushButton { background: transparent; border: none; color: %1; padding: 4px 8px; }")
                .arg(style.color.name()));
    });
    cancel->adjustSize();
    cancel_ = cancel;
    // The caller's action runs before the dialog closes.
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (onCancel_) onCancel_();
        closeSelf();
    });
    // Places the parts now rather than waiting for a resize event, so the picture and Cancel are
    // set before first show.
    resize(sizeHint());
    placeParts();

    // With no scheduler, progress() stays 0 and no timer closes the panel.
    if (scheduler_ == nullptr) return;
    _ctrl = std::make_unique<FrameAnimationController>(*scheduler_);
    _ctrl->setDuration(kRunTime);
    _ctrl->onValue = [this](double) { layer_->update(); };
    // Both delays count from construction: the dots run from 0.5 s to 2.5 s and the close comes at
    // 3 s. Each callback clears its id first, so later cancelTimer calls skip a timer that has
    // already fired.
    startTimer_ = scheduler_->singleShot(kStartDelay, [this] {
        startTimer_ = kNoTimer;
        _ctrl->forward();
    });
    _closeTimer = scheduler_->singleShot(kCloseAfter, [this] {
        _closeTimer = kNoTimer;
        closeSelf();
    });
}

TransferDialog::~TransferDialog() {
    // Cancels any pending timer whose callback would otherwise still reach this object.
    if (scheduler_ == nullptr) return;
    cancelTimer(*scheduler_, startTimer_);
    cancelTimer(*scheduler_, _closeTimer);
}

QSize TransferDialog::sizeHint() const {
    return {wMaxPx(320), wMaxPx(180)};
}

void TransferDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
}

void TransferDialog::placeParts() {
    const QSize natural = AssetImage::naturalSize(pictureName());
    // The drawing at its own size would not fit half of the panel; it keeps its proportions.
    const int half = (width() - 2 * kInner) / 2;
    const QSize shown = natural.scaled(QSize(std::min(wMaxPx(130), half), wMaxPx(65)), Qt::KeepAspectRatio);
    // Rebuilds the pixmap only when its size changes, not on every resize. The fixed height keeps
    // the layout row matched to the drawing.
    if (picture_->pixmap().deviceIndependentSize().toSize() != shown) {
        picture_->setPixmap(AssetImage::pixmap(pictureName(), shown, devicePixelRatioF()));
        picture_->setFixedHeight(shown.height());
    }
    layer_->setGeometry(kInner, kInner, width() - 2 * kInner, height() - 2 * kInner);
    // Cancel sits in the bottom-right corner inside the margin, raised above the animation layer
    // and the halves.
    cancel_->move(width() - kInner - cancel_->width(), height() - kInner - cancel_->height());
    cancel_->raise();
}

double TransferDialog::progress() const {
    // 0 until a controller exists, which is also the case when there is no scheduler.
    return _ctrl ? _ctrl->value() : 0.0;
}

QString TransferDialog::pictureName() const {
    return isQ50_ ? QStringLiteral("images/038_settings_q50_tx_rx.png")
                  : QStringLiteral("images/037_settings_q20_tx_rx.png");
}

void TransferDialog::closeSelf() {
    if (_ctrl) _ctrl->stop();
    if (scheduler_ != nullptr) {
        cancelTimer(*scheduler_, startTimer_);
        cancelTimer(*scheduler_, _closeTimer);
    }
    // Only this panel's own dialog closes, never whatever happens to lie on top of it.
    if (MyDialog* dialog = MyDialog::of(this); dialog != nullptr && !dialog->isFinished()) dialog->finish();
}

void showTransferDialog(QWidget* context, ActionType action, std::function<void()> onCancel,
                        std::function<void()> closed) {
    // The model is read once, at opening; the picture does not follow later changes.
    const bool isQ50 = zebControlViewModelProvider().state().model() == Model::xvq50;
    auto* dialog = new FramelessDialog(new TransferDialog(action, std::move(onCancel), isQ50),
                                       QStringLiteral("TransferDialog"));
    dialog->setAccessibleName(kBarrier.text());
    // The result is ignored: `closed` runs however the dialog ended.
    showModalDialog(context, dialog, [closed = std::move(closed)](const DialogResult&) {
        if (closed) closed();
    });
}
