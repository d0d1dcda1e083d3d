/*
 * Drives the desktop shell (HomeTablet) and the phone shell (Home) over an emulated set on virtual
 * time. The tests check navigation, orientation, locking during a firmware update, the developer
 * section, the edition column and its mascot, battery placement, veils and the phone bar's
 * padding. The chosen section lives in the navigation provider, so a tap, a swipe or a direct
 * setState all change the same shared state, and both shells follow it. The firmware, theme,
 * loading, diagnostic and appearance providers are shared in the same way. ShellBench adds a swipe
 * gesture to the home page bench, while MascotShell wraps a Morvith desktop shell using the real
 * animation loader and polls until its mascot appears or leaves.
 */
#include "view/home/home.h"
#include "view/home/home_tablet.h"

#include "app_bench.h"
#include "home_page_bench.h"
#include "host/rlottie_animation_loader.h"
#include "ink_bounds.h"
#include "paint_count.h"
#include "recording_screen_orientation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/plimb_animation_widget.h"
#include "view/common/pictures/loading_overlay.h"
#include "view/common/pictures/usb_bus_reset_overlay.h"
#include "view/diagnosis/diagnostic_screen.h"
#include "view/firmware/firmware_update_screen.h"
#include "view/home/control_screen.h"
#include "view/home/edition_column.h"
#include "view/home/settings_main_screen.h"
#include "view/home_tablet/control_screen.h"
#include "view/notifications/notifications_screen.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/loading_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/plimb_appearance_notifier.h"
#include "view_model/theme_data_notifier.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Inherits the home page bench's constructors, so tests can pass a model and a region.
struct ShellBench : HomePageBench {
    using HomePageBench::HomePageBench;

    // A finger dragged across the pages from the right towards the left by `dx`.
    static void drag(QWidget* page, int dx) {
        ASSERT_NE(page, nullptr);
        // The drag starts three quarters across and halfway down, then moves in four equal steps.
        // On a 414-wide page with dx -200 it presses at x 310, passes through 260, 210 and 160,
        // and releases at 110.
        const QPoint from(page->width() * 3 / 4, page->height() / 2);
        QTest::mousePress(page, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(page, from + QPoint(dx * step / 4, 0));
        QTest::mouseRelease(page, Qt::LeftButton, {}, from + QPoint(dx, 0));
    }
};

}  // namespace

TEST(HomeShell, DesktopTapsChooseTheSectionAndBringTheFirmwarePageBackToItsTop) {
    ShellBench bench;
    auto shell = bench.make<HomeTablet>({1280, 800});
    EXPECT_NE(qobject_cast<home_tablet::ControlScreen*>(shell->sectionPage()), nullptr);
    EXPECT_TRUE(shell->isNavigationButtonSelected(NavigationSection::control));
    EXPECT_TRUE(shell->lifecycle().monitorStarted()) << "the audio-output check starts after the first frame";

    struct Step {
        NavigationSection section;
        const char* page;
    };
    for (const Step step : {Step{NavigationSection::notifications, "NotificationsScreen"},
                            Step{NavigationSection::firmwareUpdate, "FirmwareUpdateScreen"},
                            Step{NavigationSection::settings, "SettingsMainScreen"}}) {
        // Each tap starts from the firmware download screen, so the check below shows that a tap
        // on any section resets it to the top screen.
        firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::download);
        bench.tap(shell->navigationButton(step.section));
        EXPECT_EQ(navigationProvider().state(), step.section);
        EXPECT_EQ(shell->sectionPage()->objectName(), step.page);
        EXPECT_TRUE(shell->isNavigationButtonSelected(step.section));
        EXPECT_EQ(firmwareUpdateServiceProvider().state().updateScreen, FirmwareUpdateScreenType::top);
    }
    // Another section switching to the firmware section: the pane follows at once.
    navigationProvider().setState(NavigationSection::firmwareUpdate);
    // No clock advance is needed: the desktop pane swaps sections without animating.
    EXPECT_NE(qobject_cast<FirmwareUpdateScreen*>(shell->sectionPage()), nullptr);
}

