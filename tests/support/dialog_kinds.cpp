/*
 * Builds the list of dialog kinds the dialog tests run over, and the bench they run on. Each kind
 * gives a name, the dialog class to expect, a source path, a view size, a step that opens the
 * dialog, a DialogAnswer, a probe that turns the outcome into a string, and that string. It may
 * also give a step that prepares the emulated set and the key the dialog should open on, with the
 * outcome of Return there. DialogKindBench starts the application on an emulated Model::xvq50 set
 * and finds open dialogs through their backdrops. openKind opens a kind and fetches its dialog by
 * class name, and expectedAfter picks the expected text once the window has crossed the 1024-pixel
 * layout boundary.
 */
#include "dialog_kinds.h"

#include "model/managers/tavrion_list_manager.h"
#include "services/mic_test_service.h"
#include "view/custom_eq/advanced_eq_edit.h"
#include "view/custom_eq/mobile_steps.h"
#include "view/custom_eq/registered_source_dialog.h"
#include "view/custom_eq/transfer_dialog.h"
#include "view/diagnosis/diagnostic_screen.h"
#include "view/diagnosis/general_diagnostic_prompt_button.h"
#include "view/dialogs/bluetooth_classic_not_connected_dialog.h"
#include "view/firmware/firmware_update_download_screen.h"
#include "view/notifications/mark_all_as_read_button.h"
#include "view/pairing_guidance/pairing_guidance_transmitter.h"
#include "view/pairing_guidance/pairing_wait.h"
#include "view/setup/usb_game_speaker_check_dialog.h"
#include "view/setup/usb_game_speaker_check_screen.h"
#include "view_model/custom_eq/advanced_eq_adjustments.h"
#include "view_model/custom_eq/custom_slot_rows.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <QTabBar>
#include <QTest>
#include "services/global_state_manager.h"
#include "services/wav_file_manager.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/my_switch.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/diagnosis/fail_id_controller_dialog.h"
#include "view/dialogs/confirm_to_combine_front_rear_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/dialogs/turned_dialog.h"
#include "view/firmware/firmware_section_flags.h"
#include "view/firmware/firmware_update_screen.h"
#include "view/firmware/on_window_close_dialog.h"
#include "view/home/edit_sound_mode.h"
#include "view/home/eq_dialog.h"
#include "view/home/eq_display_toggle.h"
#include "view/home/mic_test_widgets.h"
#include "view/home/power_off_button.h"
#include "view/home/sound_mode_item.h"
#include "view/settings/about_app.h"
#include "view/settings/settings_rows.h"
#include "view/setup/device_list_view.h"
#include "view/setup/unregister_button.h"
#include "view/setup/windows_speaker_dialog_handler.h"
#include "view/setup/windows_speaker_setting_guidance_dialog.h"
#include "view_model/navigation_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Its width of 800 is below the 1024 at which expectedAfter and acrossTheLayoutBoundary switch
// between the two sizes.
constexpr QSize kNarrow{800, 600};
// The uuid of a second set that the bench constructor registers as disconnected; the remove kinds
// click its row and the probe counts its rows.
const QString kKnownSet = QStringLiteral("gone-1");

// The settings panel of the desktop layout, as the user opens it from the settings list.
void openSettingsPanel(DialogKindBench& app, SettingSubDisplay panel) {
    // Each state change gets half a second so that the settings page, and then the chosen panel,
    // have appeared before the widgets are settled.
    navigationProvider().setState(NavigationSection::settings);
    app.advance(500ms);
    settingSubDisplayProvider().setState(panel);
    app.advance(500ms);
    settleWidgets();
}

// Presses the key of the dialog that carries `text`.
DialogAnswer pressKey(const QString& text) {
    // The text is captured by value, and the key is looked up only when the answer runs, among the
    // dialog's visible buttons.
    return {{}, [text](MyDialog* dialog) { return keyCarrying(dialog, text); }};
}

// Presses the key that a dialog of class `T` names by `getter`.
template <class T, class Key>
DialogAnswer press(Key* (T::*getter)() const) {
    // A dialog of another class yields null, which DialogAnswer reports as a key missing from the
    // dialog.
    return {{}, [getter](MyDialog* dialog) -> QAbstractButton* {
                auto* typed = qobject_cast<T*>(dialog);
                return typed != nullptr ? (typed->*getter)() : nullptr;
            }};
}

// The dialog opens with the key that carries `text`, and Return on it at once does `effect`.
OpeningKey opensOn(const QString& text, const char* effect) {
    // The second part is the probe's expected text after Return on that opening key; the key is
    // found by its text, like pressKey.
    return {[text](MyDialog* dialog) -> QWidget* { return keyCarrying(dialog, text); },
            QString::fromUtf8(effect)};
}

// The game-speaker warning opens on its emphasised key, the instructions, whose page opens over it.
OpeningKey instructionsFirst() {
    return {[](MyDialog* dialog) -> QWidget* {
                // Null when the dialog is not a UsbGameSpeakerCheckDialog; otherwise its
                // instructions key is the widget the dialog should open on.
                auto* warning = qobject_cast<UsbGameSpeakerCheckDialog*>(dialog);
                return warning != nullptr ? warning->instructionsButton() : nullptr;
            },
            QStringLiteral("page: /home/usb_game_speaker_check/top; dialogs: UsbGameSpeakerCheckDialog")};
}

// The rename dialog opens in its field, so that typing goes into the name.
OpeningKey inTheNameField() {
    return {[](MyDialog* dialog) -> QWidget* {
                auto* rename = qobject_cast<EditCustomNameDialog*>(dialog);
                // The opening widget is the line edit itself, not a key; the empty second part
                // gives no expected outcome for Return there.
                return rename != nullptr ? rename->field() : nullptr;
            },
            {}};
}

// An answer that is no key: `why` says why, `act` is what answers the dialog instead.
DialogAnswer answeredByNoKey(const char* why, std::function<void(DialogKindBench&, MyDialog*)> act) {
    // The key part is left empty, so DialogAnswer runs act and presses nothing; why is kept for
    // the report.
    return {std::move(act), {}, why};
}

