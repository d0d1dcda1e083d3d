/*
 * Tests the root application MyApp: the start route, the home shell chosen by width, the toolkit
 * picture cache, navigation and route recording, the server checks run after a frame, window size
 * storage, the title bar, language and theme changes, and the snack-bar area. RunningApp combines
 * CountedServices with AppBench, and its constructor rewrites the options so the start is not
 * consented and the services are the counted lambdas. Through those lambdas a test flips privacy,
 * counts refreshes, version checks and update flags, and finishes a version check by hand. Most
 * checks follow navigator or window calls synchronously, while the clock's runDue runs the work
 * queued for after a frame.
 */
#include "view/app/my_app.h"
#include "app_bench.h"
#include "host/qt_window_controller.h"
#include "log_capture.h"
#include "repositories/window_settings_repository.h"
#include "services/app_startup.h"
#include "services/global_state_manager.h"
#include "view/app/app_routes.h"
#include "view/app/navigator.h"
#include "view/app/placeholder_page.h"
#include "view/app/snack_bar_area.h"
#include "view/app/title_bar.h"
#include "view/common/layout/screen_scaling.h"
#include "view/consent/splash.h"
#include "view/home/home.h"
#include "view/home/home_tablet.h"

#include "device_emulator.h"
#include "localization/app_localizations.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/state/tavrion_model.h"
#include "repositories/app_settings_repository.h"
#include "spin_until.h"
#include "view/common/theme/app_theme_data.h"
#include "view_model/color_roles.h"
#include "view_model/locale_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/theme_data_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmapCache>
#include <QPointer>
#include <QLayout>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The root application's after-frame services, counted; the privacy agreement is what the test says.
struct CountedServices {
    // Read by privacyAgreed at the moment the app asks, so a change takes effect at the next
    // check.
    bool privacy = false;
    int refreshes = 0;
    int versionChecks = 0;
    int updateFlags = 0;
    // Holds the latest version-check callback; calling it stands for the server's answer, and it
    // stays empty until a check starts.
    std::function<void(bool)> finishVersionCheck;

    MyAppServices services() {
        MyAppServices services;
        // The lambdas capture this, so they rely on the CountedServices object living on; in
        // RunningApp it is the same object as the app bench.
        services.privacyAgreed = [this] { return privacy; };
        services.refreshNotifications = [this] { ++refreshes; };
        services.checkVersion = [this](QWidget*, std::function<void(bool)> done) {
            ++versionChecks;
            finishVersionCheck = std::move(done);
        };
        services.setAppUpdateAvailable = [this] { ++updateFlags; };
        return services;
    }
};

// A started application that has not been agreed to yet, with counted services.
struct RunningApp : CountedServices, AppBench {
    // CountedServices is the first base, so it is built before AppBench and its members already
    // exist when withCountedServices calls services() inside the initialiser.
    explicit RunningApp(Options options = {}) : AppBench(withCountedServices(std::move(options))) {}

private:
    Options withCountedServices(Options options) {
        // Forced to false whatever the caller passed, so every RunningApp starts unagreed at the
        // splash.
        options.consented = false;
        options.services = services();
        return options;
    }
};

}  // namespace

TEST(MyApp, StartsAtTheSplashRouteWithItsTitleBar) {
    RunningApp running;
    ASSERT_EQ(running.navigator().depth(), 1);
    EXPECT_EQ(running.navigator().top()->settings.name, "/");
    EXPECT_EQ(globalState().currentRouteName, "/");
    EXPECT_NE(qobject_cast<Splash*>(running.navigator().currentPage()), nullptr);
    EXPECT_EQ(running.app->titleBar()->height(), 32);
}

