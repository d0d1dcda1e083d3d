/*
 * Tests an editor of custom EQ slot 0 that layers overall, sound-balance and low/mid/high band
 * offsets over a base. It writes all 24 values, 12 front then 12 rear, in one preset-parameter
 * request. Formula tests call its static helpers directly. The other tests build an EditorBench
 * that lets a transmitter report for four seconds, then makes the editor and remembers the earlier
 * request count. Each case checks the writes sent, the slot values the view model holds, the
 * offsets shown and whether undo is offered.
 */
#include "view_model/custom_eq/advanced_eq_adjustments.h"

#include "emulated_device.h"
#include "view_model_bench.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace std::chrono_literals;
using Half = AdvancedEqAdjustments::Half;
using Kind = AdvancedEqAdjustments::BandKind;
// Indexes of the front and rear entries in the editor's per-side offset arrays.
constexpr int kFront = AdvancedEqAdjustments::kFront;
constexpr int kRear = AdvancedEqAdjustments::kRear;

namespace {

Half all(int value) {
    Half half{};
    half.fill(value);
    return half;
}

// Front then rear, the order of the 24 values in the slot and in each request.
std::vector<int> joined(const Half& front, const Half& rear) {
    std::vector<int> values(front.begin(), front.end());
    values.insert(values.end(), rear.begin(), rear.end());
    return values;
}

// A set on the emulator in custom mode `modeNo`, whose slot 0 holds `front` and `rear`, registered from
// mode 2, with the editor made once the set has reported everything.
struct EditorBench : ViewModelBench {
    // Plugged when the member is initialised, before the constructor body writes the settings it
    // reports.
    std::shared_ptr<EmulatedDevice> tx = emulator->plugTransmitter();
    std::unique_ptr<AdvancedEqAdjustments> editor;
    // Requests sent before this index come from setup, not from the editor.
    size_t requestsBefore = 0;

    EditorBench(const Half& front, const Half& rear, bool combined, int modeNo = 6) {
        tx->settings.soundMode = static_cast<std::uint8_t>(modeNo);
        // Every preset gets the same bands, 0-11 front and 12-23 rear, and the registered mode 2
        // that the reset test reads back.
        for (auto& preset : tx->settings.presets) {
            for (int i = 0; i < 12; ++i) {
                preset.bands[i] = static_cast<std::uint8_t>(front[i]);
                preset.bands[i + 12] = static_cast<std::uint8_t>(rear[i]);
            }
            preset.baseModeNo = 2;
        }
        start();
        // Four seconds let the set report everything; the combined-view flag is set before the
        // editor is made so that the editor starts from it, as the both-target tests rely on.
        run(4000ms);
        vm.updateDisplayBothFrontRearEq(combined);
        editor = std::make_unique<AdvancedEqAdjustments>(vm);
        requestsBefore = tx->requests().size();
    }

    // The slot values of every preset-parameter request since the editor was made.
    [[nodiscard]] std::vector<std::vector<int>> sent() const {
        std::vector<std::vector<int>> writes;
        const auto& requests = tx->requests();
        for (size_t i = requestsBefore; i < requests.size(); ++i) {
            if (requests[i].command != commandId(EnmCommand::setPresetParameterRequest)) continue;
            std::vector<int> values;
            // Byte 0 of the payload precedes the 24 band values; reading through uint8_t keeps
            // each value in 0-255.
            for (int band = 0; band < 24; ++band) values.push_back(static_cast<std::uint8_t>(requests[i].payload.at(1 + band)));
            writes.push_back(values);
        }
        return writes;
    }
    [[nodiscard]] std::vector<int> slotValues(int slot = 0) const {
        std::vector<int> values;
        // Reads what the view model holds, which the cases compare with what was sent.
        for (double v : vm.state().customEq().at(slot)->eqValues()) values.push_back(static_cast<int>(v));
        return values;
    }
};

}  // namespace

