/*
 * Tests toggleEqDisplay, the consent question from askToCombineFrontRear, and the combine switch
 * on MobileEqCardTitle. Turning the combined display on while slot 2's rear half differs from its
 * front asks first. OK sends slots 2 then 1 and sets the flag, while Cancel changes neither the
 * set nor the record. Turning it off, or on over equal halves, never asks. ToggleBench seeds slot
 * 2 on the emulated set, selects mode 7 and sets the starting flag; answer clicks OK or Cancel on
 * the one open question and lets 50 ms pass.
 */
#include "view/home/eq_display_toggle.h"

#include "home_view_bench.h"
#include "view/common/controls/my_switch.h"
#include "view/common/text/auto_size_label.h"
#include "view/dialogs/confirm_to_combine_front_rear_dialog.h"
#include "view/home/mobile_eq_card_title.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Slot 2's rear band 3 differs from its front band 3 when `differs`; the current mode is 7 (slot 1).
struct ToggleBench : HomeViewBench {
    // `combined` is the flag the bench starts with, and tests pass the opposite of what they ask
    // for.
    explicit ToggleBench(bool differs, bool combined)
        : HomeViewBench([differs](EmulatedDevice& tx) {
              tx.settings.presets[2].bands[3] = 16;
              tx.settings.presets[2].bands[15] = differs ? 9 : 16;
          }) {
        // Mode 7 uses slot 1, so slot 1 is sent after slot 2 on consent.
        selectMode(7);
        vm.updateDisplayBothFrontRearEq(combined);
        run(50ms);
    }
    // Asserts exactly one question is up before answering it.
    void answer(bool ok) {
        auto shown = dialogs<ConfirmToCombineFrontRearDialog>();
        ASSERT_EQ(shown.size(), 1u);
        QTest::mouseClick(ok ? shown.front()->okButton() : shown.front()->cancelButton(), Qt::LeftButton);
        run(50ms);
    }
};

}  // namespace

