/*
 * Warns that the computer's audio output is not set to the set's device. The delegating
 * constructor makes an empty content widget first so that the private constructor can hand it to
 * MyDialog and then fill it. The filled content holds the sentence naming the device, a notice, a
 * wrapping link key that pushes kCheckRoute onto the navigator, and a switch for the periodic
 * check that reads and writes gameSpeakerMonitoringProvider. One flag, instructionsOpened_,
 * decides which key applyEmphasis fills with the primary colour and makes the opening key.
 * applyEmphasis runs again on theme changes through followPrimaryColour, and the MyConsumerState
 * made on the dialog is told the connection state at once.
 */
#include "view/setup/usb_game_speaker_check_dialog.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "services/setup/audio_device_label.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_parts.h"
#include "view/frames/my_consumer_state.h"
#include "view/setup/setting_check_row.h"
#include "view_model/color_roles.h"
#include "view_model/game_speaker_monitoring_notifier.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr BilingualText kTitle{"[USB] Confirm computer audio output settings", "[USB]パソコン音声出力設定の確認"};
constexpr BilingualText kBodyStart{"Your computer's audio output is not configured correctly. Please select ",
                                   "パソコンの音声出力が正しく設定されていません。ゲーム中により迫力のあるサウンドと"
                                   "深みのあるサラウンドをお楽しみいただくために、"};
constexpr BilingualText kBodyEnd{
    " as your playback device for a more powerful sound experience and deeper surround sound while gaming.",
    "を再生デバイスとして選択してください。"};
constexpr BilingualText kNotice{
    "[Notice] Even if the device is selected correctly, this screen may appear if audio is not being played "
    "from your computer. If this happens, click \"Close\" to close the screen. This screen will no longer appear "
    "once audio is detected correctly.",
    "[注意]デバイスが正しく選択されていても、パソコンから音声が再生されていない場合にこの画面が表示されることが"
    "あります。その場合は「閉じる」を押して画面を閉じてください。音声が正しく検出されると、この画面は表示されなく"
    "なります。"};
constexpr BilingualText kInstructions{
    "View instructions for setting up your computer's audio output/Automatically diagnose your settings",
    "パソコンの音声出力の設定手順を見る/設定の自動診断を行う"};
constexpr BilingualText kPeriodicCheck{"[USB] Periodic check of audio output settings",
                                       "[USB]音声出力設定チェック結果の通知"};
constexpr BilingualText kPeriodicCheckTooltip{
    "When turned ON, the app periodically checks whether “Game Speaker” is selected as the PC’s audio output "
    "device, and notifies you in a dialog if any issues are found. To help you use this unit comfortably at all "
    "times, we recommend keeping this setting ON.",
    "ONにすると、パソコンの音声出力デバイスに「Game Speaker」が選択されているかをアプリが定期的に確認し、"
    "問題があればダイアログでお知らせします。本機を常に快適にお使いいただくため、ONのままにしておくことを"
    "おすすめします。"};
constexpr BilingualText kChangeLater{"(You can change this at any time in the settings screen)",
                                     "(設定画面でいつでも変更できます)"};
constexpr BilingualText kClose{"Close", "閉じる"};

// Builds a word-wrapping label that already carries the given text style, parented to the content
// widget.
QLabel* wrapped(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    style.applyTo(*label);
    return label;
}

// A button whose long label wraps onto more lines instead of being cut at the dialog's edge.
class WrappingButton : public QPushButton {
public:
    // A QPushButton's own text never wraps, so the text sits on a child label instead. The label
    // lets mouse events through, so a click anywhere still lands on the button. The
    // height-for-width policy makes the layout ask heightForWidth rather than take a fixed height.
    explicit WrappingButton(const QString& text, QWidget* parent) : QPushButton(parent) {
        label_ = new QLabel(text, this);
        label_->setWordWrap(true);
        label_->setAlignment(Qt::AlignCenter);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QVBoxLayout(this);
        // kPadding at the sides and half of it above and below: 12 and 6.
        layout->setContentsMargins(kPadding, kPadding / 2, kPadding, kPadding / 2);
        layout->addWidget(label_);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setCursor(Qt::PointingHandCursor);
    }
    [[nodiscard]] QLabel* label() const { return label_; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // The label wraps within the width less both side paddings, then gets one kPadding for the two
    // half paddings above and below. For example, at width 300 the label gets 276; if it needs 40
    // there, the result is 52, unless wMaxPx(32) is larger.
    [[nodiscard]] int heightForWidth(int width) const override {
        return std::max(wMaxPx(32), label_->heightForWidth(width - 2 * kPadding) + kPadding);
    }
    [[nodiscard]] QSize sizeHint() const override {
        const QSize text = label_->sizeHint();
        // The width is the label's unwrapped width plus both paddings. The height is what
        // heightForWidth gives at that same width, so the hint never asks for a wrapped height.
        return {text.width() + 2 * kPadding, heightForWidth(text.width() + 2 * kPadding)};
    }
    [[nodiscard]] QSize minimumSizeHint() const override { return {wMaxPx(80), wMaxPx(32)}; }

private:
    static constexpr int kPadding = 12;
    QLabel* label_ = nullptr;
};

}  // namespace

