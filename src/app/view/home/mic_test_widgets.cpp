/*
 * Builds the microphone test's keys and progress display, and runs what those keys do.
 * HoverableMicTestButton wraps a MicKeyFace push button that paints the icon chosen by
 * buildContent, adds a hover highlight through HoverFade, and places a BlinkingText child over the
 * face while a recording or playback runs. setState swaps the key's action and rebuilds its
 * content. MicTestProgress maps milliseconds to a bar fraction of
 * MicTestService::limitMilliseconds and to a seconds label. The handlers read the mic test service
 * and the zebControl view model; playback goes through ensureTargetSelectorAndPlay, which may
 * first ask to switch the selector and then poll on the UI scheduler until the set reports the new
 * selector.
 */
#include "view/home/mic_test_widgets.h"

#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"
#include "model/managers/my_bluetooth_clasic_service.h"
#include "model/state/device_feature_config.h"
#include "model/state/model_catalogue.h"
#include "services/mic_test_service.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/hover_fade.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/dialogs/bluetooth_classic_not_connected_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/mic_test_selector_change_dialog.h"
#include "view/dialogs/page_in_place.h"
#include "view/home/zeb_selector.h"
#include "view_model/color_roles.h"
#include "view_model/zeb_control_view_model.h"

#include <QEasingCurve>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace {

const BilingualText kRecording{"Recording", "録音中"};
const BilingualText kPlaying{"Playing", "再生中"};
const BilingualText kUnableToRecordTitle{"Unable to start recording.", "録音を開始できませんでした。"};
const BilingualText kUnableToRecordMessage{"No microphone was found. Please check the transmitter connection.",
                                           "マイクが見つかりませんでした。送信機の接続を確認してください。"};
const BilingualText kConnectToRecord{"Please connect via Bluetooth to record.",
                                     "録音するためには、Bluetoothで接続してください。"};
const BilingualText kConnectToPlay{"Please connect via Bluetooth to playback.",
                                   "再生するためには、Bluetoothで接続してください。"};
// showPlaybackNoticeIfNeeded joins kNoticeStart and kNoticeEnd around the set's chat device code.
const BilingualText kNoticeStart{"If you cannot hear the playback sound, please change your speaker output device from Corvana ",
                                 "再生音が聞こえない場合は、スピーカーの出力デバイスを Corvana "};
const BilingualText kNoticeEnd{"(Chat) to (Game).", "(Chat)から(Game)に変更してください。"};

const QString kMicrophone = QStringLiteral("images/023_013_microphone.png");
const QString kRunning = QStringLiteral("images/024_013_microphone_recording_running.png");
const QString kPlayback = QStringLiteral("images/025_014_playback_recording_data.png");
const QString kCindralPlate = QStringLiteral("images/902_002_cn_button002.png");

// The playback notice's snack bar stays for five seconds.
constexpr auto kNoticeDuration = std::chrono::seconds(5);
constexpr auto kSelectorCheckInterval = std::chrono::seconds(1);
// The set is checked at most this many times plus one after the switch was asked for.
constexpr int kLastSelectorCheck = 10;

bool isRunning(ProcessingState stage) {
    return stage == ProcessingState::recording || stage == ProcessingState::playing;
}

// Whether the sound page gives the key an action in this stage.
bool isEnabledIn(MicTestButtonType type, ProcessingState stage) {
    // For example, the record key has an action in the initial and stop stages, and the play/stop
    // key has one in every stage except initial; this matches the actions MicTestCard::refresh
    // gives the keys.
    return type == MicTestButtonType::record ? !isRunning(stage) : stage != ProcessingState::initial;
}

// The key's face: the icon drawn over the button's own background, with the edition's plate between.
class MicKeyFace : public QPushButton {
public:
    // The owner is held by reference; the face is created as a child of that owner's widget and
    // only reads its icon, tint and plate flags.
    MicKeyFace(const HoverableMicTestButton& owner, QWidget* parent) : QPushButton(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base class paints the button background first, so the plate and then the icon are
        // layered on top of it.
        QPushButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double ratio = devicePixelRatioF();
        if (owner_.showsPlate()) painter.drawImage(rect(), AssetImage::image(kCindralPlate, size(), ratio));
        // A tinted icon fills the key's height; a plain picture keeps a margin around it.
        const int side = owner_.iconTinted() ? height() : static_cast<int>(height() * 0.7);
        QRect place(0, 0, side, side);
        place.moveCenter(rect().center());
        QImage icon = AssetImage::image(owner_.iconAsset(), place.size(), ratio);
        if (owner_.iconTinted() && !icon.isNull()) {
            QPainter tint(&icon);
            // SourceIn keeps the icon's alpha and replaces its colours with black, so only the
            // icon's shape is filled; a null image is skipped.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(icon.rect(), Qt::black);
        }
        // The opacity is set after the plate is drawn, so a disabled key dims only its icon.
        if (!isEnabled()) painter.setOpacity(0.38);
        painter.drawImage(place, icon);
    }

private:
    const HoverableMicTestButton& owner_;
};

}  // namespace