TEST(HomeShell, AfterTheFirstFrameAPhoneSizedViewIsKeptInPortraitOnce) {
    struct Case {
        const char* label;
        QSize view;
        int requests;
    };
    // A height under 600 counts as phone-sized even in a wide window: 900×500 asks once, while
    // 800×600 does not.
    const Case cases[] = {
        {"phone, portrait", {414, 896}, 1},
        {"phone, landscape", {896, 414}, 1},
        {"narrow desktop window under 600 high", {900, 500}, 1},
        {"tablet, portrait", {700, 1000}, 0},
        {"narrow desktop window 600 high", {800, 600}, 0},
        {"desktop window", {1280, 800}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ShellBench bench;
        auto orientation = std::make_shared<RecordingScreenOrientation>();
        // A recording orientation service replaces the real one, so portrait-only requests can be
        // counted.
        bench.context.provide<ScreenOrientation>(orientation);
        // Scaling is configured before the shell is built, as make() does, and the same size
        // decides between the phone and the desktop shell.
        ScreenScaling::instance().configure(QSizeF(c.view));
        std::unique_ptr<QWidget> shell;
        if (isPhoneScreenMain(QSizeF(c.view)))
            shell = std::make_unique<Home>();
        else
            shell = std::make_unique<HomeTablet>();
        shell->resize(c.view);
        shell->show();
        EXPECT_EQ(orientation->portraitUpOnlyRequests, 0) << "not before the first frame";
        // The first virtual millisecond brings the first frame and the request with it; ten more
        // seconds must add none.
        bench.clock.advance(1ms);
        EXPECT_EQ(orientation->portraitUpOnlyRequests, c.requests);
        bench.clock.advance(10s);
        EXPECT_EQ(orientation->portraitUpOnlyRequests, c.requests);
    }
}

TEST(HomeShell, PhoneTapMovesThePagesIn300MillisecondsAndSelectsAtOnce) {
    ShellBench bench;
    auto shell = bench.make<Home>({414, 896});
    HomePageView* pages = shell->pageView();
    EXPECT_EQ(pages->builtPageCount(), 1) << "only the page on screen is alive";
    // Page indices follow section order: control 0, settings 1, notifications 2, firmware 3.
    EXPECT_NE(qobject_cast<home::ControlScreen*>(pages->pageAt(0)), nullptr);

    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::download);
    // The tap updates the shared section and the selection at once and resets the firmware page,
    // while the pages only start to slide.
    QTest::mouseClick(shell->navigationItem(NavigationSection::notifications), Qt::LeftButton);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::notifications);
    EXPECT_TRUE(shell->isNavigationItemSelected(NavigationSection::notifications));
    EXPECT_EQ(firmwareUpdateServiceProvider().state().updateScreen, FirmwareUpdateScreenType::top);
    EXPECT_TRUE(shell->isPageAnimating());
    // Halfway through the 300 ms move, the position lies strictly between the pages, and at most
    // the page being left and the page arriving are built.
    bench.clock.advance(150ms);
    EXPECT_GT(pages->position(), 0.2);
    EXPECT_LT(pages->position(), 1.8);
    EXPECT_LE(pages->builtPageCount(), 2);
    // 150 + 170 = 320 ms is past the 300 ms move, so the pages have landed exactly on page 2 and
    // dropped the page they left.
    bench.clock.advance(170ms);
    EXPECT_EQ(pages->position(), 2.0);
    EXPECT_FALSE(shell->isPageAnimating());
    EXPECT_EQ(pages->builtPageCount(), 1);
    EXPECT_EQ(pages->pageAt(2)->objectName(), "NotificationsListPage");

    // Another section choosing the firmware section moves the pages there as well.
    navigationProvider().setState(NavigationSection::firmwareUpdate);
    // A setState from elsewhere animates the same way and lands on page 3.
    bench.clock.advance(320ms);
    EXPECT_EQ(pages->position(), 3.0);
    EXPECT_NE(qobject_cast<FirmwareUpdateScreen*>(pages->pageAt(3)), nullptr);
}

