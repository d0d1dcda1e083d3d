/*
 * Runs the whole application against a local HTTP server to check what the firmware download page
 * does when the package download ends. DownloadBench sets up the server, an HTTP client,
 * test-server mode and the version document. It then waits for version information, opens the
 * download page and keeps the package request stalled, so each test decides when and how it is
 * answered. endsInItsResult presses Update now, resizes through the case's views, optionally
 * unplugs and replugs the set, then answers with a package, a 404 or silence and checks dialogs,
 * bars, the update screen and start frames.
 */
#include "view/firmware/firmware_update_download_screen.h"

#include "firmware_package_builder.h"
#include "host/qt_http_client.h"
#include "local_http_server.h"
#include "log_capture.h"
#include "model/state/target_type.h"
#include "repositories/app_settings_repository.h"
#include "services/app_config.h"
#include "services/firmware/firmware_file.h"
#include "services/firmware_download_info.h"
#include "signed_firmware_documents.h"
#include "spin_until.h"
#include "view/app/snack_bar_area.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/firmware/firmware_update_screen_transmitter.h"
#include "view/setup/setup_app_bench.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString kPackagePath = QStringLiteral("/xvq50.bin");
constexpr QSize kNarrow{800, 600};

// Counts the bars the window's message area shows.
class BarCount : public QObject {
public:
    // Counting ChildAdded events tallies every widget added to the area since construction, not
    // the bars visible now, so a bar that has already gone still counts.
    explicit BarCount(SnackBarArea* area) { area->installEventFilter(this); }
    int bars = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast holds because ChildAdded events are QChildEvent; children that are not widgets
        // are ignored.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++bars;
        return QObject::eventFilter(watched, event);
    }
};

// The application in test-server mode on a ready XV-Q50 whose server offers newer transmitter firmware,
// on the download page. The server holds the package's request until the test answers it.
struct DownloadBench : SetupAppBench {
    LocalHttpServer server;
    LogCapture log;

    explicit DownloadBench(QSize view) : SetupAppBench(Model::xvq50, {}, Options{.view = view}) {
        // A failed listen is only recorded as a failure; construction carries on and later
        // expectations show the consequences.
        if (!server.listen()) ADD_FAILURE() << "the local HTTP server cannot listen";
        // The aliasing constructor with an empty owner gives a non-owning pointer to the bench's
        // clock, so the clock must outlive the client.
        context.provide<HttpClient>(
            std::make_shared<QtHttpClient>(std::shared_ptr<Scheduler>(std::shared_ptr<void>(), &clock)));
        AppConfig::setTestServerPort(server.port());
        AppSettingsRepository::instance().setTestServerMode(true);
        settings->completeAll();
        server.serveJson(signed_documents::kQ50Path, signed_documents::versionDocumentFor(
                                                         vm.state(), true, false, server.url(kPackagePath)));
        LocalHttpServer::Reply held;
        held.stall = true;
        // The package path answers nothing until answerStalled is called, letting each test choose
        // the outcome after Update now is pressed.
        server.serve(kPackagePath, held);
        bool known = false;
        FirmwareDownloadInfo::download(true, [&known] { known = true; });
        // The page is opened only after the version lookup has reported back, with the wait
        // bounded by ten seconds.
        if (!spinUntil([&known] { return known; }, 10s)) ADD_FAILURE() << "no version information";
        firmwareUpdateServiceProvider().openDownloadPage(vm.state());
        advance(1s);
    }

    // A layout switch can rebuild the page, so the visible one is looked up afresh on each call;
    // null when none is visible.
    [[nodiscard]] FirmwareUpdateDownloadScreen* downloadPage() const {
        for (auto* page : app->findChildren<FirmwareUpdateDownloadScreen*>())
            if (page->isVisible()) return page;
        return nullptr;
    }
    [[nodiscard]] bool packageAsked() const {
        // True once the server has seen the GET for the package, which shows the download really
        // started.
        return server.requestLines().contains(QStringLiteral("GET ") + kPackagePath);
    }
    [[nodiscard]] int loadingDialogs() const {
        int open = 0;
        for (auto* dialog : dialogs<FramelessDialog>())
            if (dialog->shortDescription() == QLatin1String("FirmwareLoadingDialog")) ++open;
        return open;
    }
    [[nodiscard]] int updateStarts() const {
        // Counts captured log lines containing "update list:", which the tests read as update
        // starts.
        return int(log.lines().filter(QStringLiteral("update list:")).size());
    }
};

