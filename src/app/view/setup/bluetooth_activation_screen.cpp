/*
 * Builds the screen shown while Bluetooth is off and picks the Android or iOS form by host
 * platform. Both forms derive from BluetoothActivationForm: a heading, an explanatory text and one
 * button, centred vertically in a width-capped column on a fixed fill colour. The Android form
 * opens the phone's Bluetooth settings and pops, while its mixin in withHomeWindow mode updates
 * the adapter state on resume. The iOS form pushes the activation route, which shows where to
 * switch Bluetooth on.
 */
#include "view/setup/bluetooth_activation_screen.h"

#include "core/bilingual_text.h"
#include "platform/host_platform.h"
#include "platform/mobile_bluetooth.h"
#include "view/app/navigator.h"
#include "view/common/layout/centred_column.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/guidance_base_screen.h"
#include "view/setup/bluetooth_activation_mixin.h"
#include "view/setup/bluetooth_pairing_flow.h"
#include "view_model/color_roles.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const BilingualText kHeading{"Bluetooth is required.", "Bluetoothの利用"};
const BilingualText kTurnOn{"Turn on Bluetooth", "Bluetoothをオンにする"};
const BilingualText kAndroidText{
    "This app uses Bluetooth functionality. \nPlease turn on your smartphone's Bluetooth function to use the app.",
    "このアプリはBluetooth機能を使用します。\nアプリを使用するには、スマートフォンのBluetooth機能をオンにしてください。"};
const BilingualText kIosText{
    "This app uses Bluetooth functionality. \nOpen \"Bluetooth\" in the settings of your "
    "smartphone/tablet and turn on Bluetooth. \nThen, please start the app again.",
    "このアプリはBluetooth機能を使用します。\nスマートフォン・タブレットの設定で「Bluetooth」を開き、Bluetoothをオンにしてください。\nその後、アプリをもう一度起動してください。"};

}  // namespace

BluetoothActivationScreen::BluetoothActivationScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BluetoothActivationScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every platform other than android gets the iOS form.
    if (hostPlatform() == HostPlatform::android)
        form_ = new AndroidScreen(this);
    else
        form_ = new IosScreen(this);
    layout->addWidget(form_);
}

BluetoothActivationForm::BluetoothActivationForm(const QString& text, QWidget* parent) : QWidget(parent) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 0);
    setScaledSpacing(column, 24);
    auto* heading = new QLabel(kHeading.text(), content);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setAlignment(Qt::AlignHCenter);
    heading->setWordWrap(true);
    MyTextStyles::displayLarge().applyTo(*heading);
    text_ = new QLabel(text, content);
    text_->setWordWrap(true);
    MyTextStyles::displayMedium().applyTo(*text_);
    button_ = new QPushButton(kTurnOn.text(), content);
    button_->setCursor(Qt::PointingHandCursor);
    setScaledMinimumHeight(button_, 52);
    MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimary())).applyTo(*button_);
    MyTextStyles::firmwareUpdatePositive().applyTo(*button_);
    column->addWidget(heading);
    column->addWidget(text_);
    // An extra gap is added between the text and the button, beyond the column's usual 24 spacing.
    addScaledSpacing(column, 16);
    column->addWidget(button_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    // The equal stretches above and below centre the column vertically.
    page->addStretch(1);
    // The column is capped at the guidance frame's column width, so this form lines up with the
    // guidance pages.
    page->addLayout(centredColumn(content, GuidanceBaseScreen::columnMaxWidth()));
    page->addStretch(1);
}

QString BluetoothActivationForm::text() const {
    return text_->text();
}

// The whole rect is filled with a fixed colour regardless of the palette.
void BluetoothActivationForm::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor::fromRgba(0xFF191919));
}

AndroidScreen::AndroidScreen(QWidget* parent) : BluetoothActivationForm(kAndroidText.text(), parent) {
    setObjectName(QStringLiteral("AndroidScreen"));
    // The button only opens the phone's settings; the page must see the adapter on when the user returns.
    new BluetoothActivationMixin(this, BluetoothActivationMixin::Leave::withHomeWindow);
    // The mixin here does not pop; the click handler pops the page itself right after asking for
    // the settings.
    connect(button(), &QPushButton::clicked, this, [this] {
        // Leaving alone would change nothing: the phone's own settings are where Bluetooth goes on.
        if (MobileBluetooth* phone = mobileBluetooth()) (void)phone->openBluetoothSettings();
        // The pop runs even when no MobileBluetooth exists and nothing was opened.
        bluetoothPairingFlow::pop(this);
    });
}

IosScreen::IosScreen(QWidget* parent) : BluetoothActivationForm(kIosText.text(), parent) {
    setObjectName(QStringLiteral("IosScreen"));
    connect(button(), &QPushButton::clicked, this, [this] {
        // Does nothing when no navigator is found. pushNamed keeps this form underneath the pushed
        // page.
        if (Navigator* navigator = navigatorOf(this))
            navigator->pushNamed(bluetoothPairingFlow::kActivationRoute);
    });
}