TEST(MyApp, HomeLayoutFollowsTheViewWidth) {
    struct Case {
        QSize view;
        bool phone;
        QSizeF design;
    };
    // From 1024 wide the tablet shell is used with design size 1024×768; below that the phone
    // shell is used, and 900×700 and 700×900 get 700×1000 while 900×500 and 500×900 get 414×896.
    const Case cases[] = {
        {{1024, 768}, false, {1024, 768}}, {{1280, 720}, false, {1024, 768}}, {{900, 700}, true, {700, 1000}},
        {{900, 500}, true, {414, 896}},    {{700, 900}, true, {700, 1000}},   {{500, 900}, true, {414, 896}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.width() << "x" << c.view.height());
        RunningApp running({.view = c.view});
        EXPECT_EQ(ScreenScaling::instance().designSize(), c.design);
        running.navigator().pushReplacementNamed("/home");
        QWidget* home = running.navigator().currentPage();
        EXPECT_EQ(qobject_cast<Home*>(home) != nullptr, c.phone);
        EXPECT_EQ(qobject_cast<HomeTablet*>(home) != nullptr, !c.phone);
    }
}

TEST(MyApp, TheToolkitKeepsNoPictureNorItsNameAtAnyScale) {
    RunningApp running({.view = QSize(1280, 720)});
    // The toolkit names its pictures after sizes and serial numbers that a new scale makes new; what
    // it holds under a name, it keeps the name of. Nothing held, no name kept.
    QPixmap small(4, 4);
    small.fill(Qt::red);
    int serial = 0;
    for (const QSize size : {QSize(1280, 720), QSize(1100, 700), QSize(900, 640), QSize(1280, 720)}) {
        running.window->setSize(size + QtWindowController::kFrameExtent);
        const QString name = QStringLiteral("piece-%1").arg(++serial);
        // insert returns false at each of the four sizes, including the repeat of the first, so
        // the cache holds nothing.
        EXPECT_FALSE(QPixmapCache::insert(name, small)) << "kept at " << size.width();
        QPixmap found;
        EXPECT_FALSE(QPixmapCache::find(name, &found));
        // The insert without a key also stores nothing, so a find with the key it returns fails.
        EXPECT_FALSE(QPixmapCache::find(QPixmapCache::insert(small), &found));
    }
    EXPECT_EQ(QPixmapCache::cacheLimit(), MyApp::kToolkitPictureKilobytes);
}

TEST(MyApp, HomeSwapsItsShellWhenTheWidthCrossesTheLimitAndKeepsTheSection) {
    RunningApp running({.view = QSize(1280, 720)});
    running.navigator().pushReplacementNamed("/home");
    QPointer<QWidget> desktop = running.navigator().currentPage();
    ASSERT_NE(qobject_cast<HomeTablet*>(desktop), nullptr);
    navigationProvider().setState(NavigationSection::notifications);
    struct Step {
        int width;
        bool phone;
    };
    // 1023 lies just under the limit and 1024 on it; each crossing builds the other shell, and 800
    // crosses back.
    for (const Step step : {Step{1023, true}, Step{1024, false}, Step{800, true}}) {
        SCOPED_TRACE(step.width);
        QPointer<QWidget> before = running.navigator().currentPage();
        running.window->setSize(QSize(step.width, 700) + QtWindowController::kFrameExtent);
        QWidget* now = running.navigator().currentPage();
        EXPECT_EQ(isPhoneLayoutActive(), step.phone);
        EXPECT_EQ(qobject_cast<Home*>(now) != nullptr, step.phone);
        EXPECT_EQ(qobject_cast<HomeTablet*>(now) != nullptr, !step.phone);
        EXPECT_NE(now, before.data()) << "the other shell is built";
        EXPECT_EQ(running.navigator().depth(), 1);
        // The old shell is deleted later, so posted deferred deletes are flushed before the
        // QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(before.isNull()) << "the old shell is disposed";
        // The chosen section survives every swap.
        EXPECT_EQ(navigationProvider().state(), NavigationSection::notifications);
    }
    // A resize that stays on one side of the limit keeps the shell.
    QPointer<QWidget> phone = running.navigator().currentPage();
    // 900 stays under 1024, so the phone shell is kept.
    running.window->setSize(QSize(900, 650) + QtWindowController::kFrameExtent);
    EXPECT_EQ(running.navigator().currentPage(), phone.data());
}

