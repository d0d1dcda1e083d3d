/*
 * Runs the whole application through AppBench from before any consent, with a clock that only the
 * test moves. It checks the splash, the EULA page, the privacy policy page and what the settings
 * store keeps between runs. Several tests share one MemorySettingsStore across two application
 * lifetimes, or fill it inside a throwaway AppContext scope first. That makes a second run start
 * from what an earlier one, or a simulated earlier one, stored. The splash tests count paint
 * events and compare pixels to check how the opening animation is drawn and when it stops asking
 * for frames.
 */
#include "app_bench.h"
#include "localization/app_localizations.h"
#include "manual_scheduler.h"
#include "memory_settings_store.h"
#include "paint_count.h"
#include "repositories/app_settings_repository.h"
#include "repositories/preferences_service.h"
#include "repositories/window_settings_repository.h"
#include "services/app_startup.h"
#include "view/app/my_app.h"
#include "view/app/navigator.h"
#include "view/app/title_bar.h"
#include "view/common/controls/my_check_box.h"
#include "view/common/layout/screen_scaling.h"
#include "view/consent/eula_screen.h"
#include "view/consent/privacy_policy_agreement.h"
#include "view/consent/privacy_policy_screen.h"
#include "view/consent/splash.h"
#include "view/consent/test_server_banner.h"
#include "view/frames/guidance_base_screen.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One run of the application before any consent, over a settings store that outlives it (the next run
// reads what this one stored).
AppBench::Options runOver(std::shared_ptr<MemorySettingsStore> store, QSize view = AppBench::desktop) {
    // `consented = false` starts the run at the splash with no agreements, whatever the store
    // holds. The store is passed in and not created here, so the caller can hand the same one to a
    // later run.
    return {.view = view, .consented = false, .settings = std::move(store)};
}

// Lets the opening animation run to its end.
void finishSplash(AppBench& run) {
    // 2100 ms is just past the splash's two-second run. Another test here finds the route still
    // "/" at 1900 ms.
    run.advance(std::chrono::milliseconds(2100));
}

}  // namespace

TEST(ConsentChain, FirstStartLeadsThroughBothConsentsToHome) {
    auto store = std::make_shared<MemorySettingsStore>();
    AppBench run(runOver(store));
    // The first page is the splash, and on the default desktop size it uses the landscape file.
    ASSERT_NE(qobject_cast<Splash*>(run.page()), nullptr);
    EXPECT_EQ(Splash::animationAsset(), ":/assets/000_splash_animation_landscape.json");
    EXPECT_TRUE(qobject_cast<Splash*>(run.page())->isPlaying());
    finishSplash(run);
    ASSERT_EQ(run.route(), "/eula");
    auto* eula = qobject_cast<EulaScreen*>(run.page());
    ASSERT_NE(eula, nullptr);
    // `isFirstRun` is what gives this EULA page an agree button. The copy opened from home has
    // none.
    EXPECT_TRUE(eula->isFirstRun());
    // The language holder has stored the system's language by now; the text follows it.
    const bool japanese = AppSettingsRepository::instance().getLanguage() == QStringLiteral("ja");
    // The check follows whichever language the holder stored, so the test passes on a Japanese or
    // a non-Japanese system.
    EXPECT_EQ(eula->firstPart()->text().contains(QStringLiteral("使用許諾")), japanese);
    // The marker only divides the text into two parts and must not be shown.
    EXPECT_FALSE(eula->firstPart()->text().contains(EulaScreen::kMarker));
    EXPECT_FALSE(eula->secondPart()->text().isEmpty());

    run.click(eula->agreeButton());
    // Agreeing stores the running app's version, which is what a later run compares to decide
    // whether to ask again.
    EXPECT_EQ(AppSettingsRepository::instance().getEulaAgreedVersion(), appVersion());
    ASSERT_EQ(run.route(), "/privacy_policy");
    auto* privacy = qobject_cast<PrivacyPolicyScreen*>(run.page());
    ASSERT_NE(privacy, nullptr);
    // The first-run privacy page offers agree and disagree keys, not the check box row of the page
    // opened from home.
    EXPECT_EQ(privacy->consentRow(), nullptr);
    // No HTTP request may leave before the policy is agreed, not even once the EULA is accepted.
    EXPECT_TRUE(run.http->requests.isEmpty()) << "nothing is fetched before the consent";
    QTest::mouseClick(privacy->policyLink(), Qt::LeftButton);
    EXPECT_EQ(run.browser->opened, QStringList{PrivacyPolicyScreen::policyUrl()});
    EXPECT_TRUE(PrivacyPolicyScreen::policyUrl().contains(isJapanese() ? QStringLiteral("/ja/")
                                                                       : QStringLiteral("/en/")));

    run.click(privacy->agreeButton());
    EXPECT_EQ(run.route(), "/home");
    // Depth 1 means each consent page replaced the one before, so the back key cannot lead into
    // the chain again.
    EXPECT_EQ(run.app->navigator().depth(), 1) << "the chain replaced every route";
    EXPECT_EQ(AppSettingsRepository::instance().getPrivacyPolicyAgreement(), true);
    // The test counts only that requests were queued, not whether they succeeded.
    EXPECT_FALSE(run.http->requests.isEmpty()) << "agreeing starts the downloads, offline or not";
}

