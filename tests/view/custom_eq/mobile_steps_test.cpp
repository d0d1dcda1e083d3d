/*
 * Tests the phone form of the advanced custom-EQ dialog. It covers the registration steps (source,
 * slot, Register) and the swap steps (device slot, app slot, action, Execute), along with
 * previews, row tints, delayed scrolling, the transfer panel with its cancel and its timed close,
 * refused slots, undo and the content's size limits. PhoneBench extends HomeViewBench: it seeds
 * the emulated device's settings, calls isPhoneScreenMain with 414 × 896 so the dialog takes its
 * phone form, opens the dialog and advances time through run(). Tests drive the steps either by
 * tapping rows and tiles or by calling _handleMobileSelect directly. They then check the dialog
 * state, the footer buttons, the preset slots sent to the device and the stored app slots. The
 * destructor calls isPhoneScreenMain with a desktop size, the same call the tests use to switch to
 * the desktop form.
 */
#include "view/custom_eq/mobile_steps.h"
#include "view/common/controls/my_tooltip.h"

#include "model/managers/tavrion_list_manager.h"
#include "repositories/app_settings_repository.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/swap_with_app_tab.h"
#include "view/custom_eq/transfer_dialog.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/home/home_view_bench.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Cinema (3) first, Custom 1 (6) at 1, mode 1 at 2, Custom 2 (7) at 3.
const QByteArray kStepsOrder = QByteArray::fromHex("030601070004080502");

// The dialog in its phone form in a 414 × 896 window, over a ready set whose slots hold distinct
// curves registered from Cinema.
struct PhoneBench : HomeViewBench {
    // Passing false leaves the dialog closed so a test can select another set first and then call
    // open().
    explicit PhoneBench(bool openNow = true)
        : HomeViewBench([&](EmulatedDevice& tx) {
              tx.settings.soundModeOrder = kStepsOrder;
              for (std::size_t slot = 0; slot < tx.settings.presets.size(); ++slot) {
                  // Each slot gets its own band value, 10 + slot, so slots are told apart by their
                  // curves: slot 0 holds 10, which the preview test reads back as twenty-four 10.0
                  // values. Base mode 3 makes each slot read "Source: Cinema".
                  tx.settings.presets[slot].bands.fill(static_cast<std::uint8_t>(10 + slot));
                  tx.settings.presets[slot].baseModeNo = 3;
              }
          }) {
        // The window and the navigator are both resized so the page and its dialog see the phone
        // size.
        window.resize(414, 896);
        navigator->resize(414, 896);
        (void)isPhoneScreenMain(QSizeF(414, 896));
        // The 50 ms run inside open() lets the dialog be shown before a test reads it.
        if (openNow) open();
    }
    void open() {
        openAdvancedCustomDialog(page());
        run(50ms);
    }
    ~PhoneBench() { (void)isPhoneScreenMain(QSizeF(1024, 768)); }

    [[nodiscard]] AdvancedCustomDialog* dialog() const {
        // The newest shown dialog, or nullptr once none is left. Tests use the nullptr to detect
        // that the dialog closed.
        const auto shown = dialogs<AdvancedCustomDialog>();
        return shown.empty() ? nullptr : shown.back();
    }
    // Dereferences the dialog, so this is only valid while a dialog is open.
    [[nodiscard]] MobileSteps& steps() const { return *dialog()->mobileSteps(); }
    void tap(QWidget* widget, std::chrono::milliseconds after = 0ms) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
        run(after);
    }
    void tapRow(bool swap, int step, int row) {
        // rows(false, …) are the registration steps and rows(true, …) the swap steps; step numbers
        // count from 1.
        const auto& rows = steps().rows(swap, step);
        ASSERT_LT(row, static_cast<int>(rows.size()));
        tap(rows[row]);
    }
    void showSwapTab() {
        // In the phone form, tab 2 is the swap steps and tab 1 the equalizer page.
        dialog()->mobileTabs()->setCurrentIndex(2);
        run(50ms);
    }
    // Device slot, application slot and action chosen in the swap steps.
    void chooseSwap(int device, int app, ActionType action) {
        // Step 1 takes the device slot, step 2 the app slot, and step 3 the action. The 700 ms run
        // outlasts the 400 ms scroll delay plus the scroll itself.
        steps()._handleMobileSelect(1, std::nullopt, device);
        steps()._handleMobileSelect(2, std::nullopt, app);
        steps()._handleMobileSelect(3, action, std::nullopt);
        run(700ms);
    }
    [[nodiscard]] TransferDialog* transfer() const {
        // The transfer panel and the preview card are found as the content of any open frameless
        // dialog.
        for (auto* dialog : dialogs<FramelessDialog>())
            if (auto* panel = qobject_cast<TransferDialog*>(dialog->content())) return panel;
        return nullptr;
    }
    [[nodiscard]] EqPreviewCard* preview() const {
        for (auto* dialog : dialogs<FramelessDialog>())
            if (auto* card = qobject_cast<EqPreviewCard*>(dialog->content())) return card;
        return nullptr;
    }
    // The application slot's name as the settings store holds it.
    [[nodiscard]] QString storedAppName(int slot) const {
        // Each stored entry is a JSON string. A slot beyond the list yields an empty name, and
        // at() throws if an entry has no "name" key.
        const QStringList stored = AppSettingsRepository::instance().getAppCustomEqsRaw();
        if (slot >= stored.size()) return {};
        return QString::fromStdString(
            nlohmann::json::parse(stored[slot].toStdString()).at("name").get<std::string>());
    }
};

}  // namespace

