/*
 * Tests the computer pairing flow over one selected set. It covers the neck speaker page that
 * waits for a second neck speaker on USB and sends it pairing commands. It covers the transmitter
 * page and its timed wait for a result, button pairing through the BLE page, and the top page's
 * product links. PairingBench plugs devices through the emulator and advances simulated time so
 * the view model notices them. pairingValues reads back what each device was sent, which is how
 * tests check both what was sent and to which device.
 */
#include "view/pairing_guidance/pairing_guidance_neck_speaker_windows_screen.h"

#include "../setup/setup_app_bench.h"
#include "log_capture.h"
#include "view/common/controls/my_app_bar.h"
#include "view/frames/guidance_base_screen.h"
#include "view/pairing_guidance/pairing_guidance_pairing_result.h"
#include "view/pairing_guidance/pairing_guidance_select_transmitter.h"
#include "view/pairing_guidance/pairing_guidance_top_screen.h"
#include "view/pairing_guidance/pairing_guidance_transmitter.h"
#include "view/pairing_guidance/pairing_guidance_transmitter_ble.h"
#include "view/pairing_guidance/pairing_wait.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The flow's entry route; on a computer it builds the neck speaker page.
const QString kFirst = QStringLiteral("/home/pairing_guidance/first");
const QString kTransmitter = QStringLiteral("/home/pairing_guidance/transmitter");

// The values of every pairing request `device` was sent, in order.
std::vector<int> pairingValues(const EmulatedDevice& device) {
    std::vector<int> values;
    for (const auto& request : device.requests()) {
        if (request.command == commandId(EnmCommand::skyworksPairingRequest) && !request.payload.isEmpty())
            values.push_back(static_cast<std::uint8_t>(request.payload.at(0)));
    }
    return values;
}

// A set with one neck speaker, selected, on home; the pairing flow opened over it.
struct PairingBench : SetupAppBench {
    std::shared_ptr<EmulatedDevice> rx;

    PairingBench() : SetupAppBench(Model::xvq50) {}

    // The additional neck speaker on USB with this MCU firmware, found and asked its versions.
    void plugNeckSpeaker(const char* mcu) {
        rx = emulator->plugReceiver();
        // The version text is the MCU digits followed by two fixed fields; tests pass "461" or
        // "462" as the MCU part.
        rx->receiverVersionText = QByteArray(mcu) + "220" + "33000001";
        // Gives the view model time to find the neck speaker and ask its versions.
        advance(2500ms);
    }
    void unplugNeckSpeaker() {
        rx->setPresent(false);
        // Gives the view model time to notice the neck speaker is gone, which is what enables
        // Next.
        advance(2500ms);
    }
    [[nodiscard]] PairingGuidanceNeckSpeakerWindowsScreen* neckSpeakerPage() const {
        return page<PairingGuidanceNeckSpeakerWindowsScreen>();
    }
    void clickBottom(GuidanceBaseScreen* frame) { click(frame->button()); }
    // The transmitter page, "Next" pressed.
    void startWaiting() {
        push(kTransmitter);
        // A failed ASSERT here returns only from startWaiting, so the calling test carries on and
        // later checks fail as well.
        ASSERT_TRUE(page<PairingGuidanceTransmitter>()->isReady());
        clickBottom(page<PairingGuidanceTransmitter>()->frame());
    }
};

}  // namespace

TEST(PairingGuidance, ANeckSpeakerOnOldFirmwareGetsTheHintAndCannotStart) {
    PairingBench bench;
    bench.push(kFirst);
    ASSERT_NE(bench.neckSpeakerPage(), nullptr);
    // Step 2 has no start button until a neck speaker is plugged in.
    EXPECT_EQ(bench.neckSpeakerPage()->startButton(), nullptr) << "step 2 waits for the neck speaker";
    bench.plugNeckSpeaker("461");
    auto* page = bench.neckSpeakerPage();
    EXPECT_TRUE(page->showsFirmwareHint());
    EXPECT_EQ(page->startButton(), nullptr);
    EXPECT_FALSE(page->nextEnabled());
    bench.click(page->frame()->appBar()->backButton());
    EXPECT_EQ(bench.route(), "/home");
    // Going back without having started pairing sends the neck speaker nothing.
    EXPECT_TRUE(pairingValues(*bench.rx).empty()) << "the back arrow sends nothing";
}

