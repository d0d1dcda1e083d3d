#include "services/app_startup.h"
#include "host/qt_window_controller.h"
#include "open_settings.h"
#include "repositories/app_settings_repository.h"
#include "repositories/window_settings_repository.h"
#include "services/license_registry.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A stored size as the repository would hold it.
void storeSize(MemorySettingsStore& store, std::optional<double> width, std::optional<double> height) {
    if (width) WindowSettingsRepository::instance().setWindowWidth(*width);
    if (height) WindowSettingsRepository::instance().setWindowHeight(*height);
    store.completeAll();
}

struct Started {
    bool finished = false;
    bool ok = false;
    int firmwareDownloads = 0;
};

Started start(OpenSettings& settings, WindowController& window) {
    Started started;
    StartupSteps steps;
    steps.startFirmwareDownload = [&started] { ++started.firmwareDownloads; };
    steps.loadDeviceList = [](std::function<void()> done) { done(); };
    steps.initWavFiles = [](std::function<void()> done) { done(); };
    initializeApp(window, steps, [&started](bool ok, const QString&) {
        started.finished = true;
        started.ok = ok;
    });
    settings.store->completeAll();
    return started;
}

}  // namespace

TEST(WindowSetUp, StoredViewSizeGivesTheWindowSizeWithItsFrame) {
    struct Case {
        const char* name;
        std::optional<double> width, height;
        QSize outer;
    };
    const Case cases[] = {
        {"first start", std::nullopt, std::nullopt, {1040, 777}},
        {"width too small", 300, 600, {1040, 609}},
        {"height too small", 800, 479, {816, 777}},
        {"smallest usable", 320, 480, {336, 489}},
        {"stored 800 by 600", 800, 600, {816, 609}},
        {"only a width", 1280, std::nullopt, {1296, 777}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSettings settings;
        storeSize(*settings.store, c.width, c.height);
        QWidget host;
        QtWindowController window(host);
        initWindowManager(window);
        EXPECT_EQ(window.size(), c.outer);
        EXPECT_EQ(window.minimumSize(), QSize(336, 489));
        EXPECT_EQ(window.title(), "TAVRION Engine");
        EXPECT_TRUE(host.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Shown with its content, so that the first frame on screen is the page, not an empty window.
        EXPECT_FALSE(host.isVisible());
        window.setContent(new QWidget);
        EXPECT_TRUE(host.isVisible());
    }
}

TEST(WindowSetUp, TheViewKeepsTheStoredSizeSoTheWindowNeverGrows) {
    OpenSettings settings;
    storeSize(*settings.store, 800, 600);
    QWidget host;
    QtWindowController window(host);
    initWindowManager(window);
    EXPECT_EQ(window.contentSize(), QSize(800, 600));
    EXPECT_EQ(host.size(), QSize(800, 600));
}

TEST(Startup, VersionTextIsVersionAndBuildNumberWithoutBlank) {
    OpenSettings settings;
    QWidget host;
    QtWindowController window(host);
    const Started started = start(settings, window);
    ASSERT_TRUE(started.ok);
    EXPECT_EQ(appVersion(), QStringLiteral(TAVRION_VERSION "(" TAVRION_BUILD_NUMBER ")"));
    EXPECT_FALSE(appVersion().contains(' '));
}

TEST(Startup, ConsentDecisionsAtStart) {
    const QString running = QStringLiteral(TAVRION_VERSION "(" TAVRION_BUILD_NUMBER ")");
    struct Case {
        const char* name;
        std::optional<bool> privacy;
        std::optional<QString> eula;
        int downloads;
        std::optional<bool> privacyAfter;
    };
    const Case cases[] = {
        {"first start", std::nullopt, std::nullopt, 0, std::nullopt},
        {"same version, agreed", true, running, 1, true},
        {"same version, declined", false, running, 0, false},
        {"updated, agreed before", true, QStringLiteral("0.9.0(3)"), 1, std::nullopt},
        {"updated, declined before", false, QStringLiteral("0.9.0(3)"), 0, std::nullopt},
        {"agreed, no licence version", true, std::nullopt, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSettings settings;
        if (c.privacy) AppSettingsRepository::instance().setPrivacyPolicyAgreement(*c.privacy);
        if (c.eula) AppSettingsRepository::instance().setEulaAgreedVersion(*c.eula);
        settings.store->completeAll();
        QWidget host;
        QtWindowController window(host);
        const Started started = start(settings, window);
        ASSERT_TRUE(started.finished);
        EXPECT_TRUE(started.ok);
        EXPECT_EQ(started.firmwareDownloads, c.downloads);
        EXPECT_EQ(AppSettingsRepository::instance().getPrivacyPolicyAgreement(), c.privacyAfter);
    }
}

TEST(Startup, WaitsForTheRemovalOfTheAgreementBeforeGoingOn) {
    OpenSettings settings;
    AppSettingsRepository::instance().setPrivacyPolicyAgreement(true);
    settings.store->completeAll();
    QWidget host;
    QtWindowController window(host);
    bool finished = false;
    StartupSteps steps;
    initializeApp(window, steps, [&finished](bool, const QString&) { finished = true; });
    EXPECT_FALSE(finished) << "the privacy agreement's removal has not completed yet";
    EXPECT_TRUE(LicenseRegistry::instance().licenses().empty());
    settings.store->completeAll();
    EXPECT_TRUE(finished);
}

TEST(Startup, StepsRunInOrderAndEachIsWaitedFor) {
    OpenSettings settings;
    QWidget host;
    QtWindowController window(host);
    std::vector<QString> order;
    std::function<void()> finishList;
    StartupSteps steps;
    steps.loadDeviceList = [&](std::function<void()> done) {
        order.push_back("list");
        finishList = std::move(done);
    };
    steps.initWavFiles = [&](std::function<void()> done) {
        order.push_back("wav");
        done();
    };
    bool finished = false;
    initializeApp(window, steps, [&](bool ok, const QString&) {
        order.push_back("done");
        finished = ok;
    });
    EXPECT_EQ(order, std::vector<QString>{"list"});
    EXPECT_EQ(window.size(), QSize(1040, 777)) << "the window is set up before the list loads";
    EXPECT_EQ(window.title(), "TAVRION Engine");
    EXPECT_FALSE(host.isVisible()) << "the window shows with its content, not empty";
    finishList();
    settings.store->completeAll();
    EXPECT_EQ(order, (std::vector<QString>{"list", "wav", "done"}));
    EXPECT_TRUE(finished);
    ASSERT_EQ(LicenseRegistry::instance().licenses().size(), 1u);
    const LicenseEntry& fonts = LicenseRegistry::instance().licenses().front();
    EXPECT_EQ(fonts.packages, (QStringList{"Noto Sans JP", "Noto Serif JP", "Special Elite"}));
    ASSERT_EQ(fonts.paragraphs.size(), 1);
    EXPECT_TRUE(fonts.paragraphs.front().startsWith(
        "-----------------------------------------------------------\nSIL OPEN FONT LICENSE Version 1.1"));
    EXPECT_TRUE(fonts.paragraphs.front().trimmed().endsWith("OTHER DEALINGS IN THE FONT SOFTWARE."));
}

TEST(Startup, ClosedSettingsStopTheStart) {
    AppContext context;  // no settings store registered
    QWidget host;
    QtWindowController window(host);
    bool ok = true;
    QString error;
    initializeApp(window, {}, [&](bool result, const QString& why) {
        ok = result;
        error = why;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(host.isVisible());
}
