/*
 * Drives the swap tab of the custom-registration dialog against an emulated set on virtual time.
 * It checks that copy to unit, copy to app and swap reach the set's preset slots and the settings
 * store, and that each action leaves one history entry. Undo reverses that entry and its slides,
 * and every action locks the buttons for 1500 ms. SwapBench prepares the set, opens the dialog on
 * a chosen tab, and reads application slots from the store's JSON and device slots from the
 * emulator. Each test or case builds its own bench, so saved tab, slots and history start fresh
 * each time.
 */
#include "view/custom_eq/swap_with_app_tab.h"
#include "view/common/controls/my_tooltip.h"

#include "app_context.h"
#include "repositories/app_settings_repository.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/sliding_pair.h"
#include "view/home/home_view_bench.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// An application equalizer of a given base mode, carried from `from`.
CustomEqPtr appEq(const QString& name, double value, const QString& base, std::optional<Model> from) {
    // Every band of the equalizer is `value`. Its base is the named preset with 24 bands at 12,
    // and `from` becomes the registered model, left empty with nullopt.
    return std::make_shared<const CustomEq>(name, QList<double>(24, value),
                                            SoundMode::preset(base, QList<int>(24, 12), 1), from);
}

// A ready XV-Q50 set whose three slots hold 12 in every band, registered from Cinema, with the
// custom-registration dialog open over the page on the tab `tab` (the tab used last).
struct SwapBench : HomeViewBench {
    // `mode` chooses the set's current sound mode. Every preset gets 12 in all bands and base mode
    // number 3, which is the base a device slot carries into the app when copied.
    explicit SwapBench(int tab = 2, int mode = 0)
        : HomeViewBench([&](EmulatedDevice& device) {
              device.settings.soundMode = static_cast<std::uint8_t>(mode);
              for (auto& preset : device.settings.presets) {
                  preset.bands.fill(12);
                  preset.baseModeNo = 3;
              }
          }) {
        // This is written before the dialog opens, since the dialog picks its first tab from this
        // saved index. Index 2 is the swap tab, as the entry test shows by switching to it.
        AppContext::current().single<SavedRegistrationTab>()._savedTabIndex = tab;
        openAdvancedCustomDialog(page());
        run(50ms);
    }
    [[nodiscard]] AdvancedCustomDialog* dialog() const {
        // The newest shown dialog is taken. tab() dereferences this result unchecked, so call it
        // only while the dialog is open.
        const auto shown = dialogs<AdvancedCustomDialog>();
        return shown.empty() ? nullptr : shown.back();
    }
    [[nodiscard]] SwapWithAppTab& tab() const { return *dialog()->swapTab(); }
    // The 50 ms after the click let the action's requests and store writes land before the checks.
    // The 1500 ms lock is still running when it returns.
    void press(QToolButton* button) {
        button->click();
        run(50ms);
    }
    // Application slot `slot` as the settings store holds it now.
    [[nodiscard]] CustomEqPtr stored(int slot) const {
        // The repository's raw strings are read rather than the view model, so checks see what was
        // actually written. A slot past the end of the list yields nullptr.
        const QStringList raw = AppSettingsRepository::instance().getAppCustomEqsRaw();
        if (slot >= raw.size()) return nullptr;
        return CustomEq::fromJson(nlohmann::ordered_json::parse(raw[slot].toStdString()));
    }
    [[nodiscard]] std::vector<int> deviceBands(int slot) const {
        // at() throws on a slot the set does not have rather than reading past the presets.
        const auto& bands = tx->settings.presets.at(static_cast<size_t>(slot)).bands;
        return {bands.begin(), bands.end()};
    }
};

// The 24 values match the band count of the presets and of appEq.
std::vector<int> bandsOf(int value) {
    return std::vector<int>(24, value);
}

}  // namespace