TEST(MyApp, RouteObserverRecordsPushPopAndReplace) {
    RunningApp running;
    Navigator& navigator = running.navigator();
    navigator.pushReplacementNamed("/home");
    struct Step {
        const char* what;
        std::function<void()> act;
        std::optional<QString> current;
    };
    // current is the name globalState records after each step: pushing an unnamed page keeps the
    // previous name, while popping back onto an unnamed page or replacing with one records none
    // (std::nullopt).
    const Step steps[] = {
        {"push a named route", [&] { navigator.pushNamed("/home/self_diagnostic/intro"); },
         "/home/self_diagnostic/intro"},
        {"replace it", [&] { navigator.pushReplacementNamed("/home/self_diagnostic/run"); },
         "/home/self_diagnostic/run"},
        {"push an unnamed page",
         [&] {
             navigator.push({{}, new QWidget, RouteTransition::none});
         },
         "/home/self_diagnostic/run"},
        {"pop the unnamed page", [&] { navigator.pop(); }, "/home/self_diagnostic/run"},
        {"pop back home", [&] { navigator.pop(); }, "/home"},
        {"push a route", [&] { navigator.pushNamed("/home/about_app"); }, "/home/about_app"},
        {"push an unnamed page",
         [&] {
             navigator.push({{}, new QWidget, RouteTransition::none});
         },
         "/home/about_app"},
        {"pop under it to an unnamed page",
         [&] {
             navigator.pushNamed("/home/product_info");
             navigator.pop();
         },
         std::nullopt},
        {"replace by an unnamed page",
         [&] {
             navigator.pushReplacement({{}, new QWidget, RouteTransition::none});
         },
         std::nullopt},
        {"pop until home", [&] { navigator.popUntilNamed("/home"); }, "/home"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(globalState().currentRouteName, step.current);
    }
    // popUntilNamed leaves home alone on the stack, and the last route cannot be popped.
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_FALSE(navigator.pop()) << "the last route stays";
}

TEST(MyApp, EveryNamedRouteOpensItsPage) {
    RunningApp running;
    ASSERT_EQ(generatedRoutes().size(), 37u);
    for (const AppRoute& route : generatedRoutes()) {
        SCOPED_TRACE(route.name.toStdString());
        running.navigator().pushNamed(route.name);
        EXPECT_EQ(running.navigator().top()->transition, RouteTransition::slideRight);
        // A built page names itself after its route's page (the consent pages open in their plain
        // form); the pages still to come are placeholders.
        auto* page = qobject_cast<PlaceholderPage*>(running.navigator().currentPage());
        if (page == nullptr) {
            EXPECT_EQ(running.navigator().currentPage()->objectName(), route.pageName);
            running.navigator().pop();
            continue;
        }
        EXPECT_EQ(page->routeName(), route.name);
        EXPECT_EQ(page->pageName(), route.pageName);
        EXPECT_EQ(running.navigator().top()->transition, RouteTransition::slideRight);
        // Routes with a result flag pass it as the route's arguments.
        if (route.resultFlag) {
            EXPECT_EQ(running.navigator().top()->settings.arguments, QVariant(*route.resultFlag));
        }
        running.navigator().pop();
    }
    // The two ok routes carry true and the two ng routes carry false.
    const std::pair<const char*, bool> results[] = {{"/home/add_device/pairing_complete_ok", true},
                                                    {"/home/add_device/pairing_complete_ng", false},
                                                    {"/home/pairing_guidance/result_ok", true},
                                                    {"/home/pairing_guidance/result_ng", false}};
    for (const auto& [name, flag] : results) {
        SCOPED_TRACE(name);
        const Route route = makeAppRoute({QString::fromLatin1(name), {}});
        EXPECT_EQ(route.settings.arguments, QVariant(flag));
        // The page makeAppRoute built is never pushed, so the test deletes it itself.
        delete route.page.data();
    }
}

TEST(MyApp, UnknownRouteShowsAnErrorPageAndTheAppCarriesOn) {
    RunningApp running;
    // Names must match exactly: an unknown path, the empty string, a path without its leading
    // slash and a different case each fail.
    for (const char* name : {"/home/nowhere", "", "home/about_app", "/HOME"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        running.navigator().pushNamed(QString::fromLatin1(name));
        auto* page = qobject_cast<RouteErrorPage*>(running.navigator().currentPage());
        ASSERT_NE(page, nullptr);
        // The message is Invalid route: followed by the name, and the same text is logged.
        EXPECT_EQ(page->message(), QStringLiteral("Invalid route: ") + name);
        EXPECT_TRUE(log.contains(QStringLiteral("Invalid route: ") + name));
        EXPECT_TRUE(running.navigator().pop());
    }
    // Every error page was popped again, leaving the splash route.
    EXPECT_EQ(running.navigator().top()->settings.name, "/");
}

TEST(MyApp, ServerChecksRunOncePerRunAfterConsent) {
    RunningApp running;
    EXPECT_EQ(running.refreshes, 0) << "nothing is fetched before the privacy policy is agreed";
    EXPECT_EQ(running.versionChecks, 0);
    // Without agreement, a rebuild followed by runDue fetches nothing.
    running.app->rebuild();
    running.clock.runDue();
    EXPECT_EQ(running.refreshes, 0);

    running.privacy = true;
    EXPECT_EQ(running.refreshes, 0) << "the checks wait for the next rebuild";
    // Two rebuilds before runDue still give one refresh and one version check.
    running.app->rebuild();
    running.app->rebuild();
    running.clock.runDue();
    EXPECT_EQ(running.refreshes, 1);
    EXPECT_EQ(running.versionChecks, 1);
    EXPECT_EQ(running.updateFlags, 0) << "the holder waits for the check's answer";
    // Answering true sets the update flag exactly once.
    running.finishVersionCheck(true);
    EXPECT_EQ(running.updateFlags, 1);

    // Later rebuilds start no more checks in this run.
    running.app->rebuild();
    running.clock.runDue();
    EXPECT_EQ(running.refreshes, 1);
    EXPECT_EQ(running.versionChecks, 1);
}

TEST(MyApp, NoUpdateFlagWhenNothingNewerIsPublished) {
    RunningApp running;
    running.privacy = true;
    running.app->rebuild();
    running.clock.runDue();
    ASSERT_EQ(running.versionChecks, 1);
    // An answer of false means nothing newer, so no flag is set.
    running.finishVersionCheck(false);
    EXPECT_EQ(running.updateFlags, 0);
}

TEST(MyApp, ResizeStoresTheViewSizeAndTheNextStartRestoresIt) {
    RunningApp running;
    // The window size includes the frame: 816×609 gives the 800×600 content that is stored.
    running.window->setSize(QSize(816, 609));
    ASSERT_EQ(running.window->contentSize(), QSize(800, 600));
    EXPECT_EQ(WindowSettingsRepository::instance().getWindowWidth(), 800.0);
    EXPECT_EQ(WindowSettingsRepository::instance().getWindowHeight(), 600.0);
    EXPECT_EQ(ScreenScaling::instance().viewSize(), QSizeF(800, 600)) << "a resize rebuilds the scaling";

    // The next start sets the window from what was stored, and the size it stores back is the same.
    QWidget nextHost;
    // A new controller on a fresh host reads the stored 800×600 and adds the frame back, giving
    // 816×609.
    QtWindowController next(nextHost);
    initWindowManager(next);
    EXPECT_EQ(next.size(), QSize(816, 609));
    EXPECT_EQ(next.contentSize(), QSize(800, 600));
}

TEST(MyApp, AViewShrunkToNothingKeepsTheStoredSize) {
    RunningApp running;
    running.window->setSize(QSize(816, 609));
    // Some systems shrink the view to nothing while the window is minimised.
    running.host.setMinimumSize(0, 0);
    running.host.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // A zero in either dimension counts as empty, and the stored 800×600 stays.
    const QSize empties[] = {{0, 0}, {0, 600}, {800, 0}};
    for (const QSize empty : empties) {
        SCOPED_TRACE(testing::Message() << empty.width() << "x" << empty.height());
        running.host.resize(empty);
        ASSERT_EQ(running.window->contentSize(), empty);
        EXPECT_EQ(WindowSettingsRepository::instance().getWindowWidth(), 800.0);
        EXPECT_EQ(WindowSettingsRepository::instance().getWindowHeight(), 600.0);
    }
    // A normal size is stored again.
    running.host.resize(900, 700);
    EXPECT_EQ(WindowSettingsRepository::instance().getWindowWidth(), 900.0);
    EXPECT_EQ(WindowSettingsRepository::instance().getWindowHeight(), 700.0);
}

TEST(MyApp, TitleBarButtonsDriveTheWindow) {
    RunningApp running;
    TitleBar* bar = running.app->titleBar();
    // Without prevent-close, the close button hides the host.
    bar->closeButton()->click();
    EXPECT_FALSE(running.host.isVisible());
    running.window->show();
    // With prevent-close set, a close click notifies the listeners once and the host stays
    // visible.
    running.window->setPreventClose(true);
    struct CloseWatcher : WindowListener {
        int closes = 0;
        void onWindowClose() override { ++closes; }
    } watcher;
    running.window->addListener(&watcher);
    bar->closeButton()->click();
    EXPECT_TRUE(running.host.isVisible()) << "closing is prevented while an update runs";
    EXPECT_EQ(watcher.closes, 1);
    // The listener is removed while the local watcher still exists.
    running.window->removeListener(&watcher);
    bar->maximizeButton()->click();
    EXPECT_TRUE(running.window->isMaximized());
    bar->maximizeButton()->click();
    EXPECT_FALSE(running.window->isMaximized());
}

namespace {

// The ground of a window button where its glyph does not reach, as the bar shows it.
QColor buttonGround(TitleBar& bar, QToolButton& button, bool hovered) {
    // WA_UnderMouse stands in for a hover only during the grab and is cleared at once, so later
    // grabs show the idle look.
    button.setAttribute(Qt::WA_UnderMouse, hovered);
    const QImage picture = bar.grab().toImage();
    button.setAttribute(Qt::WA_UnderMouse, false);
    // The pixel is taken 3,3 in from the button's top-left corner.
    return picture.pixelColor(button.geometry().topLeft() + QPoint(3, 3));
}

}  // namespace

TEST(MyApp, TitleBarButtonsLightUpUnderThePointerTheCloseButtonRed) {
    RunningApp running;
    TitleBar* bar = running.app->titleBar();
    const QColor barColor = QColor::fromRgba(myColorTitleBarBackground());
    // over blends a translucent colour onto the bar by its alpha a: top × a + bar × (1 − a) per
    // channel.
    const auto over = [&barColor](QColor top) {
        const double a = top.alphaF();
        return QColor::fromRgbF(top.redF() * a + barColor.redF() * (1 - a),
                                top.greenF() * a + barColor.greenF() * (1 - a),
                                top.blueF() * a + barColor.blueF() * (1 - a));
    };
    const struct {
        QToolButton* button;
        QColor hovered;
    } cases[] = {{bar->minimizeButton(), over(QColor::fromRgba(0x26ffffff))},
                 {bar->maximizeButton(), over(QColor::fromRgba(0x26ffffff))},
                 {bar->closeButton(), QColor(0xc4, 0x2b, 0x1c)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        const QColor idle = buttonGround(*bar, *c.button, false);
        EXPECT_EQ(idle.rgb(), barColor.rgb()) << "no ground of its own away from the pointer";
        const QColor lit = buttonGround(*bar, *c.button, true);
        // A tolerance of 2 per channel absorbs rounding in the blend.
        EXPECT_NEAR(lit.red(), c.hovered.red(), 2);
        EXPECT_NEAR(lit.green(), c.hovered.green(), 2);
        EXPECT_NEAR(lit.blue(), c.hovered.blue(), 2);
    }
}

TEST(MyApp, LanguageComesFromTheStoredChoiceElseTheSystem) {
    struct Case {
        const char* name;
        const char* system;
        std::optional<QString> stored;
        bool japanese;
    };
    // A stored choice beats the system; with nothing stored, only a Japanese system gives
    // Japanese.
    const Case cases[] = {
        {"French system", "fr_FR", std::nullopt, false},
        {"Japanese system", "ja_JP", std::nullopt, true},
        {"English system", "en_US", std::nullopt, false},
        {"stored Japanese on a French system", "fr_FR", QStringLiteral("ja"), true},
        {"stored English on a Japanese system", "ja_JP", QStringLiteral("en"), false},
    };
    // The default locale is saved here and restored after the loop, so later tests see the
    // original one.
    const QLocale before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The system language is set through the default QLocale before the app starts.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.system)));
        RunningApp running({.language = c.stored});
        EXPECT_EQ(isJapanese(), c.japanese);
        running.navigator().pushNamed(QStringLiteral("/home/about_app"));
        QWidget* page = running.navigator().currentPage();
        ASSERT_NE(page, nullptr);
        const auto labels = page->findChildren<QLabel*>();
        const bool saysJapanese = std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
            return label->text().contains(QStringLiteral("アプリ名称"));
        });
        EXPECT_EQ(saysJapanese, c.japanese) << "the page shows the texts of the chosen language";
    }
    QLocale::setDefault(before);
}