TEST(ConsentChain, TheFirstRunKeysStandWhereEveryPagesBottomKeyStands) {
    // Checked at the default desktop size and at a small 800x600 window.
    for (const QSize view : {AppBench::desktop, QSize(800, 600)}) {
        SCOPED_TRACE(view.width());
        auto store = std::make_shared<MemorySettingsStore>();
        AppBench run(runOver(store, view));
        finishSplash(run);
        settleWidgets();
        QWidget* page = run.page();
        ASSERT_NE(page, nullptr);
        // A guidance page of the same size: the frame of every other page that ends in a key.
        GuidanceBaseScreen::Options options;
        options.title = QStringLiteral("Guidance");
        options.body = new QLabel(QStringLiteral("Body"));
        options.buttonLabel = QStringLiteral("Next");
        options.onPressed = [] {};
        GuidanceBaseScreen guidance(std::move(options));
        guidance.resize(page->size());
        guidance.show();
        // Height of the page minus the y of the key's bottom edge in page coordinates. For
        // example, a 600 px page whose key ends at y = 560 gives 40.
        const auto gapBelow = [](QWidget* key, QWidget* onPage) {
            return onPage->height() - key->mapTo(onPage, QPoint(0, key->height())).y();
        };
        const int margin = gapBelow(guidance.button(), &guidance);
        EXPECT_GT(margin, 0);
        auto* eula = qobject_cast<EulaScreen*>(page);
        ASSERT_NE(eula, nullptr);
        // The EULA's key must sit exactly as far above the bottom as the guidance key, and no
        // nearer the side than the guidance inset.
        EXPECT_EQ(gapBelow(eula->agreeButton(), eula), margin);
        EXPECT_GE(eula->agreeButton()->mapTo(eula, QPoint(0, 0)).x(), GuidanceBaseScreen::kButtonSideInset);
        run.click(eula->agreeButton());
        auto* privacy = run.page<PrivacyPolicyScreen>();
        ASSERT_NE(privacy, nullptr);
        settleWidgets();
        // On the privacy page both keys keep that same gap.
        for (QPushButton* key : {privacy->agreeButton(), privacy->disagreeButton()})
            EXPECT_EQ(gapBelow(key, privacy), margin);
    }
}

// The window's first frame paints the opening page and the title bar, each once, and nothing that
// they cover.
TEST(Splash, TheFirstFramePaintsThePageOnceAndNothingBeneathIt) {
    AppBench run(runOver(std::make_shared<MemorySettingsStore>()));
    QWidget* splash = run.page();
    ASSERT_NE(qobject_cast<Splash*>(splash), nullptr);
    // An application-wide filter that counts Paint events for each object. It returns false, so
    // every paint still happens.
    struct Counter : QObject {
        QHash<QObject*, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints[watched];
            return false;
        }
    } counter;
    // The filter is installed only around the first show and event pass, so it counts the window's
    // first frame alone.
    qApp->installEventFilter(&counter);
    run.host.show();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.paints.value(splash), 1);
    auto* titleBar = run.app->findChild<TitleBar*>();
    ASSERT_NE(titleBar, nullptr);
    EXPECT_EQ(counter.paints.value(titleBar), 1);
    // The host, the app and the navigator lie fully beneath the page and title bar, so any paint
    // of theirs would be wasted work.
    for (QObject* beneath : {static_cast<QObject*>(&run.host), static_cast<QObject*>(run.app),
                             static_cast<QObject*>(&run.app->navigator())})
        EXPECT_EQ(counter.paints.value(beneath), 0) << beneath->metaObject()->className();
}

