/*
 * Builds the selector panel: a strip of four input segments, a tappable chat line with a chevron
 * key that opens and closes an audio route diagram, and the diagram itself. `refresh` reads the
 * view model's state and the primary colour, lights the active segment, rewrites the chat line and
 * passes the inputs to `AudioRouteDiagram`, which reloads its drawing only when the inputs or the
 * language differ. `ChevronScroll` runs a repeating cycle of a rest and then a slide on the UI
 * scheduler, and the chevron key draws its value as a scroll. Opening the diagram stops the cycle
 * and turns the chevron half a turn; closing it turns the chevron back and restarts the cycle.
 */
#include "view/home/zeb_selector.h"

#include "core/bilingual_text.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/input/key_activation.h"
#include "view/common/layout/expanded_spacer.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/localized_svg_asset.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/pictures/still_backdrop.h"
#include "view/common/text/fitted_font.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/one_line_font.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view_model/color_roles.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const BilingualText kChatLinePrefix{"Selector for voice chat: ", "音声チャットセレクター："};
const BilingualText kChatNotConnected{"not connected", "未接続"};
const BilingualText kShowDiagram{"Show audio route diagram", "音声経路のイラストを表示します。"};
const BilingualText kHideDiagram{"Hide audio route diagram", "音声経路のイラストを隠します。"};
const BilingualText kDiagramAudio{"Audio", "音声"};
const BilingualText kDiagramTransmitter{"Transmitter", "送信機"};
const BilingualText kDiagramMicrophone{"Microphone", "マイク"};

// This is the left-to-right order of the segments. `refresh` matches `segments_[i]` against the
// same array, so the two must stay in step.
constexpr std::array<Selector, 4> kSegmentOrder{Selector::usb, Selector::hdmi, Selector::tv,
                                                Selector::bluetooth};
constexpr auto kTooltipWait = std::chrono::seconds(1);

const QString kRoutePicture = QStringLiteral("images/ill_audio_mix.svg");
const QString kNeckSpeakerPicture = QStringLiteral("images/038_settings_rx.svg");

// With no chat input, the line reads "not connected" in the current language.
QString chatLineLabel(ChatSelector chat) {
    switch (chat) {
        case ChatSelector::usbChat:
            return QStringLiteral("USB(Chat)");
        case ChatSelector::bluetooth:
            return QStringLiteral("Bluetooth");
        case ChatSelector::none:
            break;
    }
    return kChatNotConnected.text();
}

// In the picture a missing chat input leaves its box empty.
QString chatDiagramLabel(ChatSelector chat) {
    return chat == ChatSelector::none ? QString() : chatLineLabel(chat);
}

// The strip behind the segments, with a thin separator at the left edge of every segment but the
// first; the separators take no clicks.
class SelectorStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(myColorCardBackground()));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        // For a 400-pixel strip, the separators are centred on 100, 200 and 300; each is 1 pixel
        // wide and `wMax(14)` tall, starting `wMax(9)` from the top.
        const double segment = width() / 4.0;
        painter.setBrush(QColor(255, 255, 255, 60));
        for (int i = 1; i < 4; ++i) painter.drawRect(QRectF(segment * i - 0.5, wMax(9), 1, wMax(14)));
    }
};

// Two downward chevrons in a clipped square, shifted by the scroll and turned as the diagram opens.
class ChevronKey : public QWidget {
public:
    // The key reads the scroll and the turns through callbacks, so it keeps no animation state of
    // its own and only repaints.
    ChevronKey(std::function<double()> progress, std::function<double()> turns, std::function<void()> onTap,
               QWidget* parent)
        : QWidget(parent),
          progress_(std::move(progress)),
          turns_(std::move(turns)),
          onTap_(std::move(onTap)) {
        setFixedSize(wMaxPx(24), wMaxPx(24));
        setCursor(Qt::PointingHandCursor);
    }