TEST(PairingGuidance, StartPairingSendsThreeOnceAndUnpluggingLeadsToTheTransmitterPage) {
    PairingBench bench;
    bench.push(kFirst);
    bench.plugNeckSpeaker("462");
    auto* page = bench.neckSpeakerPage();
    ASSERT_NE(page->startButton(), nullptr);
    EXPECT_FALSE(page->showsFirmwareHint());
    bench.click(page->startButton());
    EXPECT_TRUE(page->pairingStarted());
    EXPECT_FALSE(page->startButton()->isEnabled());
    // The second click lands on a disabled button, so pairing value 3 is sent only once, and only
    // to the neck speaker.
    bench.click(page->startButton());
    bench.advance(200ms);
    EXPECT_EQ(pairingValues(*bench.rx), std::vector<int>{3});
    EXPECT_TRUE(pairingValues(*bench.tx).empty()) << "the transmitter is not told to pair as a neck speaker";
    // Next stays disabled until the neck speaker is unplugged.
    EXPECT_FALSE(page->nextEnabled()) << "still plugged in";

    bench.unplugNeckSpeaker();
    EXPECT_TRUE(page->nextEnabled());
    bench.clickBottom(page->frame());
    EXPECT_EQ(bench.route(), kTransmitter);
    EXPECT_EQ(bench.navigator().routes().size(), 2u) << "each step replaces the one before";
}

TEST(PairingGuidance, BackWhilePluggedInCancelsThePairingMode) {
    PairingBench bench;
    bench.push(kFirst);
    bench.plugNeckSpeaker("462");
    bench.click(bench.neckSpeakerPage()->frame()->appBar()->backButton());
    bench.advance(200ms);
    EXPECT_EQ(bench.route(), "/home");
    // Backing out while the neck speaker is plugged in sends it pairing value 0.
    EXPECT_EQ(pairingValues(*bench.rx), std::vector<int>{0});
}

TEST(PairingGuidance, ATransmitterNotReadyOffersNoSecondStep) {
    PairingBench bench;
    // The transmitter is gone before the page opens, so the page is built not ready.
    bench.tx->setPresent(false);
    bench.advance(2500ms);
    bench.push(kTransmitter);
    auto* page = bench.page<PairingGuidanceTransmitter>();
    EXPECT_FALSE(page->isReady());
    bench.clickBottom(page->frame());
    EXPECT_FALSE(page->wait().isRunning());
    // Next did nothing: no wait ran and the route is unchanged.
    EXPECT_EQ(bench.route(), kTransmitter);
}