// Clicks the close mark on the known set's row of the list of sets shown.
void clickUnregister(DialogKindBench& app) {
    // Only visible lists are searched, and the first row of kKnownSet found is clicked. When no
    // such row is shown nothing is clicked, and openKind then finds no dialog.
    for (auto* list : app.host.findChildren<DeviceListView*>()) {
        if (!list->isVisible()) continue;
        for (DeviceListRow* row : list->rows())
            if (row->uuid() == kKnownSet) return app.click(row->unregisterButton());
    }
}

// Records two seconds from the set's chat microphone while the set reports its input as HDMI.
void recordOnHdmi(DialogKindBench& app) {
    // The notification goes out before recording, and the 20 ms lets it reach the application
    // before the record key is pressed.
    app.tx->sendReport(commandId(NotificationId::selector), QByteArray(1, '\x01'));
    app.advance(20ms);
    onMicRecordPressed(app.page());
    // Two seconds between record and stop leave a recording that the play key can start.
    app.advance(2s);
    onMicPlayStopPressed(app.page());
    app.advance(10ms);
}

QString withDialogs(const DialogKindBench& app, const QString& effect) {
    const QString open = app.openDialogClasses();
    // The open dialog classes are appended, "none" when there are none, so every probe that uses
    // this also checks what is still open.
    return effect + QStringLiteral("; dialogs: ") + (open.isEmpty() ? QStringLiteral("none") : open);
}

QString recordingState() {
    return QStringLiteral("recording: ") +
           (micTestServiceProvider().state().stage() == ProcessingState::recording ? "recording"
                                                                                   : "not recording");
}

// A custom slot is the mode in force, its rear band apart from its front.
void showCustomSlotWithFrontAndRearApart(DialogKindBench& app) {
    ZebControlViewModel& viewModel = zebControlViewModelProvider();
    viewModel.updateSoundMode(viewModel.state().getSoundMode(7), true);
    // The rear curve is shown apart here, and the combine kinds depend on that to get their
    // confirmation question.
    viewModel.updateDisplayBothFrontRearEq(false);
    app.advance(100ms);
}

// Clicks the rename key on the row of a custom slot in the sound-mode list shown.
void clickRename(DialogKindBench& app, int slot) {
    for (auto* row : app.host.findChildren<SoundModeItem*>()) {
        // Only visible rows of a custom mode whose customNo equals the slot qualify; the first
        // such row's rename key is clicked and the search stops.
        if (row->isVisible() && row->mode() && SoundMode::isCustomModeNo(row->mode()->modeNo()) &&
            row->mode()->customNo() == slot)
            return app.click(row->renameButton());
    }
}

// Types a name into the rename dialog and confirms it.
DialogAnswer typeAName() {
    DialogAnswer answer = press(&EditCustomNameDialog::changeButton);
    // DialogAnswer runs act before pressing the key, so the field already holds the new name when
    // the change key is clicked.
    answer.act = [](DialogKindBench&, MyDialog* dialog) {
        qobject_cast<EditCustomNameDialog*>(dialog)->field()->setText(QStringLiteral("Typed name"));
    };
    return answer;
}

// The name the record holds for a custom slot, once a rename had time to reach the set.
std::function<QString(DialogKindBench&)> customModeName(int slot) {
    return [slot](DialogKindBench& app) {
        app.advance(500ms);
        // The name is read from the record's custom entry for the slot.
        return withDialogs(app, QStringLiteral("custom mode %1: %2")
                                    .arg(slot)
                                    .arg(zebControlViewModelProvider().state().customEq()[slot]->name()));
    };
}

QString pageAndDialogs(DialogKindBench& app) {
    return withDialogs(app, QStringLiteral("page: ") + app.route());
}

// The set on USB, its input silent.
void onUsb(EmulatedDevice& tx) {
    tx.settings.selector = 0;
    tx.audioChannel = 0;
}

DisplayedNotification notice(const QString& id) {
    // Title and message come from the id, so notice("a") has title "Ta" and message "Ma", with an
    // empty date and url.
    return {{"id", id},   {"title", "T" + id}, {"message", "M" + id},
            {"date", ""}, {"url", ""},         {"priority", "Info"}};
}

// What a transfer's callbacks were told.
struct TransferCalls {
    // Counts calls to the transfer dialog's two callbacks; the transfer kind zeroes them before it
    // opens.
    int cancelled = 0;
    int closed = 0;
};

TransferCalls& transfers() {
    // The counters live in the current AppContext, so the callbacks, which capture nothing, reach
    // them through it.
    return AppContext::current().single<TransferCalls>();
}

