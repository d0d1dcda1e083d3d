/*
 * Guides the user to make the set the computer's playback device and runs a diagnosis that plays a
 * test tone. The page sits inside a SelfDiagnosticConnectivityGuardScreen. buildBody creates the
 * widgets once; refresh then rewrites all their texts, states and looks from the set's record, the
 * language, the primary colour, the run and the screen scale, each of which triggers it. A change
 * of selector to or from USB shows a loading dialog for kLoadingDialogTime. "Done" appears only
 * after a passed result; it emits closedWithResult and pops the page. The destructor disconnects
 * from every source before destroying the run, because the run's teardown changes the record.
 */
#include "view/setup/usb_game_speaker_check_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "services/setup/audio_device_label.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_slider.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/motion/rolling_counter.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/zeb_widget.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/shared_baseline.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view/home/zeb_selector.h"
#include "view/setup/playback_device_picture.h"
#include "view_model/color_roles.h"
#include "view_model/locale_notifier.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/setup/usb_game_speaker_check_run.h"
#include "view_model/zeb_control_view_model.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr BilingualText kTitle{"[USB] Set up and confirm computer audio output",
                               "[USB]パソコン音声出力の設定と確認"};
constexpr BilingualText kIntroStart{"For a powerful sound experience and deep surround sound, please select ",
                                    "迫力のあるサウンドと深みのあるサラウンドをお楽しみいただくために、"};
constexpr BilingualText kIntroEnd{
    " as your playback device.\nThe following steps will guide you through the setup process.",
    "を再生デバイスとして選択してください。\n以下の手順に沿って設定を進めてください。"};
constexpr BilingualText kStep1{"[PC] Click the speaker icon on your PC's taskbar.",
                               "[パソコン]パソコンのタスクバーのスピーカーアイコンをクリックする。"};
constexpr BilingualText kStep2{"[PC] Click the icon to the right of the volume adjustment bar.",
                               "[パソコン]音量調整バーの右側のアイコンをクリックする。"};
constexpr BilingualText kStep3Start{"[PC] Select ", "[パソコン]"};
constexpr BilingualText kStep3End{".", "を選択する。"};
constexpr BilingualText kStep4Start{"Select the \"", "下の「"};
constexpr BilingualText kStep4End{
    "\" below. \n→ A test sound will be played from the neck speaker for about 5 seconds to automatically diagnose "
    "the settings. ",
    "」を選択する。\n→ ネックスピーカーから約5秒間テスト音が再生され、設定が自動診断されます。"};
constexpr BilingualText kSelectorStepStart{"Switch to USB selector.\n(Current selector: ",
                                           "セレクターをUSBに切り替える。\n(現在のセレクター："};
constexpr BilingualText kSelectorStepEnd{")", ")"};
constexpr BilingualText kChangeSelector{"Change selector to USB", "セレクターをUSBに変更する"};
constexpr BilingualText kRun{"Run automatic diagnosis", "設定を自動診断する"};
constexpr BilingualText kPassed{"Settings have been confirmed correctly.", "正しく設定されています。"};
constexpr BilingualText kFailedStart{"Audio input for ", ""};
constexpr BilingualText kFailedEnd{" could not be verified. Please start over.",
                                   "の音声入力が確認できませんでした。手順の最初からやり直してください。"};
constexpr BilingualText kDone{"Done", "完了"};
// The step table has exactly this many rows, and stepTextsFor cuts its text into the same number
// of pieces.
constexpr int kStepCount = 4;

// The steps are written as one text and cut apart, so the last one keeps its inner line break.
QStringList stepTextsFor(const QString& label, bool japanese) {
    // "<br>" is used as the cut mark because the fourth step's own "\n" must survive the split and
    // stay inside that step.
    const QString composed = kStep1.text(japanese) + QStringLiteral("<br>") + kStep2.text(japanese) +
                             QStringLiteral("<br>") + kStep3Start.text(japanese) + label +
                             kStep3End.text(japanese) + QStringLiteral("<br>") + kStep4Start.text(japanese) +
                             kRun.text(japanese) + kStep4End.text(japanese);
    QStringList steps = composed.split(QStringLiteral("<br>"));
    // Trimming drops the spaces left at the cuts, and the trailing space after "settings. " in the
    // fourth step.
    for (QString& step : steps) step = step.trimmed();
    return steps;
}

