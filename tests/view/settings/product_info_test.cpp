/*
 * Tests the product information page for a second-generation set whose server documents come from
 * a local HTTP server. It covers the neck-speaker rows and the Main badge taken from the
 * neck-speaker status byte, the blink request, the privacy gate, a version check that succeeds and
 * one that fails, starting the update, and losing the neck speaker. The bench installs a Qt HTTP
 * client scheduled on the bench clock and points the app config at the local server before the
 * page opens. checkAndWait presses the check button and then spins the event loop until a
 * condition holds, because the HTTP exchange runs on real sockets and not on bench time.
 */
#include "view/settings/product_info.h"

#include "host/qt_http_client.h"
#include "local_http_server.h"
#include "repositories/app_settings_repository.h"
#include "services/app_config.h"
#include "spin_until.h"
#include "view/app/snack_bar_area.h"
#include "view/settings/product_info_screen.h"
#include "view/settings/settings_page_bench.h"
#include "view/setup/setup_app_bench.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/navigation_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/setting_sub_display_notifier.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The second generation's firmware information as the server signs it: its neck-speaker MCU version
// 230 is newer than the one the emulated neck speaker runs.
const QByteArray kQ50Document =
    R"({"model":"xv-q50","txnxp":"215","txskyworks":"120","txdsp":"310","txhdmi":"20240101",
"txbluetooth":"105","rxmcu":"230","rxskyworks":"140","rxintelligo":"20240202",
"firmware":"https://files.tavrion-companion.example/xvq50.bin","checksum":"0bbeac0bdb965356ca51d4f9ab188893"})";

// The application on home with a ready second-generation set whose server documents come from a
// local HTTP server, with product information open: as its own page in the phone layout, in the
// settings panel on the desktop.
struct ProductInfoBench : SetupAppBench {
    // Serves the JSON documents a test registers with serveJson and records every request it
    // receives.
    LocalHttpServer server;
    bool phone;

    explicit ProductInfoBench(QSize view = AppBench::phone, const std::function<void(EmulatedDevice&)>& prepare = {})
        : SetupAppBench(Model::xvq50, prepare, Options{.view = view}), phone(view == AppBench::phone) {
        // A server that cannot listen is reported as a failure, but the bench carries on, so the
        // test's own checks show what follows.
        if (!server.listen()) ADD_FAILURE() << "the local HTTP server cannot listen";
        context.provide<HttpClient>(
            std::make_shared<QtHttpClient>(std::shared_ptr<Scheduler>(std::shared_ptr<void>(), &clock)));
        // The port, the support page URL and the test server mode are all set before open, so the
        // page's requests go to the local server from the start.
        AppConfig::setTestServerPort(server.port());
        AppConfig::setSoftwareSupportPageUrl(server.url(QStringLiteral("/support/")));
        AppSettingsRepository::instance().setTestServerMode(true);
        // Finishes the pending settings writes before the page is opened.
        settings->completeAll();
        open();
    }
    void open() {
        openSettingsPage(*this, phone, QStringLiteral("/home/product_info"), SettingSubDisplay::productInfo);
    }
    [[nodiscard]] ProductInfo* body() const { return host.findChild<ProductInfo*>(); }
    [[nodiscard]] QString message() const { return app->snackBarArea()->text(); }
    // The texts of the page that name neck speakers or mark the main one, top to bottom.
    [[nodiscard]] QStringList neckspeakerTexts() const {
        QStringList out;
        for (const QString& text : body()->texts())
            if (text == QLatin1String("Main") || text.startsWith(QLatin1String("Wireless neck speaker"))) out << text;
        return out;
    }
    // Presses "Check latest firmware version" and lets the check run against the local server.
    [[nodiscard]] bool checkAndWait(const std::function<bool()>& finished) {
        QAbstractButton* check = body()->checkButton();
        // When there is no check button, as without the privacy agreement, the method returns
        // false instead of clicking null.
        if (check == nullptr) return false;
        click(check);
        // Polls `finished` for up to 10 s of real time; false means the condition never held.
        return spinUntil(finished, 10s);
    }
};

}  // namespace