// The kinds are built once, through dialogKinds. Their steps capture no bench and are handed the
// bench on every call, so one list serves every test.
std::vector<DialogKind> makeKinds() {
    std::vector<DialogKind> kinds;
    // The list of sets: beside the desktop settings list, and the narrow layout's page of its own.
    const auto removeKind = [](const char* name, QSize view, std::function<void(DialogKindBench&)> reach) {
        // Remove must delete the stored set and its row; Return on Cancel, the opening key, must
        // keep both.
        return DialogKind{
            name,
            "MyDialog",
            "src/app/view/setup/unregister_button.cpp",
            view,
            [reach](DialogKindBench& app) {
                reach(app);
                clickUnregister(app);
            },
            pressKey(QStringLiteral("Remove")),
            [](DialogKindBench& app) {
                // Rows are counted in every list, shown or not, so a row left in a hidden list
                // still shows in the count.
                int rows = 0;
                for (auto* list : app.host.findChildren<DeviceListView*>())
                    for (DeviceListRow* row : list->rows()) rows += row->uuid() == kKnownSet;
                return withDialogs(app, QStringLiteral("known set stored: %1; rows of it: %2")
                                            .arg(tavrionListManager().has(kKnownSet) ? "yes" : "no")
                                            .arg(rows));
            },
            QStringLiteral("known set stored: no; rows of it: 0; dialogs: none"),
            {},
            opensOn(QStringLiteral("Cancel"), "known set stored: yes; rows of it: 1; dialogs: none")};
    };
    // On the desktop the list is reached through the settings panel; the narrow kind below pushes
    // the route of its own page instead.
    kinds.push_back(removeKind("remove a registered set", AppBench::desktop, [](DialogKindBench& app) {
        openSettingsPanel(app, SettingSubDisplay::selectDevice);
    }));
    kinds.push_back(
        removeKind("remove a registered set from the narrow list page", kNarrow,
                   [](DialogKindBench& app) { app.push(QStringLiteral("/home/select_device")); }));
    // The about page: beside the desktop settings list, and the narrow layout's page of its own.
    const auto resetKind = [](const char* name, QSize view, std::function<void(DialogKindBench&)> reach) {
        return DialogKind{
            name,
            "InitAppDialog",
            "src/app/view/settings/about_app.cpp",
            view,
            [reach](DialogKindBench& app) {
                reach(app);
                // When AboutApp is not shown nothing is clicked, and openKind then finds no
                // InitAppDialog.
                if (auto* about = app.shown<AboutApp>()) app.click(about->initAppRow());
            },
            pressKey(QStringLiteral("OK")),
            [](DialogKindBench& app) {
                // The probe reads how many settings are stored, whether the secure store is empty
                // and how many exits were asked for. OK must empty both stores and lead to
                // EndAppDialog with no exit yet; Cancel must leave them as they were.
                return withDialogs(app, QStringLiteral("settings stored: %1; sets stored: %2; exits: %3")
                                            .arg(app.settings->keys().size())
                                            .arg(app.secure->isEmpty() ? "none" : "some")
                                            .arg(app.exits->codes.size()));
            },
            QStringLiteral("settings stored: 0; sets stored: none; exits: 0; dialogs: EndAppDialog"),
            {},
            opensOn(QStringLiteral("Cancel"),
                    "settings stored: 9; sets stored: some; exits: 0; dialogs: none")};
    };
    const auto aboutPanel = [](DialogKindBench& app) { openSettingsPanel(app, SettingSubDisplay::aboutApp); };
    kinds.push_back(resetKind("reset the application", AppBench::desktop, aboutPanel));
    kinds.push_back(resetKind("reset the application from the narrow about page", kNarrow,
                              [](DialogKindBench& app) { app.push(QStringLiteral("/home/about_app")); }));
    // Only the opening step of a reset kind is reused, so the end of the reset starts from the
    // same about panel as the desktop reset.
    const auto openReset = resetKind("", AppBench::desktop, aboutPanel).open;
    kinds.push_back({"the end of the reset", "EndAppDialog", "src/app/view/settings/about_app.cpp",
                     AppBench::desktop,
                     [openReset](DialogKindBench& app) {
                         openReset(app);
                         // OK on InitAppDialog leads to EndAppDialog, the dialog of this kind; its
                         // own OK must then ask once for exit code 0.
                         app.clickKey(app.openDialog(QStringLiteral("InitAppDialog")), QStringLiteral("OK"));
                     },
                     pressKey(QStringLiteral("OK")),
                     [](DialogKindBench& app) {
                         QStringList codes;
                         // The codes are joined in order, so one exit with code 0 reads "exits:
                         // [0]" and none reads "exits: []".
                         for (int code : app.exits->codes) codes << QString::number(code);
                         return withDialogs(app, QStringLiteral("exits: [%1]").arg(codes.join(',')));
                     },
                     QStringLiteral("exits: [0]; dialogs: none")});
    kinds.push_back(
        {"play the microphone test on another input", "MicTestSelectorChangeDialog",
         "src/app/view/home/mic_test_widgets.cpp", AppBench::desktop,
         [](DialogKindBench& app) {
             recordOnHdmi(app);
             // After the recording has stopped, this second press of the play key opens
             // MicTestSelectorChangeDialog.
             onMicPlayStopPressed(app.page());
         },
         pressKey(QStringLiteral("OK")),
         [](DialogKindBench& app) {
             // The probe waits 1.1 s for the input switch and the playback to start. OK must send
             // one selector request, leave the input on USB and be playing.
             app.advance(1100ms);
             return withDialogs(
                 app,
                 QStringLiteral("selector requests: %1; input: %2; recording: %3")
                     .arg(app.tx->requestCount(EnmCommand::setSelectorRequest))
                     .arg(zebControlViewModelProvider().state().selector() == Selector::usb ? "USB" : "other")
                     .arg(micTestServiceProvider().state().stage() == ProcessingState::playing
                              ? "playing"
                              : "not playing"));
         },
         QStringLiteral("selector requests: 1; input: USB; recording: playing; dialogs: none")});
    kinds.push_back({"power off the neck speaker",
                     "ConfirmPowerOffDialog",
                     "src/app/view/home/power_off_button.cpp",
                     AppBench::desktop,
                     [](DialogKindBench& app) {
                         // Only a visible power-off key is clicked, the first one found.
                         for (auto* key :
                              app.host.findChildren<QAbstractButton*>(QStringLiteral("powerOffButton")))
                             if (key->isVisible()) return app.click(key);
                     },
                     pressKey(QStringLiteral("OK")),
                     [](DialogKindBench& app) {
                         // The probe counts the open dialogs that show a
                         // NeckSpeakerRotatingIndicator: one after OK and none after Cancel.
                         // Unlike most probes, it does not list the open dialogs.
                         app.advance(100ms);
                         int indicators = 0;
                         for (auto* backdrop : app.host.findChildren<DialogBackdrop*>())
                             if (backdrop->dialog() && !backdrop->dialog()->isFinished() &&
                                 backdrop->dialog()->findChild<NeckSpeakerRotatingIndicator*>())
                                 ++indicators;
                         return QStringLiteral("power-off requests: %1; waiting indicators: %2")
                             .arg(app.tx->requestCount(EnmCommand::rebootRequest))
                             .arg(indicators);
                     },
                     QStringLiteral("power-off requests: 1; waiting indicators: 1"),
                     {},
                     opensOn(QStringLiteral("Cancel"), "power-off requests: 0; waiting indicators: 0")});
    // Slot 0 is renamed from the desktop home list. typeAName fills the field before the change
    // key is pressed, and the probe must then read the new name with no dialog left open.
    kinds.push_back({"rename a custom mode",
                     "EditCustomNameDialog",
                     "src/app/view/home/sound_mode_item.cpp",
                     AppBench::desktop,
                     [](DialogKindBench& app) { clickRename(app, 0); },
                     typeAName(),
                     customModeName(0),
                     QStringLiteral("custom mode 0: Typed name; dialogs: none"),
                     {},
                     inTheNameField()});
    kinds.push_back(
        {"the narrow sound-mode editing page", "FramelessDialog", "src/app/view/home/edit_sound_mode.cpp",
         kNarrow,
         [](DialogKindBench& app) {
             // The editing page opens as a FramelessDialog; 400 ms lets it appear before the back
             // key is looked for.
             showEditSoundMode(app.page());
             app.advance(400ms);
         },
         DialogAnswer{{},
                      [](MyDialog* dialog) -> QAbstractButton* {
                          // The back key sits in the app bar of the EditSoundMode inside the
                          // dialog, not among the dialog's direct keys.
                          auto* page = dialog->findChild<EditSoundMode*>();
                          return page != nullptr ? page->appBar()->backButton() : nullptr;
                      }},
         [](DialogKindBench& app) { return withDialogs(app, QStringLiteral("page: ") + app.route()); },
         QStringLiteral("page: /home; dialogs: none")});
    // The flag is set on the kind just added, since the brace list leaves it at its default.
    kinds.back().narrowPage = true;
    kinds.push_back({"rename a custom mode from the narrow sound-mode editing page",
                     "EditCustomNameDialog",
                     "src/app/view/home/sound_mode_item.cpp",
                     kNarrow,
                     [](DialogKindBench& app) {
                         showEditSoundMode(app.page());
                         app.advance(400ms);
                         // Slot 1 is renamed from the editing page, which must stay open under the
                         // rename, as the FramelessDialog in the expected text shows.
                         clickRename(app, 1);
                     },
                     typeAName(),
                     customModeName(1),
                     QStringLiteral("custom mode 1: Typed name; dialogs: FramelessDialog"),
                     {},
                     inTheNameField()});
    // Once the window has crossed to the wide size, the editing page is no longer open, so no
    // dialog remains; expectedAfter picks this text for this kind after a crossing.
    kinds.back().expectedWidened = QStringLiteral("custom mode 1: Typed name; dialogs: none");

    kinds.push_back({"recording without a microphone", "MySimpleDialog",
                     "src/app/view/home/mic_test_widgets.cpp", AppBench::desktop,
                     [](DialogKindBench& app) {
                         // With no recording device listed, the record key opens the
                         // MySimpleDialog, and OK must leave the test not recording.
                         app.recorders->script->devices.clear();
                         onMicRecordPressed(app.page());
                     },
                     pressKey(QStringLiteral("OK")),
                     [](DialogKindBench& app) { return withDialogs(app, recordingState()); },
                     QStringLiteral("recording: not recording; dialogs: none")});
    kinds.push_back({"recording while Bluetooth is not connected", "BluetoothClassicNotConnectedDialog",
                     "src/app/view/home/mic_test_widgets.cpp", AppBench::desktop,
                     // A computer counts its Bluetooth link as connected, so the microphone keys never ask
                     // for it here; the question opens as they would open it.
                     [](DialogKindBench& app) {
                         showCenteredModalDialogWithBackdrop(
                             app.page(), new BluetoothClassicNotConnectedDialog(
                                             QStringLiteral("Please connect via Bluetooth.")));
                     },
                     pressKey(QStringLiteral("OK")),
                     [](DialogKindBench& app) { return withDialogs(app, recordingState()); },
                     QStringLiteral("recording: not recording; dialogs: none")});
    kinds.push_back({"the power-off waiting indicator", "FramelessDialog",
                     "src/app/view/home/power_off_button.cpp", AppBench::desktop,
                     [](DialogKindBench& app) {
                         showConfirmPowerOffAndDisconnect(app.page(), zebControlViewModelProvider());
                         // OK on the power-off question replaces it with the waiting
                         // FramelessDialog, which is the dialog of this kind.
                         app.clickKey(app.openDialog(QStringLiteral("ConfirmPowerOffDialog")),
                                      QStringLiteral("OK"));
                     },
                     answeredByNoKey("nobody answers it: it closes itself after five seconds",
                                     [](DialogKindBench& app, MyDialog*) { app.advance(5s); }),
                     [](DialogKindBench& app) {
                         // The single reboot request comes from the OK while the kind was being
                         // opened; after the five seconds, no dialog may remain.
                         return withDialogs(app, QStringLiteral("power-off requests: %1")
                                                     .arg(app.tx->requestCount(EnmCommand::rebootRequest)));
                     },
                     QStringLiteral("power-off requests: 1; dialogs: none")});
    kinds.push_back(
        {"the turned equalizer", "EqDialog", "src/app/view/home/eq_dialog.cpp", AppBench::desktop,
         [](DialogKindBench& app) { showEqDialog(app.page()); }, press(&EqDialog::returnButton),
         [](DialogKindBench& app) { return withDialogs(app, QStringLiteral("page: ") + app.route()); },
         QStringLiteral("page: /home; dialogs: none")});
    const auto frontRearDiffer = [](EmulatedDevice& tx) {
        // Preset 2 gets 16 in band 3 and 9 in band 15, so the curves differ; after combining, the
        // probe must read 16 in band 15, the value of band 3.
        tx.settings.presets[2].bands[3] = 16;
        tx.settings.presets[2].bands[15] = 9;
    };
    const auto combined = [](DialogKindBench& app) {
        // 100 ms for the combined curve to reach the set before its band 15 is read.
        app.advance(100ms);
        return withDialogs(
            app, QStringLiteral("shown together: %1; rear band of the set: %2")
                     .arg(zebControlViewModelProvider().state().displayBothFrontRearEq() ? "yes" : "no")
                     .arg(app.tx->settings.presets[2].bands[15]));
    };
    kinds.push_back({"combine front and rear", "ConfirmToCombineFrontRearDialog",
                     "src/app/view/dialogs/confirm_to_combine_front_rear_dialog.cpp", AppBench::desktop,
                     [](DialogKindBench& app) {
                         showCustomSlotWithFrontAndRearApart(app);
                         // Turning the combined display on while the curves differ opens
                         // ConfirmToCombineFrontRearDialog.
                         toggleEqDisplay(app.page(), true);
                     },
                     press(&ConfirmToCombineFrontRearDialog::okButton), combined,
                     QStringLiteral("shown together: yes; rear band of the set: 16; dialogs: none"),
                     frontRearDiffer});
    kinds.push_back(
        {"combine front and rear from the turned equalizer", "TurnedDialog",
         "src/app/view/home/eq_dialog.cpp", AppBench::desktop,
         [](DialogKindBench& app) {
             showCustomSlotWithFrontAndRearApart(app);
             showEqDialog(app.page());
             app.advance(100ms);
             // The equalizer's switch opens the question as a TurnedDialog around the confirm
             // dialog; the EqDialog stays open under it, as the expected text shows.
             if (auto* eq = qobject_cast<EqDialog*>(app.openDialog(QStringLiteral("EqDialog"))))
                 app.click(eq->switchControl());
         },
         DialogAnswer{{},
                      [](MyDialog* dialog) -> QAbstractButton* {
                          auto* turned = qobject_cast<TurnedDialog*>(dialog);
                          // The OK key belongs to the confirm dialog that the TurnedDialog wraps,
                          // so it is looked up there.
                          auto* inner = turned != nullptr
                                            ? qobject_cast<ConfirmToCombineFrontRearDialog*>(turned->inner())
                                            : nullptr;
                          return inner != nullptr ? inner->okButton() : nullptr;
                      }},
         combined, QStringLiteral("shown together: yes; rear band of the set: 16; dialogs: EqDialog"),
         frontRearDiffer});
    kinds.push_back(
        {"choose the failures the self-diagnosis reports", "FailIdControllerDialog",
         "src/app/view/diagnosis/fail_id_controller_dialog.cpp", AppBench::desktop,
         [](DialogKindBench& app) { showFailIdControllerDialog(app.page()); },
         press(&FailIdControllerDialog::okButton),
         [](DialogKindBench& app) { return withDialogs(app, QStringLiteral("page: ") + app.route()); },
         QStringLiteral("page: /home; dialogs: none")});
    kinds.push_back(
        {"the speaker-setting notice", "WindowsSpeakerSettingGuidanceDialog",
         "src/app/view/setup/windows_speaker_dialog_handler.cpp", AppBench::desktop,
         [](DialogKindBench& app) {
             // The notice is turned on and the shown flag is cleared, so the handler does open the
             // guidance dialog.
             speakerSettingNoticeProvider().update(true);
             globalState().speakerSettingDialogShown = false;
             WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(app.page());
         },
         press(&WindowsSpeakerSettingGuidanceDialog::okButton),
         [](DialogKindBench& app) { return withDialogs(app, QStringLiteral("page: ") + app.route()); },
         QStringLiteral("page: /home; dialogs: none")});
    kinds.push_back({"closing the window during a firmware update", "OnWindowCloseDialog",
                     "src/app/view/firmware/firmware_update_screen.cpp", AppBench::desktop,
                     [](DialogKindBench& app) {
                         navigationProvider().setState(NavigationSection::firmwareUpdate);
                         app.advance(500ms);
                         // onWindowClose is called directly, as closing the window during the
                         // update would call it.
                         if (auto* screen = app.shown<FirmwareUpdateScreen>()) screen->onWindowClose();
                     },
                     press(&OnWindowCloseDialog::returnButton),
                     [](DialogKindBench& app) {
                         // The section's flag must read false after the return key, so that a
                         // later close can ask again.
                         return withDialogs(
                             app, QStringLiteral("close question open: %1")
                                      .arg(FirmwareSectionFlags::instance().closeDialogOpen ? "yes" : "no"));
                     },
                     QStringLiteral("close question open: no; dialogs: none")});
    // Custom registration in the desktop form and in the narrow layout's form.
    for (const QSize view : {AppBench::desktop, kNarrow}) {
        // Each of the two views yields a kind with its own name and view; everything else is the
        // same.
        kinds.push_back({view == kNarrow ? "custom registration in the narrow form" : "custom registration",
                         "AdvancedCustomDialog", "src/app/view/custom_eq/advanced_custom_dialog.cpp", view,
                         [](DialogKindBench& app) { openAdvancedCustomDialog(app.page()); },
                         press(&AdvancedCustomDialog::closeButton),
                         [](DialogKindBench& app) {
                             app.advance(500ms);
                             return withDialogs(app, QStringLiteral("page: ") + app.route());
                         },
                         QStringLiteral("page: /home; dialogs: none")});
    }
    kinds.push_back({"rename a slot in custom registration",
                     "EditCustomNameDialog",
                     "src/app/view/custom_eq/advanced_custom_dialog.cpp",
                     AppBench::desktop,
                     [](DialogKindBench& app) {
                         // The first destination row with a visible rename key is clicked; the
                         // probe then checks custom slot 0 for the typed name.
                         openAdvancedCustomDialog(app.page());
                         app.advance(500ms);
                         auto* custom = qobject_cast<AdvancedCustomDialog*>(
                             app.openDialog(QStringLiteral("AdvancedCustomDialog")));
                         // When the dialog did not open, nothing is clicked, and openKind finds no
                         // EditCustomNameDialog.
                         if (custom == nullptr) return;
                         for (RegisterRow* row : custom->destinationRows())
                             if (row->renameButton() != nullptr && row->renameButton()->isVisible())
                                 return app.click(row->renameButton());
                     },
                     typeAName(),
                     customModeName(0),
                     QStringLiteral("custom mode 0: Typed name; dialogs: AdvancedCustomDialog"),
                     {},
                     inTheNameField()});

    kinds.push_back(
        {"the game-speaker warning from the developer page", "UsbGameSpeakerCheckDialog",
         "src/app/view/diagnosis/diagnostic_screen.cpp", AppBench::desktop,
         [](DialogKindBench& app) {
             diagnosticProvider().update();
             navigationProvider().setState(NavigationSection::diagnostic);
             app.advance(500ms);
             // The page's game-speaker monitor row opens the warning.
             if (auto* page = app.shown<DiagnosticScreen>()) app.click(page->gameSpeakerMonitorRow());
         },
         // The instructions open as a page over the warning, which waits under it.
         press(&UsbGameSpeakerCheckDialog::instructionsButton), pageAndDialogs,
         QStringLiteral("page: /home/usb_game_speaker_check/top; dialogs: UsbGameSpeakerCheckDialog")});
    kinds.push_back({"the game-speaker warning from the sound page's banner", "UsbGameSpeakerCheckDialog",
                     "src/app/view/diagnosis/general_diagnostic_prompt_button.cpp", AppBench::desktop,
                     [](DialogKindBench& app) {
                         // The banner comes once the set's USB input has stayed silent for thirty seconds.
                         app.advance(31s);
                         // The banner is looked for after 31 s, one second past the thirty that
                         // onUsb's silent input needs.
                         if (auto* banner = app.shown<GeneralDiagnosticPromptButton>())
                             app.click(banner->banner());
                     },
                     press(&UsbGameSpeakerCheckDialog::closeButton), pageAndDialogs,
                     QStringLiteral("page: /home; dialogs: none"), onUsb, instructionsFirst()});
    // 601 s is one second past the ten minutes.
    kinds.push_back({"the periodic game-speaker warning", "UsbGameSpeakerCheckDialog",
                     "src/app/view/setup/usb_game_speaker_monitor.cpp", AppBench::desktop,
                     // Ten minutes after the home page came, with the USB input silent all along.
                     [](DialogKindBench& app) { app.advance(601s); },
                     press(&UsbGameSpeakerCheckDialog::closeButton), pageAndDialogs,
                     QStringLiteral("page: /home; dialogs: none"), onUsb, instructionsFirst()});
    kinds.push_back({"mark every notice read", "MarkAllAsReadDialog",
                     "src/app/view/notifications/mark_all_as_read_button.cpp", AppBench::desktop,
                     [](DialogKindBench& app) {
                         // Two notices are cached, so the mark-all key has something to mark; the
                         // badge must then count 0 unread.
                         pushNotifyCacheProvider().setState({notice("a"), notice("b")});
                         navigationProvider().setState(NavigationSection::notifications);
                         app.advance(500ms);
                         if (auto* markAll = app.shown<MarkAllAsReadButton>()) app.click(markAll->button());
                     },
                     press(&MarkAllAsReadDialog::markButton),
                     [](DialogKindBench& app) {
                         return withDialogs(
                             app,
                             QStringLiteral("unread: %1").arg(notificationsBadgeCountProvider().state()));
                     },
                     QStringLiteral("unread: 0; dialogs: none")});
    kinds.push_back({"the power-off question before a firmware update",
                     "ConfirmPowerOffDialog",
                     "src/app/view/firmware/firmware_update_download_screen.cpp",
                     AppBench::desktop,
                     [](DialogKindBench& app) {
                         // The set's record as the firmware section holds it, over Bluetooth.
                         firmwareUpdateServiceProvider().updateTavrionModel(
                             zebControlViewModelProvider().state().copyWith(
                                 {.communicationType = CommunicationType::bluetooth}));
                         // The callback is ignored. OK must send one reboot request and leave the
                         // waiting FramelessDialog open.
                         showConfirmPowerOffAndWait(app.page(), [](bool) {});
                     },
                     pressKey(QStringLiteral("OK")),
                     [](DialogKindBench& app) {
                         return withDialogs(app, QStringLiteral("power-off requests: %1")
                                                     .arg(app.tx->requestCount(EnmCommand::rebootRequest)));
                     },
                     QStringLiteral("power-off requests: 1; dialogs: FramelessDialog"),
                     {},
                     opensOn(QStringLiteral("Cancel"), "power-off requests: 0; dialogs: none")});
    // The handle showDialogLoading returns is dropped; the answer closes the dialog through
    // closeDialogLoading instead, with the dialog passed in.
    kinds.push_back({"the firmware section's waiting indicator", "FramelessDialog",
                     "src/app/view/firmware/firmware_update_download_screen.cpp", AppBench::desktop,
                     [](DialogKindBench& app) { (void)showDialogLoading(app.page()); },
                     answeredByNoKey("it has no key: its handle closes it once what it waited for is done",
                                     [](DialogKindBench&, MyDialog* dialog) {
                                         // The dialog is passed as a QPointer, the form
                                         // closeDialogLoading takes.
                                         closeDialogLoading(QPointer<MyDialog>(dialog));
                                     }),
                     pageAndDialogs, QStringLiteral("page: /home; dialogs: none")});
    kinds.push_back(
        {"waiting for the neck speaker to pair", "FramelessDialog",
         "src/app/view/pairing_guidance/pairing_wait.cpp", AppBench::desktop,
         [](DialogKindBench& app) {
             app.push(QStringLiteral("/home/pairing_guidance/transmitter"));
             // The wait starts from the number of neck speakers connected now; with none added, 32
             // s is enough for its thirty seconds to end on result_ng.
             if (auto* page = app.page<PairingGuidanceTransmitter>())
                 page->wait().start(zebControlViewModelProvider().state().numConnectedNeckSpeakers());
         },
         answeredByNoKey("it has no key: with no second neck speaker it ends after thirty seconds",
                         [](DialogKindBench& app, MyDialog*) { app.advance(32s); }),
         pageAndDialogs, QStringLiteral("page: /home/pairing_guidance/result_ng; dialogs: none")});
    kinds.push_back({"the input change on the game-speaker check page", "FramelessDialog",
                     "src/app/view/setup/usb_game_speaker_check_screen.cpp", AppBench::desktop,
                     [](DialogKindBench& app) {
                         app.push(QStringLiteral("/home/usb_game_speaker_check/top"));
                         app.advance(100ms);
                         // Switching the input to USB on this page brings up the loading dialog,
                         // which closes by itself after kLoadingDialogTime.
                         zebControlViewModelProvider().updateSelector(Selector::usb, true);
                     },
                     answeredByNoKey("it has no key: it closes itself once the set had time to switch",
                                     [](DialogKindBench& app, MyDialog*) {
                                         app.advance(UsbGameSpeakerCheckScreen::kLoadingDialogTime);
                                     }),
                     pageAndDialogs, QStringLiteral("page: /home/usb_game_speaker_check/top; dialogs: none"),
                     [](EmulatedDevice& tx) { tx.settings.selector = 1; }});
    // Makes the custom slot the mode in force, opens custom registration and moves to tab index 1,
    // returning its equalizer editor. It returns null when the dialog did not open.
    const auto openEqualizerTab = [](DialogKindBench& app) -> AdvancedEqEdit* {
        ZebControlViewModel& viewModel = zebControlViewModelProvider();
        viewModel.updateSoundMode(viewModel.state().getSoundMode(7), true);
        app.advance(100ms);
        openAdvancedCustomDialog(app.page());
        app.advance(500ms);
        auto* custom =
            qobject_cast<AdvancedCustomDialog*>(app.openDialog(QStringLiteral("AdvancedCustomDialog")));
        if (custom == nullptr) return nullptr;
        custom->tabletTabs()->setCurrentIndex(1);
        app.advance(500ms);
        return custom->eqEditor();
    };
    kinds.push_back({"rename the slot on the equalizer tab",
                     "EditCustomNameDialog",
                     "src/app/view/custom_eq/advanced_eq_edit.cpp",
                     AppBench::desktop,
                     [openEqualizerTab](DialogKindBench& app) {
                         // showRename opens the rename for the slot on the tab, which the probe
                         // reads as slot 1.
                         if (AdvancedEqEdit* editor = openEqualizerTab(app)) editor->showRename();
                     },
                     typeAName(),
                     customModeName(1),
                     QStringLiteral("custom mode 1: Typed name; dialogs: AdvancedCustomDialog"),
                     {},
                     inTheNameField()});
    kinds.push_back(
        {"choose the slot's source on the equalizer tab",
         "RegisteredSourceDialog",
         "src/app/view/custom_eq/advanced_eq_edit.cpp",
         AppBench::desktop,
         [openEqualizerTab](DialogKindBench& app) {
             if (AdvancedEqEdit* editor = openEqualizerTab(app)) editor->showSelectSource();
         },
         // The second row is the key of the second source.
         DialogAnswer{{},
                      [](MyDialog* dialog) -> QAbstractButton* {
                          auto* sources = qobject_cast<RegisteredSourceDialog*>(dialog);
                          // Null when fewer than two rows are shown; DialogAnswer then reports the
                          // key as missing.
                          return sources != nullptr && sources->rows().size() > 1 ? sources->rows()[1]
                                                                                  : nullptr;
                      }},
         [](DialogKindBench& app) {
             app.advance(500ms);
             const TavrionModel record = zebControlViewModelProvider().state();
             const QList<SoundModePtr> candidates = CustomSlotRows::sourceCandidates(record);
             // The probe checks that the second source candidate is now the slot's source; too few
             // candidates read as not chosen.
             const bool chosen = candidates.size() > 1 && candidates[1] &&
                                 CustomSlotRows::isCurrentSource(record, *candidates[1]);
             return withDialogs(app, QStringLiteral("second source chosen: %1").arg(chosen ? "yes" : "no"));
         },
         QStringLiteral("second source chosen: yes; dialogs: AdvancedCustomDialog"),
         {},
         // It opens on the source in force, the slot's first: choosing it again changes nothing.
         {[](MyDialog* dialog) -> QWidget* {
              auto* sources = qobject_cast<RegisteredSourceDialog*>(dialog);
              // The opening key is the first row; Return there must leave the second source
              // unchosen.
              return sources != nullptr && !sources->rows().empty() ? sources->rows().front() : nullptr;
          },
          QStringLiteral("second source chosen: no; dialogs: AdvancedCustomDialog")}});
    kinds.push_back(
        {"combine front and rear from custom registration's equalizer tab", "ConfirmToCombineFrontRearDialog",
         "src/app/view/dialogs/confirm_to_combine_front_rear_dialog.cpp", AppBench::desktop,
         [openEqualizerTab](DialogKindBench& app) {
             if (AdvancedEqEdit* editor = openEqualizerTab(app)) {
                 // What the editor's target keys do.
                 editor->adjustments()._setOperationTarget(OperationTarget::front, askToCombineOver(editor));
                 // The target is set to front, the display is set apart, and the target is then
                 // set to both. Asking for both while the curves are shown apart is what opens the
                 // question.
                 app.advance(100ms);
                 zebControlViewModelProvider().updateDisplayBothFrontRearEq(false);
                 app.advance(100ms);
                 editor->adjustments()._setOperationTarget(OperationTarget::both, askToCombineOver(editor));
             }
         },
         press(&ConfirmToCombineFrontRearDialog::okButton), combined,
         QStringLiteral("shown together: yes; rear band of the set: 16; dialogs: AdvancedCustomDialog"),
         frontRearDiffer});
    kinds.push_back(
        {"a registered curve's preview in the narrow custom registration", "FramelessDialog",
         "src/app/view/custom_eq/mobile_steps.cpp", kNarrow,
         [](DialogKindBench& app) {
             openAdvancedCustomDialog(app.page());
             app.advance(500ms);
             auto* custom =
                 qobject_cast<AdvancedCustomDialog*>(app.openDialog(QStringLiteral("AdvancedCustomDialog")));
             // Ten zero gains make a flat curve to preview; only the narrow form has mobile steps,
             // and nothing opens when they are absent.
             if (custom != nullptr && custom->mobileSteps() != nullptr)
                 custom->mobileSteps()->_showEqPreview(QList<double>(10, 0.0), QStringLiteral("Curve"),
                                                       QStringLiteral("Source"));
         },
         answeredByNoKey("it has no key: a click beside the preview closes it",
                         [](DialogKindBench& app, MyDialog* dialog) {
                             // A click at (2, 2) of the dialog's parent lands beside the preview,
                             // which closes it; 100 ms lets it go.
                             QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
                             app.advance(100ms);
                         }),
         pageAndDialogs, QStringLiteral("page: /home; dialogs: AdvancedCustomDialog")});
    kinds.push_back({"a transfer between the set and the application", "FramelessDialog",
                     "src/app/view/custom_eq/transfer_dialog.cpp", AppBench::desktop,
                     [](DialogKindBench& app) {
                         // The counters are zeroed before opening, since they live in the context
                         // and not in the kind.
                         transfers() = {};
                         showTransferDialog(
                             app.page(), ActionType::copyToApp, [] { ++transfers().cancelled; },
                             [] { ++transfers().closed; });
                         app.advance(100ms);
                     },
                     DialogAnswer{{},
                                  [](MyDialog* dialog) -> QAbstractButton* {
                                      auto* transfer = dialog->findChild<TransferDialog*>();
                                      return transfer != nullptr ? transfer->cancelButton() : nullptr;
                                  }},
                     [](DialogKindBench& app) {
                         // Cancel must call each of the two callbacks exactly once and close the
                         // dialog.
                         return withDialogs(app, QStringLiteral("cancelled: %1; closed: %2")
                                                     .arg(transfers().cancelled)
                                                     .arg(transfers().closed));
                     },
                     QStringLiteral("cancelled: 1; closed: 1; dialogs: none")});
    return kinds;
}

}  // namespace

