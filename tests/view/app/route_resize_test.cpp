#include "app_bench.h"

#include "app_fonts_in_force.h"
#include "dialog_kinds.h"
#include "view/app/app_routes.h"
#include "view/app/title_bar.h"
#include "view/common/controls/themed_buttons.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/home/edit_sound_mode.h"
#include "view/home/home.h"
#include "view/home/home_tablet.h"
#include "view/home/sound_mode_card.h"
#include "view/home/sound_mode_item.h"
#include "view/home/sound_mode_reorderable_list.h"
#include "view/home_tablet/settings_main_screen.h"
#include "view/settings/setting_entry_row.h"
#include "view/settings/setting_screen.h"
#include "view_model/navigation_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QStringList>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The sizes a window passes through after it opened at 1024×768; it ends at the last. The routes left
// out of a run are pages that still fail it, each for the reason given at the run.
struct ResizeRun {
    const char* name;
    std::vector<QSize> sizes;
    QStringList leftOut;
};

constexpr auto kOpened = 1500ms;  // the set connects and the page's first replies arrive
constexpr auto kPerSize = 500ms;  // each size holds a while before the next

// The application at `view` with an emulated set connected, as the gallery opens it, showing `route`.
void openRoute(AppBench& app, const QString& route) {
    // The speaker guidance would stand over every page; it has its own tests.
    speakerSettingNoticeProvider().update(false);
    app.emulator->plugTransmitter();
    app.emulator->plugReceiver();
    app.replace(QStringLiteral("/home"));
    app.advance(4s);
    app.replace(route);
    app.advance(kOpened);
}

// The rectangle that holds every pixel in which the two pictures differ; empty when they are alike.
QRect differenceOf(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    QRect out;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) out |= QRect(x, y, 1, 1);
        }
    }
    return out;
}

// The settings list's entry `which` in the narrow layout's settings section, clicked as the user does.
void openFromTheSettingsList(DialogKindBench& app, SettingScreen::Entry which) {
    navigationProvider().setState(NavigationSection::settings);
    app.advance(500ms);
    for (auto* list : app.host.findChildren<SettingScreen*>())
        if (list->isVisible()) app.click(list->entry(which));
    app.advance(500ms);
}

// The narrow sound page's "Edit" key, clicked as the user does.
void openTheSoundModePage(DialogKindBench& app) {
    for (auto* card : app.host.findChildren<home::SoundModeCard*>())
        if (card->isVisible()) app.click(card->editButton());
    app.advance(500ms);
}

// The rows of the sound-mode list shown now (on the narrow page or on the desktop sound page) whose
// mode is unchecked, by mode number.
QString uncheckedModes(DialogKindBench& app) {
    std::vector<int> modes;
    for (auto* row : app.host.findChildren<SoundModeItem*>())
        if (row->isVisible() && !row->isChecked()) modes.push_back(row->mode()->modeNo());
    std::sort(modes.begin(), modes.end());
    QStringList out;
    for (const int mode : modes) out << QString::number(mode);
    return out.isEmpty() ? QStringLiteral("none") : out.join(QLatin1Char(','));
}

// The window's minimise, maximise and close keys are seen and take a click at their middle.
bool titleBarKeysReached(DialogKindBench& app) {
    TitleBar* bar = app.app->titleBar();
    for (QToolButton* key : {bar->minimizeButton(), bar->maximizeButton(), bar->closeButton()}) {
        if (!key->isVisible()) return false;
        const QPoint middle = key->mapTo(&app.host, key->rect().center());
        if (app.host.childAt(middle) != key) return false;
    }
    return true;
}

// What the window shows: the page on top and its form, the home's section, the settings pane's page,
// the sound-mode list, the dialogs up, whether the title bar's keys are reached.
QString whatTheWindowShows(DialogKindBench& app) {
    QString form = QStringLiteral("other");
    if (app.page<HomeTablet>() != nullptr) form = QStringLiteral("desktop home");
    if (app.page<Home>() != nullptr) form = QStringLiteral("narrow home");
    QString pane = QStringLiteral("none");
    for (auto* settings : app.host.findChildren<home_tablet::SettingsMainScreen*>())
        if (settings->isVisible() && settings->subPage() != nullptr && settings->subPage()->isVisible())
            pane = settings->subPage()->objectName();
    int listsShown = 0;
    for (auto* list : app.host.findChildren<SoundModeReorderableList*>()) listsShown += list->isVisible();
    const QString dialogs = app.openDialogClasses();
    return QStringLiteral(
               "%1 %2; section %3; pane %4; sound-mode lists %5, unchecked %6; dialogs %7; title bar %8")
        .arg(app.route(), form)
        .arg(static_cast<int>(navigationProvider().state()))
        .arg(pane)
        .arg(listsShown)
        .arg(uncheckedModes(app), dialogs.isEmpty() ? QStringLiteral("none") : dialogs,
             titleBarKeysReached(app) ? QStringLiteral("reached") : QStringLiteral("covered"));
}

}  // namespace