TEST(MyApp, ChangingTheLanguageSwitchesTheCatalogueAndThePages) {
    RunningApp running({.language = QStringLiteral("en")});
    ASSERT_FALSE(isJapanese());
    running.navigator().pushNamed(QStringLiteral("/home/about_app"));
    localeProvider().update(QLocale(QStringLiteral("ja")));
    EXPECT_TRUE(isJapanese());
    const auto labels = running.navigator().currentPage()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->text().contains(QStringLiteral("アプリ名称")); }));
    // The standard controls speak the language too.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    localeProvider().update(QLocale(QStringLiteral("en_GB")));
    EXPECT_FALSE(isJapanese());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST(MyApp, AgreeingLaterStartsTheChecksAfterTheNextFrame) {
    RunningApp running;
    running.clock.runDue();
    ASSERT_EQ(running.refreshes, 0);
    running.privacy = true;
    // The holder's change rebuilds the root application, whose post-frame action then runs the checks.
    privacyPolicyAgreementNotifier().setState(true);
    // setState alone does not run the checks; they wait for runDue.
    EXPECT_EQ(running.refreshes, 0);
    running.clock.runDue();
    EXPECT_EQ(running.refreshes, 1);
    EXPECT_EQ(running.versionChecks, 1);
}

TEST(MyApp, TheHomePageStartsDeviceDiscovery) {
    RunningApp running;
    const auto& emulator = running.emulator;
    emulator->plugTransmitter();
    running.clock.advance(std::chrono::seconds(2));
    EXPECT_EQ(emulator->enumerationCount(), 0) << "nothing looks for sets before the home page";
    running.navigator().pushReplacementNamed("/home");
    running.clock.advance(std::chrono::seconds(2));
    EXPECT_GT(emulator->enumerationCount(), 0);
}