TEST(PhoneRegistrationSteps, SourceThenSlotEnablesRegisterWhichClosesOrStartsAgain) {
    // The same flow runs with and without the continue tick, and the two branch only after
    // Register.
    for (const bool continueAfter : {false, true}) {
        SCOPED_TRACE(continueAfter ? "ticked" : "not ticked");
        PhoneBench bench;
        AdvancedCustomDialog* dialog = bench.dialog();
        ASSERT_TRUE(dialog->isPhoneForm());
        MobileSteps& steps = bench.steps();
        EXPECT_TRUE(steps.registrationTile(1)->isOpen());
        EXPECT_FALSE(steps.registrationTile(2)->isVisible()) << "no source chosen yet";
        // Choosing source row 2 records index 2, shows and opens the slot step, and closes the
        // source step. Register stays disabled until a slot is chosen.
        bench.tapRow(false, 1, 2);
        EXPECT_EQ(dialog->state()._regPresetIndex, 2);
        EXPECT_TRUE(steps.registrationTile(2)->isVisible());
        EXPECT_TRUE(steps.registrationTile(2)->isOpen());
        EXPECT_FALSE(steps.registrationTile(1)->isOpen());
        EXPECT_FALSE(dialog->registerFooterButton()->isEnabled());
        EXPECT_FALSE(steps.registrationContinueRow()->isVisible());
        // Choosing slot row 1 closes both steps, enables Register and shows the continue row. The
        // slot tile then previews that slot's name.
        bench.tapRow(false, 2, 1);
        EXPECT_FALSE(steps.registrationTile(1)->isOpen());
        EXPECT_FALSE(steps.registrationTile(2)->isOpen());
        EXPECT_TRUE(dialog->registerFooterButton()->isEnabled());
        ASSERT_TRUE(steps.registrationContinueRow()->isVisible());
        EXPECT_EQ(steps.registrationTile(2)->previewText(), bench.vm.state().customEq()[1]->name());
        if (continueAfter) bench.tap(steps.registrationContinueRow());
        EXPECT_EQ(dialog->state()._continueRegistration, continueAfter);

        bench.tap(dialog->registerFooterButton(), 50ms);
        // Register writes device slot 1 once. Its base becomes mode 1, because source row 2 is
        // mode 1 in kStepsOrder.
        EXPECT_EQ(bench.presetSlotsSent(), std::vector<int>{1});
        EXPECT_EQ(bench.vm.state().customEq()[1]->baseSoundMode()->modeNo(), 1) << "source 2 is mode 1";
        // Without the tick, registering closes the dialog. With it, the same dialog stays open and
        // its tiles reset to "Please select".
        if (!continueAfter) {
            EXPECT_EQ(bench.dialog(), nullptr);
            continue;
        }
        ASSERT_EQ(bench.dialog(), dialog);
        EXPECT_EQ(steps.registrationTile(1)->previewText(), QStringLiteral("Please select"));
        EXPECT_EQ(steps.registrationTile(2)->previewText(), QStringLiteral("Please select"));
        EXPECT_FALSE(steps.registrationTile(2)->isVisible());
        EXPECT_TRUE(steps.registrationTile(1)->isOpen());
        // The desktop Register tab, once the window is wide, shows the choice.
        (void)isPhoneScreenMain(QSizeF(1024, 768));
        dialog->relayout();
        EXPECT_FALSE(dialog->isPhoneForm());
        EXPECT_TRUE(dialog->sourceRows()[2]->isSelected());
        EXPECT_TRUE(dialog->destinationRows()[1]->isSelected());
        EXPECT_TRUE(dialog->destinationRows()[1]->isExpanded());
    }
}