DialogKindBench::DialogKindBench(QSize view, const std::function<void(EmulatedDevice&)>& prepare,
                                 std::optional<QString> language)
    : AppBench({.view = view, .language = std::move(language)}) {
    // ProcessExit is served by exits, so exit requests end up in exits->codes, which the reset
    // probes read.
    context.provide<ProcessExit>(exits);
    // One chat microphone is listed for the recorders; the no-microphone kind clears this list.
    recorders->script->devices = {
        {QStringLiteral("mic-1"), QStringLiteral("Headset (Corvana XV-Q50 (Chat))")}};
    wavFileManager().init();
    // With the notice off, the speaker-setting guidance does not open by itself; the notice kind
    // turns it back on.
    speakerSettingNoticeProvider().update(false);
    tx = emulator->plugSet(Model::xvq50, Region::common);
    tx->neckspeakerStatus = 0x01;
    // prepare edits the emulated set before the application first reads it.
    if (prepare) prepare(*tx);
    // Up to 100 steps of 100 ms, ten seconds in all, for the application to reach /home; 5 s more
    // then lets it settle.
    for (int i = 0; i < 100 && route() != QLatin1String("/home"); ++i) advance(100ms);
    advance(5s);
    // A second, disconnected set with kKnownSet as its uuid is registered, so the list of sets has
    // a row to remove.
    tavrionListManager().registerModel(
        TavrionModel({.uuid = kKnownSet, .name = QStringLiteral("Away")})
            .copyWith({.transmitterConnectionState = ZebConnectionState::disconnected}),
        true);
    // Pending writes to both stores are completed, so the reset probe finds them stored before
    // anything runs.
    settings->completeAll();
    secure->completeAll();
    advance(100ms);
    host.show();
    // ready is false when /home was never reached, so a test can check the bench before running a
    // kind.
    ready = route() == QLatin1String("/home");
}