// ---- Blinking text ----

BlinkingText::BlinkingText(QString text, TextStyle style, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), style_(std::move(style)) {
    // Clicks pass through the text to the key face underneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Each animation tick schedules a repaint, and paintEvent reads the current opacity at that
    // moment.
    animation_.onValue = [this](double) { update(); };
    animation_.start();
}

double BlinkingText::opacity() const {
    // The raw animation value is eased, so the fade slows near fully shown and fully gone.
    return QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(animation_.value());
}

QSize BlinkingText::sizeHint() const {
    return QFontMetrics(style_.font()).size(Qt::TextSingleLine, text_) + QSize(2, 2);
}

void BlinkingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(opacity());
    // A word longer than the key is drawn smaller rather than cut off.
    QFont font = style_.font();
    const int needed = QFontMetrics(font).horizontalAdvance(text_);
    // For example, a 120 px advance in a 70 px wide widget at pixel size 16 becomes 16 * 70 / 120
    // = 9 px, and never less than 1 px.
    if (needed > width() && needed > 0) font.setPixelSize(std::max(1, font.pixelSize() * width() / needed));
    painter.setFont(font);
    painter.setPen(style_.color);
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

// ---- Key ----

HoverableMicTestButton::HoverableMicTestButton(MicTestButtonType type, ProcessingState stage,
                                               std::function<void()> onPressed, const TavrionModel& set,
                                               QWidget* parent)
    : QWidget(parent), type_(type) {
    // For example, a record key is named "HoverableMicTestButton_record".
    setObjectName(QStringLiteral("HoverableMicTestButton_") + enumName(type));
    // HoverFade calls update as its value changes, and paintEvent then redraws the highlight.
    hoverFade_ = std::make_unique<HoverFade>([this] { update(); });
    setFixedSize(wMaxPx(70), wMaxPx(40));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    key_ = new MicKeyFace(*this, this);
    // The face has the same fixed size as this widget, so it covers it fully.
    key_->setFixedSize(size());
    MyElevatedButtonStyles::normal().applyTo(*key_);
    layout->addWidget(key_);
    connect(key_, &QPushButton::clicked, this, [this] {
        // The action may rebuild the page that holds this key.
        if (auto action = onPressed_) action();
    });
    // setState also builds the initial icon and text, so the constructor and later updates share
    // one path.
    setState(stage, std::move(onPressed), set);
}

HoverableMicTestButton::~HoverableMicTestButton() = default;

bool HoverableMicTestButton::isHovered() const {
    return hoverFade_->isHovered();
}

double HoverableMicTestButton::highlight() const {
    return hoverFade_->value();
}