TEST(PhoneRegistrationSteps, SourceRowsNameACustomSlotsBaseAndThePreviewShowsItsValues) {
    PhoneBench bench;
    MobileSteps& steps = bench.steps();
    const auto& rows = steps.rows(false, 1);
    // There is one source row for each sound mode in the set's order.
    ASSERT_EQ(rows.size(), static_cast<size_t>(bench.vm.state().soundModeOrder().size()));
    const CustomEqPtr slot0 = bench.vm.state().customEq()[0];
    // Row 1 is Custom 1, which comes from slot 0. It takes the slot's name and shows a Source line
    // from base mode 3.
    EXPECT_EQ(rows[1]->title(), slot0->name()) << "Custom 1 listed under its slot's name";
    EXPECT_EQ(rows[1]->registeredFrom(), QStringLiteral("Source: Cinema"));
    EXPECT_EQ(rows[0]->title(), QStringLiteral("Cinema"));
    EXPECT_TRUE(rows[0]->registeredFrom().isEmpty()) << "a preset has no Source line";

    struct Case {
        const char* what;
        int row;
        QString registeredFrom;
    };
    const Case cases[] = {{"the custom entry", 1, QStringLiteral("Cinema")}, {"a preset", 0, QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preview takes up to 400 ms to open.
        bench.tap(steps.rows(false, 1)[c.row]->previewButton(), 400ms);
        EqPreviewCard* card = bench.preview();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->title(), steps.rows(false, 1)[c.row]->title());
        EXPECT_EQ(card->registeredFrom(), c.registeredFrom);
        if (c.row == 1) {
            EXPECT_EQ(card->values(), std::vector<double>(24, 10.0)) << "the slot's values";
        }
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("registeredFrom")) != nullptr,
                  !c.registeredFrom.isEmpty());
        // A click beside the card closes the preview only.
        QWidget* backdrop = card->parentWidget()->parentWidget();
        QTest::mouseClick(backdrop, Qt::LeftButton, {}, QPoint(2, 2));
        bench.run(50ms);
        EXPECT_EQ(bench.preview(), nullptr);
        EXPECT_NE(bench.dialog(), nullptr);
    }
    // Its Close button closes it too.
    bench.tap(steps.rows(false, 1)[0]->previewButton(), 400ms);
    ASSERT_NE(bench.preview(), nullptr);
    QTest::mouseClick(bench.preview()->closeButton(), Qt::LeftButton);
    bench.run(50ms);
    EXPECT_EQ(bench.preview(), nullptr);
    EXPECT_NE(bench.dialog(), nullptr);
}