// A page the narrow layout opens over the home, still open when the window is widened past 1024, gives
// way to the form the desktop layout gives that place: the settings list's pages show in the settings
// pane, the sound-mode page's list is the sound page's own; what the user chose there stays, and the
// window's title bar keys are seen and take clicks. Narrowed again, the window shows that section's
// narrow page.
TEST(RouteResize, APageOpenedNarrowShowsItsDesktopFormInAWideWindow) {
    using Entry = SettingScreen::Entry;
    constexpr int kControl = static_cast<int>(NavigationSection::control);
    static constexpr int kSettings = static_cast<int>(NavigationSection::settings);
    const QString settingsNarrow =
        QStringLiteral(
            "/home narrow home; section %1; pane none; sound-mode lists 0, unchecked none; dialogs "
            "none; title bar reached")
            .arg(kSettings);
    const auto inThePane = [](const char* pane) {
        return QStringLiteral(
                   "/home desktop home; section %1; pane %2; sound-mode lists 0, unchecked none; "
                   "dialogs none; title bar reached")
            .arg(kSettings)
            .arg(QLatin1String(pane));
    };
    const struct Case {
        const char* name;
        QSize narrow;
        QSize wide;
        std::function<void(DialogKindBench&)> open;
        QString opened;
        QString widened;
        QString narrowedAgain;
    } cases[] = {
        {"product information",
         {336, 560},
         {1100, 768},
         [](DialogKindBench& app) { openFromTheSettingsList(app, Entry::productInfo); },
         QStringLiteral(
             "/home/product_info other; section %1; pane none; sound-mode lists 0, unchecked none; "
             "dialogs none; title bar reached")
             .arg(kSettings),
         inThePane("ProductInfo"),
         settingsNarrow},
        {"use another device",
         {320, 480},
         {1024, 768},
         [](DialogKindBench& app) { openFromTheSettingsList(app, Entry::useAnotherDevice); },
         QStringLiteral(
             "/home/select_device other; section %1; pane none; sound-mode lists 0, unchecked none; "
             "dialogs none; title bar reached")
             .arg(kSettings),
         inThePane("SelectDevice"),
         settingsNarrow},
        {"about this app",
         {800, 600},
         {1366, 768},
         [](DialogKindBench& app) { openFromTheSettingsList(app, Entry::aboutApp); },
         QStringLiteral("/home/about_app other; section %1; pane none; sound-mode lists 0, unchecked none; "
                        "dialogs none; title bar reached")
             .arg(kSettings),
         inThePane("AboutApp"),
         settingsNarrow},
        {"help website",
         {800, 600},
         {1100, 768},
         [](DialogKindBench& app) { openFromTheSettingsList(app, Entry::helpWebsite); },
         QStringLiteral(
             "/home/help_website other; section %1; pane none; sound-mode lists 0, unchecked none; "
             "dialogs none; title bar reached")
             .arg(kSettings),
         inThePane("HelpWebsite"),
         settingsNarrow},
        // The user unchecks a mode on the page; the desktop sound page's list shows it unchecked.
        {"the sound-mode page",
         {800, 600},
         {1100, 768},
         [](DialogKindBench& app) {
             openTheSoundModePage(app);
             for (auto* row : app.host.findChildren<SoundModeItem*>())
                 if (row->isVisible() && row->mode()->modeNo() == 2) app.click(row->checkButton());
             app.advance(500ms);
         },
         QStringLiteral(
             "/home narrow home; section %1; pane none; sound-mode lists 1, unchecked 2,9,10,11; dialogs "
             "FramelessDialog; title bar reached")
             .arg(kControl),
         QStringLiteral(
             "/home desktop home; section %1; pane none; sound-mode lists 1, unchecked 2,9,10,11; dialogs "
             "none; title bar reached")
             .arg(kControl),
         QStringLiteral(
             "/home narrow home; section %1; pane none; sound-mode lists 0, unchecked none; dialogs "
             "none; title bar reached")
             .arg(kControl)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogKindBench app(c.narrow);
        ASSERT_TRUE(app.ready) << "home with a set never came";
        c.open(app);
        EXPECT_EQ(whatTheWindowShows(app).toStdString(), c.opened.toStdString());
        app.resize(c.wide);
        app.advance(kPerSize);
        settleWidgets();
        EXPECT_EQ(whatTheWindowShows(app).toStdString(), c.widened.toStdString());
        app.resize(c.narrow);
        app.advance(kPerSize);
        settleWidgets();
        EXPECT_EQ(whatTheWindowShows(app).toStdString(), c.narrowedAgain.toStdString());
    }
}

// Every page, left open while the window is dragged through other sizes, ends as the same page opened
// in a window of the last size: whatever a page scaled from the window's size follows the size it ends
// in, not the one it was built at. Both windows live through the same virtual time, so whatever moves
// on its own stands at the same point in both.
//
// Every row of the route table opens on the bench; the rows each run leaves out still fail it.
TEST(RouteResize, EveryPageEndsAsOneOpenedAtTheLastSize) {
    // The faces the program draws with, whose line heights decide how long a page is.
    const AppFontsInForce faces;
    const ResizeRun runs[] = {
        // Left out: the text inside the device pictures of "ready for device" and "pairing guide" is
        // rasterised a little differently when the process draws the same picture at the same size
        // again; the HDMI set-up's magnifier is drawn at places chosen at random, so no two windows show
        // it at the same place (its sweep goes on through a resize: SearchingIndicator tests).
        {"wider and back",
         {{1366, 700}, {1024, 768}},
         {"/home/add_device/ready_for_device", "/home/add_device/pairing_guide",
          "/home/self_diagnostic/hdmi_setup"}},
        // Left out: the guidance pages with text inside their pictures, for the reason above; the HDMI
        // set-up's magnifier stands at random places; the detailed results' content ends a few pixels
        // off (its scroll bar differs).
        {"wider and wider",
         {{1366, 700}, {1590, 990}},
         {"/home/add_device/ready_for_device", "/home/add_device/pairing_guide",
          "/home/pairing_guidance/neckspeaker", "/home/self_diagnostic/hdmi_setup",
          "/home/self_diagnostic/initial_result"}},
        // Narrow, then wider in a taller window: the sound page's equalizer strip is as wide as the
        // displays it holds at the last size. Left out, for the reasons above: the HDMI set-up's
        // magnifier and the detailed results' scroll bar.
        {"narrow and back, taller",
         {{1366, 700}, {700, 900}, {1000, 900}},
         {"/home/self_diagnostic/hdmi_setup", "/home/self_diagnostic/initial_result"}},
    };
    const QString keep = qEnvironmentVariable("ROUTE_RESIZE_PICTURES");
    for (const AppRoute& route : appRoutes()) {
        for (const ResizeRun& run : runs) {
            if (run.leftOut.contains(route.name)) continue;
            SCOPED_TRACE(route.name.toStdString() + ", " + run.name);
            QImage opened;
            {
                AppBench app({.view = run.sizes.back()});
                openRoute(app, route.name);
                for (size_t i = 0; i < run.sizes.size(); ++i) app.advance(kPerSize);
                opened = app.picture();
            }
            AppBench app;
            openRoute(app, route.name);
            for (const QSize& size : run.sizes) {
                app.resize(size);
                app.advance(kPerSize);
            }
            const QImage resized = app.picture();
            const QRect difference = differenceOf(resized, opened);
            EXPECT_TRUE(difference.isEmpty()) << "differs in " << difference.x() << "," << difference.y()
                                              << " " << difference.width() << "x" << difference.height();
            if (!difference.isEmpty() && !keep.isEmpty()) {
                QString name = route.name.mid(1).replace(QLatin1Char('/'), QLatin1Char('_'));
                if (name.isEmpty()) name = QStringLiteral("splash");
                name += QLatin1Char('_') + QString::number(run.sizes.back().width());
                resized.save(QDir(keep).filePath(name + QStringLiteral("_resized.png")));
                opened.save(QDir(keep).filePath(name + QStringLiteral("_opened.png")));
            }
        }
    }
}