// Every backdrop is scanned and the last match found is kept, so with two open dialogs of one
// class the later one in findChildren order wins; null when none is open.
MyDialog* DialogKindBench::openDialog(const QString& className) const {
    MyDialog* found = nullptr;
    for (auto* backdrop : host.findChildren<DialogBackdrop*>()) {
        MyDialog* dialog = backdrop->dialog();
        if (dialog != nullptr && !dialog->isFinished() &&
            QString::fromLatin1(dialog->metaObject()->className()) == className)
            found = dialog;
    }
    return found;
}

QString DialogKindBench::openDialogClasses() const {
    QStringList open;
    for (auto* backdrop : host.findChildren<DialogBackdrop*>()) {
        MyDialog* dialog = backdrop->dialog();
        if (dialog != nullptr && !dialog->isFinished())
            open << QString::fromLatin1(dialog->metaObject()->className());
    }
    // The classes are joined by ", " in findChildren order; the result is empty when none are
    // open, which withDialogs turns into "none".
    return open.join(QStringLiteral(", "));
}

void DialogKindBench::clickKey(MyDialog* dialog, const QString& text) {
    if (dialog == nullptr) {
        ADD_FAILURE() << "no dialog to answer";
        return;
    }
    // The first visible key whose text matches exactly is clicked; otherwise the failure names the
    // text and the dialog's class.
    if (QAbstractButton* key = keyCarrying(dialog, text)) return click(key);
    ADD_FAILURE() << "no key " << text.toStdString() << " in " << dialog->metaObject()->className();
}