TEST(MyApp, HomeWithoutHidAccessStillOpens) {
    RunningApp running({.hidAccess = false});
    LogCapture log;
    running.navigator().pushReplacementNamed("/home");
    EXPECT_NE(qobject_cast<HomeTablet*>(running.navigator().currentPage()), nullptr);
    // Without HID access the home page still opens, and the log says discovery was not started.
    EXPECT_TRUE(log.contains("device discovery is not started"));
}

TEST(MyApp, AThemeChangeCrossFadesAndTakesEffect) {
    RunningApp running;
    running.host.show();
    // Only direct QLabel children of the app count as overlays.
    const auto overlays = [&] {
        return running.app->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    };
    ASSERT_TRUE(overlays().isEmpty());
    // Another colour in the same face fades in under a picture of the old look; another edition's face
    // comes at once, as the colours and the set's record that come before it already show the new
    // edition.
    struct Change {
        const char* name;
        Argb primary;
        FontMode face;
        const char* family;
        qsizetype pictures;
    };
    // The colour change keeps notoSans and expects one overlay; the change to the mixed face
    // expects none.
    const Change changes[] = {{"another colour", 0xFF9EF474, FontMode::notoSans, "Noto Sans JP", 1},
                              {"another face", 0xFFF0F0F0, FontMode::mixed, "Special Elite", 0}};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        running.app->applyTheme(buildLightTheme(QColor::fromRgba(c.primary), c.face));
        EXPECT_EQ(AppThemeData::active().fontFamilies.front(), c.family);
        EXPECT_EQ(overlays().size(), c.pictures) << "the old look fades out over the new one";
        // The overlay must be gone within 3 s of real time.
        EXPECT_TRUE(spinUntil([&] { return overlays().isEmpty(); }, std::chrono::seconds(3)));
    }
}