TEST(PhoneSwapSteps, EachChoiceOpensTheNextStepAndScrollsToItsTitle400msLater) {
    PhoneBench bench;
    bench.showSwapTab();
    MobileSteps& steps = bench.steps();
    QScrollBar* bar = steps.swapScroll()->verticalScrollBar();
    const auto titleTop = [&](int step) {
        // Pending layout requests are flushed so the title positions match what the scroll was
        // aimed at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return steps.swapTile(step)->titleKey()->mapTo(steps.swapScroll()->widget(), QPoint(0, 0)).y();
    };
    EXPECT_FALSE(steps.swapTile(2)->isVisible());
    bench.tapRow(true, 1, 0);
    EXPECT_TRUE(steps.swapTile(2)->isVisible());
    EXPECT_TRUE(steps.swapTile(2)->isOpen());
    // Until just before 400 ms after the choice the scroll has not started. The frame interval is
    // added to allow for animation ticks.
    bench.run(FrameAnimationController::frameInterval + 399ms);
    EXPECT_EQ(bar->value(), 0) << "not before 400 ms";
    bench.run(1ms + MobileSteps::kScrollDuration + 20ms);
    EXPECT_GT(bar->value(), 0);
    // The scroll ends at the step's title, clamped to the bar's maximum.
    EXPECT_EQ(bar->value(), std::min(titleTop(2), bar->maximum()));

    bench.tapRow(true, 2, 3);
    EXPECT_TRUE(steps.swapTile(3)->isOpen());
    // Execute stays disabled until an action is chosen.
    EXPECT_FALSE(bench.dialog()->executeFooterButton()->isEnabled());
    bench.run(700ms);
    EXPECT_EQ(bar->value(), std::min(titleTop(3), bar->maximum()));

    bench.tapRow(true, 3, 1);  // Copy to app
    // Choosing the last step's action closes every step, enables Execute and scrolls back to step
    // 1.
    for (int step : {1, 2, 3}) EXPECT_FALSE(steps.swapTile(step)->isOpen()) << step;
    EXPECT_EQ(steps.swapTile(3)->previewText(), QStringLiteral("Copy to app"));
    EXPECT_TRUE(bench.dialog()->executeFooterButton()->isEnabled());
    bench.run(700ms);
    EXPECT_EQ(bar->value(), std::min(titleTop(1), bar->maximum())) << "back to STEP 1";

    // A later choice keeps the earlier ones.
    bench.steps()._handleMobileSelect(1, std::nullopt, 2);
    // Reselecting the device slot keeps app slot 3 and the copy-to-app action chosen earlier.
    EXPECT_EQ(bench.dialog()->state()._mobileSwapAppIndex, 3);
    EXPECT_EQ(bench.dialog()->state()._mobileSwapAction, ActionType::copyToApp);
}

TEST(PhoneSwapSteps, AStepOpenedByItsTileTintsItsRowAfter500msUnlessAnotherOpensFirst) {
    PhoneBench bench;
    bench.showSwapTab();
    MobileSteps& steps = bench.steps();
    bench.chooseSwap(1, 4, ActionType::copyToApp);
    // Making choices through chooseSwap tints nothing; tints only follow a step opened from its
    // tile.
    EXPECT_FALSE(steps.rows(true, 1)[1]->isTinted()) << "a choice itself tints nothing";

    // The chosen row (device slot 1) tints 500 ms after its step opens, not at 499 ms.
    bench.tap(steps.swapTile(1)->arrowButton(), 499ms);
    EXPECT_TRUE(steps.swapTile(1)->isOpen());
    EXPECT_FALSE(steps.rows(true, 1)[1]->isTinted());
    bench.run(1ms);
    EXPECT_TRUE(steps.rows(true, 1)[1]->isTinted());
    // Once kTintFade has passed, the tint has faded fully in to 1.0.
    bench.run(MobileListItem::kTintFade + 20ms);
    EXPECT_DOUBLE_EQ(steps.rows(true, 1)[1]->tint(), 1.0);

    // Tapping the arrow of the open step closes every step and clears the tint without a fade.
    bench.tap(steps.swapTile(1)->arrowButton());
    for (int step : {1, 2, 3})
        EXPECT_FALSE(steps.swapTile(step)->isOpen()) << "closing the open step closes all";
    EXPECT_FALSE(steps.rows(true, 1)[1]->isTinted()) << "untinted at once";

    // Tapping the preview card also opens the step. At 300 ms its tint is still pending.
    bench.tap(steps.swapTile(1)->previewCard(), 300ms);
    EXPECT_TRUE(steps.swapTile(1)->isOpen()) << "the card opens its step too";
    // Opening step 2 before step 1's 500 ms are up cancels step 1's tint. Step 2's chosen row (app
    // slot 4) tints 500 ms after its own opening.
    bench.tap(steps.swapTile(2)->arrowButton(), 300ms);
    EXPECT_FALSE(steps.swapTile(1)->isOpen());
    EXPECT_FALSE(steps.rows(true, 1)[1]->isTinted());
    EXPECT_FALSE(steps.rows(true, 2)[4]->isTinted());
    bench.run(200ms);
    EXPECT_FALSE(bench.dialog()->state()._stepHighlights.at(1)) << "the first step's tint never came";
    EXPECT_TRUE(steps.rows(true, 2)[4]->isTinted());
}

