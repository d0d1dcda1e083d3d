// Gallery sheets of the about page (with and without its sticky rows, the language open, both reset
// dialogs), product information with one and two neck speakers in each firmware case, and the help
// links collapsed and expanded: as pages of their own in the phone layout, in the settings panel on
// the desktop.

#include "emulated_device.h"
#include "gallery_sheet.h"
#include "platform/host_platform.h"
#include "services/firmware_download_info.h"
#include "services/global_state_manager.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/settings/about_app.h"
#include "view/settings/end_app_dialog.h"
#include "view/settings/help_website.h"
#include "view/settings/init_app_dialog.h"
#include "view/settings/product_info.h"
#include "view/settings/settings_page_bench.h"
#include "view/settings/settings_rows.h"
#include "view_model/except_q20_connected_notifier.h"
#include "view_model/morvith_model_connected_notifier.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/setting_sub_display_notifier.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

using namespace std::chrono_literals;

// Opens a settings page, and lets its page change and any animation end.
void showSettingsPage(GallerySheet& sheet, const char* route, SettingSubDisplay panel) {
    // The speaker guidance has its own sheet; here it would cover the page. It stays away for the run.
    globalState().speakerSettingDialogShown = true;
    for (auto* backdrop : sheet.app.host.findChildren<DialogBackdrop*>())
        if (backdrop->dialog() != nullptr && !qobject_cast<InitAppDialog*>(backdrop->dialog())) backdrop->dialog()->finish();
    // The panel is built anew even when it shows the same page already.
    settingSubDisplayProvider().setState(SettingSubDisplay::init);
    openSettingsPage(sheet.app, sheet.layout == QLatin1String("phone"), QString::fromLatin1(route), panel);
    sheet.app.advance(600ms);
}

// Answers every request the offline network holds with an empty document of status 200, and those
// that the answers start, so the firmware information run ends having reached the internet.
void answerEveryRequest(AppBench& app) {
    for (int round = 0; round < 20 && !app.http->pending.empty(); ++round) {
        auto pending = std::move(app.http->pending);
        app.http->pending.clear();
        HttpResponse empty;
        empty.status = 200;
        empty.body = "{}";
        empty.contentType = "application/json";
        for (auto& done : pending) done(empty);
        app.advance(10ms);
    }
}

void drawAbout(GallerySheet& sheet) {
    AppBench& app = sheet.app;
    setHostPlatform(HostPlatform::windows);
    exceptQ20ConnectedNotifier().setState(false);
    morvithModelConnectedNotifier().setState(false);
    showSettingsPage(sheet, "/home/about_app", SettingSubDisplay::aboutApp);
    sheet.save(QStringLiteral("about_app_plain"));

    exceptQ20ConnectedNotifier().setState(true);
    morvithModelConnectedNotifier().setState(true);
    app.advance(100ms);
    AboutApp* body = app.host.findChild<AboutApp*>();
    if (body == nullptr) {
        sheet.ok = false;
        return;
    }
    app.click(body->languageRow());
    app.advance(100ms);
    sheet.save(QStringLiteral("about_app_sticky_language_open"));

    app.click(app.host.findChild<AboutApp*>()->initAppRow());
    sheet.saveSettled(QStringLiteral("about_app_init_dialog"));
    for (auto* backdrop : app.host.findChildren<DialogBackdrop*>())
        if (auto* dialog = qobject_cast<InitAppDialog*>(backdrop->dialog())) app.click(dialog->cancelButton());
    app.advance(400ms);

    // The closing notice, opened as the reset opens it; closed here without ending anything.
    auto* ended = new EndAppDialog;
    showCenteredModalDialogWithBackdrop(app.host.findChild<AboutApp*>(), ended);
    sheet.saveSettled(QStringLiteral("about_app_end_dialog"));
    ended->finish();
    app.advance(400ms);
}

// The pictures the settings pages draw: the two radio buttons (the chosen one tinted) and the neck
// speaker between the lamp sliders, at their sizes on the page and enlarged.
void drawPictures(GallerySheet& sheet) {
    std::unique_ptr<QWidget> blank(blankSheet(QSize(420, 260)));
    auto* row = new QHBoxLayout(blank.get());
    const QColor primary = QColor::fromRgba(myColorPrimaryProvider().state());
    for (const double scale : {1.0, 2.5}) {
        row->addWidget(AssetImages::a082001RadioButtonSelect.image(24 * scale, 24 * scale, primary));
        row->addWidget(AssetImages::a083001RadioButtonUnselect.image(24 * scale, 24 * scale));
        row->addWidget(AssetImages::a803Neckspeaker.image(100 * scale * 0.6));
    }
    sheet.save(QStringLiteral("settings_pictures"), *blank);
}

void drawProductInfo(GallerySheet& sheet) {
    AppBench& app = sheet.app;
    struct Firmware {
        const char* name;
        bool agreed;
        bool reachable;
        bool newFirmware;
    };
    const Firmware cases[] = {
        {"privacy", false, false, false},
        {"offline", true, false, false},
        {"new", true, true, true},
        {"current", true, true, false},
    };
    for (const auto& [speakers, status] : {std::pair{"one", std::uint8_t{0x01}}, std::pair{"two", std::uint8_t{0x83}}}) {
        sheet.transmitter->connectNeckspeakers(status);
        app.advance(500ms);
        // The emulated transmitter relays the first neck speaker's versions only.
        if (status & 0x02)
            app.vm.updateNeckspeakerVersion(QStringLiteral("111"), QStringLiteral("221"), QStringLiteral("33000002"),
                                            app.vm.state().uuid(), 1);
        for (const Firmware& c : cases) {
            privacyPolicyAgreementNotifier().setState(c.agreed);
            FirmwareDownloadInfo::download(true);
            if (c.reachable) answerEveryRequest(app);
            app.vm.updateNewFirmwareAvailable(c.newFirmware);
            showSettingsPage(sheet, "/home/product_info", SettingSubDisplay::productInfo);
            sheet.save(QStringLiteral("product_info_%1_%2").arg(QLatin1String(speakers), QLatin1String(c.name)));
        }
    }
    privacyPolicyAgreementNotifier().setState(true);
}

void drawHelpWebsite(GallerySheet& sheet) {
    AppBench& app = sheet.app;
    showSettingsPage(sheet, "/home/help_website", SettingSubDisplay::helpWebsite);
    sheet.save(QStringLiteral("help_website_collapsed"));
    if (auto* body = app.host.findChild<HelpWebsite*>()) {
        app.click(body->showAllButton());
        app.advance(600ms);
        sheet.save(QStringLiteral("help_website_expanded"));
    }
}

const bool settingsInfoSheetRegistered = registerGallerySheet("settings_about", drawAbout) &&
                        registerGallerySheet("settings_pictures", drawPictures) &&
                        registerGallerySheet("settings_product_info", drawProductInfo) &&
                        registerGallerySheet("settings_help_website", drawHelpWebsite);

}  // namespace
