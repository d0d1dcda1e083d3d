/*
 * Tests the page frames that react to the selected set's readiness. MyConsumerState pops its page
 * when a ready set stops being ready. GuidanceBaseScreen builds a button area and shows a hint for
 * a disabled button. The connectivity guard swaps its content for an error message while the set
 * is not ready. FrameBench brings a set to ready before each test; tests then fire emulator events
 * and call run() to let time pass. A page pushed as a consumer gets onConnectionStateUpdated once,
 * as a built page would, and only then follows the set.
 */
#include "view/frames/guidance_base_screen.h"
#include "view/frames/my_consumer_state.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"

#include "emulated_device.h"
#include "holder_test_context.h"
#include "localization/app_localizations.h"
#include "recording_snack_bar_host.h"
#include "view/app/navigator.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model_bench.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A ready set (transmitter and a neck speaker on, through the emulator and the control view model)
// and a window with a navigator at "/home".
struct FrameBench : ViewModelBench {
    std::shared_ptr<EmulatedDevice> tx;
    QWidget window;
    Navigator* navigator = nullptr;

    FrameBench() {
        tx = emulator->plugTransmitter();
        // The neck speaker status is set before start(), so the set is detected with its neck
        // speaker already on. The 4000 ms run gives the view model time to reach ready.
        tx->neckspeakerStatus = 0x01;
        start();
        run(4000ms);
        EXPECT_TRUE(isSetReady(vm.state()));
        window.resize(800, 600);
        navigator = new Navigator(&window);
        navigator->resize(800, 600);
        // Home sits at the bottom of the stack, so a consumer page that leaves falls back to
        // "/home".
        push("/home");
    }
    // Pushes a page; with `consumer` the page follows the selected set.
    MyConsumerState* push(const char* name, bool consumer = false) {
        auto* page = new QLabel(QString::fromLatin1(name));
        navigator->push(Route{{QString::fromLatin1(name), {}}, page, RouteTransition::none});
        // A page pushed without a consumer state has nothing listening, so readiness changes never
        // pop it.
        if (!consumer) return nullptr;
        auto* state = new MyConsumerState(page);
        // The state follows readiness only after this call, just as a built page would make it.
        state->onConnectionStateUpdated();
        return state;
    }
    [[nodiscard]] QString top() const { return navigator->top()->settings.name.value_or(QString()); }
};

}  // namespace