TEST(PhoneSwapSteps, ExecuteThenCancelRestoresThenClosesOrStartsAgain) {
    struct Case {
        ActionType action;
        bool continueAfter;
        // Copying to the app writes no device slot. Swap and copy-to-device each write slot 2 once
        // for the action and once for the undo that Cancel runs.
        int deviceRequests;  // slot writes the action and its undo send together
    };
    const Case cases[] = {
        {ActionType::swap, false, 2},
        {ActionType::copyToApp, true, 0},
        {ActionType::copyToDevice, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(actionTypeName(c.action).toStdString());
        PhoneBench bench;
        bench.showSwapTab();
        const CustomEqPtr device = bench.vm.state().customEq()[2];
        const CustomEqPtr app = bench.vm.appCustomEqsStatic()[5];
        bench.chooseSwap(2, 5, c.action);
        if (c.continueAfter) bench.tap(bench.steps().swapContinueRow());
        // Execute shows the transfer panel within 100 ms and records one history entry.
        bench.tap(bench.dialog()->executeFooterButton(), 100ms);
        TransferDialog* panel = bench.transfer();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->action(), c.action);
        EXPECT_EQ(bench.dialog()->state()._swapHistory.size(), 1u);
        if (c.action != ActionType::copyToApp) {
            EXPECT_EQ(bench.vm.state().customEq()[2]->name(), app->name()) << "the unit got the app's slot";
        } else {
            EXPECT_EQ(bench.storedAppName(5), device->name()) << "the app slot stored the unit's";
        }
        // Cancel closes the panel and restores both slots' names and values.
        QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
        bench.run(100ms);
        EXPECT_EQ(bench.transfer(), nullptr);
        EXPECT_EQ(bench.vm.state().customEq()[2]->name(), device->name());
        EXPECT_EQ(bench.vm.state().customEq()[2]->eqValues(), device->eqValues());
        EXPECT_EQ(bench.vm.appCustomEqsStatic()[5]->name(), app->name());
        // Copy-to-device never changes the stored app slot, so there is nothing to check there.
        if (c.action != ActionType::copyToDevice) {
            EXPECT_EQ(bench.storedAppName(5), app->name()) << "stored again";
        }
        EXPECT_EQ(bench.presetSlotsSent(), std::vector<int>(c.deviceRequests, 2));
        if (!c.continueAfter) {
            EXPECT_EQ(bench.dialog(), nullptr);
            continue;
        }
        ASSERT_NE(bench.dialog(), nullptr);
        EXPECT_TRUE(bench.dialog()->state()._swapHistory.empty());
        // With the tick, the history empties and the steps start again from step 1, with no device
        // chosen.
        EXPECT_EQ(bench.dialog()->state()._mobileSwapDeviceIndex, -1) << "the steps start again";
        EXPECT_EQ(bench.dialog()->state()._swapStep, 1);
        EXPECT_FALSE(bench.steps().swapTile(2)->isVisible());
    }
}

TEST(PhoneSwapSteps, ExecuteAloneClosesTheDialogWhenThePanelClosesAt3s) {
    PhoneBench bench;
    bench.showSwapTab();
    bench.chooseSwap(0, 0, ActionType::copyToDevice);
    const CustomEqPtr app = bench.vm.appCustomEqsStatic()[0];
    bench.tap(bench.dialog()->executeFooterButton());
    // The panel closes on its own after 3 s. Just before that, both it and the dialog are still
    // up.
    bench.run(2999ms);
    EXPECT_NE(bench.transfer(), nullptr);
    EXPECT_NE(bench.dialog(), nullptr);
    bench.run(50ms);
    EXPECT_EQ(bench.transfer(), nullptr);
    // Without the tick, the timed close also closes the dialog. The action stays, with a single
    // write to slot 0.
    EXPECT_EQ(bench.dialog(), nullptr);
    EXPECT_EQ(bench.vm.state().customEq()[0]->name(), app->name()) << "the action stays";
    EXPECT_EQ(bench.presetSlotsSent(), std::vector<int>{0});
}

