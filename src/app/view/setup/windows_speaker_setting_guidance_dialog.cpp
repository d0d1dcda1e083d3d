/*
 * Builds the speaker-guidance dialog on MyDialog: a title naming the set's model, a picture of the
 * playback list, a hint for the Q20 family, and a do-not-show row tied to the speaker-setting
 * notice. The public constructor reads the current model, builds the title and an empty content
 * widget, and delegates to the private one. The private constructor fills that content and reads
 * the model again. OK finishes the dialog with true.
 */
#include "view/setup/windows_speaker_setting_guidance_dialog.h"

#include "core/bilingual_text.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_parts.h"
#include "view/setup/playback_device_picture.h"
#include "view/setup/setting_check_row.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kTitleStart{"When connecting to a PC, select \"Corvana ", "PCと接続する場合は、「Corvana "};
constexpr BilingualText kTitleEnd{"(Game)\" as the \"Playback\" device.",
                                  "(Game)」を「再生」のデバイスとして選択してください。"};
constexpr BilingualText kExampleHint{
    "(The screen is an example of XV-Q20S. Please select according to the product you are using.)",
    "(画面は、XV-Q20Sの例です。ご使用の製品に応じて選択してください)"};
constexpr BilingualText kDoNotShow{"Do not display from next time", "次回より表示しない"};
constexpr BilingualText kChangeLater{"(You can change this at any time in the settings screen)",
                                     "(設定画面でいつでも変更できます)"};

// XV-Q20 and XV-Q20S are named as such; any other model gives XV-Q50. For XV-Q20S the English
// title reads: When connecting to a PC, select "Corvana XV-Q20S(Game)" as the "Playback" device.
QString modelWord(Model model) {
    switch (model) {
    case Model::xvq20: return QStringLiteral("XV-Q20");
    case Model::xvq20s: return QStringLiteral("XV-Q20S");
    default: return QStringLiteral("XV-Q50");
    }
}

QLabel* titleFor(Model model) {
    return dialogTitleLabel(kTitleStart.text() + modelWord(model) + kTitleEnd.text());
}

}  // namespace

WindowsSpeakerSettingGuidanceDialog::WindowsSpeakerSettingGuidanceDialog(QWidget* parent)
    : WindowsSpeakerSettingGuidanceDialog(titleFor(zebControlViewModelProvider().state().model()), new QWidget,
                                          parent) {}

WindowsSpeakerSettingGuidanceDialog::WindowsSpeakerSettingGuidanceDialog(QLabel* title, QWidget* content,
                                                                         QWidget* parent)
    : MyDialog(title, content, nullptr, positiveDialogButton(QStringLiteral("OK")), parent), title_(title) {
    // The first QPushButton under the right cell is taken as OK, and its click is wired to finish
    // with true.
    ok_ = rightCell()->findChild<QPushButton*>();
    connect(ok_, &QPushButton::clicked, this, [this] { finish(QVariant(true)); });

    const Model model = zebControlViewModelProvider().state().model();
    const bool japanese = activeLanguageIsJapanese();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // The second-generation list shows the XV-Q50 endpoints; the others share the XV-Q20S picture.
    const Model pictured = (model == Model::xvq20 || model == Model::xvq20s) ? Model::xvq20s : Model::xvq50;
    auto* picture = new PlaybackDevicePictureView(pictured, japanese, 420, content);
    picture->setObjectName(QStringLiteral("screenshot"));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    // Only Q20-family models get the hint, since for an XV-Q20 the picture shows the XV-Q20S.
    if (model == Model::xvq20 || model == Model::xvq20s) {
        exampleHint_ = new QLabel(kExampleHint.text(), content);
        exampleHint_->setWordWrap(true);
        MyTextStyles::displayHint().applyTo(*exampleHint_);
        column->addWidget(exampleHint_);
    }
    // The box is ticked when the notice is off. Ticking writes false to the notice and unticking
    // writes true, so the row reads the notice inverted.
    doNotShow_ = new SettingCheckRow(
        kDoNotShow.text(), kChangeLater.text(), [] { return !speakerSettingNoticeProvider().state(); },
        [](bool ticked) { speakerSettingNoticeProvider().update(!ticked); }, content);
    // Refreshes the row whenever the notice changes elsewhere. The connection ends when the row is
    // destroyed.
    connect(&speakerSettingNoticeProvider(), &StateNotifierBase::changed, doNotShow_, &SettingCheckRow::refresh);
    column->addWidget(doNotShow_);
}