// The content widget has to exist before the base class is built, because MyDialog takes it as an
// argument.
UsbGameSpeakerCheckDialog::UsbGameSpeakerCheckDialog(QWidget* parent)
    : UsbGameSpeakerCheckDialog(new QWidget, parent) {}

UsbGameSpeakerCheckDialog::UsbGameSpeakerCheckDialog(QWidget* content, QWidget* parent)
    : MyDialog(dialogTitleLabel(kTitle.text()), content, negativeDialogButton(kClose.text()), nullptr, parent) {
    // close_ is the push button that negativeDialogButton put into the left cell. No right-cell
    // button is passed.
    close_ = leftCell()->findChild<QPushButton*>();
    close_->setObjectName(QStringLiteral("close"));
    // Close answers the dialog with true.
    connect(close_, &QPushButton::clicked, this, [this] { finish(QVariant(true)); });

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The device name is composed once, from the set list and the language in force when the
    // dialog opens.
    const QString label = formatAudioDeviceLabel(TavrionListManager::instance().list(), activeLanguageIsJapanese());
    auto* sentence = wrapped(kBodyStart.text() + label + kBodyEnd.text(), MyTextStyles::displayMediumClip(), content);
    // bodyText finds this label by the name "body".
    sentence->setObjectName(QStringLiteral("body"));
    column->addWidget(sentence);
    column->addWidget(wrapped(kNotice.text(), MyTextStyles::displayHint(), content));
    instructions_ = new WrappingButton(kInstructions.text(), content);
    instructions_->setObjectName(QStringLiteral("instructions"));
    connect(instructions_, &QPushButton::clicked, this, [this] { openInstructions(); });
    column->addWidget(instructions_);
    // The row reads the switch from the provider's state and writes changes back through update,
    // so the row itself keeps no copy of the value.
    periodicCheck_ = new SettingCheckRow(
        kPeriodicCheck.text(), QString(), [] { return gameSpeakerMonitoringProvider().state(); },
        [](bool value) { gameSpeakerMonitoringProvider().update(value); }, content);
    periodicCheck_->addTrailing(myTooltipInfoIcon(kPeriodicCheckTooltip.text(), periodicCheck_));
    // The switch is refreshed on every provider change, so a change made elsewhere, such as in the
    // settings screen, shows here.
    connect(&gameSpeakerMonitoringProvider(), &StateNotifierBase::changed, periodicCheck_,
            &SettingCheckRow::refresh);
    column->addWidget(periodicCheck_);
    column->addWidget(wrapped(kChangeLater.text(), MyTextStyles::displayHint(), content));
    // The emphasised key is filled with the primary colour, which a theme change alters while it shows.
    followPrimaryColour(instructions_, [this] { applyEmphasis(); });
    (new MyConsumerState(this))->onConnectionStateUpdated();
}

// Returns an empty string if no child named "body" exists.
QString UsbGameSpeakerCheckDialog::bodyText() const {
    const auto* label = findChild<QLabel*>(QStringLiteral("body"));
    return label != nullptr ? label->text() : QString();
}

// Without a navigator nothing happens: the flag stays false and the emphasis stays on the link.
// The check page is pushed above this dialog, and only then does the emphasis move to Close.
void UsbGameSpeakerCheckDialog::openInstructions() {
    Navigator* navigator = navigatorOf(this);
    if (navigator == nullptr) return;
    navigator->pushNamed(QString::fromUtf8(kCheckRoute));
    instructionsOpened_ = true;
    applyEmphasis();
}

// Before the instructions are opened, the link is filled and Close is plain; afterwards the two
// swap.
void UsbGameSpeakerCheckDialog::applyEmphasis() {
    const QColor primary = QColor::fromRgba(myColorPrimary());
    QPushButton* filled = instructionsOpened_ ? close_ : instructions_;
    QPushButton* plain = instructionsOpened_ ? instructions_ : close_;
    // The link's words sit on a label of their own, which takes the text style of its button.
    const auto textOf = [this](QPushButton* button) -> QWidget& {
        // The cast holds because instructions_ is always built as a WrappingButton in the
        // constructor.
        if (button == instructions_) return *static_cast<WrappingButton*>(instructions_)->label();
        return *button;
    };
    MyElevatedButtonStyles::positive(primary).applyTo(*filled);
    MyTextStyles::displayDialogOk().applyTo(textOf(filled));
    MyElevatedButtonStyles::negative().applyTo(*plain);
    MyTextStyles::displayPhoneEditLabel().applyTo(textOf(plain));
    // The emphasised key is the one Return presses when the dialog opens.
    setOpeningKey(filled);
}