    // A frame of the attention scroll: it slides over a still background, so only the key repaints.
    // At rest the picture beneath is let go.
    void showScrollFrame(bool atRest) {
        if (atRest)
            backdrop_.release();
        else
            backdrop_.updateFrame();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release counts only inside the key, so pressing and then sliding off the key does not
        // toggle the diagram.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!backdrop_.paintBeneath(painter)) return;
        painter.setClipRect(rect());
        const double a = width();
        // Only the fractional part is used: a value of 1.25 shifts the chevrons by a quarter of
        // the key.
        const double p = progress_() - std::floor(progress_());
        // Drawn once for the key's size, not on every frame of the scroll.
        if (chevron_.isNull() || chevron_.deviceIndependentSize() != QSizeF(a, a) ||
            chevron_.devicePixelRatio() != devicePixelRatioF())
            chevron_ = paintedIcon(PaintedIconShape::chevronRight, a, Qt::white, devicePixelRatioF());
        const QPixmap& chevron = chevron_;
        // Two copies are drawn a full side apart, so the clip shows one sliding in from the top as
        // the other leaves at the bottom. For example, with a = 24 and p = 0.25 they are shifted
        // by 6 and by -18.
        for (const double shift : {p * a, p * a - a}) {
            painter.save();
            painter.translate(a / 2, a / 2 + shift);
            // The right chevron turned a quarter points down; the turns add to that.
            painter.rotate(90 + turns_() * 360);
            painter.drawPixmap(QRectF(-a / 2, -a / 2, a, a), chevron, QRectF(chevron.rect()));
            painter.restore();
        }
    }

private:
    std::function<double()> progress_;
    std::function<double()> turns_;
    std::function<void()> onTap_;
    QPixmap chevron_;
    StillBackdrop backdrop_{*this};
};

// The chat line: a tap toggles the diagram. It asks for the room of its text in its full font and yields
// down to the room of the smallest font, which it then takes to stay on its line.
class TappableLabel : public QLabel {
public:
    TappableLabel(std::function<void()> onTap, QWidget* parent) : QLabel(parent), onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
        keepTextOnOneLine(
            this, [] { return MyTextStyles::displayMedium(); }, [this] { return text(); });
    }

    // The preferred size uses the full font, while the minimum size uses the smallest fitted font
    // at the full height, so narrowing the label never changes the row's height.
    [[nodiscard]] QSize sizeHint() const override { return sizeAt(MyTextStyles::displayMedium().font()); }
    [[nodiscard]] QSize minimumSizeHint() const override {
        QFont smallest = MyTextStyles::displayMedium().font();
        smallest.setPixelSize(kSmallestFittedPixels);
        return {sizeAt(smallest).width(), sizeHint().height()};
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
    }

private:
    [[nodiscard]] QSize sizeAt(const QFont& font) const {
        const QFontMetrics metrics(font);
        return {metrics.horizontalAdvance(text()) + 1, metrics.height()};
    }

    std::function<void()> onTap_;
};

}  // namespace

// ---- Diagram ----

