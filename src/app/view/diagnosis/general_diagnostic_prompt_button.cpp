/*
 * Shows a word-wrapped, clickable banner in the primary colour at half strength, with a close key.
 * refresh recomputes the banner's texts, colours and visibility from the selected set's selector
 * and from shouldShowGeneralDiagnosticPrompt. refresh runs once at construction and again on every
 * change of the view model, the audio-input tracker, the locale and the primary colour, so the
 * widget keeps no decision of its own. A click on the banner goes to open, which picks the USB
 * dialog or the HDMI intro route by selector. The close key goes to dismiss, which only reports to
 * the tracker and leaves it to the tracker's change signal to bring refresh back.
 */
#include "view/diagnosis/general_diagnostic_prompt_button.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/setup/usb_game_speaker_check_dialog.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/color_roles.h"
#include "view_model/diagnosis/general_diagnostic_prompt.h"
#include "view_model/locale_notifier.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The HDMI sentences are joined from start, source and end parts in message and closeTooltip;
// text() is read on each refresh, so a locale change shows there.
const BilingualText kUsbMessage{
    "Your computer's audio output may not be configured correctly. Please see here for details.",
    "パソコンの音声出力先が正しく設定されていない可能性があります。詳細はこちらをご確認ください。"};
const BilingualText kUsbClose{"Hide this message until you quit the app.",
                              "アプリ終了までこのメッセージを非表示にします。"};
const BilingualText kHdmiMessageStart{"No audio input from ", ""};
const BilingualText kHdmiMessageEnd{". Do you want to diagnose your HDMI connection?",
                                    "からの音声入力がありません。HDMI接続を診断しますか？"};
const BilingualText kHdmiSource{"the HDMI-connected device", "HDMI接続機器"};
const BilingualText kTvSource{"TV", "テレビ"};
const BilingualText kHdmiCloseStart{
    "Hide this message until you quit the app. You can start the HDMI self-test at any time from Settings > Help > ",
    "アプリ終了までこのメッセージを非表示にします。HDMI接続診断は、いつでも 設定＞ヘルプ＞"};
const BilingualText kStartEntry{"Start HDMI Self Diagnostic", "HDMI接続診断を開始する"};
const BilingualText kHdmiCloseEnd{".", " から開始できます。"};

// Cap on the message's height in lines of its own font; longer text is cut off instead of growing
// the banner.
constexpr int kMessageLines = 3;

// A button as tall as the wrapped message and the close key it holds need at its width.
class PillButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // QPushButton's own hint ignores the child layout, so once one is installed the layout's hint
    // is used, at least the minimum size that refresh sets.
    [[nodiscard]] QSize sizeHint() const override {
        if (layout() == nullptr) return QPushButton::sizeHint();
        return layout()->sizeHint().expandedTo(minimumSize());
    }
    // Reporting height-for-width makes the parent layout call heightForWidth, so the wrapped label
    // can make the banner taller at narrow widths.
    [[nodiscard]] bool hasHeightForWidth() const override {
        return layout() != nullptr && layout()->hasHeightForWidth();
    }
    [[nodiscard]] int heightForWidth(int width) const override {
        if (layout() == nullptr) return QPushButton::heightForWidth(width);
        // totalHeightForWidth includes the layout's margins; the minimum height set in refresh is
        // the floor.
        return std::max(minimumHeight(), layout()->totalHeightForWidth(width));
    }
};

// The selected set's input, read afresh on each call and never cached.
Selector currentSelector() {
    return ZebControlViewModel::instance().state().selector();
}

}  // namespace

GeneralDiagnosticPromptButton::GeneralDiagnosticPromptButton(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GeneralDiagnosticPromptButton"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    banner_ = new PillButton;
    banner_->setObjectName(QStringLiteral("generalDiagnosticPrompt"));
    banner_->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(banner_);
    // A wider margin left of the text, narrower ones around the close key.
    row->setContentsMargins(wMaxPx(20), wMaxPx(8), wMaxPx(8), wMaxPx(8));
    message_ = new QLabel(banner_);
    message_->setWordWrap(true);
    // Clicks on the text fall through to the banner, so the whole area opens.
    message_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(message_, 1);
    close_ = new QToolButton(banner_);
    close_->setObjectName(QStringLiteral("generalDiagnosticPromptClose"));
    close_->setText(QStringLiteral("✕"));
    close_->setCursor(Qt::PointingHandCursor);
    close_->setAutoRaise(true);
    row->addWidget(close_, 0, Qt::AlignVCenter);

    // Starts shown or hidden as the prompt decision stands now; refresh keeps it in step
    // afterwards.
    visibility_ = new AnimatedVisibility(shouldShowGeneralDiagnosticPrompt(), banner_, this);
    visibility_->setStandIn(this);
    column->addWidget(visibility_);

    connect(banner_, &QPushButton::clicked, this, &GeneralDiagnosticPromptButton::open);
    connect(close_, &QToolButton::clicked, this, &GeneralDiagnosticPromptButton::dismiss);
    connect(&ZebControlViewModel::instance(), &StateNotifierBase::changed, this,
            &GeneralDiagnosticPromptButton::refresh);
    connect(&AudioInputTracker::instance(), &StateNotifierBase::changed, this,
            &GeneralDiagnosticPromptButton::refresh);
    connect(&localeProvider(), &StateNotifierBase::changed, this, &GeneralDiagnosticPromptButton::refresh);
    // The banner is filled with the primary colour, which a colour dot changes while it shows.
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this,
            &GeneralDiagnosticPromptButton::refresh);
    // Fills texts and colours before the first show.
    refresh();
}

