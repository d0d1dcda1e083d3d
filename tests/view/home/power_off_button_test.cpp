/*
 * Checks the home page's power-off key from press to indicator. Each test builds a bench whose
 * emulated set is connected and then drives it with mouse clicks and simulated time. The tests
 * count reboot requests at the set and rotating-indicator dialogs over the window. They cover
 * cancel, OK, a page removed or rebuilt before the answer, the set reporting its neck speaker
 * gone, and the indicator's five-second timeout.
 */
#include "view/home/power_off_button.h"

#include "home_controls_bench.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/dialogs/confirm_power_off_dialog.h"
#include "view/home/disconnected_screen.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A ready set with the power key on the home page.
struct PowerOffBench : HomeControlsBench {
    // Members initialise in declaration order, so connectReadySet runs before the key below is
    // built and placed.
    std::shared_ptr<EmulatedDevice> tx = connectReadySet();
    QAbstractButton* key = place(powerOffButton(home, vm, wMax(32)));

    [[nodiscard]] int reboots() const { return tx->requestCount(EnmCommand::rebootRequest); }
    [[nodiscard]] int indicators() const {
        int shown = 0;
        // The bool comparison adds one for each open dialog that holds an indicator, so two
        // indicators in one dialog still count once.
        for (const MyDialog* dialog : dialogs()) shown += dialog->findChild<NeckSpeakerRotatingIndicator*>() != nullptr;
        return shown;
    }
    ConfirmPowerOffDialog* askedDialog() {
        QTest::mouseClick(key, Qt::LeftButton);
        return dialog<ConfirmPowerOffDialog>();
    }
};

}  // namespace

TEST(PowerOff, CancelSendsNothingAndASecondPressOpensNoSecondQuestion) {
    PowerOffBench bench;
    ConfirmPowerOffDialog* dialog = bench.askedDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message(), ConfirmPowerOffDialog::defaultMessage());
    // A second press while the question is open must not stack another dialog, so the count stays
    // at one.
    QTest::mouseClick(bench.key, Qt::LeftButton);
    EXPECT_EQ(bench.dialogs().size(), 1u);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    // 6000ms runs past the five-second indicator window, so a late request or indicator would show
    // up here.
    bench.run(6'000ms);
    EXPECT_EQ(bench.reboots(), 0);
    EXPECT_EQ(bench.indicators(), 0);
    EXPECT_TRUE(isSetReady(bench.vm.state()));
}