TEST(MyApp, FollowsTheThemeOfTheSelectedSet) {
    RunningApp running;
    struct Case {
        const char* name;
        Region region;
        qint64 ledIndex;
        Argb primary;
        QString font;
        Argb titleBar;
    };
    // Each region gives its own primary, font and title-bar colour; the lamp index is set only in
    // the first case.
    const Case cases[] = {
        {"Morvith set with lamp index 2", Region::morvith, 2, 0xFF9EF474, "Noto Sans JP", 0xFF191919},
        {"Cindral set", Region::cindral, 0, 0xFFF0F0F0, "Special Elite", 0xFF242424},
        {"common set", Region::common, 0, 0xFF2AD2C9, "Noto Sans JP", 0xFF191919},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The selected index is set before each refresh.
        tavrionListManager().setSelectedIndex(0);
        zebControlViewModelProvider().refreshScreen(TavrionModel({.uuid = QStringLiteral("SET-1"),
                                                                  .model = Model::xvq20s,
                                                                  .region = c.region,
                                                                  .ledIndex = c.ledIndex}),
                                                    {});
        // The theme is recomputed from the refreshed set, then read back and compared with a grab
        // of the bar's middle.
        themeDataProvider().updateTheme();
        EXPECT_EQ(AppThemeData::active().primary, QColor::fromRgba(c.primary));
        EXPECT_EQ(AppThemeData::active().fontFamilies.front(), c.font);
        EXPECT_EQ(myColorTitleBarBackground(), c.titleBar);
        const QImage bar = running.app->titleBar()->grab().toImage();
        EXPECT_EQ(bar.pixelColor(bar.width() / 2, 2), QColor::fromRgba(c.titleBar))
            << "the title bar is repainted";
    }
}

