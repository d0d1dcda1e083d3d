#pragma once

// Gallery sheets of the home: "/home" in every section with an XV-Q50, a Morvith and a Cindral set,
// then the same home with its set's neck speaker gone, under the loading veil, under the bus-reset
// veil and with the navigation locked by a firmware update.

#include "device_emulator.h"
#include <chrono>
#include "model/managers/tavrion_list_manager.h"
#include "view/app/navigator.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/home/home_navigation.h"
#include "view_model/home/set_connection.h"
#include "view_model/loading_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace home_sheets {

inline QString sectionName(NavigationSection section) {
    switch (section) {
    case NavigationSection::control: return QStringLiteral("control");
    case NavigationSection::settings: return QStringLiteral("settings");
    case NavigationSection::notifications: return QStringLiteral("notifications");
    case NavigationSection::firmwareUpdate: return QStringLiteral("firmware");
    case NavigationSection::diagnostic: return QStringLiteral("diagnostic");
    }
    return {};
}

// Makes the connected set of this model and edition the selected one; false when there is none.
inline bool selectSet(const std::function<void(std::chrono::milliseconds)>& advance, Model model, Region region) {
    for (const TavrionModel& record : tavrionListManager().list()) {
        if (record.model() != model || record.region() != region || !isSetConnected(record)) continue;
        zebControlViewModelProvider().selectTavrion(record.uuid());
        advance(std::chrono::milliseconds(500));
        // The window cross-fades to the set's theme on the wall clock; the pictures show the end of it.
        QTest::qWait(260);
        return true;
    }
    return false;
}

// `advance` lets virtual time pass with the stores answering. `present`: the transmitter already plugged in, unplugged first: sets of one product share an identifier,
// so one set is plugged in at a time.
inline bool render(Navigator& navigator, DeviceEmulator& emulator, EmulatedDevice& present, const std::function<void(std::chrono::milliseconds)>& advance,
                   const std::function<bool(const QString& name)>& save) {
    bool ok = true;
    present.setPresent(false);
    advance(std::chrono::seconds(3));
    navigator.pushReplacementNamed(QStringLiteral("/home"));
    advance(std::chrono::milliseconds(500));
    diagnosticProvider().update();
    struct Set {
        const char* name;
        Model model;
        Region region;
        const char* serial;
        int ledIndex;
    };
    const Set sets[] = {{"morvith", Model::xvq20s, Region::morvith, "HSMV", 2},
                        {"cindral", Model::xvq20s, Region::cindral, "HSCN", 1},
                        {"q50", Model::xvq50, Region::common, "HSQ50", 0}};
    std::shared_ptr<EmulatedDevice> q50;
    for (const Set& set : sets) {
        auto transmitter = emulator.plugSet(set.model, set.region, QString::fromLatin1(set.serial));
        transmitter->settings.volume = 7;
        transmitter->audioChannel = 2;
        advance(std::chrono::milliseconds(6000));
        if (!selectSet(advance, set.model, set.region)) {
            std::fprintf(stderr, "gallery: the %s set did not connect\n", set.name);
            ok = false;
            continue;
        }
        zebControlViewModelProvider().updateLedIndex(set.ledIndex);
        QTest::qWait(260);
        for (NavigationSection section : offeredSections(true)) {
            navigationProvider().setState(section);
            advance(std::chrono::milliseconds(400));
            ok = save(QStringLiteral("home_%1_%2").arg(QString::fromLatin1(set.name), sectionName(section))) && ok;
            if (section != NavigationSection::control) continue;
            // The rest of the sound page, scrolled to its end.
            for (QScrollArea* scroll : navigator.currentPage()->findChildren<QScrollArea*>(QStringLiteral("controlScroll")))
                if (scroll->isVisible()) scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            ok = save(QStringLiteral("home_%1_control_end").arg(QString::fromLatin1(set.name))) && ok;
            for (QScrollArea* scroll : navigator.currentPage()->findChildren<QScrollArea*>(QStringLiteral("controlScroll")))
                scroll->verticalScrollBar()->setValue(0);
        }
        navigationProvider().setState(NavigationSection::control);
        advance(std::chrono::milliseconds(400));
        if (set.model == Model::xvq50) {
            q50 = transmitter;
            continue;
        }
        transmitter->setPresent(false);
        advance(std::chrono::seconds(3));
    }
    // The Q50 set stays plugged in for the rest.
    if (!q50 || !selectSet(advance, Model::xvq50, Region::common)) return false;
    loadingProvider().update(true);
    advance(std::chrono::milliseconds(100));
    ok = save(QStringLiteral("home_loading")) && ok;
    loadingProvider().update(false);
    q50->announceUsbBusReset();
    advance(std::chrono::milliseconds(100));
    ok = save(QStringLiteral("home_bus_reset")) && ok;
    advance(std::chrono::seconds(10));
    q50->connectNeckspeakers(0x00);
    advance(std::chrono::milliseconds(500));
    ok = save(QStringLiteral("home_disconnected")) && ok;
    q50->connectNeckspeakers(0x01);
    advance(std::chrono::seconds(4));
    // The firmware update's updating page locks the navigation for the rest of the run: this comes last
    // among the home's sheets (the sheets after them show no navigation).
    navigationProvider().setState(NavigationSection::firmwareUpdate);
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::updating);
    advance(std::chrono::milliseconds(400));
    ok = save(QStringLiteral("home_locked")) && ok;
    q50->setPresent(false);
    present.setPresent(true);
    advance(std::chrono::seconds(6));
    navigationProvider().setState(NavigationSection::control);
    return ok;
}

}  // namespace home_sheets
