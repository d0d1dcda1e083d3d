/*
 * Draws the set-management pages and saves a picture of each state: the device list with a second,
 * unconnected set added, its removal question and an embedded copy, then the add-device flow for
 * the XV-Q50 and the XV-Q20, then the pairing guidance pages. Each step advances the bench clock
 * so pages and dialogs settle before they are saved. Most later pages are reached by route.
 */
#include "gallery_sheet.h"

#include "emulated_device.h"
#include "model/drivers/tavrion_device.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/repositories/usb_hid_receiver_repository.h"
#include "view/frames/guidance_base_screen.h"
#include "view/pairing_guidance/pairing_guidance_neck_speaker_windows_screen.h"
#include "view/pairing_guidance/pairing_guidance_transmitter.h"
#include "view/setup/add_device_flow.h"
#include "view/setup/device_list_view.h"
#include "view/setup/select_device.h"
#include "view/setup/select_device_screen.h"
#include "view/setup/unregister_button.h"

#include <QPushButton>

#include <memory>

namespace {

using namespace std::chrono_literals;

// The list of sets (full page, its removal question, embedded), the three pages of adding a set for
// both product families, and the pairing pages through their states.
void drawSetupSets(GallerySheet& sheet) {
    AppBench& app = sheet.app;
    // A second set is registered, so the list has a row past the first one to open the removal
    // question from.
    tavrionListManager().registerModel(
        TavrionModel({.uuid = QStringLiteral("gallery-away"), .name = QStringLiteral("Living room")}), true);
    app.push(QStringLiteral("/home/select_device"));
    sheet.saveSettled(QStringLiteral("select_device"));
    // The removal question is drawn only when the list shows at least two rows; with one row it is
    // skipped.
    if (auto* page = app.page<SelectDeviceScreen>(); page && page->list()->rows().size() > 1) {
        app.click(page->list()->rows().at(1)->unregisterButton());
        sheet.saveSettled(QStringLiteral("select_device_remove"));
        // The question is popped like a page, and 400 ms lets it close before the embedded list is
        // drawn.
        app.navigator().pop();
        app.advance(400ms);
    }
    {
        // The embedded list sits on a blank sheet of the view's size, owned here, so both are
        // deleted when the block ends.
        std::unique_ptr<QWidget> blank(blankSheet(sheet.view));
        auto* embedded = new SelectDevice(blank.get());
        embedded->setGeometry(20, 20, 520, 500);
        sheet.save(QStringLiteral("select_device_embedded"), *blank);
    }
    app.replace(QStringLiteral("/home"));

    for (const auto& [name, model] : {std::pair{"q50", Model::xvq50}, std::pair{"q20", Model::xvq20}}) {
        // The target model is set before the top route is pushed, so each page of the flow is
        // built for it.
        addDeviceFlow::setTargetModel(model);
        app.push(addDeviceFlow::kTopRoute);
        app.advance(400ms);
        // The top page is saved only once, in the XV-Q50 pass.
        if (model == Model::xvq50) sheet.save(QStringLiteral("add_device_top"));
        sheet.saveRoute(addDeviceFlow::kConnectRoute,
                        QStringLiteral("add_device_connect_%1").arg(QLatin1String(name)));
        sheet.saveRoute(addDeviceFlow::kSpeakerSettingRoute,
                        QStringLiteral("add_device_speaker_%1").arg(QLatin1String(name)));
        // Popping the flow and waiting 400 ms brings home back before the next model's pass.
        app.navigator().pop();
        app.advance(400ms);
    }

    app.push(QStringLiteral("/home/pairing_guidance/top"));
    sheet.saveSettled(QStringLiteral("pairing_top"));
    sheet.saveRoute(QStringLiteral("/home/pairing_guidance/first"),
                    QStringLiteral("pairing_neck_speaker_wait"));
    // The sheet's neck speaker on USB answered its versions before the firmware controller listened:
    // it is asked again, as plugging it in would.
    if (const auto link = UsbHidReceiverRepository::instance().device) link->getReceiverVersionRequest();
    app.advance(1s);
    sheet.save(QStringLiteral("pairing_neck_speaker_firmware_hint"));
    // The start button may be absent, so the started state is saved only when it can be clicked.
    if (auto* page = app.page<PairingGuidanceNeckSpeakerWindowsScreen>(); page && page->startButton()) {
        app.click(page->startButton());
        app.advance(1200ms);
        sheet.save(QStringLiteral("pairing_neck_speaker_started"));
    }
    sheet.saveRoute(QStringLiteral("/home/pairing_guidance/transmitter"),
                    QStringLiteral("pairing_transmitter"));
    if (auto* page = app.page<PairingGuidanceTransmitter>()) {
        app.click(page->frame()->button());
        app.advance(2s);
        sheet.save(QStringLiteral("pairing_transmitter_waiting"));
    }
    // The clock runs on 32 s from the waiting state before the state saved as pairing_result_ng is
    // taken.
    app.advance(32s);
    sheet.save(QStringLiteral("pairing_result_ng"));
    // The remaining result and transmitter pages are opened straight by route.
    sheet.saveRoute(QStringLiteral("/home/pairing_guidance/result_ok"), QStringLiteral("pairing_result_ok"));
    sheet.saveRoute(QStringLiteral("/home/pairing_guidance/select_transmitter"),
                    QStringLiteral("pairing_select_transmitter"));
    sheet.saveRoute(QStringLiteral("/home/pairing_guidance/transmitter_ble"),
                    QStringLiteral("pairing_transmitter_ble"));
}

// The sheet is registered when the static is initialized.
const bool setupSetsSheetRegistered = registerGallerySheet("setup_sets", drawSetupSets);

}  // namespace