TEST(MyConsumerState, LeavesWhenTheSetStopsBeingReady) {
    struct Case {
        const char* name;
        std::function<void(EmulatedDevice&)> event;
        bool leaves;
    };
    // A battery report keeps the set ready, so only the first two events pop the page.
    const Case cases[] = {
        {"neck speakers switched off", [](EmulatedDevice& tx) { tx.connectNeckspeakers(0x00); }, true},
        {"transmitter unplugged", [](EmulatedDevice& tx) { tx.setPresent(false); }, true},
        {"battery report while ready", [](EmulatedDevice& tx) { tx.reportBattery(40); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bench for each case, so no case starts from the stack another case left behind.
        FrameBench bench;
        bench.push("/home/product_info", true);
        c.event(*bench.tx);
        // Gives the emulator time to report the change and the state time to pop the page.
        bench.run(2000ms);
        EXPECT_EQ(bench.top(), c.leaves ? "/home" : "/home/product_info");
    }
}

TEST(MyConsumerState, ADialogOverASubPageClosesBothAndLeavesExactlyOnce) {
    FrameBench bench;
    bench.push("/home/settings_sub");
    // The sub page is the dialog's parent, so closing the dialog and leaving must take both off
    // the stack.
    QWidget* sub = bench.navigator->currentPage();
    auto* dialog = new MySimpleDialog(QStringLiteral("Power off"), QStringLiteral("?"));
    auto* dialogState = new MyConsumerState(dialog);
    int answers = 0;
    showCenteredModalDialogWithBackdrop(sub, dialog, [&](const DialogResult& result) {
        ++answers;
        // The dialog closes without an answer, so the result it reports is empty.
        EXPECT_FALSE(result.has_value());
    });
    dialogState->onConnectionStateUpdated();
    dialogState->onConnectionStateUpdated();  // every build calls it; it listens once

    bench.tx->connectNeckspeakers(0x00);
    bench.run(200ms);
    // One disconnection answers the dialog exactly once and pops both layers, leaving only home at
    // depth 1.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(bench.top(), "/home");
    EXPECT_EQ(bench.navigator->depth(), 1);
    EXPECT_TRUE(dialogState->screenPopped());

    // A page opened afterwards is not closed by later states of the same disconnection.
    bench.push("/home/about_app");
    // Unplugging now brings more not-ready states from the same disconnection. The new page has no
    // consumer state, so it stays on top.
    bench.tx->setPresent(false);
    bench.run(3000ms);
    EXPECT_FALSE(isSetReady(bench.vm.state()));
    EXPECT_EQ(bench.top(), "/home/about_app");
}

TEST(MyConsumerState, APageOpenedWhileNotReadyStaysUntilTheNextChange) {
    FrameBench bench;
    // The set stops being ready before the page exists.
    bench.tx->connectNeckspeakers(0x00);
    bench.run(200ms);
    bench.push("/home/product_info", true);
    // Not being ready is no change for a page that was opened while not ready, so it stays after
    // 500 ms.
    bench.run(500ms);
    EXPECT_EQ(bench.top(), "/home/product_info");
    // The battery report is the next state update, and with the set still not ready it pops the
    // page.
    bench.tx->reportBattery(40);
    bench.run(200ms);
    EXPECT_EQ(bench.top(), "/home");
}

TEST(GuidanceBaseScreen, ADisabledButtonExplainsItselfOnceAtATime) {
    HolderTestContext holders;
    auto host = std::make_shared<RecordingSnackBarHost>();
    holders.context.provide<SnackBarHost>(host);
    GuidanceBaseScreen::Options options;
    options.title = QStringLiteral("Pairing");
    options.body = new QLabel(QStringLiteral("body"));
    options.buttonLabel = QStringLiteral("Next");
    options.disabledHint = QStringLiteral("Connect the neck speaker first.");
    GuidanceBaseScreen page(options);
    page.resize(414, 800);
    ASSERT_NE(page.button(), nullptr);
    // Two clicks on the disabled button each call hide before show, so at most one hint is up at a
    // time.
    QTest::mouseClick(page.button(), Qt::LeftButton);
    QTest::mouseClick(page.button(), Qt::LeftButton);
    ASSERT_EQ(host->shown.size(), 2u);
    EXPECT_EQ(host->shown.back().content.text, "Connect the neck speaker first.");
    // Each hint is shown for five seconds.
    EXPECT_EQ(host->shown.back().duration, std::chrono::seconds(5));
    EXPECT_EQ(std::vector<std::string>(host->calls.begin(), host->calls.end()),
              (std::vector<std::string>{"hide", "show", "hide", "show"}));
}

TEST(GuidanceBaseScreen, TheButtonAreaFollowsTheLabelAndTheAction) {
    struct Case {
        const char* name;
        std::optional<QString> label;
        bool action;
        bool hasButton;
    };
    // Whether a button area exists depends only on the label. The action only decides whether a
    // click counts.
    const Case cases[] = {
        {"no label: no button area", std::nullopt, true, false},
        {"label and action", QStringLiteral("Next"), true, true},
        {"label without action", QStringLiteral("Next"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HolderTestContext holders;
        int pressed = 0;
        GuidanceBaseScreen::Options options;
        options.title = QStringLiteral("Guide");
        options.buttonLabel = c.label;
        if (c.action) options.onPressed = [&] { ++pressed; };
        GuidanceBaseScreen page(options);
        page.resize(414, 800);
        page.show();
        EXPECT_EQ(page.buttonArea() != nullptr, c.hasButton);
        if (!c.hasButton) continue;
        EXPECT_EQ(page.buttonArea()->height(), GuidanceBaseScreen::buttonAreaHeight());
        // QRect::bottom() is top plus height minus one, so a bottom of height() - 1 means the area
        // ends at the page's last row.
        EXPECT_EQ(page.buttonArea()->geometry().bottom(), page.height() - 1)
            << "laid over the foot of the page";
        QTest::mouseClick(page.button(), Qt::LeftButton);
        // Without onPressed the button still takes the click but counts nothing.
        EXPECT_EQ(pressed, c.action ? 1 : 0);
    }
}

TEST(SelfDiagnosticConnectivityGuardScreen, ShowsWhatIsMissingAndComesBackWhenReady) {
    FrameBench bench;
    int pressed = 0;
    auto* body = new QLabel(QStringLiteral("Step one"));
    // A single page runs through all the steps below, so each step starts from the state the one
    // before left.
    SelfDiagnosticConnectivityGuardScreen page({QStringLiteral("Self-diagnosis"), body,
                                                QStringLiteral("Start"), [&] { ++pressed; }, false, nullptr});
    page.resize(414, 800);
    struct Step {
        const char* name;
        std::function<void(EmulatedDevice&)> event;
        bool content;
        const char* message;
    };
    const Step steps[] = {
        {"ready", [](EmulatedDevice&) {}, true, nullptr},
        {"neck speaker missing", [](EmulatedDevice& tx) { tx.connectNeckspeakers(0x00); }, false,
         "Neck speaker is not connected.\n\nPlease check the connection of the neck speaker."},
        {"transmitter unplugged", [](EmulatedDevice& tx) { tx.setPresent(false); }, false,
         "Transmitter is not connected.\n\nPlease check the connection or power of the transmitter."},
        {"plugged back with the neck speaker on",
         [](EmulatedDevice& tx) {
             tx.neckspeakerStatus = 0x01;
             tx.setPresent(true);
         },
         true, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.event(*bench.tx);
        // Each step gets 5000 ms, time for the emulator to report the change and the guard to
        // rebuild its content.
        bench.run(5000ms);
        // While the set is ready the frame carries the given body and its button. Otherwise both
        // are replaced by the error message.
        EXPECT_EQ(page.frame()->button() != nullptr, step.content);
        EXPECT_EQ(page.frame()->body() == body, step.content);
        if (step.message != nullptr) {
            ASSERT_NE(page.errorMessage(), nullptr);
            EXPECT_EQ(page.errorMessage()->text(), QString::fromUtf8(step.message));
        }
    }
    // After the set is plugged back in and ready, the restored button still reaches the original
    // callback, once.
    ASSERT_NE(page.frame()->button(), nullptr);
    QTest::mouseClick(page.frame()->button(), Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
}
