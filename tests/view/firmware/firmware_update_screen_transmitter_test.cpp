#include "view/firmware/firmware_update_screen_transmitter.h"

#include "app_bench.h"
#include "firmware_package_builder.h"
#include "host/qt_http_client.h"
#include "local_http_server.h"
#include "log_capture.h"
#include "repositories/app_settings_repository.h"
#include "services/app_config.h"
#include "services/firmware_download_info.h"
#include "signed_firmware_documents.h"
#include "spin_until.h"
#include "view/firmware/firmware_update_download_screen.h"
#include "view/firmware/firmware_update_screen_portal.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/navigation_notifier.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString kPackagePath = QStringLiteral("/package.bin");

struct Family {
    const char* name;
    Model model;
    Region region;
    // The packages of this model and edition.
    int fileVersion;
};

const Family kFamilies[] = {
    {"XV-Q50", Model::xvq50, Region::common, 2},       {"XV-Q20S", Model::xvq20s, Region::common, 3},
    {"XV-Q20S-MV", Model::xvq20s, Region::morvith, 4}, {"XV-Q20S-CN", Model::xvq20s, Region::cindral, 5},
    {"XV-Q20", Model::xvq20, Region::common, 1},
};

// How the transmitter page came to ask for the transmitter.
enum class Way {
    // The set was there when Next was pressed.
    pluggedBeforeNext,
    // Next with the set unplugged; it is plugged in while the page is shown.
    pluggedOnThePage,
    // Unplugged while the server's package was awaited, plugged in again after it came.
    backAfterTheDownload,
};

const char* nameOf(Way way) {
    switch (way) {
        case Way::pluggedBeforeNext:
            return "plugged before Next";
        case Way::pluggedOnThePage:
            return "plugged on the page";
        case Way::backAfterTheDownload:
            return "back after the download";
    }
    return "";
}

// The application on one set of the family, in the desktop layout.
struct TransmitterWaitBench : AppBench {
    std::shared_ptr<EmulatedDevice> tx;
    LocalHttpServer server;
    LogCapture log;

    explicit TransmitterWaitBench(const Family& family) {
        if (!reachHomeWithASet(*this, family.model, family.region)) ADD_FAILURE() << "home never came";
        tx = emulator->devices().back();
    }

    [[nodiscard]] FirmwareUpdateService& controller() const { return firmwareUpdateServiceProvider(); }
    void unplug() {
        tx->setPresent(false);
        advance(2s);
    }
    void plug() {
        tx->setPresent(true);
        advance(5s);
    }

    // The top page: the package picked from disk, then Next.
    void pickAndNext(const Family& family) {
        navigationProvider().setState(NavigationSection::firmwareUpdate);
        advance(500ms);
        auto* portal = shown<FirmwareUpdateScreenPortal>();
        ASSERT_NE(portal, nullptr);
        const QString path = FirmwarePackageBuilder::newerTransmitterPackage(family.fileVersion)
                                 .writeTo(documents->path(), QStringLiteral("package.bin"));
        click(portal->selectButton());
        files->answer(path);
        advance(500ms);
        ASSERT_TRUE(portal->nextButton()->isEnabled());
        click(portal->nextButton());
        advance(500ms);
    }

    // The server offers newer transmitter firmware for the set; Update now on its download page, and
    // the package comes while the set is unplugged.
    void downloadWhileUnplugged(const Family& family) {
        ASSERT_TRUE(server.listen());
        context.provide<HttpClient>(
            std::make_shared<QtHttpClient>(std::shared_ptr<Scheduler>(std::shared_ptr<void>(), &clock)));
        AppConfig::setTestServerPort(server.port());
        AppSettingsRepository::instance().setTestServerMode(true);
        settings->completeAll();
        const TavrionModel set = vm.state();
        server.serveJson(signed_documents::versionDocumentPathFor(set),
                         signed_documents::versionDocumentFor(set, true, false, server.url(kPackagePath)));
        LocalHttpServer::Reply held;
        held.stall = true;
        server.serve(kPackagePath, held);
        bool known = false;
        FirmwareDownloadInfo::download(true, [&known] { known = true; });
        ASSERT_TRUE(spinUntil([&known] { return known; }, 10s));
        controller().openDownloadPage(set);
        advance(1s);
        auto* download = shown<FirmwareUpdateDownloadScreen>();
        ASSERT_NE(download, nullptr);
        ASSERT_TRUE(download->updateNowButton()->isEnabled());
        click(download->updateNowButton());
        ASSERT_TRUE(spinUntil(
            [this] { return server.requestLines().contains(QStringLiteral("GET ") + kPackagePath); }, 10s));
        unplug();
        ASSERT_EQ(
            server.answerStalled(kPackagePath,
                                 FirmwarePackageBuilder::newerTransmitterPackage(family.fileVersion).reply()),
            1);
        ASSERT_TRUE(spinUntil([this] { return controller().firmwareFile() != nullptr; }, 10s));
        advance(FirmwareUpdateDownloadScreen::kMinimumBusy + 500ms);
    }
};