TEST(EqDisplayToggle, AsksBeforeTheRearFollowsTheFrontAndOnlyWhenTurnedOn) {
    struct Case {
        const char* what;
        bool on;
        bool differs;
        bool ok;
        bool asked;
        std::vector<int> sent;  // slots sent to the set
        double rear3;           // slot 2's band 15 afterwards
        bool flag;
    };
    // Tracing the OK case: the halves differ (band 15 is 9 against 16), so the question is asked,
    // and OK sends slots 2 then 1. Band 15 becomes 16 in both the record and on the set, and the
    // flag turns true. With equal halves the flag turns on without any slot being sent.
    const Case cases[] = {
        {"on, halves equal", true, false, true, false, {}, 16, true},
        {"on, slot 2 differs, OK", true, true, true, true, {2, 1}, 16, true},
        {"on, slot 2 differs, Cancel", true, true, false, true, {}, 9, false},
        {"off, halves equal", false, false, true, false, {}, 16, false},
        {"off, slot 2 differs: nothing asked, nothing changed", false, true, true, false, {}, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToggleBench bench(c.differs, !c.on);
        // Counting requests from here keeps the bench's setup traffic out of presetSlotsSent.
        const size_t before = bench.tx->requests().size();
        toggleEqDisplay(bench.page(), c.on);
        bench.run(50ms);
        EXPECT_EQ(bench.dialogs<ConfirmToCombineFrontRearDialog>().size(), c.asked ? 1u : 0u);
        if (c.asked) bench.answer(c.ok);
        EXPECT_EQ(bench.presetSlotsSent(before), c.sent);
        // The record and the emulated set are compared separately, so a value changed only on one
        // side fails.
        EXPECT_EQ(bench.slotValues(2).at(15), c.rear3);
        EXPECT_EQ(bench.tx->settings.presets[2].bands[15], c.rear3) << "the set holds what the record holds";
        EXPECT_EQ(bench.vm.state().displayBothFrontRearEq(), c.flag);
    }
}

// A second request while the question is up adds no dialog and no second round of sends.
TEST(EqDisplayToggle, ASecondRequestWhileTheQuestionIsUpChangesNothing) {
    ToggleBench bench(true, false);
    const size_t before = bench.tx->requests().size();
    toggleEqDisplay(bench.page(), true);
    toggleEqDisplay(bench.page(), true);
    bench.run(50ms);
    EXPECT_EQ(bench.dialogs().size(), 1u);
    EXPECT_FALSE(bench.vm.state().displayBothFrontRearEq());
    bench.answer(true);
    // One consent gives exactly one round: slot 2 then slot 1.
    EXPECT_EQ(bench.presetSlotsSent(before), (std::vector<int>{2, 1})) << "one consent, one round of requests";
    EXPECT_TRUE(bench.vm.state().displayBothFrontRearEq());
}

TEST(EqDisplayToggle, TheQuestionClosesUnansweredWhenTheSetDropsButNotForADropBeforeIt) {
    {
        SCOPED_TRACE("the neck speaker drops while the question is up");
        ToggleBench bench(true, false);
        toggleEqDisplay(bench.page(), true);
        bench.run(50ms);
        ASSERT_EQ(bench.dialogs().size(), 1u);
        const size_t before = bench.tx->requests().size();
        // The set drops while the question is up, which closes it unanswered; nothing is sent and
        // band 15 stays 9.
        bench.tx->connectNeckspeakers(0x00);
        bench.run(500ms);
        EXPECT_TRUE(bench.dialogs().empty());
        EXPECT_EQ(bench.presetSlotsSent(before), std::vector<int>{});
        EXPECT_EQ(bench.slotValues(2).at(15), 9);
        EXPECT_FALSE(bench.vm.state().displayBothFrontRearEq());
    }
    {
        // Here the set is already not ready when the question opens, and that earlier drop does
        // not close it.
        SCOPED_TRACE("already down when the question opens");
        ToggleBench bench(true, false);
        bench.tx->connectNeckspeakers(0x00);
        bench.run(500ms);
        ASSERT_FALSE(isSetReady(bench.vm.state()));
        toggleEqDisplay(bench.page(), true);
        bench.run(500ms);
        EXPECT_EQ(bench.dialogs().size(), 1u) << "only a later change closes it";
        // A later state change, here a battery report, is what closes the question.
        bench.tx->reportBattery(40);
        bench.run(200ms);
        EXPECT_TRUE(bench.dialogs().empty());
    }
}

TEST(ConfirmToCombineFrontRearDialog, SpeaksBothLanguages) {
    struct Case {
        QLocale locale;
        const char* title;
        const char* message;
        const char* cancel;
    };
    // OK reads the same in both languages, so only the title, message and cancel texts differ.
    const Case cases[] = {
        {QLocale(QLocale::English), "Integrate Front EQ and Rear EQ", "Integrate Rear EQ with Front EQ", "Cancel"},
        {QLocale(QLocale::Japanese), "フロントEQとリアEQの統合", "リアEQをフロントEQと統合します。", "キャンセル"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        HomeViewBench bench;
        AppLocalizations::setActiveLocale(c.locale);
        std::vector<bool> answers;
        // Each locale asks twice, answering OK then Cancel, and the callback must receive the
        // consents in that order.
        for (const bool ok : {true, false}) {
            askToCombineFrontRear(bench.page(), [&](bool consent) { answers.push_back(consent); });
            auto shown = bench.dialogs<ConfirmToCombineFrontRearDialog>();
            ASSERT_EQ(shown.size(), 1u);
            ConfirmToCombineFrontRearDialog& dialog = *shown.front();
            QStringList texts;
            // Label texts are collected from the dialog only, so texts elsewhere on the page
            // cannot satisfy the checks.
            for (auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.title)));
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.message)));
            EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("OK"));
            EXPECT_EQ(dialog.cancelButton()->text(), QString::fromUtf8(c.cancel));
            QTest::mouseClick(ok ? dialog.okButton() : dialog.cancelButton(), Qt::LeftButton);
        }
        EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    }
}

TEST(MobileEqCardTitle, ItsSwitchShowsAndChangesTheCombinedDisplay) {
    ToggleBench bench(true, true);
    // The title is built directly over the bench's page and starts on because the bench starts
    // combined.
    MobileEqCardTitle title(bench.page());
    EXPECT_EQ(title.titleLabel()->text(), QStringLiteral("Equalizer"));
    EXPECT_EQ(title.label()->text(), QStringLiteral("Show front and rear together"));
    ASSERT_TRUE(title.switchControl()->value());
    // Turning it off asks nothing and clears the flag at once.
    title.switchControl()->toggle();
    bench.run(50ms);
    EXPECT_FALSE(bench.vm.state().displayBothFrontRearEq()) << "off without a question";
    EXPECT_FALSE(title.switchControl()->value());
    title.switchControl()->toggle();
    bench.run(50ms);
    ASSERT_EQ(bench.dialogs().size(), 1u) << "on over differing halves asks";
    bench.answer(false);
    // A refusal leaves the switch off, matching the flag, which was never changed.
    EXPECT_FALSE(title.switchControl()->value()) << "a refusal leaves the switch where it was";
}