// hang never answers the stalled request; setGone unplugs the set during the download, and
// setGoneAndBack plugs it back in before the answer.
enum class Outcome { package, notFound, hang, setGone, setGoneAndBack };

struct Case {
    const char* name;
    Outcome outcome;
    std::vector<QSize> views;  // the first is the one Update now is pressed in
};

// Update now in the first view, the window taken through the others while the package is awaited, then
// the download ends as the case says.
void endsInItsResult(const Case& c) {
    DownloadBench app(c.views.front());
    auto& controller = firmwareUpdateServiceProvider();
    // A QPointer turns null if the page is deleted, which shows whether a resize rebuilt it.
    QPointer<FirmwareUpdateDownloadScreen> pressed = app.downloadPage();
    ASSERT_NE(pressed, nullptr);
    ASSERT_TRUE(pressed->updateNowButton()->isEnabled());
    BarCount messages(app.app->snackBarArea());
    app.click(pressed->updateNowButton());
    // In the hang case the stall bound is counted from this moment, not from the later resizes.
    const auto pressedAt = app.clock.now();
    ASSERT_TRUE(spinUntil([&app] { return app.packageAsked(); }, 10s));
    for (std::size_t i = 1; i < c.views.size(); ++i) {
        app.resize(c.views[i]);
        app.advance(500ms);
    }
    if (c.views.size() > 1) {
        EXPECT_TRUE(pressed.isNull()) << "the crossing made the page anew";
    }
    // Exactly one loading dialog survives the crossings; a rebuilt page must not open a second one
    // or lose the first.
    EXPECT_EQ(app.loadingDialogs(), 1);
    if (c.outcome == Outcome::setGone || c.outcome == Outcome::setGoneAndBack) {
        app.tx->setPresent(false);
        app.advance(2s);
    }
    if (c.outcome == Outcome::setGoneAndBack) {
        app.tx->setPresent(true);
        app.advance(5s);
    }

    // Sampled after any replug and before the answer, so a later increase proves a start frame was
    // sent for this download.
    const int framesBefore = app.tx->requestCount(EnmCommand::startFirmwareUpdateRequest);
    if (c.outcome == Outcome::notFound) {
        LocalHttpServer::Reply missing;
        missing.status = 404;
        // answerStalled returns how many held requests it answered; exactly one means the single
        // download request was still waiting.
        ASSERT_EQ(app.server.answerStalled(kPackagePath, missing), 1);
        ASSERT_TRUE(spinUntil([&messages] { return messages.bars > 0; }, 10s));
    } else if (c.outcome == Outcome::hang) {
        // Advances to 500 ms short of the stall bound counted from the press; with a bound T and
        // 1.5 s already elapsed this advances T − 2 s. The following 1 s then carries the clock
        // 500 ms past the bound.
        app.advance(pressedAt + FirmwareFile::kDownloadStallTimeout - 500ms - app.clock.now());
        EXPECT_EQ(messages.bars, 0);
        EXPECT_EQ(app.loadingDialogs(), 1) << "the wait ended before its bound";
        app.advance(1s);
    } else {
        ASSERT_EQ(
            app.server.answerStalled(kPackagePath, FirmwarePackageBuilder::newerTransmitterPackage().reply()),
            1);
        ASSERT_TRUE(spinUntil([&controller] { return controller.firmwareFile() != nullptr; }, 10s));
    }
    // The message shown, if any, while it is up.
    const QString told = app.app->snackBarArea()->text();
    // Waits past the page's minimum busy time so the loading dialog can close and the result be
    // acted on.
    app.advance(FirmwareUpdateDownloadScreen::kMinimumBusy + 500ms);

    EXPECT_EQ(app.loadingDialogs(), 0);
    EXPECT_TRUE(app.dialogs().empty());
    // Only a delivered package with the set present at the end leads to an update.
    const bool updates = c.outcome == Outcome::package || c.outcome == Outcome::setGoneAndBack;
    EXPECT_EQ(app.updateStarts(), updates ? 1 : 0);
    if (updates) {
        EXPECT_EQ(controller.state().updateScreen, FirmwareUpdateScreenType::updating);
        EXPECT_GT(app.tx->requestCount(EnmCommand::startFirmwareUpdateRequest), framesBefore)
            << "no frame reached the set";
        EXPECT_EQ(messages.bars, 0);
    } else if (c.outcome == Outcome::setGone) {
        // The set's absence is said: the transmitter page asks for it and waits until it is ready.
        EXPECT_EQ(messages.bars, 0);
        EXPECT_EQ(controller.state().updateScreen, FirmwareUpdateScreenType::transmitter);
        auto* waiting = app.app->findChild<FirmwareUpdateScreenTransmitter*>();
        ASSERT_NE(waiting, nullptr);
        EXPECT_FALSE(waiting->statusCard()->showsDetected());
        EXPECT_FALSE(waiting->startButton()->isEnabled());
        EXPECT_EQ(app.tx->requestCount(EnmCommand::startFirmwareUpdateRequest), 0);
    } else {
        // Both failure outcomes, 404 and hang, end with exactly one bar carrying the
        // download-failed text, and the page stays with Update now disabled.
        EXPECT_EQ(messages.bars, 1);
        EXPECT_TRUE(told.startsWith(QStringLiteral("Failed to download the firmware.")))
            << told.toStdString();
        EXPECT_EQ(controller.state().updateScreen, FirmwareUpdateScreenType::download);
        FirmwareUpdateDownloadScreen* standing = app.downloadPage();
        ASSERT_NE(standing, nullptr);
        EXPECT_FALSE(standing->updateNowButton()->isEnabled());
        // Another crossing keeps Update now off: the page is made anew, the failure is not forgotten.
        app.resize(c.views.back() == kNarrow ? AppBench::desktop : kNarrow);
        app.advance(500ms);
        standing = app.downloadPage();
        ASSERT_NE(standing, nullptr);
        EXPECT_FALSE(standing->updateNowButton()->isEnabled());
    }
}

