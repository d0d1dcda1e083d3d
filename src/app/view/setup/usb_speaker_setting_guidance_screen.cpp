/*
 * Builds the last add-device page: an intro, a picture of the playback list, an optional hint and
 * three numbered steps, inside a GuidanceBaseScreen with the step header at position 4. The body
 * depends on the flow's target model and the active language, so buildBody runs again on every
 * locale change and goes to the frame together with the same End label and action. End pops the
 * navigator back to the home route. screenshot and texts read the frame's current body, so they
 * follow the latest rebuild.
 */
#include "view/setup/usb_speaker_setting_guidance_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/guidance_base_screen.h"
#include "view/setup/add_device_flow.h"
#include "view/setup/guide_step.h"
#include "view/setup/playback_device_picture.h"
#include "view/setup/usb_progress.h"
#include "view_model/bluetooth_pairing_guidance_notifier.h"
#include "view_model/locale_notifier.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"Register device", "機器を登録する"};
const BilingualText kEnd{"End", "終了"};
const BilingualText kIntro{
    "In order to properly use the neck speaker, depending on the operating environment and OS, you need to change "
    "some sound settings on the computer. Two devices are shown when you connect the transmitter, so make the "
    "settings as follows:",
    "ネックスピーカーを正しくお使いいただくには、ご使用の環境やOSに応じて、パソコンのサウンド設定を変更する必要があります。"
    "送信機を接続すると2つのデバイスが表示されますので、次のように設定してください。"};
const BilingualText kQ20Hint{
    "(The screen is an example of XV-Q20S. Please select according to the product you are using.)",
    "(画面は、XV-Q20Sの例です。ご使用の製品に応じて選択してください)"};
const BilingualText kStep1{"Click the speaker icon on the taskbar.", "タスクバーのスピーカーアイコンをクリックする。"};
const BilingualText kStep2{"Click the icon at the top right of the volume bar.",
                           "音量調整バーの右上のアイコンをクリックする。"};
const BilingualText kStep3Q20{"Select 'Corvana XV-Q20(Game)' or 'Corvana XV-Q20S(Game)'.",
                              "「Corvana XV-Q20(Game)」または「Corvana XV-Q20S(Game)」を選択する。"};
const BilingualText kStep3Q50{"Select 'Corvana XV-Q50(Game)'.", "「Corvana XV-Q50(Game)」を選択する。"};
const QString kHomeRoute = QStringLiteral("/home");


// Reads the target model on each call, so a rebuild uses whatever model the flow holds at that
// moment.
QWidget* buildBody() {
    const Model model = addDeviceFlow::targetModel();
    // A first-family model gets the XV-Q20S picture, the example hint and the Q20 wording for step
    // 3. Any other model gets the XV-Q50 picture and step.
    const bool firstFamily = addDeviceFlow::isFirstModelFamily(model);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    setScaledSpacing(column, 16);
    column->addWidget(guideParagraph(kIntro.text(), body));
    // The picture is drawn in Japanese or not according to the active language, at width 420.
    auto* picture = new PlaybackDevicePictureView(firstFamily ? Model::xvq20s : Model::xvq50,
                                                  activeLanguageIsJapanese(), 420, body);
    picture->setObjectName(QStringLiteral("screenshot"));
    column->addWidget(picture);
    if (firstFamily) column->addWidget(guideParagraph(kQ20Hint.text(), body));
    column->addWidget(new GuideStep(1, kStep1.text(), nullptr, body));
    column->addWidget(new GuideStep(2, kStep2.text(), nullptr, body));
    column->addWidget(new GuideStep(3, (firstFamily ? kStep3Q20 : kStep3Q50).text(), nullptr, body));
    return body;
}

}  // namespace

USBSpeakerSettingGuidanceScreen::USBSpeakerSettingGuidanceScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("USBSpeakerSettingGuidanceScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.title = kTitle.text();
    options.header = new UsbProgress(4);
    // Nothing lies behind the guidance while the home window itself asked for it.
    options.showBackButton = !bluetoothPairingGuidanceProvider().state();
    options.body = buildBody();
    options.buttonLabel = kEnd.text();
    options.emphasis = true;
    // If navigatorOf finds no navigator, the press does nothing.
    options.onPressed = [this] {
        if (Navigator* navigator = navigatorOf(this)) navigator->popUntilNamed(kHomeRoute);
    };
    frame_ = new GuidanceBaseScreen(options, this);
    layout->addWidget(frame_);
    // A locale change rebuilds only what rebuild passes to setContent: the body, the button label
    // and the action.
    connect(&localeProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
}

USBSpeakerSettingGuidanceScreen::~USBSpeakerSettingGuidanceScreen() {
    // localeProvider() is reached only while AppContext::exists() holds; otherwise the destructor
    // skips the disconnect.
    if (AppContext::exists()) disconnect(&localeProvider(), nullptr, this, nullptr);
}

void USBSpeakerSettingGuidanceScreen::rebuild() {
    // The End label and action are given again because setContent takes them along with the new
    // body.
    frame_->setContent(buildBody(), kEnd.text(), [this] {
        if (Navigator* navigator = navigatorOf(this)) navigator->popUntilNamed(kHomeRoute);
    });
}

// Returns null while the frame has no body. The cast relies on the child named "screenshot" being
// the picture view that buildBody creates.
PlaybackDevicePictureView* USBSpeakerSettingGuidanceScreen::screenshot() const {
    // The picture view has no meta-object of its own: it is found by its name.
    return frame_->body() ? static_cast<PlaybackDevicePictureView*>(
                                frame_->body()->findChild<QWidget*>(QStringLiteral("screenshot")))
                          : nullptr;
}

QStringList USBSpeakerSettingGuidanceScreen::texts() const {
    QStringList out;
    // With no body yet, the list is empty.
    if (!frame_->body()) return out;
    // Only direct children of the body are visited, in their order among its children. A child
    // that is neither a QLabel nor a GuideStep adds nothing.
    for (QObject* child : frame_->body()->children()) {
        if (auto* label = qobject_cast<QLabel*>(child)) out << label->text();
        if (auto* step = qobject_cast<GuideStep*>(child)) out << step->text();
    }
    return out;
}