QLabel* wrappedLabel(const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

// The width the label's text takes in its font. A label's own size hint never falls below the width it
// was fixed at, so a number measured for a larger scale or a longer text would keep its indent.
int naturalWidth(const QLabel& label) {
    // The probe is a fresh label that has no fixed width, so its hint is the text's own width.
    QLabel probe(label.text());
    probe.setFont(label.font());
    return probe.sizeHint().width();
}

// The run's progress along the foot of the run button: white over white at a quarter.
class RunProgressBar : public QWidget {
public:
    // The bar lets mouse events through, so clicks on the foot of the button still press the run
    // button.
    explicit RunProgressBar(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setProgress(double progress) {
        progress_ = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // An alpha of 64 out of 255 is the quarter-strength white track. The solid part covers
        // progress times the width: 0.5 on a 250-pixel button fills 125 pixels.
        painter.fillRect(rect(), QColor(255, 255, 255, 64));
        painter.fillRect(QRectF(0, 0, width() * progress_, height()), Qt::white);
    }

private:
    double progress_ = 0.0;
};

}  // namespace

// The static form reads the set list from tavrionListManager and uses the active language.
QString UsbGameSpeakerCheckScreen::formatAudioDeviceLabel() {
    return ::formatAudioDeviceLabel(tavrionListManager().list(), activeLanguageIsJapanese());
}

// The number is one-based: index 0 gives "1. " and index 2 gives "3. ". An empty text leaves its
// number cell empty, so blank rows show no number.
QString UsbGameSpeakerCheckScreen::guideNumber(const QString& text, int index) {
    return text.isEmpty() ? QString() : QString::number(index + 1) + QStringLiteral(". ");
}

UsbGameSpeakerCheckScreen::UsbGameSpeakerCheckScreen(QWidget* parent)
    : QWidget(parent), scheduler_(uiScheduler()), run_(std::make_unique<UsbGameSpeakerCheckRun>()) {
    setObjectName(QStringLiteral("UsbGameSpeakerCheckScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SelfDiagnosticConnectivityGuardScreen::Options options;
    options.title = kTitle.text();
    options.body = buildBody();
    options.emphasis = true;
    guard_ = new SelfDiagnosticConnectivityGuardScreen(options, this);
    // The page starts with no button; refresh adds "Done" only once a diagnosis has passed.
    guard_->setButton(std::nullopt, {});
    layout->addWidget(guard_);
    // Seeding previous_ gives the first record change something to compare with.
    previous_ = zebControlViewModelProvider().state();
    refresh();
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { onRecordChanged(); });
    connect(&localeProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    // The run key is filled with the primary colour, which is only known once the record's theme is.
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    connect(run_.get(), &UsbGameSpeakerCheckRun::changed, this, [this] { refresh(); });
    // The numbers' indent and the volume icon are measured for the scale in force.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { refresh(); });
}

UsbGameSpeakerCheckScreen::~UsbGameSpeakerCheckScreen() {
    // Putting the volume back below changes the record; the page being torn down must not follow it.
    if (AppContext::exists()) {
        disconnect(&zebControlViewModelProvider(), nullptr, this, nullptr);
        disconnect(&localeProvider(), nullptr, this, nullptr);
        disconnect(&myColorPrimaryProvider(), nullptr, this, nullptr);
    }
    // The timers' callbacks capture this, so they are cancelled before the page goes.
    if (scheduler_ != nullptr) {
        cancelTimer(*scheduler_, loadingTimer_);
        cancelTimer(*scheduler_, loadingOpen_);
        cancelTimer(*scheduler_, scrollTimer_);
    }
    // A loading dialog still open is closed by its own handle.
    if (loadingDialog_) loadingDialog_->finish();
    // The run's destructor stops the tone at once and puts the recording and the volume back.
    disconnect(run_.get(), nullptr, this, nullptr);
    // The run is reset explicitly, after its signal is cut, so that changed signals sent while it
    // tears down reach no refresh.
    run_.reset();
}

QWidget* UsbGameSpeakerCheckScreen::buildBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    setScaledSpacing(column, 16);
    intro_ = wrappedLabel(MyTextStyles::displayMediumClip(), body);
    column->addWidget(intro_);
    // The picture's language is recorded so that refresh rebuilds the picture only when the
    // language really differs.
    pictureJapanese_ = activeLanguageIsJapanese();
    picture_ = new PlaybackDevicePictureView(Model::xvq50, pictureJapanese_, 420, body);
    column->addWidget(picture_);

    selectorStep_ = new QWidget(body);
    selectorStep_->setObjectName(QStringLiteral("selectorStep"));
    auto* selectorColumn = new QVBoxLayout(selectorStep_);
    selectorColumn->setContentsMargins(0, 0, 0, 0);
    auto* selectorRow = new QHBoxLayout;
    // No gap beyond the number's own: the table below sets its texts the same way.
    selectorRow->setSpacing(0);
    selectorNumber_ = wrappedLabel(MyTextStyles::displayMedium(), selectorStep_);
    selectorNumber_->setWordWrap(false);
    selectorText_ = wrappedLabel(MyTextStyles::displayMedium(), selectorStep_);
    selectorRow->addWidget(selectorNumber_, 0, Qt::AlignTop);
    selectorRow->addWidget(selectorText_, 1);
    // Keeps the number and the first line of its text on one baseline; refresh updates every pair
    // after setting texts.
    numberBaselines_.push_back(new SharedBaseline(selectorNumber_, selectorText_));
    selectorColumn->addLayout(selectorRow);
    selectorButton_ = new QPushButton(selectorStep_);
    setScaledFixedSize(selectorButton_, {250, 32});
    selectorButton_->setCursor(Qt::PointingHandCursor);
    // Filled with the primary colour, which a colour dot changes while the page shows.
    followPrimaryColour(selectorButton_, [button = selectorButton_] {
        MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*button);
    });
    MyTextStyles::displayDialogOk().applyTo(*selectorButton_);
    connect(selectorButton_, &QPushButton::clicked, this,
            [] { zebControlViewModelProvider().updateSelector(Selector::usb, true); });
    selectorColumn->addWidget(selectorButton_, 0, Qt::AlignHCenter);
    // The opacity effect has to stay: refresh and selectorStepOpacity cast graphicsEffect to this
    // type.
    selectorStep_->setGraphicsEffect(new QGraphicsOpacityEffect(selectorStep_));
    column->addWidget(selectorStep_);

    auto* block = new QWidget;
    auto* blockColumn = new QVBoxLayout(block);
    blockColumn->setContentsMargins(0, 0, 0, 0);
    setScaledSpacing(blockColumn, 16);
    steps_ = new QGridLayout;
    steps_->setHorizontalSpacing(0);
    setScaledVerticalSpacing(steps_, 8);
    // Only the text column stretches. The number column gets its width from the minimum that
    // refresh sets.
    steps_->setColumnStretch(1, 1);
    for (int i = 0; i < kStepCount; ++i) {
        auto* number = wrappedLabel(MyTextStyles::displayMedium(), block);
        number->setWordWrap(false);
        auto* text = wrappedLabel(MyTextStyles::displayMedium(), block);
        steps_->addWidget(number, i, 0, Qt::AlignTop);
        steps_->addWidget(text, i, 1);
        numberBaselines_.push_back(new SharedBaseline(number, text));
    }
    blockColumn->addLayout(steps_);
    runButton_ = new QPushButton(block);
    runButton_->setObjectName(QStringLiteral("runButton"));
    setScaledFixedSize(runButton_, {250, 32});
    runButton_->setCursor(Qt::PointingHandCursor);
    connect(runButton_, &QPushButton::clicked, this, [this] { startSineToneTest(); });
    progressBar_ = new RunProgressBar(runButton_);
    // The bar is a 4-pixel strip along the bottom of the run button and is laid out again on each
    // scale change.
    followScale(progressBar_, [this] {
        progressBar_->setGeometry(0, runButton_->height() - 4, runButton_->width(), 4);
    });
    progressBar_->hide();
    blockColumn->addWidget(runButton_, 0, Qt::AlignHCenter);

    volumeRow_ = new QHBoxLayout;
    volumeRow_->addStretch(1);
    // The record's volume may be fractional; 7.6 rounds to 8 for the icon and the counter.
    const int volume = static_cast<int>(std::lround(zebControlViewModelProvider().state().volume()));
    volumeIcon_ = ZebWidget::volumeIconImage(volume, block);
    volumeRow_->addWidget(volumeIcon_);
    // The slider runs from 0 to 16. Both callbacks tell the run that the volume moved before
    // sending it; the second rounds first, so 7.6 is sent as 8.
    slider_ = new MySlider(
        zebControlViewModelProvider().state().volume(),
        [this](double value) {
            run_->noteVolumeMoved();
            zebControlViewModelProvider().updateVolume(value, true);
        },
        [this](double value) {
            run_->noteVolumeMoved();
            zebControlViewModelProvider().updateVolume(std::round(value), true);
        },
        0.0, 16.0, 1, false, block);
    setScaledFixedWidth(slider_, 200);
    volumeRow_->addWidget(slider_);
    counter_ = new RollingCounter(volume, MyTextStyles::displayMedium(), block);
    volumeRow_->addWidget(counter_);
    volumeRow_->addStretch(1);
    blockColumn->addLayout(volumeRow_);

    result_ = wrappedLabel(MyTextStyles::displayMedium(), block);
    result_->setObjectName(QStringLiteral("result"));
    result_->setAlignment(Qt::AlignHCenter);
    blockColumn->addWidget(result_);
    // An XV-Q50 that opens the page on another input starts with the selector step alone.
    const TavrionModel& set = zebControlViewModelProvider().state();
    // The block starts hidden only for a Model::xvq50 whose selector is not USB.
    mainBlock_ =
        new AnimatedVisibility(set.model() != Model::xvq50 || set.selector() == Selector::usb, block, body);
    column->addWidget(mainBlock_);
    column->addStretch(1);
    return body;
}

QStringList UsbGameSpeakerCheckScreen::stepNumbers() const {
    QStringList out;
    for (int i = 0; i < kStepCount; ++i)
        out << static_cast<QLabel*>(steps_->itemAtPosition(i, 0)->widget())->text();
    return out;
}

QStringList UsbGameSpeakerCheckScreen::stepTexts() const {
    QStringList out;
    for (int i = 0; i < kStepCount; ++i)
        out << static_cast<QLabel*>(steps_->itemAtPosition(i, 1)->widget())->text();
    return out;
}

QString UsbGameSpeakerCheckScreen::selectorStepText() const {
    return selectorText_->text();
}

double UsbGameSpeakerCheckScreen::selectorStepOpacity() const {
    return static_cast<QGraphicsOpacityEffect*>(selectorStep_->graphicsEffect())->opacity();
}

void UsbGameSpeakerCheckScreen::refresh() {
    const TavrionModel& set = zebControlViewModelProvider().state();
    const bool japanese = activeLanguageIsJapanese();
    const bool q50 = set.model() == Model::xvq50;
    const bool usb = set.selector() == Selector::usb;
    // Latched: once a Model::xvq50 is seen on a non-USB input, the selector step stays for the
    // rest of the page's life. After a switch to USB it stays dimmed with its button disabled, and
    // the table's numbers keep shifting by one.
    if (q50 && !usb) selectorStepLatched_ = true;
    const bool selectorShown = q50 && selectorStepLatched_;
    const QString label = formatAudioDeviceLabel();

    intro_->setText(kIntroStart.text(japanese) + label + kIntroEnd.text(japanese));
    // The picture has no language switch of its own, so a new one replaces it in the layout. The
    // layout item returned is deleted, and so is the old widget.
    if (pictureJapanese_ != japanese) {
        pictureJapanese_ = japanese;
        auto* replacement = new PlaybackDevicePictureView(Model::xvq50, japanese, 420);
        delete intro_->parentWidget()->layout()->replaceWidget(picture_, replacement);
        delete picture_;
        picture_ = replacement;
    }

    selectorStep_->setVisible(selectorShown);
    const QString selectorText = kSelectorStepStart.text(japanese) +
                                 ZebSelector::selectorLabel(set.selector()) + kSelectorStepEnd.text(japanese);
    selectorNumber_->setText(guideNumber(selectorText, 0));
    selectorText_->setText(selectorText);
    selectorButton_->setText(kChangeSelector.text(japanese));
    selectorButton_->setEnabled(!usb);
    // Half opacity marks the step as done once the selector is USB.
    static_cast<QGraphicsOpacityEffect*>(selectorStep_->graphicsEffect())->setOpacity(usb ? 0.5 : 1.0);
    // The main block shows when there is no selector step, or when the step is already done.
    mainBlock_->setShown(!selectorShown || usb);

    const QStringList steps = stepTextsFor(label, japanese);
    // With the selector step shown, it takes "1. " and the table runs "2. " to "5. "; without it,
    // the table starts at "1. ".
    const int first = selectorShown ? 1 : 0;
    for (int i = 0; i < kStepCount; ++i) {
        // If fewer texts than rows come back, the spare rows get empty texts and so no numbers.
        const QString text = i < steps.size() ? steps[i] : QString();
        static_cast<QLabel*>(steps_->itemAtPosition(i, 0)->widget())->setText(guideNumber(text, first + i));
        static_cast<QLabel*>(steps_->itemAtPosition(i, 1)->widget())->setText(text);
    }
    for (SharedBaseline* baseline : numberBaselines_) baseline->update();
    // The selector step and the table below are numbered as one list: their texts start at one indent,
    // that of the widest number of either.
    int numberWidth = naturalWidth(*selectorNumber_);
    for (int i = 0; i < kStepCount; ++i) {
        const auto* number = static_cast<QLabel*>(steps_->itemAtPosition(i, 0)->widget());
        numberWidth = std::max(numberWidth, naturalWidth(*number));
    }
    selectorNumber_->setFixedWidth(numberWidth);
    steps_->setColumnMinimumWidth(0, numberWidth);

    const bool running = run_->running();
    const std::optional<bool> result = run_->result();
    runButton_->setText(kRun.text(japanese));
    // A run can start only on USB, when none is running and no pass is recorded. A failure, or no
    // result yet, allows another try.
    const bool runnable = usb && !running && result != true;
    runButton_->setEnabled(runnable);
    // The look is given when it changes only: given again to a button already shown, the text style's
    // colour would stand over the one the button's style gives its label.
    const std::pair<bool, Argb> look{runnable, myColorPrimary()};
    // runButtonLook_ starts empty, so the first refresh always gives a look. After that, a new
    // look is given only when the runnable state or the primary colour changes.
    if (look != runButtonLook_) {
        runButtonLook_ = look;
        if (runnable) {
            MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*runButton_);
            MyTextStyles::displayDialogOk().applyTo(*runButton_);
        } else {
            MyElevatedButtonStyles::negative().applyTo(*runButton_);
            MyTextStyles::displayPhoneEditLabel().applyTo(*runButton_);
        }
    }
    progressBar_->setVisible(running);
    // The cast holds because progressBar_ is always built as a RunProgressBar.
    static_cast<RunProgressBar*>(progressBar_)->setProgress(run_->progress());

    const int volume = static_cast<int>(std::lround(set.volume()));
    // The icon has no setter for the level, so a new image replaces it on each refresh, and both
    // the old layout item and the old widget are deleted.
    auto* icon = ZebWidget::volumeIconImage(volume, volumeIcon_->parentWidget());
    delete volumeRow_->replaceWidget(volumeIcon_, icon);
    delete volumeIcon_;
    volumeIcon_ = icon;
    {
        // Blocking the slider's signals stops this echo of the record from being sent back as a
        // volume change.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(set.volume());
    }
    counter_->setValue(volume);

    // No result leaves the line empty; a failure names the device and asks to start over.
    if (!result)
        result_->clear();
    else if (*result)
        result_->setText(kPassed.text(japanese));
    else
        result_->setText(kFailedStart.text(japanese) + label + kFailedEnd.text(japanese));

    // The frame rebuilds its column for a new button, so it is told only of real changes.
    const QString doneLabel = result == true ? kDone.text(japanese) : QString();
    // doneLabel_ starts empty, matching the empty button that the constructor set, so nothing is
    // rebuilt until a pass.
    if (doneLabel != doneLabel_) {
        doneLabel_ = doneLabel;
        if (doneLabel.isEmpty()) {
            guard_->setButton(std::nullopt, {});
        } else {
            guard_->setButton(doneLabel, [this] {
                emit closedWithResult(true);
                Navigator* navigator = navigatorOf(this);
                // The page pops only if it is on top, so that no other page is popped in its
                // place.
                if (navigator != nullptr && navigator->currentPage() == this) navigator->pop();
            });
        }
    }
}