// Update now, then the window crosses 1024 wide once or twice while the package is awaited, then the
// download ends: the answer reaches whatever page stands then, once.
TEST(FirmwareUpdateDownloadScreen, TheDownloadEndsInItsResultAfterTheLayoutSwitches) {
    // Each list starts with the view Update now is pressed in; twice goes narrow and back to
    // desktop, crossing the switch both ways.
    const std::vector<QSize> once{kNarrow, AppBench::desktop};
    const std::vector<QSize> twice{AppBench::desktop, kNarrow, AppBench::desktop};
    const Case cases[] = {
        {"package, one crossing", Outcome::package, once},
        {"package, two crossings", Outcome::package, twice},
        {"404, one crossing", Outcome::notFound, once},
        {"404, two crossings", Outcome::notFound, twice},
        {"hang, one crossing", Outcome::hang, once},
        {"hang, two crossings", Outcome::hang, twice},
        {"set gone, no crossing", Outcome::setGone, {AppBench::desktop}},
        {"set gone, one crossing", Outcome::setGone, once},
        {"set gone, two crossings", Outcome::setGone, twice},
        {"set gone and back, one crossing", Outcome::setGoneAndBack, once},
        {"set gone and back, two crossings", Outcome::setGoneAndBack, twice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endsInItsResult(c);
    }
}

// Unplugged while the package comes and put back once it is there: the transmitter page that asked for
// the set takes it when it is ready again, and its Update Start writes over the new link.
TEST(FirmwareUpdateDownloadScreen, ASetBackAfterTheDownloadIsUpdatedFromTheTransmitterPage) {
    DownloadBench app(AppBench::desktop);
    auto& controller = firmwareUpdateServiceProvider();
    app.click(app.downloadPage()->updateNowButton());
    ASSERT_TRUE(spinUntil([&app] { return app.packageAsked(); }, 10s));
    app.tx->setPresent(false);
    app.advance(2s);
    ASSERT_EQ(
        app.server.answerStalled(kPackagePath, FirmwarePackageBuilder::newerTransmitterPackage().reply()), 1);
    ASSERT_TRUE(spinUntil([&controller] { return controller.firmwareFile() != nullptr; }, 10s));
    // The package arrived while the set was absent, so once the busy time has passed the flow is
    // expected on the transmitter page rather than updating.
    app.advance(FirmwareUpdateDownloadScreen::kMinimumBusy + 500ms);
    ASSERT_EQ(controller.state().updateScreen, FirmwareUpdateScreenType::transmitter);

    app.tx->setPresent(true);
    // Gives the replugged set time to be detected before its status card and Start button are
    // checked.
    app.advance(5s);
    auto* waiting = app.app->findChild<FirmwareUpdateScreenTransmitter*>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->statusCard()->showsDetected());
    ASSERT_TRUE(waiting->startButton()->isEnabled());
    app.click(waiting->startButton());
    app.advance(500ms);
    EXPECT_EQ(controller.state().updateScreen, FirmwareUpdateScreenType::updating);
    EXPECT_GT(app.tx->requestCount(EnmCommand::startFirmwareUpdateRequest), 0);
}

}  // namespace