TEST(PhoneSwapSteps, LosingTheSetWhileThePanelIsUpClosesBothOnceAndKeepsThePage) {
    PhoneBench bench;
    bench.showSwapTab();
    QWidget* page = bench.page();
    bench.chooseSwap(1, 1, ActionType::copyToApp);
    bench.tap(bench.dialog()->executeFooterButton(), 100ms);
    ASSERT_NE(bench.transfer(), nullptr);
    // The device loses the set while the panel is shown.
    bench.tx->connectNeckspeakers(0x00);
    bench.run(500ms);
    // Within 500 ms the panel and the dialog are both gone.
    EXPECT_EQ(bench.transfer(), nullptr);
    EXPECT_EQ(bench.dialog(), nullptr);
    // After the panel's 3 s would have passed, the page is the same and the navigator still has
    // one route, so nothing closes twice.
    bench.run(3000ms);
    EXPECT_EQ(bench.page(), page) << "the page below stays";
    EXPECT_EQ(bench.navigator->routes().size(), 1u);
}

TEST(PhoneSwapSteps, AChosenSlotTheSetNoLongerHasReadsPleaseSelectAndCannotBeExecuted) {
    PhoneBench bench;
    bench.showSwapTab();
    MobileSteps& steps = bench.steps();
    // As left over from a record with more slots than this one has.
    bench.chooseSwap(5, 1, ActionType::swap);
    // Device slot 5 does not exist in this set, so its tile shows "Please select", has no preview
    // button, and Execute is disabled.
    EXPECT_EQ(steps.swapTile(1)->previewText(), QStringLiteral("Please select"));
    EXPECT_EQ(steps.swapTile(1)->previewButton(), nullptr);
    EXPECT_FALSE(bench.dialog()->executeFooterButton()->isEnabled());
    // Calling execute() directly still opens no panel, records no history and sends nothing.
    bench.steps().execute();
    bench.run(100ms);
    EXPECT_EQ(bench.transfer(), nullptr);
    EXPECT_TRUE(bench.dialog()->state()._swapHistory.empty());
    EXPECT_TRUE(bench.presetSlotsSent().empty());
}

TEST(PhoneSteps, ASetWithoutCustomSlotsOffersNoSlotAndNeverEnablesRegister) {
    // A set read back from the list of sets, not plugged in: its slots have never been reported.
    PhoneBench bench(false);
    // The stored set carries only an order of sound modes and no custom slots.
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("STORED"),
                                                     .name = QStringLiteral("Stored"),
                                                     .model = Model::xvq20s,
                                                     .soundModeOrder = {3, 0, 1}}),
                                       true);
    bench.vm.selectTavrion(QStringLiteral("STORED"));
    bench.run(100ms);
    bench.open();
    ASSERT_NE(bench.dialog(), nullptr);
    ASSERT_TRUE(bench.vm.state().customEq().isEmpty());
    MobileSteps& steps = bench.steps();
    // Choosing a source opens the slot step, but it has no rows, and swap step 1 has none either,
    // so Register can never be enabled.
    bench.tapRow(false, 1, 0);
    EXPECT_TRUE(steps.registrationTile(2)->isOpen());
    EXPECT_TRUE(steps.rows(false, 2).empty());
    EXPECT_TRUE(steps.rows(true, 1).empty());
    EXPECT_FALSE(bench.dialog()->registerFooterButton()->isEnabled());
    // The equalizer page offers the registration's Register too, as disabled.
    bench.dialog()->mobileTabs()->setCurrentIndex(1);
    // The equalizer page shows the same Register button, still disabled.
    EXPECT_TRUE(bench.dialog()->registerFooterButton()->isVisible());
    EXPECT_FALSE(bench.dialog()->registerFooterButton()->isEnabled());
}

TEST(PhoneSteps, TheContentIs500WideAtMostAndFollowsTheWindowsHeight) {
    PhoneBench bench;
    QWidget* box = bench.dialog()->mobileTabsBox();
    EXPECT_LE(box->width(), wMaxPx(500));
    // The box is as tall as the window minus 260. At a 420 height that would be 160, so the 200
    // minimum applies.
    EXPECT_EQ(box->height(), 896 - 260);
    bench.window.resize(414, 420);
    bench.navigator->resize(414, 420);
    bench.run(50ms);
    EXPECT_EQ(box->height(), 200) << "never below 200";
}