void HoverableMicTestButton::setState(ProcessingState stage, std::function<void()> onPressed,
                                      const TavrionModel& set) {
    onPressed_ = std::move(onPressed);
    // An empty action disables the face and gives it the arrow cursor; any action enables it.
    key_->setEnabled(static_cast<bool>(onPressed_));
    key_->setCursor(onPressed_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    buildContent(stage, set);
}

void HoverableMicTestButton::buildContent(ProcessingState stage, const TavrionModel& set) {
    const bool cindral = DeviceFeatureConfig::isFeatureSupported(set, DeviceFeatureKind::cindralTheme);
    const bool running = isRunning(stage);
    if (type_ == MicTestButtonType::record) {
        icon_ = kMicrophone;
        // For example, with the cindralTheme feature in the stop stage the microphone icon is
        // tinted; while recording it is drawn plain under the blinking text.
        tinted_ = cindral && !running;
    } else {
        // The play/stop key shows the running icon during recording or playback and the playback
        // icon otherwise; it is tinted only once something has been recorded.
        icon_ = running ? kRunning : kPlayback;
        tinted_ = cindral && stage != ProcessingState::initial;
    }
    // The plate follows isEnabledIn for the stage, not whether onPressed_ is set.
    plate_ = cindral && isEnabledIn(type_, stage);

    // Each rebuild deletes the old blinking text, so a new one restarts its fade from the
    // beginning.
    delete blinking_;
    blinking_ = nullptr;
    if (type_ == MicTestButtonType::record && running) {
        const bool recording = stage == ProcessingState::recording;
        const QColor color = recording ? QColor(Qt::red) : QColor::fromRgba(myColorPrimary());
        blinking_ = new BlinkingText((recording ? kRecording : kPlaying).text(),
                                     MyTextStyles::displayMedium().withColor(color),
                                     key_);
        blinking_->setGeometry(key_->rect());
        blinking_->show();
    }
    key_->update();
}

void HoverableMicTestButton::enterEvent(QEnterEvent*) {
    hoverFade_->setHovered(true);
}

void HoverableMicTestButton::leaveEvent(QEvent*) {
    hoverFade_->setHovered(false);
}

void HoverableMicTestButton::paintEvent(QPaintEvent*) {
    // Nothing is painted when there is no hover fade at all.
    if (highlight() <= 0) return;
    QColor color = QColor::fromRgba(myColorPrimary());
    // For example, a highlight of 0.5 fills the widget with the primary colour at alpha 0.09.
    color.setAlphaF(0.18 * highlight());
    QPainter(this).fillRect(rect(), color);
}

// ---- Progress ----

class MicTestProgress::Bar : public QWidget {
public:
    explicit Bar(QWidget* parent) : QWidget(parent) { setFixedHeight(4); }
    double fraction = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRectF(0, 1, width(), 2), QColor(255, 255, 255, 128));
        // The bar's width scales with fraction; for example, 0.25 of a 200 px wide widget fills 50
        // px.
        painter.fillRect(QRectF(0, 0, width() * fraction, 4), QColor::fromRgba(myColorPrimary()));
    }
};

