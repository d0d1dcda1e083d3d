#include "dialog_kinds.h"

#include "model/managers/tavrion_list_manager.h"
#include "services/mic_test_service.h"
#include "services/wav_file_manager.h"
#include "view/common/my_app_bar.h"
#include "view/common/rotating_indicator.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/home/edit_sound_mode.h"
#include "view/home/mic_test_widgets.h"
#include "view/home/sound_mode_item.h"
#include "view/settings/about_app.h"
#include "view/settings/settings_rows.h"
#include "view/setup/device_list_view.h"
#include "view/setup/select_device.h"
#include "view/setup/unregister_button.h"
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

constexpr QSize kNarrow{800, 600};
const QString kKnownSet = QStringLiteral("gone-1");

template <class T>
T* shownWidget(const DialogKindBench& app) {
    for (T* widget : app.host.findChildren<T*>())
        if (widget->isVisible()) return widget;
    return nullptr;
}

// The settings panel of the desktop layout, as the user opens it from the settings list.
void openSettingsPanel(DialogKindBench& app, SettingSubDisplay panel) {
    navigationProvider().setState(NavigationSection::settings);
    app.advance(500ms);
    settingSubDisplayProvider().setState(panel);
    app.advance(500ms);
    settleWidgets();
}

// Records two seconds from the set's chat microphone while the set reports its input as HDMI.
void recordOnHdmi(DialogKindBench& app) {
    app.tx->sendReport(commandId(NotificationId::selector), QByteArray(1, '\x01'));
    app.advance(20ms);
    onMicRecordPressed(app.page());
    app.advance(2s);
    onMicPlayStopPressed(app.page());
    app.advance(10ms);
}

QString withDialogs(const DialogKindBench& app, const QString& effect) {
    const QString open = app.openDialogClasses();
    return effect + QStringLiteral("; dialogs: ") + (open.isEmpty() ? QStringLiteral("none") : open);
}