// One way to the transmitter page for a set of the family, then Update Start.
void seesTheTransmitterWhenItsSetIsReady(const Family& family, Way way) {
    TransmitterWaitBench app(family);
    if (way == Way::pluggedOnThePage) app.unplug();
    if (way == Way::backAfterTheDownload)
        ASSERT_NO_FATAL_FAILURE(app.downloadWhileUnplugged(family));
    else
        ASSERT_NO_FATAL_FAILURE(app.pickAndNext(family));

    auto* page = app.shown<FirmwareUpdateScreenTransmitter>();
    ASSERT_NE(page, nullptr);
    const bool there = way == Way::pluggedBeforeNext;
    EXPECT_EQ(page->statusCard()->showsDetected(), there);
    EXPECT_EQ(page->startButton()->isEnabled(), there);
    if (!there) {
        // Waiting long does not make an absent transmitter appear.
        app.advance(20s);
        EXPECT_FALSE(page->startButton()->isEnabled());
        app.plug();
        ASSERT_EQ(app.shown<FirmwareUpdateScreenTransmitter>(), page) << "the page was made anew";
        EXPECT_EQ(page->statusCard()->turns(), 1) << "the card turns once";
    }
    EXPECT_TRUE(page->statusCard()->showsDetected());
    EXPECT_EQ(app.controller().state().transmitterConnectionState, ZebConnectionState::ready);
    ASSERT_TRUE(page->startButton()->isEnabled());

    app.click(page->startButton());
    app.advance(500ms);
    EXPECT_EQ(app.controller().state().updateScreen, FirmwareUpdateScreenType::updating);
    EXPECT_EQ(app.log.lines().filter(QStringLiteral("update list:")).size(), 1);
    EXPECT_GT(app.tx->requestCount(EnmCommand::startFirmwareUpdateRequest), 0) << "no frame reached the set";
}

// The transmitter page asks for the package's transmitter: whichever way it came to ask, and whichever
// family the set is of, the card turns to detected once the set is ready, and Update Start writes it.
TEST(FirmwareUpdateScreenTransmitter, TheTransmitterAskedForIsSeenWhenItsSetIsReady) {
    for (const Family& family : kFamilies) {
        for (const Way way : {Way::pluggedBeforeNext, Way::pluggedOnThePage, Way::backAfterTheDownload}) {
            SCOPED_TRACE(std::string(family.name) + ", " + nameOf(way));
            seesTheTransmitterWhenItsSetIsReady(family, way);
        }
    }
}

// A transmitter of the package's model but another edition, or of another model, is no transmitter the
// page asks for: it stays not detected however ready its set is.
TEST(FirmwareUpdateScreenTransmitter, ASetOfAnotherEditionOrModelLeavesThePageWaiting) {
    struct Case {
        const char* name;
        const Family& set;
        const Family& package;
    };
    const Case cases[] = {
        {"XV-Q20S-CN set, XV-Q20S package", kFamilies[3], kFamilies[1]},
        {"XV-Q20S set, XV-Q20S-MV package", kFamilies[1], kFamilies[2]},
        {"XV-Q20 set, XV-Q20S package", kFamilies[4], kFamilies[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransmitterWaitBench app(c.set);
        // A set of the package's edition was used here before, so the package is taken.
        auto other = app.emulator->plugSet(c.package.model, c.package.region, QStringLiteral("TX0002"));
        app.advance(5s);
        other->setPresent(false);
        app.unplug();
        ASSERT_NO_FATAL_FAILURE(app.pickAndNext(c.package));
        auto* page = app.shown<FirmwareUpdateScreenTransmitter>();
        ASSERT_NE(page, nullptr);
        app.plug();
        app.advance(10s);
        EXPECT_FALSE(page->statusCard()->showsDetected());
        EXPECT_FALSE(page->startButton()->isEnabled());
        EXPECT_NE(app.controller().state().transmitterConnectionState, ZebConnectionState::ready);
        EXPECT_EQ(app.tx->requestCount(EnmCommand::startFirmwareUpdateRequest), 0);
    }
}

}  // namespace
