// The home in every section with an XV-Q50, a Morvith and a Cindral set, then the XV-Q50's home under
// the loading veil, with its neck speaker gone, with the navigation locked by a firmware update and
// under the bus-reset veil.

#include "gallery_sheet.h"
#include "model/managers/tavrion_list_manager.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/home/home_navigation.h"
#include "view_model/home/set_connection.h"
#include "view_model/loading_notifier.h"
#include "view/dialogs/my_dialog.h"
#include "view_model/zeb_control_view_model.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

QString sectionName(NavigationSection section) {
    switch (section) {
    case NavigationSection::control: return QStringLiteral("control");
    case NavigationSection::settings: return QStringLiteral("settings");
    case NavigationSection::notifications: return QStringLiteral("notifications");
    case NavigationSection::firmwareUpdate: return QStringLiteral("firmware");
    case NavigationSection::diagnostic: return QStringLiteral("diagnostic");
    }
    return {};
}

// The window cross-fades to a new theme on the wall clock; the pictures show the end of it.
void letThemeSettle() {
    QTest::qWait(260);
}

// Makes the connected set of this model and edition the selected one; false when there is none.
bool selectSet(AppBench& app, Model model, Region region) {
    for (const TavrionModel& record : tavrionListManager().list()) {
        if (record.model() != model || record.region() != region || !isSetConnected(record)) continue;
        zebControlViewModelProvider().selectTavrion(record.uuid());
        app.advance(500ms);
        letThemeSettle();
        return true;
    }
    return false;
}

void scrollSoundPage(AppBench& app, bool toEnd) {
    for (QScrollArea* scroll : app.navigator().currentPage()->findChildren<QScrollArea*>(QStringLiteral("controlScroll")))
        if (scroll->isVisible()) scroll->verticalScrollBar()->setValue(toEnd ? scroll->verticalScrollBar()->maximum() : 0);
}

void drawHome(GallerySheet& sheet) {
    AppBench& app = sheet.app;
    sheet.closeSpeakerGuidance();
    // Sets of one product share an identifier: one set is plugged in at a time.
    sheet.transmitter->setPresent(false);
    app.advance(3s);
    diagnosticProvider().update();
    struct Set {
        const char* name;
        Model model;
        Region region;
        int ledIndex;
    };
    const Set sets[] = {{"morvith", Model::xvq20s, Region::morvith, 2},
                        {"cindral", Model::xvq20s, Region::cindral, 1},
                        {"q50", Model::xvq50, Region::common, 0}};
    std::shared_ptr<EmulatedDevice> q50;
    for (const Set& set : sets) {
        auto transmitter = app.emulator->plugSet(set.model, set.region, QStringLiteral("HS") + QString::fromLatin1(set.name));
        transmitter->settings.volume = 7;
        transmitter->audioChannel = 2;
        app.advance(6s);
        if (!selectSet(app, set.model, set.region)) {
            std::fprintf(stderr, "gallery: the %s set did not connect\n", set.name);
            sheet.ok = false;
            continue;
        }
        zebControlViewModelProvider().updateLedIndex(set.ledIndex);
        letThemeSettle();
        for (NavigationSection section : offeredSections(true)) {
            navigationProvider().setState(section);
            sheet.saveSettled(
                QStringLiteral("home_%1_%2").arg(QString::fromLatin1(set.name), sectionName(section)));
            if (section != NavigationSection::control) continue;
            // The rest of the sound page, scrolled to its end.
            scrollSoundPage(app, true);
            sheet.save(QStringLiteral("home_%1_control_end").arg(QString::fromLatin1(set.name)));
            scrollSoundPage(app, false);
        }
        navigationProvider().setState(NavigationSection::control);
        app.advance(400ms);
        if (set.model == Model::xvq50) {
            q50 = transmitter;
            continue;
        }
        transmitter->setPresent(false);
        app.advance(3s);
    }
    if (!q50 || !selectSet(app, Model::xvq50, Region::common)) {
        sheet.ok = false;
        return;
    }
    loadingProvider().update(true);
    app.advance(100ms);
    sheet.save(QStringLiteral("home_q50_loading"));
    loadingProvider().update(false);
    q50->connectNeckspeakers(0x00);
    app.advance(500ms);
    sheet.save(QStringLiteral("home_q50_neckspeaker_gone"));
    q50->connectNeckspeakers(0x01);
    app.advance(4s);
    // The firmware update's updating page locks the navigation for the rest of the run.
    navigationProvider().setState(NavigationSection::firmwareUpdate);
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::updating);
    sheet.saveSettled(QStringLiteral("home_q50_locked"));
    // Last, as the set stays under its bus reset until it comes back.
    navigationProvider().setState(NavigationSection::control);
    q50->announceUsbBusReset();
    sheet.saveSettled(QStringLiteral("home_q50_bus_reset"));
}

const bool homeSheetRegistered = registerGallerySheet("home", drawHome);

}  // namespace