TEST(PowerOff, OkShowsTheIndicatorForFiveSecondsAndSwitchesTheNeckSpeakerOffOnce) {
    PowerOffBench bench;
    // The screen is placed before the answer so it can be checked, after the set reports the
    // change, for which view it switched to.
    auto* screen = new DisconnectedScreen(true);
    bench.place(screen);
    QTest::mouseClick(bench.askedDialog()->okButton(), Qt::LeftButton);
    EXPECT_EQ(bench.indicators(), 1) << "at once";
    bench.run(50ms);
    EXPECT_EQ(bench.reboots(), 1);
    EXPECT_EQ(bench.tx->settings.rebootTarget, 1);
    // 50ms plus 4940ms makes 4990ms, still inside the five seconds, so the indicator stays even
    // though the set already counts as not ready.
    bench.run(4'940ms);
    EXPECT_EQ(bench.indicators(), 1) << "the neck speaker went meanwhile";
    EXPECT_FALSE(isSetReady(bench.vm.state()));
    // Another 20ms brings the total to 5010ms, past the timeout, so the indicator closes and no
    // second reboot request is sent.
    bench.run(20ms);
    EXPECT_EQ(bench.indicators(), 0);
    EXPECT_EQ(bench.reboots(), 1);
    // The set's own report of its neck speaker going leaves the page on the neck-speaker view.
    bench.run(4'000ms);
    EXPECT_FALSE(isSetReady(bench.vm.state()));
    EXPECT_EQ(screen->currentView(), DisconnectedView::noConnect);
}

// A page that is gone before the answer gets no indicator; the page made anew in the place of the
// opener's page (the other layout's home page) is the same page to the user and gets it. The request
// goes either way.
TEST(PowerOff, AnAnswerShowsTheIndicatorOverItsPageOrTheOneMadeInItsPlaceAndTheRequestGoesEitherWay) {
    struct Case {
        const char* name;
        bool rebuiltInPlace;
        int indicators;
    };
    const Case cases[] = {{"its page went away", false, 0}, {"its page was made anew in its place", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerOffBench bench;
        // In the first case the opener is a throwaway child page, deleted below before the answer;
        // in the second it is the home page itself, which the navigator rebuilds.
        auto* page = c.rebuiltInPlace ? bench.home : new QWidget(bench.home);
        showConfirmPowerOffAndDisconnect(page, bench.vm);
        auto* dialog = bench.dialog<ConfirmPowerOffDialog>();
        ASSERT_NE(dialog, nullptr);
        if (c.rebuiltInPlace) {
            bench.navigator->rebuildNamed(QStringLiteral("/home"));
            bench.run(10ms);
            // This guards the case itself: if the rebuild reused the old page, the test would not
            // be testing a page made anew.
            ASSERT_NE(bench.navigator->currentPage(), page);
        } else {
            delete page;
        }
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        EXPECT_EQ(bench.indicators(), c.indicators);
        bench.run(50ms);
        EXPECT_EQ(bench.reboots(), 1);
    }
}

TEST(PowerOff, TheQuestionClosesUnansweredWhenTheNeckSpeakerGoes) {
    PowerOffBench bench;
    ASSERT_NE(bench.askedDialog(), nullptr);
    // The question is still open when the set reports the change; the 4000ms run gives the report
    // time to close it.
    bench.tx->connectNeckspeakers(0x00);
    bench.run(4'000ms);
    EXPECT_EQ(bench.dialog<ConfirmPowerOffDialog>(), nullptr);
    EXPECT_EQ(bench.reboots(), 0);
    EXPECT_EQ(bench.indicators(), 0);
}

TEST(PowerOff, TheIndicatorClosesItselfOnlyWhateverCameOverItOrBecameOfItsPage) {
    struct Case {
        const char* name;
        bool otherDialog;
        bool pageGone;
    };
    const Case cases[] = {{"another dialog on top", true, false}, {"its page went away", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeControlsBench bench;
        bench.window.show();
        auto* page = new QWidget(bench.home);
        int closed = 0;
        showLoadingFor5Seconds(page, [&closed] { ++closed; });
        if (c.otherDialog)
            showCenteredModalDialogWithBackdrop(bench.home, new MySimpleDialog(QStringLiteral("T"), QStringLiteral("M")));
        if (c.pageGone) delete page;
        bench.clock.advance(4'999ms);
        EXPECT_EQ(bench.window.findChildren<NeckSpeakerRotatingIndicator*>().size(), 1);
        // At exactly 5000ms the callback fires once, whichever case ran.
        bench.clock.advance(1ms);
        EXPECT_EQ(closed, 1);
        // The indicator goes through deferred deletion, so findChildren still sees it until the
        // posted DeferredDelete events are delivered.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(bench.window.findChildren<NeckSpeakerRotatingIndicator*>().size(), 0);
        EXPECT_EQ(bench.dialog<MySimpleDialog>() != nullptr, c.otherDialog) << "nothing else closed";
    }
}

TEST(PowerOff, TheQuestionWithAMessageOfItsOwnAnswersTrueOrFalse) {
    for (const bool ok : {true, false}) {
        HomeControlsBench bench;
        bench.window.show();
        std::vector<DialogResult> answers;
        // The callback records each answer, so the test can also check that exactly one answer
        // comes per click.
        showCenteredModalDialogWithBackdrop(bench.home, new ConfirmPowerOffDialog(QStringLiteral("Update first.")),
                                            [&answers](const DialogResult& r) { answers.push_back(r); });
        auto* dialog = bench.dialog<ConfirmPowerOffDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->message(), QStringLiteral("Update first."));
        QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
        ASSERT_EQ(answers.size(), 1u);
        // OK answers QVariant(true) and Cancel answers QVariant(false).
        EXPECT_EQ(answers.front(), QVariant(ok));
    }
}