MicTestProgress::MicTestProgress(int progressMiliseconds, std::optional<TextStyle> textStyle, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("MicTestProgress"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    bar_ = new Bar(this);
    column->addWidget(bar_);
    label_ = new QLabel(this);
    // Without a text style the label uses displayMedium.
    textStyle.value_or(MyTextStyles::displayMedium()).applyTo(*label_);
    column->addWidget(label_);
    setProgress(progressMiliseconds);
}

QString MicTestProgress::labelText(int progressMiliseconds) {
    // Whole seconds, two digits with a leading zero: 9500 ms gives "0:09", and negative values
    // give "0:00".
    return QStringLiteral("0:%1").arg(std::max(0, progressMiliseconds) / 1000, 2, 10, QLatin1Char('0'));
}

void MicTestProgress::setProgress(int progressMiliseconds) {
    progress_ = progressMiliseconds;
    // Progress of half the limit gives 0.5; values past the limit clamp to 1, and negative ones to
    // 0.
    bar_->fraction = std::clamp(progressMiliseconds / double(MicTestService::limitMilliseconds), 0.0, 1.0);
    bar_->update();
    label_->setText(labelText(progressMiliseconds));
}

// ---- Builders ----

HoverableMicTestButton* MicTestWidgets::micTestButton(MicTestButtonType type, QWidget* context,
                                                      ProcessingState stage, std::function<void()> onPressed,
                                                      const TavrionModel& set) {
    // The context becomes the key's parent.
    return new HoverableMicTestButton(type, stage, std::move(onPressed), set, context);
}

MicTestProgress* MicTestWidgets::progressIndicator(int progressMiliseconds, std::optional<TextStyle> textStyle) {
    // The widget has no parent; the caller must give it one, as MicTestCard does.
    return new MicTestProgress(progressMiliseconds, std::move(textStyle));
}

// ---- Handlers ----

namespace {

// The code the PC lists the set's chat output under.
QString chatDeviceCode(const TavrionModel& set) {
    // The code of the edition for the set's model and region, read as Latin-1.
    return QString::fromLatin1(modelEdition(set.model(), set.region()).code);
}

// Played back on USB while the chat input is Bluetooth, the sound goes to the chat output, which the
// PC may not be playing: say which output to choose.
void showPlaybackNoticeIfNeeded(const TavrionModel& set) {
    // The notice is shown only when the selector is USB and the chat selector is Bluetooth.
    if (set.selector() != Selector::usb || set.currentChatSelector() != ChatSelector::bluetooth) return;
    SnackBarHost* messages = zebControlViewModelProvider().screenContext();
    // Without a screen context the notice is dropped, but playback has already started.
    if (messages == nullptr) return;
    // Any snack bar already shown is hidden first, so the notice replaces it rather than waiting
    // behind it.
    messages->hideCurrentSnackBar();
    messages->showSnackBar({kNoticeStart.text() + chatDeviceCode(set) + kNoticeEnd.text(), std::nullopt},
                           kNoticeDuration);
}

void startPlaybackWithNotice(const TavrionModel& set) {
    micTestServiceProvider().startPlayback();
    showPlaybackNoticeIfNeeded(set);
}

// Waits for the set to report the input it was switched to. A page that went away ends the wait: its
// recording is not played and no notice appears over another page. The page made in its place by a
// layout switch is the same page to the user: the wait goes on.
void playbackOnTargetSelector(const PageInPlace& context, Selector target, int counter = 0) {
    if (counter > kLastSelectorCheck) return;
    Scheduler* scheduler = uiScheduler();
    if (scheduler == nullptr) return;
    scheduler->singleShot(kSelectorCheckInterval, [context, target, counter] {
        if (context.widget() == nullptr) return;
        // Each check reads a fresh copy of the set's state.
        const TavrionModel set = zebControlViewModelProvider().state();
        if (set.selector() == target) {
            startPlaybackWithNotice(set);
            return;
        }
        // The next check is scheduled only after this one finds the selector unchanged, so at most
        // one check is pending for this wait.
        playbackOnTargetSelector(context, target, counter + 1);
    });
}

void showBluetoothNotConnected(QWidget* context, const BilingualText& message) {
    showCenteredModalDialogWithBackdrop(context, new BluetoothClassicNotConnectedDialog(message.text()));
}

}  // namespace

void onMicRecordPressed(QWidget* context) {
    MicTestService& service = micTestServiceProvider();
    // A press during a recording or playback does nothing.
    if (isRunning(service.state().stage())) return;
    const TavrionModel set = zebControlViewModelProvider().state();
    // For USB communication, recording starts directly; if it fails and there is a context, the
    // no-microphone dialog is shown.
    if (set.communicationType() == CommunicationType::usb) {
        if (!service.startRecording(set) && context != nullptr)
            showCenteredModalDialogWithBackdrop(
                context, new MySimpleDialog(kUnableToRecordTitle.text(), kUnableToRecordMessage.text()));
        return;
    }
    // For other communication types, Bluetooth classic must be connected; otherwise the connect
    // dialog is shown, and only if there is a context.
    if (MyBluetoothClasicService::isConnected()) {
        (void)service.startRecording(set);
    } else if (context != nullptr) {
        showBluetoothNotConnected(context, kConnectToRecord);
    }
}

void onMicPlayStopPressed(QWidget* context) {
    MicTestService& service = micTestServiceProvider();
    const ProcessingState stage = service.state().stage();
    // During a recording or playback this key stops it.
    if (isRunning(stage)) {
        service.stop();
        return;
    }
    // Only the stop stage plays back; in the initial stage there is nothing recorded to play.
    if (stage != ProcessingState::stop) return;
    const TavrionModel set = zebControlViewModelProvider().state();
    if (set.communicationType() == CommunicationType::usb) {
        // The USB path does not check the context before it is passed on.
        ensureTargetSelectorAndPlay(context, Selector::usb);
        return;
    }
    // The Bluetooth path needs a context for its dialogs, so without one it does nothing.
    if (context == nullptr) return;
    if (MyBluetoothClasicService::isConnected()) {
        ensureTargetSelectorAndPlay(context, Selector::bluetooth);
    } else {
        showBluetoothNotConnected(context, kConnectToPlay);
    }
}

void ensureTargetSelectorAndPlay(QWidget* context, Selector target) {
    const TavrionModel set = zebControlViewModelProvider().state();
    // When the set already uses the target selector, playback starts with no dialog.
    if (set.selector() == target) {
        startPlaybackWithNotice(set);
        return;
    }
    // The PageInPlace is copied into the dialog's callback and then into each scheduled check.
    const PageInPlace page(context);
    showCenteredModalDialogWithBackdrop(
        context, new MicTestSelectorChangeDialog(ZebSelector::selectorLabel(target)),
        [page, target](const DialogResult& result) {
            // Only a result of true switches the selector; any other result does nothing.
            if (result != QVariant(true)) return;
            zebControlViewModelProvider().updateSelector(target, true, QString());
            // The wait starts only if the page still exists when the dialog closes.
            if (page.widget() != nullptr) playbackOnTargetSelector(page, target);
        });
}