TEST(AdvancedEqFormula, OffsetsOfTheBandGroupsAndTheSoundBalance) {
    struct Case {
        const char* what;
        std::function<int(int)> offset;
        Half expected;
    };
    // The 24 rows fit Low weights of (12−i)/12, High of (i+1)/12 and a sound balance of
    // t×(2i−11)/11, each rounded to a whole number. Traced: Low 5 at band 6 is 2.5 and becomes 3;
    // Sound balance 1 at band 3 is −5/11 ≈ −0.45 and becomes 0.
    const Case cases[] = {
        {"Low 5", [](int i) { return AdvancedEqAdjustments::_bandOffset(i, 5, 0, 0); }, {5, 5, 4, 4, 3, 3, 3, 2, 2, 1, 1, 0}},
        // 5 × the end weight of Mid and High is 0.4999999999999999: 0, not 1.
        {"Mid 5", [](int i) { return AdvancedEqAdjustments::_bandOffset(i, 0, 5, 0); }, {0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0}},
        {"High 5", [](int i) { return AdvancedEqAdjustments::_bandOffset(i, 0, 0, 5); }, {0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5}},
        {"Low 24", [](int i) { return AdvancedEqAdjustments::_bandOffset(i, 24, 0, 0); }, {24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2}},
        {"Mid 24", [](int i) { return AdvancedEqAdjustments::_bandOffset(i, 0, 24, 0); }, {2, 6, 10, 14, 18, 22, 22, 18, 14, 10, 6, 2}},
        {"High 24", [](int i) { return AdvancedEqAdjustments::_bandOffset(i, 0, 0, 24); }, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},
        {"Sound balance 24", [](int i) { return AdvancedEqAdjustments::_tiltOffset(i, 24); }, {-24, -20, -15, -11, -7, -2, 2, 7, 11, 15, 20, 24}},
        {"Sound balance 1", [](int i) { return AdvancedEqAdjustments::_tiltOffset(i, 1); }, {-1, -1, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"Sound balance -24: bass up, treble down", [](int i) { return AdvancedEqAdjustments::_tiltOffset(i, -24); }, {24, 20, 15, 11, 7, 2, -2, -7, -11, -15, -20, -24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Half got{};
        for (int i = 0; i < 12; ++i) got[i] = c.offset(i);
        EXPECT_EQ(got, c.expected);
    }
    // Sums on a half: -28.5 exactly goes away from zero; -29.499999999999996 stays at -29.
    EXPECT_EQ(AdvancedEqAdjustments::_bandOffset(0, -24, -24, -21), -29);
    EXPECT_EQ(AdvancedEqAdjustments::_bandOffset(1, -23, -18, -20), -29);
}

TEST(AdvancedEqFormula, ValuesStayWithinTheRangeAndARebaseKeepsThem) {
    AdvancedEqAdjustments::Offsets up5;
    up5.overall[kFront] = 5;
    const Half written = AdvancedEqAdjustments::_valuesFor(all(22), up5, kFront);
    EXPECT_EQ(written, all(24)) << "22 + 5 is held at 24";
    // The rebase takes the offset off the written value, 24 − 5 = 19, not off the clamped sum.
    const Half rebased = AdvancedEqAdjustments::_baseFor(written, up5, kFront);
    EXPECT_EQ(rebased, all(19));
    EXPECT_EQ(AdvancedEqAdjustments::_valuesFor(rebased, up5, kFront), all(24)) << "the rebase does not move the set";
    AdvancedEqAdjustments::Offsets down30;
    down30.overall[kRear] = -24;
    down30.tilt[kRear] = -24;
    // Band 11 gets −24 from overall and −24 from the sound balance, so 2 − 48 = −46 is held at the
    // lower limit 0.
    EXPECT_EQ(AdvancedEqAdjustments::_valuesFor(all(2), down30, kRear)[11], 0);
}

TEST(AdvancedEqAdjustments, StepsReachTheSetAsWholeSlots) {
    using Step = std::function<void(AdvancedEqAdjustments&, ZebControlViewModel&)>;
    const auto overall = [](OperationTarget t, double v) {
        // Each helper wraps one handler call as a Step so a case can list its actions as data.
        return Step([t, v](AdvancedEqAdjustments& e, ZebControlViewModel&) { e._onOverallSliderChanged(t, v); });
    };
    const auto tilt = [](OperationTarget t, double v) {
        return Step([t, v](AdvancedEqAdjustments& e, ZebControlViewModel&) { e._onTiltSliderChanged(t, v); });
    };
    const auto band = [](Kind k, OperationTarget t, double v) {
        return Step([k, t, v](AdvancedEqAdjustments& e, ZebControlViewModel&) { e._onBandSliderChanged(k, t, v); });
    };
    const Step flatten = [](AdvancedEqAdjustments& e, ZebControlViewModel&) { e._applyFlatAll12Bands(e.actingTarget()); };
    const Step undo = [](AdvancedEqAdjustments& e, ZebControlViewModel&) { e._undoFlat(); };
    const Step reset = [](AdvancedEqAdjustments& e, ZebControlViewModel&) { e.resetToRegistered(); };
    // Changes slot 0's first value to 20 through the view model, as a change made outside the
    // editor.
    const Step column = [](AdvancedEqAdjustments&, ZebControlViewModel& vm) { vm.updateCustomEqValue(0, 20); };
    const Step nextMode = [](AdvancedEqAdjustments&, ZebControlViewModel& vm) {
        // Switches to another custom mode, number 7.
        vm.updateSoundMode(SoundMode::custom(7, QStringLiteral("Custom2")), true);
    };
    constexpr auto F = OperationTarget::front;
    constexpr auto B = OperationTarget::both;

    struct Case {
        const char* what;
        Half front, rear;
        bool combined;
        int modeNo;
        std::vector<Step> steps;
        int writes;                       // preset-parameter requests
        std::optional<std::vector<int>> last;  // the 24 values of the last one
        // The offsets the editor reports after the last step.
        AdvancedEqAdjustments::Offsets shown;
        bool canUndo = false;
    };
    AdvancedEqAdjustments::Offsets front3;
    front3.overall[kFront] = 3;
    AdvancedEqAdjustments::Offsets tiltOnly;
    tiltOnly.tilt[kFront] = 24;
    AdvancedEqAdjustments::Offsets bothUp2;
    bothUp2.overall = {2, 2};
    AdvancedEqAdjustments::Offsets lowOnly;
    lowOnly.bands[kFront][0] = 2;
    AdvancedEqAdjustments::Offsets rearUp1;
    rearUp1.overall[kRear] = 1;
    // Traced for the second case: the +3 is folded into a base of 15. The balance then gives band
    // 0 15 − 24 = −9, held at 0, and band 11 15 + 24 = 39, held at 24. The shown overall drops
    // back to 0. In the fourth case the balance is folded first with those limits applied, so the
    // later +3 starts from clamped values: band 3 is 12 − 11 = 1, plus 3 is 4.
    const Case cases[] = {
        {"front Overall 0 to +3 on a flat front: one request a step, the rear as the set has it",
         all(12), all(10), false, 6, {overall(F, 1), overall(F, 2), overall(F, 3)}, 3,
         joined(all(15), all(10)), front3},
        {"Overall +3, then Sound balance: the +3 is folded into the base",
         all(12), all(12), false, 6, {overall(F, 3), tilt(F, 24)}, 2,
         joined({0, 0, 0, 4, 8, 13, 17, 22, 24, 24, 24, 24}, all(12)), tiltOnly},
        {"Overall +3, then a drag of Sound balance, whose press reports 0: the press moves nothing",
         all(12), all(12), false, 6, {overall(F, 3), tilt(F, 0), tilt(F, 24), tilt(F, 24)}, 4,
         joined({0, 0, 0, 4, 8, 13, 17, 22, 24, 24, 24, 24}, all(12)), tiltOnly},
        {"Sound balance 24, then a drag of Overall, whose press reports 0: the press moves nothing",
         all(12), all(12), false, 6, {tilt(F, 24), overall(F, 0), overall(F, 3), overall(F, 3)}, 4,
         joined({3, 3, 3, 4, 8, 13, 17, 22, 24, 24, 24, 24}, all(12)), front3},
        {"Mid 4, 6, then 0 on a front of 22: no new base, so the clamp loses nothing",
         all(22), all(12), false, 6, {band(Kind::mid, F, 4), band(Kind::mid, F, 6), band(Kind::mid, F, 0)}, 3,
         joined(all(22), all(12)), {}},
        {"both: equal halves, the combined view stays",
         all(12), all(12), true, 6, {overall(B, 2)}, 1, joined(all(14), all(14)), bothUp2},
        {"a band moved in the editor's columns: the side starts over from the set's values",
         all(12), all(12), false, 6, {overall(F, 3), column}, 2,
         joined({20, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}, all(12)), {}},
        {"Flatten rear keeps the front and arms the undo",
         all(10), all(5), false, 6, {[](AdvancedEqAdjustments& e, ZebControlViewModel& vm) {
              // Choosing the rear target without a consent callback, then flattening it, moves the
              // rear from 5 to 12 and leaves the front at 10.
              e._setOperationTarget(OperationTarget::rear, {});
              e._applyFlatAll12Bands(e.actingTarget());
              (void)vm;
          }},
         1, joined(all(10), all(12)), {}, true},
        {"a slider move after Flatten drops the undo",
         all(10), all(5), false, 6, {[](AdvancedEqAdjustments& e, ZebControlViewModel&) {
              e._setOperationTarget(OperationTarget::rear, {});
              e._applyFlatAll12Bands(OperationTarget::rear);
              // A move of +1 builds on the flattened 12, giving 13, and the undo is no longer
              // offered.
              e._onOverallSliderChanged(OperationTarget::rear, 1);
          }},
         2, joined(all(10), all(13)), rearUp1},
        {"Undo after Flatten writes the values from before; the changed side starts over",
         all(12), all(9), false, 6, {overall(F, 3), flatten, undo}, 3, joined(all(15), all(9)), {}},
        {"the next custom mode starts over and writes no slot",
         all(12), all(12), false, 6, {overall(F, 3), nextMode}, 1, joined(all(15), all(12)), {}},
        // The page disables its controls there; the offsets alone would move.
        {"a mode outside 6-8 writes nothing", all(12), all(12), false, 0,
         {overall(F, 3), band(Kind::low, F, 2), flatten, undo, reset}, 0, std::nullopt, lowOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh bench so its count of writes starts at zero.
        EditorBench bench(c.front, c.rear, c.combined, c.modeNo);
        for (const Step& step : c.steps) {
            step(*bench.editor, bench.vm);
            // 20 ms after each step gives the emulated set time to handle the write before the
            // next step.
            bench.run(20ms);
        }
        const auto sent = bench.sent();
        ASSERT_EQ(static_cast<int>(sent.size()), c.writes);
        if (c.last) {
            EXPECT_EQ(sent.back(), *c.last);
            EXPECT_EQ(bench.slotValues(0), *c.last);
        }
        EXPECT_EQ(bench.editor->offsets(), c.shown);
        EXPECT_EQ(bench.editor->canUndoFlat(), c.canUndo);
        if (c.combined) {
            EXPECT_TRUE(bench.vm.state().displayBothFrontRearEq());
        }
    }
}

TEST(AdvancedEqAdjustments, ResetReturnsToTheRegisteredModeAndClearsTheUndo) {
    EditorBench bench(all(3), all(20), false);
    // The registered mode comes from the slot's base sound mode, number 2 as the bench set it.
    const SoundModePtr registered = bench.vm.state().customEq().at(0)->baseSoundMode();
    ASSERT_EQ(registered->modeNo(), 2);
    bench.editor->_onOverallSliderChanged(OperationTarget::front, 3);
    bench.run(20ms);
    bench.editor->_applyFlatAll12Bands(OperationTarget::front);
    bench.run(20ms);
    ASSERT_TRUE(bench.editor->canUndoFlat());
    // Reset writes the registered mode's own values, clears the offsets and drops the undo.
    bench.editor->resetToRegistered();
    bench.run(20ms);
    const std::vector<int> expected(registered->eqvalue().begin(), registered->eqvalue().end());
    EXPECT_EQ(bench.sent().back(), expected);
    EXPECT_FALSE(bench.editor->canUndoFlat());
    EXPECT_EQ(bench.editor->offsets(), AdvancedEqAdjustments::Offsets{});
    // Later steps build on the registered values.
    bench.editor->_onOverallSliderChanged(OperationTarget::front, 1);
    bench.run(20ms);
    // Front band 0 is the registered value plus 1, held at 24; rear band 12 is untouched.
    EXPECT_EQ(bench.sent().back()[0], std::min(24, expected[0] + 1));
    EXPECT_EQ(bench.sent().back()[12], expected[12]);
    // A registered mode without a value for every band is not written over the slot.
    bench.vm.updateCustomEq(0, bench.vm.state().customEq()[0]->eqValues(),
                            SoundMode::preset(QStringLiteral("Short"), QList<int>(11, 20), 2));
    // The registered mode now has just 11 values, so reset sends nothing and the slot keeps all
    // 24.
    const size_t writes = bench.sent().size();
    bench.editor->resetToRegistered();
    bench.run(20ms);
    EXPECT_EQ(bench.sent().size(), writes);
    EXPECT_EQ(bench.vm.state().customEq()[0]->eqValues().size(), 24);
}

TEST(AdvancedEqAdjustments, UndoKeepsTheOffsetsOfASideItDidNotChange) {
    EditorBench bench(all(12), all(12), false);
    bench.editor->_setOperationTarget(OperationTarget::rear, {});
    bench.editor->_onOverallSliderChanged(OperationTarget::rear, 4);
    bench.run(20ms);
    bench.editor->_setOperationTarget(OperationTarget::front, {});
    bench.editor->_onOverallSliderChanged(OperationTarget::front, 2);
    bench.run(20ms);
    bench.editor->_applyFlatAll12Bands(OperationTarget::front);
    bench.run(20ms);
    // Traced: rear +4 gives 16, front +2 gives 14, flattening the front gives 12 and undo brings
    // back 14.
    EXPECT_EQ(bench.slotValues(), joined(all(12), all(16)));
    bench.editor->_undoFlat();
    bench.run(20ms);
    EXPECT_EQ(bench.sent().back(), joined(all(14), all(16)));
    EXPECT_EQ(bench.editor->overall(kFront), 0) << "the front changed: it starts over from 14";
    EXPECT_EQ(bench.editor->overall(kRear), 4) << "the rear did not change: its offset is back";
    bench.editor->_onOverallSliderChanged(OperationTarget::front, 1);
    bench.run(20ms);
    // The front's next step starts from 14, so +1 gives 15 while the rear stays at 16.
    EXPECT_EQ(bench.slotValues(), joined(all(15), all(16)));
}

TEST(AdvancedEqAdjustments, SwitchingToBothOverDifferingHalvesAsksFirst) {
    for (const bool consent : {true, false}) {
        SCOPED_TRACE(consent ? "OK" : "Cancel");
        EditorBench bench(all(12), all(12), false);
        bench.editor->_onOverallSliderChanged(OperationTarget::front, 3);  // front 15, rear 12
        bench.run(20ms);
        int asked = 0;
        // The callback answers at once. OK copies the front's 15 to the rear along with its +3
        // offset. Cancel leaves the rear at 12 and keeps the front target.
        bench.editor->_setOperationTarget(OperationTarget::both, [&](std::function<void(bool)> answer) {
            ++asked;
            answer(consent);
        });
        bench.run(20ms);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(bench.vm.state().displayBothFrontRearEq(), consent);
        EXPECT_EQ(bench.slotValues(), consent ? joined(all(15), all(15)) : joined(all(15), all(12)));
        // Either answer clears the pending EQ held while asking.
        EXPECT_FALSE(bench.editor->pendingEq().has_value());
        EXPECT_EQ(bench.editor->actingTarget(), consent ? OperationTarget::both : OperationTarget::front);
        // The rear follows the front's offsets too, so both sides show +3 and the next step goes on from it.
        EXPECT_EQ(bench.editor->overall(kRear), consent ? 3 : 0);
        // The next step, 4, applies to both sides on OK (16 and 16) and to the front only on
        // Cancel.
        bench.editor->_onOverallSliderChanged(bench.editor->actingTarget(), 4);
        EXPECT_EQ(bench.slotValues(), consent ? joined(all(16), all(16)) : joined(all(16), all(12)));
    }
}

TEST(AdvancedEqAdjustments, FrontWhileCombinedTurnsTheCombinedViewOffWithoutAsking) {
    EditorBench bench(all(12), all(12), true);
    ASSERT_EQ(bench.editor->actingTarget(), OperationTarget::both);
    int asked = 0;
    bench.editor->_setOperationTarget(OperationTarget::front, [&](std::function<void(bool)> answer) {
        ++asked;
        answer(true);
    });
    // Leaving the combined view needs no consent, so the callback is not called.
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(bench.vm.state().displayBothFrontRearEq());
    EXPECT_EQ(bench.editor->actingTarget(), OperationTarget::front);
    // Pressing both while combined does nothing at all.
    bench.vm.updateDisplayBothFrontRearEq(true);
    // Already combined: choosing both asks nothing and sends nothing.
    bench.editor->_setOperationTarget(OperationTarget::both, [&](std::function<void(bool)>) { ++asked; });
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(bench.sent().empty());
}

TEST(AdvancedEqAdjustments, ASwitchAnsweredAfterTheEditorWentAwayChangesNothingMore) {
    EditorBench bench(all(12), all(12), false);
    bench.editor->_onOverallSliderChanged(OperationTarget::front, 3);
    bench.run(20ms);
    std::function<void(bool)> later;
    bench.editor->_setOperationTarget(OperationTarget::both, [&](std::function<void(bool)> answer) { later = answer; });
    // The editor is destroyed while the question is open, and the stored answer is given
    // afterwards.
    bench.editor.reset();
    ASSERT_TRUE(later);
    later(true);
    // The answer still turns the combined view on and copies the front's 15 to the rear.
    EXPECT_TRUE(bench.vm.state().displayBothFrontRearEq());
    EXPECT_EQ(bench.slotValues(), joined(all(15), all(15)));
}

TEST(AdvancedEqAdjustments, AQuickDragWhoseReportsComeLateKeepsItsOffsets) {
    EditorBench bench(all(12), all(12), false);
    // Three steps before the set has reported the first: its reports of the earlier steps arrive after
    // the later writes and must not count as changes made elsewhere.
    for (double step : {1.0, 2.0, 3.0}) bench.editor->_onOverallSliderChanged(OperationTarget::front, step);
    // Reports of steps 1 and 2 arriving after the write for step 3 are taken as the editor's own,
    // so the offset stays at 3.
    bench.run(50ms);
    EXPECT_EQ(bench.editor->overall(kFront), 3);
    EXPECT_EQ(bench.slotValues(), joined(all(15), all(12)));
    for (double step : {4.0, 5.0}) bench.editor->_onOverallSliderChanged(OperationTarget::front, step);
    bench.run(50ms);
    EXPECT_EQ(bench.editor->overall(kFront), 5);
    EXPECT_EQ(bench.sent().back(), joined(all(17), all(12)));
    EXPECT_EQ(bench.slotValues(), joined(all(17), all(12)));
    // A change made elsewhere is still taken as one.
    bench.vm.updateCustomEqValue(3, 2);
    bench.run(50ms);
    // An outside change of band 3 to 2 resets the front offset to 0, so later steps start from the
    // slot's values.
    EXPECT_EQ(bench.editor->overall(kFront), 0);
}

TEST(AdvancedEqAdjustments, ANoticeBeforeTheSetReportsADragConfirmsNoneOfItsWrites) {
    EditorBench bench(all(12), all(12), false);
    // A drag of one step as the slider reports it: the press, the step, the release.
    for (double value : {0.0, 1.0, 1.0}) bench.editor->_onOverallSliderChanged(OperationTarget::front, value);
    // The screen refreshed for something else before the set has reported any of the three.
    bench.vm.forceRefreshScreen();
    bench.run(50ms);
    // All three of press, step and release are written; the press at 0 moves nothing and the slot
    // ends at 12 + 1 = 13.
    EXPECT_EQ(bench.sent().size(), 3u);
    EXPECT_EQ(bench.slotValues(), joined(all(13), all(12)));
    EXPECT_EQ(bench.editor->overall(kFront), 1) << "the set's report of the press is the editor's own";
}