TEST(SwapWithAppTab, CopiesAndSwapsReachTheDeviceAndTheStoreAndUndoTakesThemBack) {
    struct Case {
        const char* what;
        // Each case names the button through a member-function pointer, so one body tests all
        // three actions.
        QToolButton* (SwapWithAppTab::*button)() const;
        bool deviceChanges;
        bool appChanges;
    };
    const Case cases[] = {
        {"copy to unit", &SwapWithAppTab::copyToUnitButton, true, false},
        {"copy to app", &SwapWithAppTab::copyToAppButton, false, true},
        {"swap", &SwapWithAppTab::swapButton, true, true},
    };
    // A fresh bench per case keeps one case's history and store writes out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwapBench bench;
        // App slot 4 holds values of 5 registered from Model::xvq20s, so every field differs from
        // device slot 1's 12s.
        bench.vm.restoreAppCustomEq(4,
                                    appEq(QStringLiteral("Mine"), 5, QStringLiteral("Movie"), Model::xvq20s));
        bench.run(50ms);
        SwapWithAppTab& tab = bench.tab();
        tab.selectDevice(1);
        tab.selectApp(4);
        // The old device name is kept to check both the action and its undo.
        const QString deviceName = bench.vm.state().customEq()[1]->name();
        // presetSlotsSent counts only requests after this mark.
        const size_t from = bench.tx->requests().size();

        bench.press((tab.*c.button)());
        // Worked example: a swap sends slot 1 once and its bands become 5, while copy to app sends
        // nothing and they stay 12.
        EXPECT_EQ(bench.presetSlotsSent(from), c.deviceChanges ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(bench.deviceBands(1), c.deviceChanges ? bandsOf(5) : bandsOf(12));
        const CustomEqPtr device = bench.vm.state().customEq()[1];
        EXPECT_EQ(device->name(), c.deviceChanges ? QStringLiteral("Mine") : deviceName);
        EXPECT_FALSE(device->registeredFromModel()) << "a device slot never carries a model";
        const CustomEqPtr stored = bench.stored(4);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->name(), c.appChanges ? deviceName : QStringLiteral("Mine"));
        // A copied device slot is stamped with the bench set's model, Model::xvq50. Otherwise the
        // app keeps Model::xvq20s.
        EXPECT_EQ(stored->registeredFromModel(), c.appChanges ? Model::xvq50 : Model::xvq20s);
        EXPECT_EQ(stored->eqValues(), QList<double>(24, c.appChanges ? 12.0 : 5.0));
        // Exactly one entry per action is what undo later pops.
        ASSERT_EQ(bench.dialog()->state()._swapHistory.size(), 1u);
        // The changed rows open and slide, the unit's old content out to the left, the app's to the right.
        EXPECT_EQ(tab.animatedDeviceRow(), c.deviceChanges ? std::optional(1) : std::nullopt);
        EXPECT_EQ(tab.animatedAppRow(), c.appChanges ? std::optional(4) : std::nullopt);
        if (c.deviceChanges) {
            ASSERT_FALSE(tab.deviceRows()[1]->slides().empty());
            EXPECT_TRUE(tab.deviceRows()[1]->slides().front()->oldOutToLeft());
            EXPECT_EQ(tab.deviceRows()[1]->previous()->name, deviceName);
            EXPECT_TRUE(tab.deviceRows()[1]->isExpanded());
        }
        if (c.appChanges) {
            ASSERT_FALSE(tab.appRows()[4]->slides().empty());
            EXPECT_FALSE(tab.appRows()[4]->slides().front()->oldOutToLeft());
            EXPECT_EQ(tab.appRows()[4]->previous()->source, QStringLiteral("Movie  / XV-Q20S"));
            EXPECT_EQ(tab.appRows()[4]->content().source, QStringLiteral("Cinema  / XV-Q50"));
        }

        // Waiting the full lock lets the slides finish and enables undo.
        bench.run(1500ms);
        EXPECT_FALSE(tab.animatedDeviceRow() || tab.animatedAppRow()) << "the slides end with the lock";
        const size_t beforeUndo = bench.tx->requests().size();
        bench.press(tab.undoButton());
        EXPECT_TRUE(bench.dialog()->state()._swapHistory.empty());
        // Undo resends slot 1 only when the action had changed it.
        EXPECT_EQ(bench.presetSlotsSent(beforeUndo),
                  c.deviceChanges ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(bench.deviceBands(1), bandsOf(12));
        EXPECT_EQ(bench.vm.state().customEq()[1]->name(), deviceName);
        EXPECT_FALSE(bench.vm.state().customEq()[1]->registeredFromModel());
        EXPECT_EQ(bench.stored(4)->name(), QStringLiteral("Mine"));
        EXPECT_EQ(bench.stored(4)->registeredFromModel(), Model::xvq20s)
            << "the app slot gets its model back";
        // The undo slides the other way.
        if (c.deviceChanges) {
            ASSERT_FALSE(tab.deviceRows()[1]->slides().empty());
            EXPECT_FALSE(tab.deviceRows()[1]->slides().front()->oldOutToLeft());
        }
        if (c.appChanges) {
            ASSERT_FALSE(tab.appRows()[4]->slides().empty());
            EXPECT_TRUE(tab.appRows()[4]->slides().front()->oldOutToLeft());
        }
        // Right after the undo the history is empty and the lock is running again.
        EXPECT_FALSE(tab.undoButton()->isEnabled());
        bench.run(1500ms);
        // Once the lock passes, the tooltip gives the empty-history reason.
        EXPECT_EQ(myTooltipMessage(tab.undoButton()), QStringLiteral("Undo (no history)"));
    }
}