TEST(HomeShell, PhoneSwipeSelectsTheNextSectionWithoutTouchingTheFirmwarePage) {
    ShellBench bench;
    auto shell = bench.make<Home>({414, 896});
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::download);
    // 200 pixels to the left is enough to pass to the next page, settings at index 1; the section
    // changes on release, before the slide ends.
    ShellBench::drag(shell->pageView(), -200);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::settings);
    bench.clock.advance(320ms);
    EXPECT_EQ(shell->pageView()->position(), 1.0);
    EXPECT_NE(qobject_cast<home::SettingsMainScreen*>(shell->pageView()->pageAt(1)), nullptr);
    // Unlike a tap on a section, a swipe leaves the firmware screen where it was.
    EXPECT_EQ(firmwareUpdateServiceProvider().state().updateScreen, FirmwareUpdateScreenType::download);

    // A short drag settles back on the page it started from.
    ShellBench::drag(shell->pageView(), -40);
    bench.clock.advance(320ms);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::settings);
    EXPECT_EQ(shell->pageView()->position(), 1.0);
}

TEST(HomeShell, TheUpdatingPageLocksEveryNavigationButKeepsTheBattery) {
    // This model and region give the desktop an edition column, so the test can check that it
    // hides.
    ShellBench bench(Model::xvq20s, Region::morvith);
    auto desktop = bench.make<HomeTablet>({1280, 800});
    auto phone = bench.make<Home>({414, 896});
    ASSERT_NE(desktop->battery(), nullptr);
    EXPECT_TRUE(desktop->editionColumn()->isVisible());
    // The shells move to the firmware page before the update starts, so both are locked while on
    // page 3.
    navigationProvider().setState(NavigationSection::firmwareUpdate);
    bench.clock.advance(320ms);
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::updating);

    // Even the firmware section itself reads as unselected while the update runs.
    for (NavigationSection section : {NavigationSection::control, NavigationSection::settings,
                                      NavigationSection::notifications, NavigationSection::firmwareUpdate}) {
        SCOPED_TRACE(static_cast<int>(section));
        EXPECT_FALSE(desktop->navigationButton(section)->isEnabled());
        EXPECT_FALSE(desktop->isNavigationButtonSelected(section));
        EXPECT_FALSE(phone->isNavigationItemSelected(section));
    }
    EXPECT_FALSE(desktop->editionColumn()->isVisible());
    ASSERT_NE(desktop->battery(), nullptr);
    EXPECT_TRUE(desktop->battery()->isVisible());
    EXPECT_NE(qobject_cast<FirmwareUpdateScreen*>(desktop->sectionPage()), nullptr);

    // Both a tap on the control item and a swipe back towards it are ignored; the section and the
    // position stay on the firmware page.
    bench.tap(phone->navigationItem(NavigationSection::control));
    ShellBench::drag(phone->pageView(), 200);
    bench.clock.advance(320ms);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::firmwareUpdate);
    EXPECT_EQ(phone->pageView()->position(), 3.0) << "the pages cannot be swiped";

    // The developer flag still adds its button, which is locked like the others.
    diagnosticProvider().update();
    ASSERT_NE(desktop->navigationButton(NavigationSection::diagnostic), nullptr);
    EXPECT_FALSE(desktop->navigationButton(NavigationSection::diagnostic)->isEnabled());
}

TEST(HomeShell, TheDeveloperFlagAddsItsSectionWithoutARestart) {
    ShellBench bench;
    auto desktop = bench.make<HomeTablet>({1280, 800});
    auto phone = bench.make<Home>({414, 896});
    EXPECT_EQ(desktop->navigationButton(NavigationSection::diagnostic), nullptr);
    EXPECT_EQ(phone->navigationItem(NavigationSection::diagnostic), nullptr);
    // Four pages exist before the flag; the diagnostic page becomes the fifth, at index 4.
    EXPECT_EQ(phone->pageView()->pageCount(), 4);

    diagnosticProvider().update();
    ASSERT_NE(phone->navigationItem(NavigationSection::diagnostic), nullptr);
    EXPECT_EQ(phone->pageView()->pageCount(), 5);
    // The desktop shows the diagnostic screen in its desktop form, and the phone, once slid there,
    // shows it in its phone form.
    bench.tap(desktop->navigationButton(NavigationSection::diagnostic));
    const auto* onDesktop = qobject_cast<DiagnosticScreen*>(desktop->sectionPage());
    ASSERT_NE(onDesktop, nullptr);
    EXPECT_FALSE(onDesktop->phone());
    bench.clock.advance(320ms);
    const auto* onPhone = qobject_cast<DiagnosticScreen*>(phone->pageView()->pageAt(4));
    ASSERT_NE(onPhone, nullptr);
    EXPECT_TRUE(onPhone->phone());
}