TEST(ProductInfo, NeckSpeakerRowsAndTheMainBadgeFollowTheSet) {
    struct Case {
        const char* name;
        std::uint8_t status;
        QStringList texts;
    };
    // Bits 0 and 1 mark neck speakers 1 and 2 as present. Bit 7 set makes speaker 2 the main one,
    // and bit 7 clear makes speaker 1 main. So 0x83 puts Main between the two names, while 0x02
    // shows speaker 2 with no badge.
    const Case cases[] = {
        {"one neck speaker", 0x01, {"Main", "Wireless neck speaker 1"}},
        {"two, the first main", 0x03, {"Main", "Wireless neck speaker 1", "Wireless neck speaker 2"}},
        {"two, the second main", 0x83, {"Wireless neck speaker 1", "Main", "Wireless neck speaker 2"}},
        {"only the second, main", 0x82, {"Main", "Wireless neck speaker 2"}},
        {"only the second, not main", 0x02, {"Wireless neck speaker 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductInfoBench bench(AppBench::phone, [&c](EmulatedDevice& tx) { tx.neckspeakerStatus = c.status; });
        ASSERT_NE(bench.body(), nullptr);
        EXPECT_TRUE(bench.body()->texts().contains(QStringLiteral("XV-Q50")));
        EXPECT_EQ(bench.neckspeakerTexts(), c.texts);
        // There is one blink button for each present speaker: index 0 follows bit 0 and index 1
        // follows bit 1.
        EXPECT_EQ(bench.body()->blinkButton(0) != nullptr, (c.status & 0x01) != 0);
        EXPECT_EQ(bench.body()->blinkButton(1) != nullptr, (c.status & 0x02) != 0);
    }
}

TEST(ProductInfo, TheBlinkButtonAsksTheSetAndNamesTheNeckSpeaker) {
    ProductInfoBench bench(AppBench::phone, [](EmulatedDevice& tx) { tx.neckspeakerStatus = 0x03; });
    ASSERT_NE(bench.body()->blinkButton(1), nullptr);
    const int before = bench.tx->requestCount(EnmCommand::blinkLedRequest);
    bench.click(bench.body()->blinkButton(1));
    bench.advance(50ms);
    ASSERT_EQ(bench.tx->requestCount(EnmCommand::blinkLedRequest), before + 1);
    // The first payload byte is the zero-based speaker index, so button 1 sends 1 and the message
    // names neck speaker 2.
    EXPECT_EQ(bench.tx->requests().back().payload.at(0), '\x01');
    EXPECT_EQ(bench.message(), "The wireless neck speaker whose light is blinking is Wireless neck speaker 2.");
}

TEST(ProductInfo, WithoutThePrivacyAgreementThePrivacyCaseComesFirst) {
    ProductInfoBench bench;
    // Withdrawing the agreement while the page is open must switch the firmware block within 10 ms
    // and remove the check button.
    privacyPolicyAgreementNotifier().update(false);
    bench.advance(10ms);
    EXPECT_EQ(bench.body()->shown().firmwareBlock, FirmwareBlock::privacyNotAgreed);
    EXPECT_TRUE(bench.body()->texts().contains(QStringLiteral("Obtain information by agreeing to the privacy policy")));
    EXPECT_EQ(bench.body()->checkButton(), nullptr) << "nothing is fetched without the agreement";
}

TEST(ProductInfo, AVersionCheckThatReachesTheServerOffersTheNewNeckSpeakerFirmware) {
    ProductInfoBench bench;
    // Premise: the emulated receiver reports an MCU version below 230, the rxmcu value of the
    // served document, so the server's version is the newer one.
    ASSERT_FALSE(bench.vm.state().rxMcuVersion().isEmpty());
    ASSERT_LT(bench.vm.state().rxMcuVersion().toInt(), 230);
    // Before any check the block reads noInternet, so the new-firmware block seen later can only
    // come from the check.
    ASSERT_EQ(bench.body()->shown().firmwareBlock, FirmwareBlock::noInternet);
    bench.server.serveJson(QStringLiteral("/xvq50_version.json"), kQ50Document);
    ASSERT_TRUE(bench.checkAndWait([&] { return bench.body()->shown().firmwareBlock == FirmwareBlock::newFirmware; }));
    EXPECT_NE(bench.body()->updateButton(), nullptr);
    EXPECT_TRUE(bench.body()->texts().contains(QStringLiteral("New firmware is available.")));
    // The failure message must not show on the successful path.
    EXPECT_NE(bench.message(), "Unable to obtain latest version information. Please check your internet connection and try again.");
}

TEST(ProductInfo, AVersionCheckThatReachesNoServerSaysSoAndKeepsTheBlock) {
    ProductInfoBench bench;
    const QString failure =
        QStringLiteral("Unable to obtain latest version information. Please check your internet connection and try again.");
    // Nothing is served, so the check fails. It ends with the failure message, the block stays
    // noInternet, and the button remains for another try.
    ASSERT_TRUE(bench.checkAndWait([&] { return bench.message() == failure; }));
    EXPECT_EQ(bench.body()->shown().firmwareBlock, FirmwareBlock::noInternet);
    EXPECT_NE(bench.body()->checkButton(), nullptr);
    // The five documents, then the support page.
    EXPECT_EQ(bench.server.requests().size(), 6);
}

TEST(ProductInfo, StartingTheUpdateLeavesThePhonePageButNotTheDesktopPanel) {
    // Runs in both layouts. In each one, the update must start for the selected set and navigation
    // must move to the firmware update section, leaving only /home on the route stack.
    for (const QSize view : {AppBench::phone, AppBench::desktop}) {
        const bool phone = view == AppBench::phone;
        SCOPED_TRACE(phone ? "phone" : "desktop");
        ProductInfoBench bench(view);
        bench.server.serveJson(QStringLiteral("/xvq50_version.json"), kQ50Document);
        ASSERT_TRUE(bench.checkAndWait([&] { return bench.body()->updateButton() != nullptr; }));
        // The uuid is read before the click, so the update can be checked to target this set.
        const QString uuid = bench.vm.state().uuid();
        bench.click(bench.body()->updateButton());
        bench.advance(100ms);
        EXPECT_EQ(navigationProvider().state(), NavigationSection::firmwareUpdate);
        EXPECT_EQ(firmwareUpdateServiceProvider().state().updateScreen, FirmwareUpdateScreenType::download);
        ASSERT_TRUE(firmwareUpdateServiceProvider().state().tavrionModel);
        EXPECT_EQ(firmwareUpdateServiceProvider().state().tavrionModel->uuid(), uuid);
        EXPECT_EQ(bench.route(), "/home");
        EXPECT_EQ(bench.navigator().depth(), 1);
    }
}

TEST(ProductInfo, WhenTheSetGoesThePhonePageLeavesAndThePanelAsksForAChoice) {
    for (const QSize view : {AppBench::phone, AppBench::desktop}) {
        const bool phone = view == AppBench::phone;
        SCOPED_TRACE(phone ? "phone" : "desktop");
        ProductInfoBench bench(view);
        // Status 0x00 reports that no neck speaker is connected; 500 ms gives the page time to
        // react.
        bench.tx->connectNeckspeakers(0x00);
        bench.advance(500ms);
        if (phone) {
            EXPECT_EQ(bench.route(), "/home");
        } else {
            ASSERT_NE(bench.body(), nullptr);
            // The desktop panel stays, but it shows only the prompt to pick from the menu.
            EXPECT_EQ(bench.body()->texts(), QStringList{"Please select from the menu on the left"});
        }
    }
}