TEST(PhoneSwapSteps, ARefusedAppSlotDisablesSwapAndCopyToUnitWithItsReason) {
    PhoneBench bench;
    // App slot 3 now holds a curve whose model is Model::xvq20, which the set refuses to take in.
    bench.vm.restoreAppCustomEq(
        3, std::make_shared<const CustomEq>(QStringLiteral("Old"), QList<double>(24, 12),
                                            SoundMode::preset(QStringLiteral("Movie"), QList<int>(24, 12), 1),
                                            Model::xvq20));
    bench.run(50ms);
    bench.showSwapTab();
    MobileSteps& steps = bench.steps();
    const QString reason =
        QStringLiteral("Equalizers from XV-Q20 cannot be copied or swapped to other models.");
    // App slot 2 is allowed, so a swap with it can be executed.
    bench.chooseSwap(0, 2, ActionType::swap);
    EXPECT_TRUE(bench.dialog()->executeFooterButton()->isEnabled());
    // The refused slot chosen after the action: Execute goes off and names the reason.
    bench.steps()._handleMobileSelect(2, std::nullopt, 3);
    EXPECT_FALSE(bench.dialog()->executeFooterButton()->isEnabled());
    EXPECT_EQ(myTooltipMessage(bench.dialog()->executeFooterButton()), reason);
    const auto& actions = steps.rows(true, 3);
    ASSERT_EQ(actions.size(), 3u);
    struct Row {
        int row;
        bool enabled;
    };
    // Action rows 0 (swap) and 2 are refused with the reason; row 1, copy to app, stays allowed.
    for (const Row r : {Row{0, false}, Row{1, true}, Row{2, false}}) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(actions[r.row]->isRowEnabled(), r.enabled);
        EXPECT_EQ(myTooltipMessage(actions[r.row]), r.enabled ? QString() : reason);
    }
    // Tapping a refused row leaves the swap action in place.
    bench.tapRow(true, 3, 2);
    EXPECT_EQ(bench.dialog()->state()._mobileSwapAction, ActionType::swap)
        << "a refused row cannot be chosen";
    bench.tapRow(true, 3, 1);
    EXPECT_EQ(bench.dialog()->state()._mobileSwapAction, ActionType::copyToApp);
    // After switching to copy to app, Execute is enabled again and its tooltip is empty.
    EXPECT_TRUE(bench.dialog()->executeFooterButton()->isEnabled());
    EXPECT_TRUE(myTooltipMessage(bench.dialog()->executeFooterButton()).isEmpty());
}

TEST(PhoneSwapSteps, WithTheTickTheEntryStaysForTheDesktopUndoOfAWidenedWindow) {
    PhoneBench bench;
    bench.showSwapTab();
    const CustomEqPtr device = bench.vm.state().customEq()[1];
    const CustomEqPtr app = bench.vm.appCustomEqsStatic()[6];
    bench.chooseSwap(1, 6, ActionType::swap);
    bench.tap(bench.steps().swapContinueRow());
    // Waiting 3100 ms lets the panel close on its timer. The tick keeps the dialog open and the
    // history entry in place.
    bench.tap(bench.dialog()->executeFooterButton(), 3100ms);
    ASSERT_NE(bench.dialog(), nullptr);
    EXPECT_EQ(bench.transfer(), nullptr);
    ASSERT_EQ(bench.dialog()->state()._swapHistory.size(), 1u);
    EXPECT_EQ(bench.vm.state().customEq()[1]->name(), app->name());

    (void)isPhoneScreenMain(QSizeF(1024, 768));
    bench.dialog()->relayout();
    // In the desktop form the swap tab is tablet tab 2. Its Undo button uses the entry left by the
    // phone steps.
    bench.dialog()->tabletTabs()->setCurrentIndex(2);
    bench.run(50ms);
    SwapWithAppTab& tab = *bench.dialog()->swapTab();
    ASSERT_TRUE(tab.undoButton()->isEnabled());
    tab.undoButton()->click();
    bench.run(100ms);
    // Undo gives slot 1 back its own name and clears its registered-from model, while the app slot
    // keeps its curve.
    EXPECT_EQ(bench.vm.state().customEq()[1]->name(), device->name());
    EXPECT_FALSE(bench.vm.state().customEq()[1]->registeredFromModel().has_value());
    EXPECT_EQ(bench.vm.appCustomEqsStatic()[6]->name(), app->name());
    // Undo also restores the entry's device and app selections and empties the history.
    EXPECT_EQ(bench.dialog()->state()._selectedDeviceIndex, 1) << "the entry's selections";
    EXPECT_EQ(bench.dialog()->state()._selectedAppIndex, 6);
    EXPECT_TRUE(bench.dialog()->state()._swapHistory.empty());
}
