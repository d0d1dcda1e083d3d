#include "gallery_sheet.h"

#include "platform/host_platform.h"
#include "view/dialogs/bluetooth_classic_not_connected_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/guidance_base_screen.h"
#include "view/setup/bluetooth_device_in_pairing_guidance_screen.h"
#include "view_model/bluetooth_adapter_notifier.h"
#include "view_model/bluetooth_pairing_guidance_notifier.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace std::chrono_literals;

struct Phone {
    HostPlatform platform;
    const char* name;
};

// Opens `route` over the home window, draws it as `name` and goes back.
void drawRoute(GallerySheet& sheet, const QString& route, const QString& name) {
    sheet.app.push(route);
    sheet.saveSettled(name);
    sheet.app.navigator().pop();
    sheet.app.advance(400ms);
}

// The pages a phone or tablet shows to add a set over Bluetooth, and those that ask for Bluetooth, on
// Android and on iOS; then what the home window shows in place of its layout.
void drawMobileBluetooth(GallerySheet& sheet) {
    AppBench& app = sheet.app;
    sheet.closeSpeakerGuidance();
    for (const Phone phone : {Phone{HostPlatform::android, "android"}, Phone{HostPlatform::ios, "ios"}}) {
        setHostPlatform(phone.platform);
        const QString suffix = QLatin1Char('_') + QLatin1String(phone.name);
        drawRoute(sheet, QStringLiteral("/home/add_device/top"), QStringLiteral("ble_add_device") + suffix);
        drawRoute(sheet, QStringLiteral("/home/add_device/pairing_guide"),
                  QStringLiteral("ble_pairing_guide") + suffix);
        drawRoute(sheet, QStringLiteral("/home/bluetooth_activation"),
                  QStringLiteral("ble_activate_ios") + suffix);
        drawRoute(sheet, QStringLiteral("/home/bluetooth_activation2"),
                  QStringLiteral("ble_activate_ios2") + suffix);
        bluetoothAdapterProvider().setState(false);
        sheet.saveSettled(QStringLiteral("ble_activation_home") + suffix);
        bluetoothAdapterProvider().setState(true);
        app.advance(400ms);
    }

    setHostPlatform(HostPlatform::android);
    app.push(QStringLiteral("/home/add_device/ready_for_device"));
    sheet.saveSettled(QStringLiteral("ble_ready_for_device"));
    if (auto* page = app.page<BluetoothDeviceInPairingGuidanceScreen>()) {
        QScrollBar* bar = page->frame()->scrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        app.advance(400ms);
        if (!page->lampLight()->isVisible()) app.advance(BluetoothDeviceInPairingGuidanceScreen::kLampBlink);
        sheet.save(QStringLiteral("ble_ready_for_device_end_lit"));
        app.advance(BluetoothDeviceInPairingGuidanceScreen::kLampBlink);
        sheet.save(QStringLiteral("ble_ready_for_device_end_dark"));
        // Before the end was reached a tap says there is more below; the end is reached, so the hint is
        // drawn from a fresh page.
    }
    app.navigator().pop();
    app.advance(400ms);
    app.push(QStringLiteral("/home/add_device/ready_for_device"));
    app.advance(400ms);
    if (auto* page = app.page<BluetoothDeviceInPairingGuidanceScreen>(); page && !page->scrolledToEnd()) {
        app.click(page->frame()->button());
        app.advance(300ms);
        sheet.save(QStringLiteral("ble_ready_for_device_scroll_hint"));
    }
    app.navigator().pop();
    app.advance(400ms);
    drawRoute(sheet, QStringLiteral("/home/add_device/search_device"), QStringLiteral("ble_search_device"));
    drawRoute(sheet, QStringLiteral("/home/add_device/pairing_complete_ok"),
              QStringLiteral("ble_pairing_complete_ok"));
    drawRoute(sheet, QStringLiteral("/home/add_device/pairing_complete_ng"),
              QStringLiteral("ble_pairing_complete_ng"));

    // The microphone test's message for a set reached over Bluetooth without its audio link.
    auto* dialog = new BluetoothClassicNotConnectedDialog(
        sheet.japanese() ? QStringLiteral("録音するためには、Bluetoothで接続してください。")
                         : QStringLiteral("Please connect via Bluetooth to record."));
    showCenteredModalDialogWithBackdrop(app.navigator().currentPage(), dialog);
    sheet.saveSettled(QStringLiteral("ble_not_connected_dialog"));
    app.click(dialog->okButton());
    app.advance(400ms);

    // The home window asked for the pairing guidance: the add-a-set page in its place, no back arrow.
    bluetoothPairingGuidanceProvider().setState(true);
    sheet.saveSettled(QStringLiteral("ble_guidance_home"));
    bluetoothPairingGuidanceProvider().setState(false);
    app.advance(400ms);
}

const bool mobileBluetoothSheetRegistered = registerGallerySheet("mobile_bluetooth", drawMobileBluetooth);

}  // namespace
