/*
 * Registers the "phone_pages" gallery sheet with the host platform set to Android. It walks the
 * pairing guidance from its top through the neck speaker page to the transmitter page, with a
 * second set registered. It then goes home, separates the front and rear equalizer and opens the
 * enlarged equalizer. There it flips the switch and confirms the turned question to combine the
 * halves.
 */
#include "gallery_sheet.h"

#include "model/managers/tavrion_list_manager.h"
#include "platform/host_platform.h"
#include "view/common/controls/my_switch.h"
#include "view/dialogs/confirm_to_combine_front_rear_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/turned_dialog.h"
#include "view/frames/guidance_base_screen.h"
#include "view/home/eq_dialog.h"
#include "view/home/mobile_eq_card_title.h"
#include "view/pairing_guidance/pairing_guidance_neck_speaker_screen.h"
#include "view/pairing_guidance/pairing_guidance_transmitter.h"
#include "view_model/zeb_control_view_model.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace std::chrono_literals;

// What a phone shows that a computer does not: the phone branch of pairing a second neck speaker and
// the enlarged equalizer with its turned question.
void drawPhonePages(GallerySheet& sheet) {
    AppBench& app = sheet.app;
    // The platform is set first, so every page built afterwards takes its Android branch.
    setHostPlatform(HostPlatform::android);
    sheet.closeSpeakerGuidance();
    // A second set record is registered, so the transmitter page can list more than one set row.
    tavrionListManager().registerModel(
        TavrionModel({.uuid = QStringLiteral("gallery-away"), .name = QStringLiteral("Living room")}), true);

    app.push(QStringLiteral("/home/pairing_guidance/top"));
    sheet.saveSettled(QStringLiteral("phone_pairing_top"));
    sheet.saveRoute(QStringLiteral("/home/pairing_guidance/first"),
                    QStringLiteral("phone_pairing_android_top"));
    // replace swaps the guidance page rather than stacking it, so the navigator depth stays the
    // same.
    app.replace(QStringLiteral("/home/pairing_guidance/neckspeaker"));
    // Both lamps lit: the second tick of a cycle.
    app.advance(500ms);
    sheet.save(QStringLiteral("phone_pairing_neck_speaker"));
    if (auto* page = app.page<PairingGuidanceNeckSpeakerScreen>()) {
        QScrollBar* bar = page->frame()->scrollArea()->verticalScrollBar();
        // The shot at the bottom of the page uses the scroll bar's maximum as its end.
        bar->setValue(bar->maximum());
        sheet.saveSettled(QStringLiteral("phone_pairing_neck_speaker_end"));
    }
    const QString selected = zebControlViewModelProvider().state().uuid();
    sheet.saveRoute(QStringLiteral("/home/pairing_guidance/transmitter"),
                    QStringLiteral("phone_pairing_transmitter"));
    // The not-connected shot is taken only when there are at least two rows, and it clicks the
    // last one.
    if (auto* page = app.page<PairingGuidanceTransmitter>(); page && page->setRows().size() > 1) {
        app.click(page->setRows().last());
        sheet.saveSettled(QStringLiteral("phone_pairing_transmitter_not_connected"));
    }
    zebControlViewModelProvider().selectTavrion(selected);
    app.advance(1s);

    // The enlarged equalizer, front and rear apart over a custom mode whose halves differ.
    app.replace(QStringLiteral("/home"));
    app.advance(1s);
    sheet.closeSpeakerGuidance();
    ZebControlViewModel& vm = zebControlViewModelProvider();
    // The mode, the separate front/rear display and one band value are set together, so the
    // enlarged dialog shows two different halves.
    vm.updateSoundMode(vm.state().getSoundMode(6), true);
    vm.updateDisplayBothFrontRearEq(false);
    vm.updateCustomEqValue(3, 20);
    app.advance(400ms);
    // With no current page there is no title, and the whole equalizer block is skipped.
    auto* title = app.page() ? app.page()->findChild<MobileEqCardTitle*>() : nullptr;
    if (title && title->expandButton()) {
        sheet.save(QStringLiteral("phone_eq_expand_key"));
        app.click(title->expandButton());
        sheet.saveSettled(QStringLiteral("phone_eq_dialog_separate"));
        // Dialogs are reached through their backdrops under the host. Finished ones are skipped,
        // and the loop stops after the first live equalizer dialog.
        for (auto* backdrop : app.host.findChildren<DialogBackdrop*>()) {
            auto* dialog = qobject_cast<EqDialog*>(backdrop->dialog());
            if (!dialog || dialog->isFinished()) continue;
            // Toggling the switch brings up the question. It is found inside a TurnedDialog, and
            // its OK button is clicked to combine the halves.
            dialog->switchControl()->toggle();
            sheet.saveSettled(QStringLiteral("phone_eq_dialog_question"));
            for (auto* turned : app.host.findChildren<TurnedDialog*>()) {
                if (auto* question = qobject_cast<ConfirmToCombineFrontRearDialog*>(turned->inner()))
                    app.click(question->okButton());
            }
            sheet.saveSettled(QStringLiteral("phone_eq_dialog_combined"));
            break;
        }
    }
}

// Registration runs during static initialisation, and the constant only holds the call's result.
const bool phonePagesSheetRegistered = registerGallerySheet("phone_pages", drawPhonePages);

}  // namespace