TEST(HomeShell, MorvithThemeButtonsRingTheLampIndexAndSetIt) {
    ShellBench bench(Model::xvq20s, Region::morvith);
    // The lamp index is set before the shell is built, so the ring comes from the initial state.
    bench.vm.updateLedIndex(2);
    auto shell = bench.make<HomeTablet>({1280, 800});
    EditionColumn* column = shell->editionColumn();
    ASSERT_TRUE(column->isVisible());
    EXPECT_NE(column->mascot(), nullptr);
    EXPECT_EQ(column->cindralPicture(), nullptr);
    ASSERT_EQ(column->themeButtons().size(), 4u);
    // Only the button matching lamp index 2 is ringed.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(column->themeButtons()[i]->isRinged(), i == 2) << i;

    // The count is taken before the tap, so exactly one new colour request can be checked
    // afterwards.
    const int lampRequests = bench.transmitter->requestCount(EnmCommand::setPrimaryColorRequest);
    bench.tap(column->themeButtons()[0]);
    bench.run(100ms);
    EXPECT_EQ(bench.transmitter->requestCount(EnmCommand::setPrimaryColorRequest), lampRequests + 1);
    EXPECT_EQ(bench.transmitter->settings.ledIndex, 0);
    EXPECT_EQ(bench.vm.state().ledIndex(), 0);
    // Choosing lamp 0 on a Morvith set also switches the app theme to mv_0.
    EXPECT_EQ(themeDataProvider().state().theme, AppTheme::mv_0);
    EXPECT_TRUE(shell->editionColumn()->themeButtons()[0]->isRinged());
}

namespace {

// A desktop shell of a Morvith set, its mascot played by the real animation player.
struct MascotShell {
    explicit MascotShell(QSize size = {1280, 800}) {
        // The real loader is provided before the shell exists, so the mascot is built with it.
        bench.context.provide<VectorAnimationLoader>(std::make_shared<RlottieAnimationLoader>());
        shell = bench.make<HomeTablet>(size);
        column = shell->editionColumn();
        mascot = column->mascot();
    }

    // Lets the bench's time pass, up to ten seconds, until `done` holds; whether it does.
    bool runUntil(const std::function<bool()>& done) {
        // The loop runs at most 100 steps of 100 ms, ten virtual seconds in all; processEvents
        // lets queued layout and paints run between steps.
        for (int step = 0; step < 100 && !done(); ++step) {
            bench.run(100ms);
            QCoreApplication::processEvents();
        }
        return done();
    }
    bool runUntilPresent() {
        // The height must also be above zero, so a mascot that is visible but laid out empty does
        // not count as present.
        return runUntil([&] { return mascot->isMascotVisible() && mascot->height() > 0; });
    }
    bool runUntilGone() {
        return runUntil([&] { return !mascot->isMascotVisible(); });
    }

    // Members are destroyed in reverse order, so the shell goes before the bench it depends on;
    // the bench already exists when the constructor body uses it.
    ShellBench bench{Model::xvq20s, Region::morvith};
    std::unique_ptr<HomeTablet> shell;
    EditionColumn* column = nullptr;
    PlimbAnimationWidget* mascot = nullptr;
};

}  // namespace