void DialogAnswer::operator()(DialogKindBench& app, MyDialog* dialog) const {
    // act runs first, then the key. With no key function nothing is pressed and nothing fails, as
    // with answeredByNoKey.
    if (act) act(app, dialog);
    if (!key) return;
    // A key function that returns null is a failure, as when the dialog is of another class.
    if (QAbstractButton* pressed = key(dialog)) return app.click(pressed);
    ADD_FAILURE() << "the key that answers is not in the dialog";
}

QAbstractButton* keyCarrying(MyDialog* dialog, const QString& text) {
    if (dialog == nullptr) return nullptr;
    for (auto* key : dialog->findChildren<QAbstractButton*>()) {
        // Hidden keys are skipped, and the match is on the whole text, so "OK" does not match "OK
        // all".
        if (key->isVisible() && key->text() == text) return key;
    }
    return nullptr;
}

const std::vector<DialogKind>& dialogKinds() {
    // Built on the first call and then shared by every caller.
    static const std::vector<DialogKind> kinds = makeKinds();

    return kinds;
}

MyDialog* openKind(DialogKindBench& app, const DialogKind& kind) {
    kind.open(app);
    // After 100 ms the dialog is looked up by the kind's class; null when it did not open.
    app.advance(100ms);
    return app.openDialog(QString::fromLatin1(kind.dialogClass));
}

QString expectedAfter(const DialogKind& kind, int crossings) {
    // The widened text is used only for a view under 1024 wide after at least one crossing, and
    // only when the kind has one. kNarrow with one crossing and expectedWidened set gives
    // expectedWidened; with zero crossings it gives expected.
    const bool widened = crossings > 0 && kind.view.width() < 1024;
    return widened && !kind.expectedWidened.isEmpty() ? kind.expectedWidened : kind.expected;
}

QSize acrossTheLayoutBoundary(QSize view) {
    // A view 1024 or wider goes to kNarrow; a narrower one, such as kNarrow's 800, goes to
    // AppBench::desktop.
    return view.width() >= 1024 ? kNarrow : AppBench::desktop;
}

AdvancedCustomDialog* openCustomRegistration(DialogKindBench& app) {
    app.takeKeyboard();
    openAdvancedCustomDialog(app.page());
    // A full second for the dialog to open; the result is null when it did not.
    app.advance(1s);
    return qobject_cast<AdvancedCustomDialog*>(app.openDialog(QStringLiteral("AdvancedCustomDialog")));
}