// In the window the frame is drawn straight into the window's picture where it spans the page's width
// (the first two sizes), else through a picture of its own, as it is into a picture with transparency.
// All show the same.
TEST(Splash, DrawnStraightIntoTheWindowItLooksAsDrawnApart) {
    // The first two sizes span the page's width and draw straight into the window. The third uses
    // the splash's own picture.
    for (const QSize view : {QSize(1280, 800), QSize(414, 896), QSize(1024, 500)}) {
        SCOPED_TRACE(view.width());
        AppBench run(runOver(std::make_shared<MemorySettingsStore>(), view));
        QWidget* splash = run.page();
        ASSERT_NE(qobject_cast<Splash*>(splash), nullptr);
        run.host.show();
        QCoreApplication::processEvents();
        // One second in, the animation is mid-run and has something other than black to show.
        run.clock.advance(std::chrono::milliseconds(1000));
        QCoreApplication::processEvents();
        ASSERT_TRUE(qobject_cast<Splash*>(splash)->isPlaying());

        // Rendered on its own into an image with alpha, then converted to RGB32 so it compares
        // with the window grab, which has no alpha.
        QImage drawnApart(splash->size(), QImage::Format_ARGB32_Premultiplied);
        splash->render(&drawnApart);
        const QImage expected = drawnApart.convertToFormat(QImage::Format_RGB32);
        const QImage window =
            run.host.screen()->grabWindow(run.host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // The splash's rectangle in host coordinates. The window picture must hold it whole before
        // it is cut out and compared.
        const QRect where(splash->mapTo(&run.host, QPoint(0, 0)), splash->size());
        ASSERT_TRUE(window.rect().contains(where));
        EXPECT_EQ(window.copy(where), expected);
        int lit = 0;
        // Samples every fourth pixel in each direction. A single non-black sample is enough to
        // prove the frame is not blank.
        for (int y = 0; y < expected.height(); y += 4)
            for (int x = 0; x < expected.width(); x += 4)
                lit += expected.pixelColor(x, y) != QColor(Qt::black);
        EXPECT_GT(lit, 0) << "mid-run the animation shows";
    }
}

// The opening animation's file holds 30 frames a second: the page repaints at that rate, not the
// screen's, and a repaint between two frames draws the picture it drew before.
TEST(Splash, RepaintsOnlyWhenItsFrameChanges) {
    AppBench run(runOver(std::make_shared<MemorySettingsStore>()));
    auto* splash = qobject_cast<Splash*>(run.page());
    ASSERT_NE(splash, nullptr);
    run.host.show();
    QCoreApplication::processEvents();
    // Counting starts only after the first show, so the window's opening paint is not included.
    const PaintCount counter(splash);
    // 198 steps of 5 ms give 990 ms. At 30 frames a second that is about 29.7 frames, hence the
    // bounds of 28 to 31 paints.
    for (auto elapsed = std::chrono::milliseconds(0); elapsed < std::chrono::milliseconds(990);
         elapsed += std::chrono::milliseconds(5)) {
        run.clock.advance(std::chrono::milliseconds(5));
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(splash->isPlaying());
    EXPECT_GE(counter.paints, 28) << "the picture moves";
    EXPECT_LE(counter.paints, 31) << "990 ms hold about 30 frames of 30 a second";

    const QImage drawn = splash->grab().toImage();
    // Two grabs with no time between them must be identical, so a repaint within one frame draws
    // the same picture.
    EXPECT_EQ(splash->grab().toImage(), drawn) << "the same frame drawn again";
    int lit = 0;
    for (int y = 0; y < drawn.height(); y += 4)
        for (int x = 0; x < drawn.width(); x += 4) lit += drawn.pixelColor(x, y) != QColor(Qt::black);
    EXPECT_GT(lit, 0) << "mid-run the animation shows";
}

TEST(Splash, ItsFrameClockStopsWithTheRunAndNothingRepaintsAfter) {
    AppBench run(runOver(std::make_shared<MemorySettingsStore>()));
    finishSplash(run);
    // A splash with no navigator above it stays where it is once its run ends.
    const std::size_t before = run.clock.pendingCount();
    Splash alone;
    alone.resize(640, 360);
    alone.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(alone.isPlaying());
    EXPECT_EQ(run.clock.pendingCount(), before + 1) << "one clock for the frames while it plays";
    // Past the lone splash's two-second run, which must remove its frame timer.
    run.advance(std::chrono::milliseconds(2100));
    EXPECT_FALSE(alone.isPlaying());
    EXPECT_EQ(run.clock.pendingCount(), before) << "and none once the run has ended";
    const PaintCount counter(&alone);
    // Three more seconds with no paint show that nothing restarts the frames once the run has
    // ended.
    run.advance(std::chrono::seconds(3));
    EXPECT_EQ(counter.paints, 0) << "the last frame stays as it is";
}

TEST(Splash, PlaysTheAnimationOfTheLayoutOnceThenLeads) {
    struct Case {
        QSize view;
        const char* asset;
    };
    const Case cases[] = {
        {{414, 896}, ":/assets/000_splash_animation_portrait.json"},
        {{1280, 720}, ":/assets/000_splash_animation_landscape.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        // The window opens at the size it had when it was last closed.
        auto store = std::make_shared<MemorySettingsStore>();
        {
            AppContext previous;
            previous.provide<SettingsStore>(store);
            ASSERT_TRUE(PreferencesService::init());
            WindowSettingsRepository::instance().setWindowWidth(c.view.width());
            WindowSettingsRepository::instance().setWindowHeight(c.view.height());
            store->completeAll();
        }
        AppBench run(runOver(store, c.view));
        // The bench window opens at the stored size, and that size picks the portrait or landscape
        // file.
        EXPECT_EQ(run.window->contentSize(), c.view);
        auto* splash = qobject_cast<Splash*>(run.page());
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(Splash::animationAsset(), QString::fromLatin1(c.asset));
        // Both files load and play for their own two seconds.
        EXPECT_TRUE(splash->isPlaying());
        // At 1900 ms the splash still holds the root route. Only after the further 2100 ms does
        // the EULA take over.
        run.clock.advance(std::chrono::milliseconds(1900));
        EXPECT_EQ(run.route(), "/");
        finishSplash(run);
        EXPECT_EQ(run.route(), "/eula");
    }
}

TEST(EulaScreen, TheTextFollowsTheStoredLanguageIsJapaneseWithoutOneAndNamesNoSystem) {
    struct Case {
        std::optional<QString> stored;
        const char* asset;
        const char* firstWords;
    };
    // With no stored language the text is Japanese, the same as with a stored "ja".
    const Case cases[] = {
        {std::nullopt, ":/assets/eula_windows_ja.txt", "TAVRION Engine ソフトウェア使用許諾契約"},
        {QStringLiteral("ja"), ":/assets/eula_windows_ja.txt", "TAVRION Engine ソフトウェア使用許諾契約"},
        {QStringLiteral("en"), ":/assets/eula_windows_en.txt", "TAVRION Engine — Software License"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        AppContext context;
        auto store = std::make_shared<MemorySettingsStore>();
        context.provide<SettingsStore>(store);
        context.provide<Scheduler>(std::make_shared<ManualScheduler>());
        ASSERT_TRUE(PreferencesService::init());
        // The language is set only when the case has one, so the first case really starts with
        // nothing stored.
        if (c.stored) AppSettingsRepository::instance().setLanguage(*c.stored);
        store->completeAll();
        EXPECT_EQ(EulaScreen::assetForStoredLanguage(), QString::fromLatin1(c.asset));
        // A EULA page built from this route, not the first-run one, shows no agree key.
        EulaScreen page(QStringLiteral("/home/eula"));
        EXPECT_FALSE(page.isFirstRun());
        EXPECT_EQ(page.agreeButton(), nullptr);
        EXPECT_TRUE(page.firstPart()->text().startsWith(QString::fromUtf8(c.firstWords)));
        EXPECT_FALSE(page.secondPart()->text().contains(EulaScreen::kMarker));
        // One agreement for every system the program runs on: it names none of them.
        const QString text = page.firstPart()->text() + page.secondPart()->text();
        // Compared case-insensitively against the text of both parts.
        for (const char* system : {"Windows", "macOS", "Linux", "Android", "iOS", "ウィンドウズ"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(system), Qt::CaseInsensitive)) << system;
    }
}

TEST(EulaScreen, SplitsAtTheMarker) {
    const QString marker = EulaScreen::kMarker;
    // The marker stands on a line of its own, and the newlines around it go with it. Text without
    // a marker becomes the whole first part and an empty second part.
    EXPECT_EQ(EulaScreen::splitAtMarker("one\n" + marker + "\ntwo"),
              std::make_pair(QString("one"), QString("two")));
    EXPECT_EQ(EulaScreen::splitAtMarker("no marker"), std::make_pair(QString("no marker"), QString()));
}

TEST(ConsentChain, AfterAnUpdateTheAgreementIsAskedAgain) {
    auto store = std::make_shared<MemorySettingsStore>();
    {
        AppContext previous;
        previous.provide<SettingsStore>(store);
        ASSERT_TRUE(PreferencesService::init());
        AppSettingsRepository::instance().setPrivacyPolicyAgreement(true);
        // The stored version is one the test expects not to match the running app's version. The
        // policy agreement is stored too.
        AppSettingsRepository::instance().setEulaAgreedVersion(QStringLiteral("0.9.0(3)"));
        store->completeAll();
    }
    AppBench run(runOver(store));
    // The mismatch clears the stored policy choice to "unasked" before the splash ends, and the
    // chain starts again at the EULA.
    EXPECT_EQ(AppSettingsRepository::instance().getPrivacyPolicyAgreement(), std::nullopt);
    finishSplash(run);
    EXPECT_EQ(run.route(), "/eula");
}

TEST(ConsentChain, ADeclinedPolicyGoesStraightHomeNextTimeWithoutServerRequests) {
    auto store = std::make_shared<MemorySettingsStore>();
    {
        // The first run lives in its own scope, so it is destroyed before the second one reads the
        // shared store.
        AppBench first(runOver(store));
        finishSplash(first);
        first.click(qobject_cast<EulaScreen*>(first.page())->agreeButton());
        auto* privacy = qobject_cast<PrivacyPolicyScreen*>(first.page());
        ASSERT_NE(privacy, nullptr);
        first.click(privacy->disagreeButton());
        EXPECT_EQ(first.route(), "/home");
        EXPECT_EQ(AppSettingsRepository::instance().getPrivacyPolicyAgreement(), false);
        // One second of clock with no request: declining starts no downloads.
        first.clock.advance(std::chrono::seconds(1));
        EXPECT_TRUE(first.http->requests.isEmpty());
    }
    AppBench next(runOver(store));
    finishSplash(next);
    // The stored "false" counts as an answer, so the next run skips both consent pages and goes
    // straight home, still with no request.
    EXPECT_EQ(next.route(), "/home");
    EXPECT_EQ(next.app->navigator().depth(), 1);
    next.clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(next.http->requests.isEmpty()) << next.http->requests.join(QLatin1Char(' ')).toStdString();
}

TEST(ConsentChain, ThePlainPrivacyPageShowsTheConsentRowThatStoresAtOnce) {
    auto store = std::make_shared<MemorySettingsStore>();
    AppBench run(runOver(store));
    // Agrees through the notifier and flushes the store, so the page opens with its box checked.
    privacyPolicyAgreementNotifier().update(true);
    store->completeAll();
    run.app->navigator().pushNamed(QStringLiteral("/home/privacy_policy"));
    auto* privacy = qobject_cast<PrivacyPolicyScreen*>(run.page());
    ASSERT_NE(privacy, nullptr);
    EXPECT_FALSE(privacy->isFirstRun());
    EXPECT_EQ(privacy->agreeButton(), nullptr);
    ASSERT_NE(privacy->consentRow(), nullptr);
    EXPECT_TRUE(privacy->consentRow()->checkBox()->isChecked());
    // A click on the label toggles the box as a click on the box would, and the notifier follows
    // at once. The stored value follows once the store is flushed.
    QTest::mouseClick(privacy->consentRow()->label(), Qt::LeftButton);
    EXPECT_FALSE(privacy->consentRow()->checkBox()->isChecked());
    EXPECT_FALSE(privacyPolicyAgreementNotifier().state());
    store->completeAll();
    EXPECT_EQ(AppSettingsRepository::instance().getPrivacyPolicyAgreement(), false);
    QTest::mouseClick(privacy->consentRow()->checkBox(), Qt::LeftButton);
    EXPECT_TRUE(privacy->consentRow()->checkBox()->isChecked());
    EXPECT_TRUE(privacyPolicyAgreementNotifier().state());
    // From the keyboard the same way.
    QTest::keyClick(privacy->consentRow()->checkBox(), Qt::Key_Space);
    EXPECT_FALSE(privacy->consentRow()->checkBox()->isChecked());
    EXPECT_FALSE(privacyPolicyAgreementNotifier().state());
}

TEST(ConsentChain, TheAgreedBoxOfThePlainPrivacyPageIsTheProgramsCheckBoxWithItsTick) {
    AppBench run;
    run.push(QStringLiteral("/home/privacy_policy"));
    auto* privacy = run.page<PrivacyPolicyScreen>();
    ASSERT_NE(privacy, nullptr);
    QAbstractButton* box = privacy->consentRow()->checkBox();
    ASSERT_TRUE(box->isChecked());
    // The program's check box, checked, drawn beside it on the same page.
    auto* standard = new MyCheckBox(box->parentWidget());
    standard->setChecked(true);
    standard->show();
    settleWidgets();
    ASSERT_EQ(box->size(), standard->size());
    const QImage shown = box->grab().toImage();
    const QImage expected = standard->grab().toImage();
    // Inside the filled square the pictures agree pixel for pixel, and there the tick is dark on the fill.
    const int side = static_cast<int>(wMax(16));
    const QRect square = QRect(QPoint(0, 0), QSize(side, side))
                             .translated((box->width() - side) / 2, (box->height() - side) / 2)
                             .adjusted(1, 1, -1, -1);
    int tick = 0;
    int different = 0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) ++different;
            // Pixels with a grey level under 60 are counted as the dark tick.
            if (qGray(shown.pixel(x, y)) < 60) ++tick;
        }
    }
    EXPECT_EQ(different, 0);
    // More dark pixels than one side's length rules out a square that is merely outlined or plain
    // filled.
    EXPECT_GT(tick, side) << "a tick, not a plain filled square";
}

TEST(TestServerBanner, ShowsOnlyInTestServerModeAndOpensTheDeveloperPage) {
    // Each mode runs in a fresh bench and store, so the first loop's setting cannot leak into the
    // second.
    for (const bool mode : {false, true}) {
        SCOPED_TRACE(mode ? "test server" : "production");
        auto store = std::make_shared<MemorySettingsStore>();
        AppBench run(runOver(store));
        AppSettingsRepository::instance().setTestServerMode(mode);
        store->completeAll();
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* banner = new TestServerBanner(&page);
        layout->addWidget(banner);
        page.show();
        // The banner follows the stored mode, and its text follows the language either way.
        EXPECT_EQ(banner->isVisible(), mode);
        EXPECT_EQ(banner->label()->text(), isJapanese() ? QStringLiteral("テストサーバー接続中")
                                                        : QStringLiteral("Connected to test server"));
        if (!mode) continue;
        QTest::mouseClick(banner, Qt::LeftButton);
        // Runs the work the click scheduled. The click should turn the diagnostic state on and
        // switch navigation to the diagnostic section.
        run.clock.runDue();
        EXPECT_TRUE(diagnosticProvider().state());
        EXPECT_EQ(navigationProvider().state(), NavigationSection::diagnostic);
    }
}