bool GeneralDiagnosticPromptButton::shown() const {
    return visibility_->isShown();
}

// USB gets a fixed warning; any other selector names its source between the HDMI start and end
// parts: the TV for the TV input, the HDMI-connected device otherwise.
QString GeneralDiagnosticPromptButton::message() const {
    const Selector selector = currentSelector();
    if (selector == Selector::usb) return kUsbMessage.text();
    const QString source = selector == Selector::tv ? kTvSource.text() : kHdmiSource.text();
    return kHdmiMessageStart.text() + source + kHdmiMessageEnd.text();
}

// Mirrors message: the USB text for USB, otherwise the hint that names the Start HDMI Self
// Diagnostic entry.
QString GeneralDiagnosticPromptButton::closeTooltip() const {
    if (currentSelector() == Selector::usb) return kUsbClose.text();
    return kHdmiCloseStart.text() + kStartEntry.text() + kHdmiCloseEnd.text();
}

void GeneralDiagnosticPromptButton::refresh() {
    // Texts follow the selector even while hidden, so the banner never fades in with a stale one.
    const QString text = message();
    // An equal text is not set again, which spares a relayout of the wrapped label.
    if (message_->text() != text) message_->setText(text);
    // The close key explains itself at once: its effect lasts until the app quits.
    myTooltipOf(close_).setMessage(closeTooltip());

    // myColorPrimary is taken as a QRgb value.
    const QColor primary = QColor::fromRgba(myColorPrimary());
    QColor half = primary;
    half.setAlphaF(0.5);
    // Black or white, whichever reads better on the primary colour at half strength.
    TextStyle style = MyTextStyles::baseTextStyle();
    style.color = labelColourOn(halfPrimaryGround(primary));
    style.applyTo(*message_);
    const QFontMetrics metrics(message_->font());
    // Example: a line spacing of 20 px caps the label at 60 px.
    message_->setMaximumHeight(metrics.lineSpacing() * kMessageLines);
    // %1 is the half-strength colour as #AARRGGBB and %2 the corner radius; the tool-button rule
    // keeps the close key flat on the banner.
    const QString sheet = QStringLiteral(
                              "QPushButton#generalDiagnosticPrompt { background: %1; border: none;"
                              " border-radius: %2px; }"
                              "QToolButton { border: none; background: transparent; }")
                              .arg(half.name(QColor::HexArgb))
                              .arg(wMaxPx(24));
    // A style sheet given again polishes the whole banner again; the state changes far more often.
    if (banner_->styleSheet() != sheet) banner_->setStyleSheet(sheet);
    // Never shorter than 48 scaled px; this is also the floor that PillButton's size methods use.
    banner_->setMinimumHeight(wMaxPx(48));
    visibility_->setShown(shouldShowGeneralDiagnosticPrompt());
}

// USB opens the speaker-check dialog centred over a backdrop; any other input pushes the intro
// route, and nothing happens if this widget has no navigator.
void GeneralDiagnosticPromptButton::open() {
    if (currentSelector() == Selector::usb) {
        showCenteredModalDialogWithBackdrop(this, new UsbGameSpeakerCheckDialog);
        return;
    }
    if (Navigator* navigator = navigatorOf(this)) navigator->pushNamed(QString::fromLatin1(kIntroRoute));
}

void GeneralDiagnosticPromptButton::dismiss() {
    // The tooltip goes at once, before the banner may hide.
    myTooltipOf(close_).hideNow();
    // Reports audio on channel two for the selected set's selector and id; the tracker's change
    // signal then runs refresh, which decides whether the banner stays.
    const TavrionModel& selected = ZebControlViewModel::instance().state();
    AudioInputTracker::instance().updateOnAudioChannel(AudioChannel::two, selected.selector(),
                                                       selected.uuid());
}
