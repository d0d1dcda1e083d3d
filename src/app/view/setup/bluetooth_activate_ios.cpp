/*
 * Builds the page telling the user to switch Bluetooth on in the phone's settings: a guidance
 * frame holding a picture, a paragraph and a clickable link. A BluetoothActivationMixin parented
 * to the page watches for the app resuming. The link replaces this page with the second activation
 * route. LinkText is a word-wrapped label that runs its callback on a release inside its bounds
 * and restyles itself whenever the primary colour changes.
 */
#include "view/setup/bluetooth_activate_ios.h"

#include "core/bilingual_text.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/frames/guidance_base_screen.h"
#include "view/setup/bluetooth_activation_mixin.h"
#include "view/setup/bluetooth_pairing_flow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"Turn on Bluetooth", "Bluetoothをオンにする"};
const BilingualText kText{"Turn on the Bluetooth setting on your smartphone or tablet.",
                          "スマートフォン・タブレットのBluetooth設定をオンにしてください。"};
const BilingualText kLink{
    "If your smartphone or tablet's Bluetooth setting is on and this screen is displayed, click here.",
    "スマートフォン・タブレットのBluetooth設定がオンなのにこの画面が表示される場合は、こちらをクリックしてください。"};

constexpr AssetGenImage kSettingPicture{"images/617_bluetooth_pairing_ios_setting.png"};

// Wrapped link text that acts when clicked.
class LinkText : public QLabel {
public:
    // The callback is moved in. An empty function is allowed, because the release handler checks
    // it before calling.
    LinkText(const QString& text, std::function<void()> onClicked)
        : QLabel(text), onClicked_(std::move(onClicked)) {
        setWordWrap(true);
        setCursor(Qt::PointingHandCursor);
        // Drawn in the primary colour, which a colour dot changes while the page shows.
        followPrimaryColour(this,
                            [this] { MyTextStyles::displaySettingAddDeviceHyperLink().applyTo(*this); });
    }

protected:
    // A plain label lets the press go to its parent, which would then get the release as well.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // The base handler runs first; the callback fires only if the release lands inside the label,
    // so pressing and dragging off cancels the click.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (rect().contains(event->position().toPoint()) && onClicked_) onClicked_();
    }

private:
    std::function<void()> onClicked_;
};

}  // namespace

BluetoothActivateiOS::BluetoothActivateiOS(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BluetoothActivateiOS"));
    // The mixin is a child of this page, so it lives as long as the page. With the default
    // Leave::pop it pops the page once the app resumes with the adapter on.
    new BluetoothActivationMixin(this);
    namespace flow = bluetoothPairingFlow;
    // The link goes through the pairing flow's replaceWith to the second activation page, the one
    // about the app's access right.
    link_ = new LinkText(kLink.text(), [this] { flow::replaceWith(this, flow::kActivation2Route); });
    link_->setObjectName(QStringLiteral("link"));

    GuidanceBaseScreen::Options options;
    options.title = kTitle.text();
    options.body = flow::column({flow::picture(kSettingPicture, 320), flow::paragraph(kText.text()), link_});
    // The frame fills the page because the outer layout has zero margins.
    frame_ = new GuidanceBaseScreen(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
}