TEST(MyApp, AnAgreedStartLeadsFromTheSplashStraightHomeInTheLayoutOfTheWindow) {
    // A plain AppBench is consented, unlike RunningApp, so the splash leads on by itself.
    AppBench running;
    ASSERT_NE(running.page<Splash>(), nullptr);
    // 2100 ms carries the splash on to home.
    running.advance(std::chrono::milliseconds(2100));
    EXPECT_EQ(running.route(), "/home");
    EXPECT_NE(running.page<HomeTablet>(), nullptr);
    EXPECT_EQ(running.picture().size(), AppBench::desktop);

    running.resize(AppBench::phone);
    // After the resize, replacing home builds the phone shell.
    running.replace(QStringLiteral("/home"));
    EXPECT_NE(running.page<Home>(), nullptr);
    EXPECT_EQ(running.picture().size(), AppBench::phone);
    running.setLanguage(QStringLiteral("ja"));
    EXPECT_TRUE(isJapanese());
    // setLanguage also stores ja in the app settings.
    EXPECT_EQ(AppSettingsRepository::instance().getLanguage(), QStringLiteral("ja"));
}

TEST(MyAppMessageArea, ABarStaysItsTimeAndANewOneTakesThePlaceOfTheShownOne) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    struct Case {
        seconds duration;
    };
    // With 5 s the second bar appears at 3 s; it is still showing at 4.999 s and at 7.999 s, and
    // it is gone at 8 s, 5 s after it appeared.
    for (const Case c : {Case{seconds(5)}, Case{seconds(6)}}) {
        SCOPED_TRACE(c.duration.count());
        RunningApp running;
        // Pages and services reach the area through the application context.
        SnackBarHost& host = AppContext::current().service<SnackBarHost>();
        SnackBarArea& area = *running.app->snackBarArea();
        host.showSnackBar({QStringLiteral("first"), std::nullopt}, c.duration);
        running.clock.advance(milliseconds(3000));
        host.showSnackBar({QStringLiteral("second"), std::nullopt}, c.duration);
        EXPECT_EQ(area.text(), "second");
        const auto texts = area.findChildren<QLabel*>(QStringLiteral("snackBarText"));
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](QLabel* l) { return l->isVisibleTo(&area); }),
                  1)
            << "never queued";
        // The first bar's time ends, not the second's.
        running.clock.advance(c.duration - milliseconds(3001));
        EXPECT_TRUE(area.isShowing());
        running.clock.advance(milliseconds(3000));
        EXPECT_TRUE(area.isShowing());
        EXPECT_TRUE(area.isVisible());
        running.clock.advance(milliseconds(1));
        EXPECT_FALSE(area.isShowing());
        EXPECT_FALSE(area.isVisible());
    }
}