AudioRouteDiagram::AudioRouteDiagram(QWidget* parent) : QWidget(parent) {
    route_ = new LocalizedSvgAsset(kRoutePicture, {}, wMax(400), this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

double AudioRouteDiagram::designWidth() {
    // The design width adds the 400-wide drawing, the 30 gap and the 130-wide neck speaker square,
    // the same parts that `neckSpeakerRect` adds up.
    return wMax(400) + wMax(130) + wMax(30);
}

AudioRouteDiagram::Placement AudioRouteDiagram::place(double offeredWidth) {
    const double design = designWidth();
    // If the design width is 560, an offer of 280 gives scale 0.5 and left 0, while an offer of
    // 660 gives scale 1 and left 50, which centres the diagram. Negative offers clamp to scale 0.
    if (offeredWidth <= design) return {std::max(0.0, offeredWidth) / design, 0};
    return {1.0, (offeredWidth - design) / 2};
}

void AudioRouteDiagram::setInputs(Selector selector, ChatSelector chat) {
    // The picture is parsed and laid out anew for new labels only: the state changes far more often.
    const QString language = kDiagramAudio.text();
    // The language is checked through one translated string, so switching language with the same
    // inputs still reloads the labels.
    if (shown_ && shown_->selector == selector && shown_->chat == chat && shown_->language == language)
        return;
    shown_ = Shown{selector, chat, language};
    route_->setAsset(kRoutePicture,
                     {
                         {QStringLiteral("__AUDIO_MAIN__"), ZebSelector::selectorLabel(selector)},
                         {QStringLiteral("__AUDIO_CHAT__"), chatDiagramLabel(chat)},
                         {QStringLiteral("__AUDIO__"), kDiagramAudio.text()},
                         {QStringLiteral("__TRANSMITTER__"), kDiagramTransmitter.text()},
                         {QStringLiteral("__MIC__"), kDiagramMicrophone.text()},
                     });
    // New labels can change the drawing's size, so the children are placed again.
    placeChildren();
}

QRect AudioRouteDiagram::neckSpeakerRect() const {
    const Placement placement = place(width());
    const double s = placement.scale;
    const double side = wMax(130) * s;
    // The row is as tall as the taller of the drawing and the square, and the square is centred in
    // it vertically.
    const double rowHeight = std::max<double>(route_->height(), side);
    const double x = placement.left + (wMax(400) + wMax(30)) * s;
    return QRectF(x, (rowHeight - side) / 2, side, side).toAlignedRect();
}

QSize AudioRouteDiagram::sizeHint() const {
    // Before the first layout the width is 0, so the hint is worked out at the design width.
    const double offered = width() > 0 ? width() : designWidth();
    const Placement placement = place(offered);
    // The route drawing keeps its proportions at whatever width it is drawn.
    const QSize routeHint = route_->sizeHint();
    // A drawing with no width yet gives an aspect of 0, so the square alone sets the height.
    const double aspect = routeHint.width() > 0 ? double(routeHint.height()) / routeHint.width() : 0.0;
    const double rowHeight = std::max(wMax(400) * aspect, wMax(130)) * placement.scale;
    // The width always reports the design width, while the height follows the scale for the
    // current width, so a narrower diagram asks for less height.
    return {static_cast<int>(std::ceil(designWidth())), static_cast<int>(std::ceil(rowHeight + wMax(8)))};
}

void AudioRouteDiagram::resizeEvent(QResizeEvent*) {
    placeChildren();
}

void AudioRouteDiagram::placeChildren() {
    const Placement placement = place(width());
    route_->setWidth(wMax(400) * placement.scale);
    const QSize routeSize = route_->sizeHint();
    const double side = wMax(130) * placement.scale;
    const int rowHeight = static_cast<int>(std::ceil(std::max<double>(routeSize.height(), side)));
    route_->setGeometry(static_cast<int>(std::lround(placement.left)), (rowHeight - routeSize.height()) / 2,
                        routeSize.width(), routeSize.height());
    // The height hint depends on the width, so the layout is told that the hint changed.
    updateGeometry();
    update();
}

void AudioRouteDiagram::paintEvent(QPaintEvent*) {
    const QRect place = neckSpeakerRect();
    // At width 0 the scale is 0 and the square is empty, so nothing is drawn.
    if (place.isEmpty()) return;
    QPainter painter(this);
    painter.drawImage(place, AssetImage::image(kNeckSpeakerPicture, place.size(), devicePixelRatioF()));
}

// ---- Chevron scroll ----

ChevronScroll::ChevronScroll(std::function<void()> onFrame, std::function<bool()> onScreen)
    : onFrame_(std::move(onFrame)), onScreen_(std::move(onScreen)) {}

ChevronScroll::~ChevronScroll() {
    // The pending rest timer's callback captures `this`, so the timer is cancelled here.
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, rest_);
}

void ChevronScroll::start() {
    // Stopping first means a restart drops any pending timer or running slide and puts the value
    // back at rest.
    stop();
    scheduler_ = uiScheduler();
    // Without a scheduler there is no cycle, and the value stays at rest.
    if (scheduler_ == nullptr) return;
    rest();
}

void ChevronScroll::rest() {
    rest_ = scheduler_->singleShot(kRest, [this] {
        // The id is cleared before sliding, so a later `stop` does not cancel a timer that has
        // already fired.
        rest_ = kNoTimer;
        slide();
    });
}

void ChevronScroll::stop() {
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, rest_);
    slide_.reset();
    // A frame is reported only when the value actually returns to rest, which avoids a needless
    // repaint.
    if (value_ != kRestValue) {
        value_ = kRestValue;
        if (onFrame_) onFrame_();
    }
}