TEST(PairingGuidance, TheWaitTakesSuccessFromTheSeventhTickAndGivesUpAfterTheThirtyFirst) {
    struct Case {
        const char* name;
        std::optional<std::chrono::milliseconds> joinsAfter;
        std::chrono::milliseconds stillWaitingAt;
        std::chrono::milliseconds decidedAt;
        QString result;
    };
    // The route is checked at stillWaitingAt minus 100 ms and again once the total reaches
    // decidedAt. In the first case that is 6800 ms, still waiting, and 7100 ms, result shown: a
    // join at 2500 ms still waits for the seventh tick. Without a join the wait gives up right
    // after 31 s.
    const Case cases[] = {
        {"counted at tick 3", 2500ms, 6900ms, 7100ms, "/home/pairing_guidance/result_ok"},
        {"counted at tick 31", 30500ms, 30900ms, 31100ms, "/home/pairing_guidance/result_ok"},
        {"never counted", std::nullopt, 30900ms, 31100ms, "/home/pairing_guidance/result_ng"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairingBench bench;
        bench.tx->pairingJoinsAfter = c.joinsAfter;
        bench.startWaiting();
        // Next sends pairing value 1 to the transmitter and opens one dialog, the waiting
        // indicator.
        EXPECT_EQ(pairingValues(*bench.tx), std::vector<int>{1});
        EXPECT_EQ(bench.dialogs().size(), 1u) << "the waiting indicator";
        bench.advance(c.stillWaitingAt - 100ms);
        EXPECT_EQ(bench.route(), kTransmitter);
        bench.advance(c.decidedAt - c.stillWaitingAt + 100ms);
        EXPECT_EQ(bench.route(), c.result);
        EXPECT_TRUE(bench.dialogs().empty()) << "the indicator closed";
        // The result page replaced the transmitter page, leaving home and the result.
        EXPECT_EQ(bench.navigator().routes().size(), 2u);
        bench.click(bench.page<PairingGuidancePairingResult>()->frame()->button());
        EXPECT_EQ(bench.route(), "/home");
    }
}

TEST(PairingGuidance, LeavingThePageMidWaitEndsTheWaitAndItsIndicator) {
    PairingBench bench;
    bench.tx->pairingJoinsAfter = 20000ms;
    bench.startWaiting();
    bench.advance(3000ms);
    // Home asks for the once-per-run speaker guidance when it shows again; this test is about the
    // pairing wait's own indicator, so that guidance stays off.
    speakerSettingNoticeProvider().update(false);
    // Pops the transmitter page about 3 s into a wait that would succeed at 20 s.
    bench.navigator().pop();
    // Runs well past both the join and the 31 s limit, so a wait that was still alive would show a
    // result.
    bench.advance(40000ms);
    EXPECT_EQ(bench.route(), "/home") << "no result page comes up over home";
    EXPECT_TRUE(bench.dialogs().empty());
}

TEST(PairingGuidance, ButtonPairingChecksTheTransmitterInsteadOfReportingSuccessUnchecked) {
    struct Case {
        bool joins;
        QString result;
    };
    const Case cases[] = {{true, "/home/pairing_guidance/result_ok"}, {false, "/home/pairing_guidance/result_ng"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joins);
        PairingBench bench;
        bench.push(QStringLiteral("/home/pairing_guidance/select_transmitter"));
        bench.click(bench.page<PairingGuidanceSelectTransmitter>()->othersButton());
        auto* page = bench.page<PairingGuidanceTransmitterBle>();
        ASSERT_NE(page, nullptr);
        QScrollBar* bar = page->frame()->scrollArea()->verticalScrollBar();
        // Reaching the bottom of this page is required before Next starts anything.
        bar->setValue(bar->maximum());
        bench.advance(100ms);
        ASSERT_TRUE(page->scrolledToEnd());
        // The bench set counts as one saved set on this page.
        EXPECT_EQ(page->savedCount(), 1);
        bench.clickBottom(page->frame());
        EXPECT_TRUE(page->wait().isRunning());
        // On joining, the emulator reports a new neck speaker status, which the wait reads as
        // success; otherwise the status never changes.
        if (c.joins) bench.tx->connectNeckspeakers(0x03);
        // 31500 ms covers the whole wait, so both outcomes are decided.
        bench.advance(31500ms);
        EXPECT_EQ(bench.route(), c.result);
        // Button pairing sends no pairing request to the transmitter in either case.
        EXPECT_TRUE(pairingValues(*bench.tx).empty()) << "the button pairs; the application asks nothing";
    }
}

TEST(PairingGuidance, TheTopPageListsTheProductsOfItsLanguageAndOnlyJapaneseOnesOpenPages) {
    struct Case {
        const char* language;
        QStringList labels;
        int opened;
    };
    // English lists two products and opens nothing; Japanese lists five and each click opens one
    // address.
    const Case cases[] = {
        {"en", {"XV-Q50", "XV-Q20(※)"}, 0},
        {"ja", {"XV-Q20S-CN", "XV-Q20S-MV", "XV-Q50", "XV-Q20S", "XV-Q20(※)"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        AppBench bench({.language = QString::fromLatin1(c.language)});
        bench.replace(QStringLiteral("/home"));
        bench.push(QStringLiteral("/home/pairing_guidance/top"));
        auto* page = bench.page<PairingGuidanceTopScreen>();
        ASSERT_NE(page, nullptr);
        QStringList labels;
        // Every product button is clicked in turn, so the opened count equals the buttons that
        // launched an address.
        for (QPushButton* button : page->productButtons()) {
            labels << button->objectName();
            bench.click(button);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(bench.browser->opened.size(), c.opened);
        // The bottom button leads to the first pairing step in both languages.
        bench.click(page->frame()->button());
        EXPECT_EQ(bench.route(), kFirst);
    }
}

TEST(PairingGuidance, AnAddressThatCannotBeOpenedIsLoggedAndNothingElse) {
    AppBench bench({.language = QStringLiteral("ja")});
    bench.replace(QStringLiteral("/home"));
    bench.push(QStringLiteral("/home/pairing_guidance/top"));
    // The browser refuses every launch from here on.
    bench.browser->refuse = true;
    LogCapture log;
    QPushButton* first = bench.page<PairingGuidanceTopScreen>()->productButtons().front();
    bench.click(first);
    // The log line names the address that was read from the button's "address" property.
    EXPECT_TRUE(log.contains("Could not launch " + first->property("address").toString()));
    EXPECT_TRUE(bench.browser->opened.isEmpty());
    // A refused launch also leaves the page where it was.
    EXPECT_EQ(bench.route(), "/home/pairing_guidance/top");
}

TEST(PairingGuidance, ATransmitterRecordThatReplacedTheNeckSpeakersIsNeverToldToPairAsOne) {
    PairingBench bench;
    bench.push(kFirst);
    bench.plugNeckSpeaker("462");
    // The controller now holds the transmitter's record, with its link, while the neck speaker stays ready.
    firmwareUpdateServiceProvider().updateTavrionModel(zebControlViewModelProvider().state());
    bench.advance(100ms);
    auto* page = bench.neckSpeakerPage();
    ASSERT_NE(page->startButton(), nullptr);
    bench.click(page->startButton());
    bench.click(page->frame()->appBar()->backButton());
    bench.advance(200ms);
    // The start button and then back were both pressed, yet neither the transmitter nor the neck
    // speaker received any pairing request.
    EXPECT_TRUE(pairingValues(*bench.tx).empty());
    EXPECT_TRUE(pairingValues(*bench.rx).empty());
}