TEST(SwapWithAppTab, UndoBringsBackTheSelectionsOfEachEntryNewestFirst) {
    SwapBench bench;
    SwapWithAppTab& tab = bench.tab();
    const std::pair<int, int> picks[] = {{1, 2}, {2, 5}, {0, 7}};
    QToolButton* buttons[] = {tab.copyToAppButton(), tab.swapButton(), tab.copyToAppButton()};
    // Each action gets its own pick and a 1500 ms wait, so the lock never swallows the next press.
    for (int i = 0; i < 3; ++i) {
        tab.selectDevice(picks[i].first);
        tab.selectApp(picks[i].second);
        bench.press(buttons[i]);
        bench.run(1500ms);
    }
    // A different current selection makes each restored one observable.
    tab.selectDevice(1);
    tab.selectApp(9);
    // Entries come back newest first, so the picks are walked backwards.
    for (int i = 2; i >= 0; --i) {
        bench.press(tab.undoButton());
        bench.run(1500ms);
        EXPECT_EQ(bench.dialog()->state()._selectedDeviceIndex, picks[i].first);
        EXPECT_EQ(bench.dialog()->state()._selectedAppIndex, picks[i].second);
    }
    EXPECT_TRUE(bench.dialog()->state()._swapHistory.empty());
}

TEST(SwapWithAppTab, APressWithin1500msOfTheLastActionIsIgnored) {
    SwapBench bench;
    SwapWithAppTab& tab = bench.tab();
    bench.press(tab.copyToAppButton());
    for (QToolButton* button :
         {tab.swapButton(), tab.copyToAppButton(), tab.copyToUnitButton(), tab.undoButton()})
        EXPECT_FALSE(button->isEnabled()) << qPrintable(myTooltipMessage(button));
    const size_t from = bench.tx->requests().size();
    // As a click would, past the disabled look.
    tab.copyToDevice();
    tab.swap();
    tab.undo();
    // Since the copy, 50 ms of press plus 1400 ms makes 1450 ms, still inside the lock.
    bench.run(1400ms);
    EXPECT_EQ(bench.dialog()->state()._swapHistory.size(), 1u);
    EXPECT_TRUE(bench.presetSlotsSent(from).empty());
    // Now 1550 ms have passed, so the lock is over.
    bench.run(100ms);
    EXPECT_TRUE(tab.copyToUnitButton()->isEnabled());
    bench.press(tab.copyToUnitButton());
    // No device was selected, so index 0 is used and slot 0 goes out.
    EXPECT_EQ(bench.presetSlotsSent(from), std::vector<int>{0});
    EXPECT_EQ(bench.dialog()->state()._swapHistory.size(), 2u);
}

TEST(SwapWithAppTab, ARefusedSlotDisablesSwapAndCopyToUnitWithTheReason) {
    SwapBench bench;
    // Slot 3 is registered from Model::xvq20 and slot 6 has a Horror base and no model. Both are
    // refused, for different reasons.
    bench.vm.restoreAppCustomEq(3, appEq(QStringLiteral("Old"), 5, QStringLiteral("Movie"), Model::xvq20));
    bench.vm.restoreAppCustomEq(
        6, appEq(QStringLiteral("Scary"), 5, QStringLiteral("Game2(Horror)"), std::nullopt));
    bench.run(50ms);
    SwapWithAppTab& tab = bench.tab();
    struct Case {
        int app;
        const char* reason;
    };
    const Case cases[] = {
        {3, "Equalizers from XV-Q20 cannot be copied or swapped to other models."},
        {6, "Horror can only be copied or swapped to XV-Q20S-CN."},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        tab.selectApp(c.app);
        // A refused slot disables both directions that would write it to the unit. The tooltip
        // gives the reason instead of the button's label.
        EXPECT_EQ(tab.swapButton()->isEnabled(), c.reason == nullptr);
        EXPECT_EQ(tab.copyToUnitButton()->isEnabled(), c.reason == nullptr);
        EXPECT_TRUE(tab.copyToAppButton()->isEnabled()) << "copying to the app is never refused";
        EXPECT_EQ(myTooltipMessage(tab.swapButton()),
                  c.reason ? QString::fromUtf8(c.reason) : QStringLiteral("Swap left/right"));
        EXPECT_EQ(myTooltipMessage(tab.copyToUnitButton()),
                  c.reason ? QString::fromUtf8(c.reason) : QStringLiteral("Copy to unit"));
    }
}