bool ChevronScroll::isSliding() const {
    return slide_ && slide_->isAnimating();
}

void ChevronScroll::slide() {
    // While the key is hidden or the window is minimised, the slide is skipped and another rest
    // begins, so nothing animates unseen.
    if (onScreen_ && !onScreen_()) {
        rest();
        return;
    }
    slide_ = std::make_unique<FrameAnimationController>(*scheduler_);
    slide_->setDuration(kSlide);
    slide_->onValue = [this](double t) {
        // Progress t from 0 to 1 maps to 0 to 2, which is two full slides of the chevrons; for
        // example, t = 0.6 gives 1.2, drawn as a shift of 0.2. The last frame snaps back to rest
        // so the key lets go of its backdrop.
        value_ = t >= 1.0 ? kRestValue : 2.0 * t;
        if (onFrame_) onFrame_();
    };
    slide_->onStatus = [this](AnimationStatus status) {
        if (status != AnimationStatus::completed) return;
        // The next cycle rests again.
        rest();
    };
    slide_->forward();
}

// ---- Selector bar ----

QString ZebSelector::selectorLabel(Selector selector) {
    switch (selector) {
        case Selector::usb:
            return QStringLiteral("USB");
        case Selector::hdmi:
            return QStringLiteral("HDMI");
        case Selector::tv:
            return QStringLiteral("TV");
        case Selector::bluetooth:
            return QStringLiteral("Bluetooth");
    }
    return {};
}