void UsbGameSpeakerCheckScreen::onRecordChanged() {
    const TavrionModel now = zebControlViewModelProvider().state();
    // The new record replaces previous_ before refresh runs, so the next change compares with this
    // one.
    const std::optional<TavrionModel> before = std::exchange(previous_, now);
    refresh();
    // A loading dialog is shown only when the selector moved to or from USB; a move between two
    // non-USB inputs, or an unchanged selector, shows none.
    if (!before || before->selector() == now.selector()) return;
    if (before->selector() != Selector::usb && now.selector() != Selector::usb) return;
    openSelectorLoadingDialog();
    if (scheduler_ == nullptr) return;
    // A new change restarts the timer, so the dialog closes kLoadingDialogTime after the last
    // change.
    cancelTimer(*scheduler_, loadingTimer_);
    loadingTimer_ = scheduler_->singleShot(kLoadingDialogTime, [this] {
        loadingTimer_ = kNoTimer;
        closeSelectorLoadingDialog();
    });
}

void UsbGameSpeakerCheckScreen::openSelectorLoadingDialog() {
    // Does nothing while a dialog is open or already scheduled, so repeated changes never stack
    // dialogs.
    if (loadingDialog_ || scheduler_ == nullptr || loadingOpen_ != kNoTimer) return;
    // After the current frame, so the page that caused the change has settled.
    loadingOpen_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] {
        loadingOpen_ = kNoTimer;
        // Checked again because a dialog may have been opened between scheduling and running.
        if (loadingDialog_) return;
        auto* dialog = new FramelessDialog(new NeckSpeakerRotatingIndicator(80));
        loadingDialog_ = dialog;
        // The close callback clears the handle only if it still refers to this dialog, never to a
        // newer one.
        showCenteredModalDialogWithBackdrop(this, dialog, [this, dialog](const DialogResult&) {
            if (loadingDialog_ == dialog) loadingDialog_ = nullptr;
        });
    });
}