TEST(SwapWithAppTab, OpenedOnThisTabNoEntryStepsRunWhileEnteringItSelectsAndScrolls) {
    // Custom 3 is current: the Register tab's destination is slot 2.
    {
        // Opening straight on the swap tab with mode 8 leaves the selection at 0 and every row
        // closed.
        SwapBench opened(2, 8);
        SwapWithAppTab& tab = opened.tab();
        // 500 ms give any entry steps time to run, so their absence is proven.
        opened.run(500ms);
        EXPECT_EQ(opened.dialog()->state()._selectedDeviceIndex, 0);
        for (const auto* rows : {&tab.deviceRows(), &tab.appRows()})
            for (const SwapRow* row : *rows) EXPECT_FALSE(row->isExpanded());
        EXPECT_EQ(tab.appList()->verticalScrollBar()->value(), 0);
    }
    // This bench opens on tab 0 and enters the swap tab afterwards.
    SwapBench entered(0, 8);
    SwapWithAppTab& tab = entered.tab();
    // App 8 is chosen before entering, so entering has a row to open and scroll to.
    tab.selectApp(8);
    // Switching the tab starts the entry steps, which take the Register destination as the device
    // selection.
    entered.dialog()->tabletTabs()->setCurrentIndex(2);
    entered.run(500ms);
    EXPECT_EQ(entered.dialog()->state()._selectedDeviceIndex, 2);
    EXPECT_TRUE(tab.deviceRows()[2]->isExpanded());
    EXPECT_TRUE(tab.deviceRows()[2]->isSelected());
    EXPECT_TRUE(tab.appRows()[8]->isExpanded());
    EXPECT_FALSE(entered.dialog()->state()._swapExpandDeviceIndex.has_value()) << "the entry steps are done";
    EXPECT_GT(tab.appList()->verticalScrollBar()->value(), 0) << "the selected app row is brought into view";
}

TEST(SwapWithAppTab, SelectingAUnitRowMovesTheRegisterDestination) {
    SwapBench bench;
    bench.tab().selectDevice(2);
    // Selecting a unit row also moves the Register tab's destination slot and its open slot.
    EXPECT_EQ(bench.dialog()->state()._regSlotIndex, 2);
    EXPECT_EQ(bench.dialog()->state()._expandedRegSlotIndex, 2);
    EXPECT_TRUE(bench.tab().deviceRows()[2]->isExpanded());
    bench.tab().selectDevice(0);
    EXPECT_FALSE(bench.tab().deviceRows()[2]->isExpanded()) << "one open row per list";
}

TEST(SwapWithAppTab, ADeviceSlotTheRecordDoesNotHoldIsNeverRead) {
    SwapBench bench;
    SwapWithAppTab& tab = bench.tab();
    // An index left from a record that had more slots.
    tab.selectDevice(3);
    for (QToolButton* button : {tab.swapButton(), tab.copyToAppButton(), tab.copyToUnitButton()})
        EXPECT_FALSE(button->isEnabled()) << qPrintable(myTooltipMessage(button));
    const size_t from = bench.tx->requests().size();
    const CustomEqPtr app = bench.vm.appCustomEqsStatic()[0];
    // Each direct call is followed by 1500 ms, so the lock is not what stops them.
    tab.swap();
    bench.run(1500ms);
    tab.copyToApp();
    bench.run(1500ms);
    tab.copyToDevice();
    bench.run(1500ms);
    EXPECT_TRUE(bench.dialog()->state()._swapHistory.empty());
    EXPECT_TRUE(bench.presetSlotsSent(from).empty());
    // The pointer is compared, not the content, so even an equal replacement of slot 0 would fail.
    EXPECT_EQ(bench.vm.appCustomEqsStatic()[0], app);
    // Back on a real slot, copying to the app is allowed again.
    tab.selectDevice(0);
    EXPECT_TRUE(tab.copyToAppButton()->isEnabled());
}

TEST(SwapWithAppTab, ANewRecordKeepsTheAppListWhereItWasScrolled) {
    SwapBench bench;
    SwapWithAppTab& tab = bench.tab();
    QScrollBar* bar = tab.appList()->verticalScrollBar();
    // Without overflow the scroll position could not show anything.
    ASSERT_GT(bar->maximum(), 0) << "ten slots do not fit at once";
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    // Mode 7 makes the set report a new record, and both lists are rebuilt from it.
    bench.selectMode(7);  // the set reports a new record; the lists are built anew
    EXPECT_EQ(bar->value(), scrolled);
}