TEST(MyAppMessageArea, HidingClosesTheBarAndAButtonRunsItsActionWithoutClosingIt) {
    RunningApp running;
    SnackBarHost& host = AppContext::current().service<SnackBarHost>();
    SnackBarArea& area = *running.app->snackBarArea();
    host.showSnackBar({QStringLiteral("plain"), std::nullopt}, std::chrono::seconds(5));
    EXPECT_EQ(area.actionButton(), nullptr);
    host.hideCurrentSnackBar();
    EXPECT_FALSE(area.isShowing());
    host.hideCurrentSnackBar();  // nothing shown: nothing happens

    int pressed = 0;
    host.showSnackBar(
        {QStringLiteral("with a button"), SnackBarAction{QStringLiteral("Open"), [&] { ++pressed; }}},
        std::chrono::seconds(5));
    ASSERT_NE(area.actionButton(), nullptr);
    EXPECT_EQ(area.actionButton()->text(), "Open");
    // Pressing the button runs the action once and leaves the bar showing.
    QTest::mouseClick(area.actionButton(), Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(area.isShowing());
    // An action may close its own bar.
    host.showSnackBar({QStringLiteral("closing"),
                       SnackBarAction{QStringLiteral("Close"), [&] { host.hideCurrentSnackBar(); }}},
                      std::chrono::seconds(5));
    QTest::mouseClick(area.actionButton(), Qt::LeftButton);
    EXPECT_FALSE(area.isShowing());
    // After the action closes its bar, deferred deletes are flushed and 6 s pass without the bar
    // coming back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    running.clock.advance(std::chrono::seconds(6));
    EXPECT_FALSE(area.isShowing());
}

TEST(MyAppMessageArea, ABarLiesOverTheBottomOfWhateverPageIsPushed) {
    RunningApp running({.view = QSize(1024, 768)});
    // Transitions are off so pushes settle at once and geometry can be read straight away.
    running.navigator().setTransitionsEnabled(false);
    running.navigator().pushReplacementNamed("/home");
    running.navigator().push(Route{
        {QStringLiteral("/home/sub"), {}}, new QLabel(QStringLiteral("pushed")), RouteTransition::none});
    AppContext::current().service<SnackBarHost>().showSnackBar(
        {QStringLiteral("over the page"), std::nullopt}, std::chrono::seconds(5));
    SnackBarArea& area = *running.app->snackBarArea();
    const QRect pages = running.navigator().geometry();
    EXPECT_EQ(area.geometry().bottom(), pages.bottom());
    EXPECT_EQ(area.geometry().width(), pages.width());
    EXPECT_GT(area.height(), 0);
    EXPECT_LT(area.height(), pages.height() / 4);
    // What the user sees at the bar's middle is the bar, not the page beneath.
    QWidget* window = running.app->window();
    // childAt at the bar's centre finds the topmost widget there, which must be the area or one of
    // its children.
    QWidget* seen = window->childAt(area.mapTo(window, area.rect().center()));
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen == &area || area.isAncestorOf(seen));
    // A page pushed while the bar shows stays beneath it.
    running.navigator().push(Route{
        {QStringLiteral("/home/sub2"), {}}, new QLabel(QStringLiteral("later")), RouteTransition::none});
    seen = window->childAt(area.mapTo(window, area.rect().center()));
    EXPECT_TRUE(seen == &area || area.isAncestorOf(seen));
    // The area follows the window.
    running.window->setSize(QSize(800, 600) + QtWindowController::kFrameExtent);
    // After the resize the area still ends at the navigator's bottom edge and matches its width.
    EXPECT_EQ(area.geometry().bottom(), running.navigator().geometry().bottom());
    EXPECT_EQ(area.width(), running.navigator().width());
}