// The column takes the pointer, and shows, only where its pieces are. The mascot takes no room between
// its runs: a change of section in such a pause must not leave it cut out of the column when it comes
// back.
TEST(HomeShell, TheMascotComesBackWholeAfterASectionChangeInItsPause) {
    MascotShell m;
    ASSERT_NE(m.mascot, nullptr);
    ASSERT_TRUE(m.runUntilPresent());
    ASSERT_TRUE(m.runUntilGone()) << "a run ends";
    // Leaving and returning while the mascot is between runs is the case the column's region must
    // survive.
    navigationProvider().setState(NavigationSection::settings);
    navigationProvider().setState(NavigationSection::control);
    ASSERT_TRUE(m.runUntilPresent()) << "the next run";
    // The column's region must contain the mascot's whole box, with no part cut off.
    EXPECT_EQ(m.column->mask().intersected(m.mascot->geometry()), QRegion(m.mascot->geometry()));
}

// Between runs the mascot keeps its place in the column's region, so going and coming back repaints
// only its own box, not the whole strip beneath the column. Turned off between two runs, it gives the
// place up and does not come back for the run that was due.
TEST(HomeShell, TheMascotGoingAndComingBackRepaintsOnlyItsOwnBox) {
    MascotShell m;
    ASSERT_NE(m.mascot, nullptr);
    ASSERT_TRUE(m.runUntilPresent());
    QCoreApplication::processEvents();  // the shell's first paint
    const QRect box = m.mascot->geometry();
    const QRegion region = m.column->mask();
    EXPECT_EQ(region.intersected(box), QRegion(box));
    // The strip beneath the column, above the mascot's box and below it.
    const QRect column = m.column->geometry();
    // Each strip stops one pixel short of the mascot's box, leaving a one-pixel margin above and
    // below it.
    const QRect above(column.x(), column.y(), column.width(), box.top() - 1);
    const QRect below(column.x(), column.y() + box.bottom() + 2, column.width(),
                      column.height() - box.bottom() - 2);
    // These paint counters watch the shell in the two strips; they must stay at zero through a
    // full going and coming back.
    PaintCount aboveCount(m.shell.get(), above);
    PaintCount belowCount(m.shell.get(), below);

    ASSERT_TRUE(m.runUntilGone()) << "a run ends";
    EXPECT_EQ(m.column->mask(), region) << "gone, the mascot keeps its place";
    ASSERT_TRUE(m.runUntilPresent()) << "the next run";
    EXPECT_EQ(m.mascot->geometry(), box);
    EXPECT_EQ(m.column->mask(), region);
    EXPECT_EQ(aboveCount.paints, 0);
    EXPECT_EQ(belowCount.paints, 0);

    ASSERT_TRUE(m.runUntilGone()) << "that run ends too";
    // Turning the mascot's appearance off between runs must give up its place in the region.
    plimbAppearanceNotifier().update(false);
    m.bench.run(100ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m.column->mask().intersected(box).isEmpty()) << "turned off, the place is given up";
    // Ten virtual seconds pass without the run that was due appearing.
    EXPECT_FALSE(m.runUntil([&] { return m.mascot->isMascotVisible(); })) << "turned off, it stays away";
}

// The column's pieces stand at its foot below a gap shorter than the navigation buttons. In a wide but
// low window (a laptop screen) they would stand over the lower buttons and take their clicks: the
// buttons stay free whatever the size, the mascot gives up at most the room above its head and is
// otherwise left out, and comes back when the window has room for it.
TEST(HomeShell, TheMascotNeverStandsOverTheNavigationButtons) {
    struct Case {
        QSize size;
        bool mascotShown;
    };
    // 1280×688 still has room for the mascot; 1366×668 and 1920×600 do not, whatever their width.
    for (const Case& c : {Case{{1280, 800}, true}, Case{{1024, 600}, true}, Case{{1280, 688}, true},
                          Case{{1366, 668}, false}, Case{{1920, 600}, false}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.size.width()).arg(c.size.height()).toStdString());
        MascotShell m(c.size);
        ASSERT_NE(m.mascot, nullptr);
        // Runs the full ten virtual seconds, so any run that was due has had its chance.
        m.runUntil([] { return false; });
        EXPECT_EQ(!m.mascot->isHidden(), c.mascotShown);
        // The region is in the column's coordinates; shifting it by the column's position puts it
        // in shell coordinates, like the button rectangles.
        const QRegion taken = m.column->mask().translated(m.column->pos());
        for (NavigationSection section :
             {NavigationSection::control, NavigationSection::settings, NavigationSection::notifications,
              NavigationSection::firmwareUpdate}) {
            QPushButton* button = m.shell->navigationButton(section);
            ASSERT_NE(button, nullptr);
            const QRect place(button->mapTo(m.shell.get(), QPoint()), button->size());
            EXPECT_TRUE(taken.intersected(place).isEmpty()) << static_cast<int>(section);
            // The button, or a child of it, must receive a press at its centre, so nothing from
            // the column lies on top of it.
            QWidget* hit = m.shell->childAt(place.center());
            EXPECT_TRUE(hit == button || button->isAncestorOf(hit)) << static_cast<int>(section);
        }
    }

    MascotShell m({1366, 668});
    m.runUntil([] { return false; });
    ASSERT_TRUE(m.mascot->isHidden());
    // Growing the same window to 900 high gives the mascot back its room.
    m.shell->resize(1366, 900);
    EXPECT_TRUE(m.runUntilPresent()) << "room again: it is back and runs";
}

