// The settings section of the layout with the connected XV-Q50: the top of the list, every row of the
// System section open, the end of the list, each page of the desktop side panel, the desktop highlight,
// and the Cindral edition's rows with the lamp adjustment open; last, the list with the set away.

#include "gallery_sheet.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/dialogs/my_dialog.h"
#include "view/settings/expandable_setting_row.h"
#include "view/settings/setting_entry_row.h"
#include "view/settings/setting_screen.h"
#include "view_model/home/set_connection.h"
#include "view_model/navigation_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

SettingScreen* settingsPage(AppBench& app) {
    for (SettingScreen* page : app.navigator().currentPage()->findChildren<SettingScreen*>())
        if (page->isVisible()) return page;
    return nullptr;
}

// The scroll area that holds the settings list.
QScrollArea* settingsScroll(SettingScreen* page) {
    for (QWidget* w = page; w != nullptr; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) return scroll;
    return nullptr;
}

void scrollTo(SettingScreen* page, QWidget* target) {
    QScrollArea* scroll = settingsScroll(page);
    if (scroll == nullptr) return;
    if (target == nullptr) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        return;
    }
    const QPoint at = target->mapTo(scroll->widget(), QPoint(0, 0));
    scroll->verticalScrollBar()->setValue(at.y() - 8);
}

void openRows(AppBench& app, SettingScreen* page) {
    using Row = SettingScreen::Row;
    for (Row row : {Row::timedAutoOff, Row::notificationVolume, Row::lampAdjustment, Row::audioDelay, Row::chatSelector}) {
        auto* expandable = qobject_cast<ExpandableSettingRow*>(page->row(row));
        if (expandable != nullptr && !expandable->isExpanded()) expandable->toggle();
    }
    app.advance(700ms);
    // Each nested layout settles in a round of its own.
    for (int round = 0; round < 8; ++round) settleWidgets();
}

void drawSettings(GallerySheet& sheet) {
    AppBench& app = sheet.app;
    sheet.closeSpeakerGuidance();
    navigationProvider().setState(NavigationSection::settings);
    app.advance(600ms);
    SettingScreen* page = settingsPage(app);
    if (page == nullptr) {
        std::fprintf(stderr, "gallery: no settings page in the settings section\n");
        sheet.ok = false;
        return;
    }
    zebControlViewModelProvider().updateHdmiAudioDelay(75);
    zebControlViewModelProvider().updateAutoOffDuration(10);
    app.advance(200ms);
    sheet.save(QStringLiteral("settings"));

    openRows(app, page);
    scrollTo(page, page->row(SettingScreen::Row::timedAutoOff));
    sheet.save(QStringLiteral("settings_system_open"));
    scrollTo(page, page->row(SettingScreen::Row::btAutoConnect));
    sheet.save(QStringLiteral("settings_system_open_connect"));
    scrollTo(page, nullptr);
    sheet.save(QStringLiteral("settings_end"));
    scrollTo(page, page);

    if (sheet.layout == QLatin1String("desktop")) {
        const std::pair<SettingSubDisplay, const char*> panels[] = {
            {SettingSubDisplay::selectDevice, "select_device"},
            {SettingSubDisplay::productInfo, "product_info"},
            {SettingSubDisplay::aboutApp, "about_app"},
            {SettingSubDisplay::helpWebsite, "help_website"},
        };
        for (const auto& [display, name] : panels) {
            // The panel opens beside the part of the list in view, as it does for the user's tap.
            scrollTo(page, display == SettingSubDisplay::selectDevice ? static_cast<QWidget*>(page) : static_cast<QWidget*>(page->entry(SettingScreen::Entry::helpWebsite)));
            settingSubDisplayProvider().setState(display);
            sheet.saveSettled(QStringLiteral("settings_panel_%1").arg(QString::fromLatin1(name)));
        }
        settingSubDisplayProvider().setState(SettingSubDisplay::init);
        app.advance(400ms);
    }

    // The Cindral edition with a neck speaker whose firmware offers the lamp adjustment.
    sheet.transmitter->setPresent(false);
    app.advance(3s);
    auto cindral = app.emulator->plugSet(Model::xvq20s, Region::cindral, QStringLiteral("HSCN"));
    cindral->receiverVersionText = QByteArrayLiteral("520220" "33000001");
    app.advance(6s);
    for (const TavrionModel& record : tavrionListManager().list())
        if (record.region() == Region::cindral && isSetConnected(record))
            zebControlViewModelProvider().selectTavrion(record.uuid());
    app.advance(1s);
    // The window cross-fades to the edition's theme on the wall clock; the pictures show its end.
    QTest::qWait(260);
    page = settingsPage(app);
    if (page == nullptr || page->row(SettingScreen::Row::lampAdjustment) == nullptr) {
        std::fprintf(stderr, "gallery: the Cindral set shows no lamp adjustment\n");
        sheet.ok = false;
        return;
    }
    openRows(app, page);
    scrollTo(page, page->row(SettingScreen::Row::autoOff));
    sheet.save(QStringLiteral("settings_cindral_open"));

    cindral->connectNeckspeakers(0x00);
    app.advance(1s);
    scrollTo(page, page);
    sheet.save(QStringLiteral("settings_neckspeaker_away"));
}

const bool settingsSheetRegistered = registerGallerySheet("settings", drawSettings);

}  // namespace