std::vector<DialogKind> makeKinds() {
    std::vector<DialogKind> kinds;
    kinds.push_back(
        {"remove a registered set", "MyDialog", "src/app/view/setup/unregister_button.cpp", AppBench::desktop,
         [](DialogKindBench& app) {
             openSettingsPanel(app, SettingSubDisplay::selectDevice);
             auto* list = shownWidget<SelectDevice>(app);
             if (list == nullptr) return;
             for (DeviceListRow* row : list->list()->rows())
                 if (row->uuid() == kKnownSet) app.click(row->unregisterButton());
         },
         [](DialogKindBench& app, MyDialog* dialog) { app.clickKey(dialog, QStringLiteral("Remove")); },
         [](DialogKindBench& app) {
             int rows = 0;
             for (auto* list : app.host.findChildren<DeviceListView*>())
                 for (DeviceListRow* row : list->rows()) rows += row->uuid() == kKnownSet;
             return withDialogs(app, QStringLiteral("known set stored: %1; rows of it: %2")
                                         .arg(tavrionListManager().has(kKnownSet) ? "yes" : "no")
                                         .arg(rows));
         },
         QStringLiteral("known set stored: no; rows of it: 0; dialogs: none")});
    const auto openReset = [](DialogKindBench& app) {
        openSettingsPanel(app, SettingSubDisplay::aboutApp);
        if (auto* about = shownWidget<AboutApp>(app)) app.click(about->initAppRow());
    };
    kinds.push_back(
        {"reset the application", "InitAppDialog", "src/app/view/settings/about_app.cpp", AppBench::desktop,
         openReset,
         [](DialogKindBench& app, MyDialog* dialog) { app.clickKey(dialog, QStringLiteral("OK")); },
         [](DialogKindBench& app) {
             return withDialogs(app, QStringLiteral("settings stored: %1; sets stored: %2; exits: %3")
                                         .arg(app.settings->keys().size())
                                         .arg(app.secure->isEmpty() ? "none" : "some")
                                         .arg(app.exits->codes.size()));
         },
         QStringLiteral("settings stored: 0; sets stored: none; exits: 0; dialogs: EndAppDialog")});
    kinds.push_back(
        {"the end of the reset", "EndAppDialog", "src/app/view/settings/about_app.cpp", AppBench::desktop,
         [openReset](DialogKindBench& app) {
             openReset(app);
             app.clickKey(app.openDialog(QStringLiteral("InitAppDialog")), QStringLiteral("OK"));
         },
         [](DialogKindBench& app, MyDialog* dialog) { app.clickKey(dialog, QStringLiteral("OK")); },
         [](DialogKindBench& app) {
             QStringList codes;
             for (int code : app.exits->codes) codes << QString::number(code);
             return withDialogs(app, QStringLiteral("exits: [%1]").arg(codes.join(',')));
         },
         QStringLiteral("exits: [0]; dialogs: none")});
    kinds.push_back(
        {"play the microphone test on another input", "MicTestSelectorChangeDialog",
         "src/app/view/home/mic_test_widgets.cpp", AppBench::desktop,
         [](DialogKindBench& app) {
             recordOnHdmi(app);
             onMicPlayStopPressed(app.page());
         },
         [](DialogKindBench& app, MyDialog* dialog) { app.clickKey(dialog, QStringLiteral("OK")); },
         [](DialogKindBench& app) {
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
    kinds.push_back(
        {"power off the neck speaker", "ConfirmPowerOffDialog", "src/app/view/home/power_off_button.cpp",
         AppBench::desktop,
         [](DialogKindBench& app) {
             for (auto* key : app.host.findChildren<QAbstractButton*>(QStringLiteral("powerOffButton")))
                 if (key->isVisible()) return app.click(key);
         },
         [](DialogKindBench& app, MyDialog* dialog) { app.clickKey(dialog, QStringLiteral("OK")); },
         [](DialogKindBench& app) {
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
         QStringLiteral("power-off requests: 1; waiting indicators: 1")});
    kinds.push_back(
        {"rename a custom mode", "EditCustomNameDialog", "src/app/view/home/sound_mode_item.cpp",
         AppBench::desktop,
         [](DialogKindBench& app) {
             for (auto* row : app.host.findChildren<SoundModeItem*>()) {
                 if (row->isVisible() && row->mode() && SoundMode::isCustomModeNo(row->mode()->modeNo()) &&
                     row->mode()->customNo() == 0)
                     return app.click(row->renameButton());
             }
         },
         [](DialogKindBench& app, MyDialog* dialog) {
             auto* rename = qobject_cast<EditCustomNameDialog*>(dialog);
             rename->field()->setText(QStringLiteral("Typed name"));
             app.click(rename->changeButton());
         },
         [](DialogKindBench& app) {
             app.advance(500ms);
             return withDialogs(app, QStringLiteral("first custom mode: ") +
                                         zebControlViewModelProvider().state().customEq()[0]->name());
         },
         QStringLiteral("first custom mode: Typed name; dialogs: none")});
    kinds.push_back(
        {"the narrow sound-mode editing page", "FramelessDialog", "src/app/view/home/edit_sound_mode.cpp",
         kNarrow,
         [](DialogKindBench& app) {
             showEditSoundMode(app.page());
             app.advance(400ms);
         },
         [](DialogKindBench& app, MyDialog* dialog) {
             app.click(dialog->findChild<EditSoundMode*>()->appBar()->backButton());
         },
         [](DialogKindBench& app) { return withDialogs(app, QStringLiteral("page: ") + app.route()); },
         QStringLiteral("page: /home; dialogs: none")});
    return kinds;
}

}  // namespace

DialogKindBench::DialogKindBench(QSize view) : AppBench({.view = view}) {
    context.provide<ProcessExit>(exits);
    recorders->script->devices = {
        {QStringLiteral("mic-1"), QStringLiteral("Headset (Corvana XV-Q50 (Chat))")}};
    wavFileManager().init();
    speakerSettingNoticeProvider().update(false);
    tx = emulator->plugSet(Model::xvq50, Region::common);
    tx->neckspeakerStatus = 0x01;
    for (int i = 0; i < 100 && route() != QLatin1String("/home"); ++i) advance(100ms);
    advance(5s);
    tavrionListManager().registerModel(
        TavrionModel({.uuid = kKnownSet, .name = QStringLiteral("Away")})
            .copyWith({.transmitterConnectionState = ZebConnectionState::disconnected}),
        true);
    settings->completeAll();
    secure->completeAll();
    advance(100ms);
    host.show();
    ready = route() == QLatin1String("/home");
}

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
    return open.join(QStringLiteral(", "));
}

void DialogKindBench::clickKey(MyDialog* dialog, const QString& text) {
    if (dialog == nullptr) {
        ADD_FAILURE() << "no dialog to answer";
        return;
    }
    for (auto* key : dialog->findChildren<QAbstractButton*>()) {
        if (key->isVisible() && key->text() == text) return click(key);
    }
    ADD_FAILURE() << "no key " << text.toStdString() << " in " << dialog->metaObject()->className();
}

const std::vector<DialogKind>& dialogKinds() {
    static const std::vector<DialogKind> kinds = makeKinds();
    return kinds;
}

QSize acrossTheLayoutBoundary(QSize view) {
    return view.width() >= 1024 ? kNarrow : AppBench::desktop;
}