ZebSelector::ZebSelector(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZebSelector"));
    // The frame callback tells the key whether the value is at rest, which decides whether it
    // releases its backdrop or refreshes it.
    scroll_ = std::make_unique<ChevronScroll>(
        [this] {
            if (chevron_ != nullptr)
                static_cast<ChevronKey*>(chevron_)->showScrollFrame(scroll_->value() ==
                                                                    ChevronScroll::kRestValue);
        },
        [this] { return chevron_ != nullptr && chevron_->isVisible() && !window()->isMinimized(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(wMaxPx(8));
    column->addWidget(buildSelectorBar());
    column->addWidget(buildAudioRouteToggle());
    // The diagram starts hidden inside `AnimatedVisibility`, which is why the scroll starts below.
    diagram_ = new AudioRouteDiagram;
    diagramVisibility_ = new AnimatedVisibility(false, diagram_, this);
    column->addWidget(diagramVisibility_);

    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    // The first refresh fills the segments, the chat line and the diagram before anything is
    // shown.
    refresh();
    scroll_->start();
}

ZebSelector::~ZebSelector() = default;

QWidget* ZebSelector::buildSelectorBar() {
    auto* box = new QWidget(this);
    auto* outer = new QHBoxLayout(box);
    outer->setContentsMargins(wMaxPx(10), 0, wMaxPx(10), 0);
    auto* strip = new SelectorStrip(box);
    strip->setFixedHeight(wMaxPx(32));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const Selector selector : kSegmentOrder) {
        auto* segment = new QPushButton(selectorLabel(selector), strip);
        segment->setObjectName(QStringLiteral("selector_") + enumName(selector));
        segment->setFixedHeight(wMaxPx(32));
        segment->setCursor(Qt::PointingHandCursor);
        // The `Ignored` horizontal policy lets the cells split the width equally by stretch,
        // whatever the length of each label.
        segment->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Four segments share a narrow window's width: a label that would be cut takes a smaller font.
        keepTextOnOneLine(
            segment,
            [segment] {
                // The font follows the `highlighted` property that `refresh` sets, so fitting uses
                // the style the segment is actually drawn in.
                return segment->property("highlighted").toBool() ? MyTextStyles::selectorActive()
                                                                 : MyTextStyles::selectorInactive();
            },
            [segment] { return segment->text(); }, [] { return wMaxPx(4); });
        connect(segment, &QPushButton::clicked, this,
                [selector] { zebControlViewModelProvider().updateSelector(selector, true, QString()); });
        auto* cell = new QWidget(strip);
        auto* cellLayout = new QHBoxLayout(cell);
        // The 1-pixel side margins keep each button clear of the separators painted on the segment
        // boundaries.
        cellLayout->setContentsMargins(1, 0, 1, 0);
        cellLayout->addWidget(segment);
        row->addWidget(cell, 1);
        segments_.append(segment);
    }
    outer->addWidget(strip);
    return box;
}

QWidget* ZebSelector::buildAudioRouteToggle() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The spacers on both sides centre the chat line and the chevron in the row.
    row->addWidget(new ExpandedSpacer(1, box));
    chatLine_ = new TappableLabel([this] { toggleAudioRouteDiagram(); }, box);
    // The line is the line's one stop for the keyboard; its chevron does the same for the mouse.
    activateByKeys(*chatLine_, [this] { toggleAudioRouteDiagram(); });
    MyTextStyles::displayMedium().applyTo(*chatLine_);
    row->addWidget(chatLine_);
    chevron_ = new ChevronKey([this] { return scroll_->value(); }, [this] { return iconTurns_; },
                              [this] { toggleAudioRouteDiagram(); }, box);
    row->addWidget(chevron_);
    row->addWidget(new ExpandedSpacer(1, box));
    // The tooltips are direct children of their widgets, which is how `toggleAudioRouteDiagram`
    // finds them to change their message.
    new MyTooltip(chatLine_, kShowDiagram.text(), kTooltipWait);
    new MyTooltip(chevron_, kShowDiagram.text(), kTooltipWait);
    return box;
}

void ZebSelector::refresh() {
    const TavrionModel& set = zebControlViewModelProvider().state();
    highlighted_ = set.selector();
    const QColor primary = QColor::fromRgba(myColorPrimaryProvider().state());
    for (int i = 0; i < segments_.size(); ++i) {
        QPushButton* segment = segments_[i];
        const bool active = kSegmentOrder[static_cast<std::size_t>(i)] == highlighted_;
        // The property is set before the styles are applied, because the font callback in
        // `keepTextOnOneLine` reads it.
        segment->setProperty("highlighted", active);
        (active ? MyElevatedButtonStyles::selectorActive(primary)
                : MyElevatedButtonStyles::selectorInactive())
            .applyTo(*segment);
        (active ? MyTextStyles::selectorActive() : MyTextStyles::selectorInactive()).applyTo(*segment);
    }
    chatLine_->setText(kChatLinePrefix.text() + chatLineLabel(set.currentChatSelector()));
    // The new text can be longer or shorter, so the fitted font is worked out again.
    refitTextOnOneLine(chatLine_);
    diagram_->setInputs(set.selector(), set.currentChatSelector());
}

void ZebSelector::toggleAudioRouteDiagram() {
    diagramShown_ = !diagramShown_;
    diagramVisibility_->setShown(diagramShown_);
    const QString tip = (diagramShown_ ? kHideDiagram : kShowDiagram).text();
    for (QWidget* owner : {static_cast<QWidget*>(chatLine_), chevron_}) {
        if (auto* tooltip = owner->findChild<MyTooltip*>(QString(), Qt::FindDirectChildrenOnly))
            tooltip->setMessage(tip);
    }
    if (diagramShown_) {
        // Half a turn added to the base quarter points the chevrons up while the diagram is open,
        // and the attention scroll stops.
        turnChevron(0.5);
        scroll_->stop();
    } else {
        turnChevron(0.0);
        scroll_->start();
    }
}

void ZebSelector::turnChevron(double target) {
    Scheduler* scheduler = uiScheduler();
    // Without a scheduler the chevron jumps straight to the target.
    if (scheduler == nullptr) {
        iconTurns_ = target;
        chevron_->update();
        return;
    }
    // The turn starts from the current angle, so toggling in the middle of a turn reverses from
    // where the chevron is; replacing `iconAnimation_` drops the previous animation. For example,
    // from 0.2 to 0.5 at a curve value of 0.5 gives 0.35.
    const double from = iconTurns_;
    const QEasingCurve curve(QEasingCurve::InOutCubic);
    iconAnimation_ = std::make_unique<FrameAnimationController>(*scheduler);
    iconAnimation_->setDuration(kTurnDuration);
    iconAnimation_->onValue = [this, from, target, curve](double t) {
        iconTurns_ = from + (target - from) * curve.valueForProgress(t);
        chevron_->update();
    };
    iconAnimation_->forward();
}