TEST(HomeShell, TheCindralPictureTogglesTheLampBetweenItsTwoColours) {
    ShellBench bench(Model::xvq20s, Region::cindral);
    bench.vm.updateLedIndex(0);
    auto shell = bench.make<HomeTablet>({1280, 800});
    EditionColumn* column = shell->editionColumn();
    ASSERT_NE(column->cindralPicture(), nullptr);
    EXPECT_EQ(column->mascot(), nullptr);
    // A Cindral set gets a picture instead of a mascot, and two theme buttons.
    EXPECT_EQ(column->themeButtons().size(), 2u);
    EXPECT_EQ(column->cindralPictureAsset(), "images/903_001_cn_neckspeaker.png");

    // Starting from lamp 0, taps alternate it to 1 and then 0 on both the view model and the set,
    // while the theme stays cn throughout.
    for (int expected : {1, 0}) {
        bench.tap(shell->editionColumn()->cindralPicture());
        bench.run(100ms);
        EXPECT_EQ(bench.vm.state().ledIndex(), expected);
        EXPECT_EQ(bench.transmitter->settings.ledIndex, expected);
        EXPECT_EQ(themeDataProvider().state().theme, AppTheme::cn);
    }
    EXPECT_EQ(shell->editionColumn()->cindralPictureAsset(), "images/903_001_cn_neckspeaker.png");

    // A lamp index the picture has no colour for shows neither picture; a tap then sets 0.
    bench.vm.updateLedIndex(3);
    EXPECT_EQ(shell->editionColumn()->cindralPictureAsset(), "");
    bench.tap(shell->editionColumn()->cindralPicture());
    EXPECT_EQ(bench.vm.state().ledIndex(), 0);
}

TEST(HomeShell, NoBatteryAndNoEditionColumnWithoutAConnectedSet) {
    ShellBench bench(Model::xvq20s, Region::morvith);
    auto shell = bench.make<HomeTablet>({1280, 800});
    ASSERT_NE(shell->battery(), nullptr);
    // After this report from the set, the battery widget is removed, not merely hidden, and the
    // edition column hides.
    bench.transmitter->connectNeckspeakers(0x00);
    bench.run(100ms);
    EXPECT_EQ(shell->battery(), nullptr);
    EXPECT_FALSE(shell->editionColumn()->isVisible());
}

TEST(HomeShell, TheBatteryStandsAtTheFootOfTheModelsColumn) {
    struct Case {
        Model model;
        int windowHeight;
        int bottom;  // in design pixels: the column's height less 20
    };
    // By the relation in the field's comment, the column is 700 tall in a 700 window, but 900 for
    // xvq50 and 750 for xvq20 in a 1000 window, so its height depends on the model.
    const Case cases[] = {
        {Model::xvq50, 700, 680},
        {Model::xvq50, 1000, 880},
        {Model::xvq20, 1000, 730},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowHeight);
        ShellBench bench(c.model);
        auto shell = bench.make<HomeTablet>({1024, c.windowHeight});
        ASSERT_NE(shell->battery(), nullptr);
        // At 1024 wide the design lengths are the window's own.
        EXPECT_EQ(shell->battery()->geometry().bottom() + 1, c.bottom);
    }
}