void UsbGameSpeakerCheckScreen::closeSelectorLoadingDialog() {
    // Closed by its own handle: whatever else is open at that moment stays.
    if (loadingDialog_) loadingDialog_->finish();
    loadingDialog_ = nullptr;
}

void UsbGameSpeakerCheckScreen::startSineToneTest() {
    // A second press during a run neither restarts the run nor the scroll.
    if (run_->running()) return;
    scrollToEnd();
    run_->start();
}

void UsbGameSpeakerCheckScreen::scrollToEnd() {
    // The result appears below the volume row; the page glides to its end over 400 ms, following the
    // end while the page is still growing.
    QScrollArea* scroll = guard_->frame()->scrollArea();
    if (scroll == nullptr || scroll->verticalScrollBar() == nullptr) return;
    // The guarded pointer notices if the scroll bar is destroyed while the glide is running.
    QPointer<QScrollBar> bar = scroll->verticalScrollBar();
    // Without a scheduler, the page jumps straight to the end.
    if (scheduler_ == nullptr) {
        bar->setValue(bar->maximum());
        return;
    }
    cancelTimer(*scheduler_, scrollTimer_);
    const int from = bar->value();
    const auto startedAt = scheduler_->now();
    scrollTimer_ = scheduler_->periodic(std::chrono::milliseconds(16), [this, bar, from, startedAt] {
        // t is the elapsed count over 400, capped at 1.
        const double t = std::min(1.0, static_cast<double>((scheduler_->now() - startedAt).count()) / 400.0);
        // Ease-in-out: t of 0.25 gives 0.125, and t of 0.75 gives 0.875.
        const double eased = t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        // The maximum is read again on each tick, so the end is followed while the page grows.
        if (bar) bar->setValue(from + static_cast<int>(std::lround((bar->maximum() - from) * eased)));
        if (t >= 1.0 || !bar) cancelTimer(*scheduler_, scrollTimer_);
    });
}