TEST(HomeShell, TheBusResetAndLoadingVeilsCoverTheWholeShell) {
    ShellBench bench;
    auto desktop = bench.make<HomeTablet>({1280, 800});
    auto phone = bench.make<Home>({414, 896});
    EXPECT_FALSE(desktop->busResetOverlay()->isVisible());
    // The emulated set announces a bus reset, and the view model's flag must be up before the
    // veils are checked.
    bench.transmitter->announceUsbBusReset();
    bench.run(50ms);
    ASSERT_TRUE(bench.vm.state().underUsbBusReset());
    for (QWidget* shell : {static_cast<QWidget*>(desktop.get()), static_cast<QWidget*>(phone.get())}) {
        auto* veil = shell == desktop.get() ? static_cast<QWidget*>(desktop->busResetOverlay())
                                            : static_cast<QWidget*>(phone->busResetOverlay());
        EXPECT_TRUE(veil->isVisible());
        EXPECT_EQ(veil->geometry(), shell->rect());
    }
    // Raising the loading flag shows both shells' loading veils over their parents.
    loadingProvider().update(true);
    for (QWidget* veil : {static_cast<QWidget*>(desktop->loadingOverlay()), static_cast<QWidget*>(phone->loadingOverlay())}) {
        EXPECT_TRUE(veil->isVisible());
        EXPECT_EQ(veil->geometry(), veil->parentWidget()->rect());
        // The loading veil lies above every other child of the shell.
        EXPECT_EQ(veil->parentWidget()->children().last(), veil);
    }
}

// The phone bar pads its labels below as it pads its boxes above: whatever the window's width and the
// language, the lowest ink of every label stands that padding above the window's foot.
TEST(HomeShell, TheNavigationLabelsKeepTheirPaddingAboveTheWindowsFoot) {
    const struct {
        QSize view;
        const char* language;
    } cases[] = {{{800, 600}, "en"}, {{800, 600}, "ja"},      {{900, 700}, "en"},
                 {{900, 700}, "ja"}, {AppBench::phone, "en"}, {AppBench::phone, "ja"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 %3")
                         .arg(c.view.width())
                         .arg(c.view.height())
                         .arg(c.language)
                         .toStdString());
        // Each case runs the whole app at the given view size and language, routes to /home, and
        // lets two virtual seconds settle it.
        AppBench app({.view = c.view, .language = QString::fromLatin1(c.language)});
        app.replace(QStringLiteral("/home"));
        app.advance(2s);
        auto* shell = app.app->findChild<Home*>();
        ASSERT_NE(shell, nullptr);
        QWidget* bar = shell->navigationBar();
        ASSERT_EQ(bar->geometry().bottom(), shell->height() - 1) << "the bar stands at the window's foot";
        const QImage picture = shell->grab().toImage();
        // The background is sampled on the window's last row, one pixel inside the bar's left
        // edge, as the reference colour for inkBounds.
        const QRgb background = picture.pixel(bar->x() + 1, shell->height() - 1);
        for (NavigationSection section :
             {NavigationSection::control, NavigationSection::settings, NavigationSection::notifications,
              NavigationSection::firmwareUpdate}) {
            SCOPED_TRACE(static_cast<int>(section));
            QWidget* item = shell->navigationItem(section);
            ASSERT_NE(item, nullptr);
            const QRect place(item->mapTo(shell, QPoint(0, 0)), item->size());
            // Below the box: only the label draws there.
            const QRect label = inkBounds(picture, background, 60,
                                          QRect(QPoint(place.left(), place.top() + wMaxPx(4) + wMaxPx(44)),
                                                place.bottomRight()));
            ASSERT_FALSE(label.isEmpty()) << "the label is drawn";
            // The gap from the lowest ink to the window's last row must be at least the same
            // scaled 4 used as padding above the box.
            EXPECT_GE(shell->height() - 1 - label.bottom(), wMaxPx(4));
        }
    }
}
