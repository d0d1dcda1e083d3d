/*
 * Drives the advanced custom dialog over a home page held by a HomeViewBench with an emulated set,
 * covering registration into the three custom slots, its lock and undo, rename, tabs, the phone
 * form, tooltips, key heights, losing the set, the equalizer tab, the low wide window and row
 * reuse. DialogBench seeds the emulated transmitter, fixes the phone-or-desktop decision by width
 * before the dialog opens, and opens it; tests then read the requests the transmitter recorded and
 * the view model's state. The width decision and ScreenScaling are shared by every test in the
 * process, so each test that changes them puts them back.
 */
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/common/controls/my_tooltip.h"

#include "localization/app_localizations.h"
#include "view/common/controls/my_slider.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/app_fonts.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/theme/app_theme_data.h"
#include "view/custom_eq/advanced_eq_edit.h"
#include "view/custom_eq/eq_graph.h"
#include "view/custom_eq/swap_with_app_tab.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/home/home_equalizer.h"
#include "view/home/home_view_bench.h"
#include "whole_on_screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace std::chrono_literals;

namespace {

// The sound modes in the user's order: Cinema (3) first, Custom 1 (6) at 2, mode 1 at 3, Custom 2 (7) at 4.
const QByteArray kOrder = QByteArray::fromHex("030006010704080502");

// A ready set in `mode`, its three slots registered from Cinema and holding 12 in every band, with the
// dialog open over the page.
struct DialogBench : HomeViewBench {
    // `mode` becomes the set's current sound mode; `width` is handed to isPhoneScreenMain before
    // the dialog opens, so a width under 1024 opens it in phone form.
    explicit DialogBench(int mode = 0, double width = 1024)
        : HomeViewBench([&](EmulatedDevice& tx) {
              // The lambda edits the emulated set's settings: current mode, the user's mode order,
              // and every preset slot.
              tx.settings.soundMode = static_cast<std::uint8_t>(mode);
              tx.settings.soundModeOrder = kOrder;
              for (auto& preset : tx.settings.presets) {
                  preset.bands.fill(12);
                  // Mode 3 is Cinema in kOrder, so each slot reads as registered from Cinema.
                  preset.baseModeNo = 3;
              }
          }) {
        (void)isPhoneScreenMain(QSizeF(width, 768));
        // Called last, so the width decision above is already in force when the dialog is built.
        open();
    }
    // Puts the width decision back to desktop so later tests, sharing it, do not start in phone
    // form.
    ~DialogBench() { (void)isPhoneScreenMain(QSizeF(1024, 768)); }

    void open() {
        openAdvancedCustomDialog(page());
        // Lets the dialog show before a test looks it up.
        run(50ms);
    }
    // Returns the most recently shown advanced dialog, or nullptr once none is shown, which tests
    // use to check that it closed.
    [[nodiscard]] AdvancedCustomDialog* dialog() const {
        const auto shown = dialogs<AdvancedCustomDialog>();
        return shown.empty() ? nullptr : shown.back();
    }
    void click(QWidget* widget) {
        // An ASSERT here returns only from click, not from the calling test.
        ASSERT_NE(widget, nullptr);
        // Clicks the centre, then runs 50 ms so the click's effects and requests have landed.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        run(50ms);
    }
    [[nodiscard]] int presetRequests() const {
        // Counts every preset-parameter request the emulated transmitter has recorded since the
        // bench began.
        return tx->requestCount(EnmCommand::setPresetParameterRequest);
    }
    // Reopens the dialog in a low, wide window (it takes its sizes when it opens) on the editor tab.
    [[nodiscard]] AdvancedCustomDialog* reopenOnTheEditorTabOfALowWideWindow() {
        // Closes the open dialog first, since the resized window only counts for a dialog opened
        // after it.
        dialog()->finish();
        run(50ms);
        // Window and navigator are both resized, so the page and the dialog over it see the same
        // 1280×720.
        window.resize(1280, 720);
        navigator->resize(1280, 720);
        open();
        AdvancedCustomDialog* reopened = dialog();
        if (reopened == nullptr) return nullptr;
        // Index 1 of the desktop tab bar is the equalizer tab the callers check.
        reopened->tabletTabs()->setCurrentIndex(1);
        run(50ms);
        return reopened;
    }
};

}  // namespace

// The first click sends one request and starts the lock; calls made straight to the dialog during
// it send nothing and add no history until 1500 ms have passed.
TEST(AdvancedCustomDialog, RegisterAndUndoAreDroppedWithin1500msOfTheLastOperation) {
    DialogBench bench;
    auto* dialog = bench.dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->selectRegSlot(2);
    // Slot 2 with the opening source, which sends one preset request.
    bench.click(dialog->registerButton());
    EXPECT_EQ(bench.presetRequests(), 1);
    EXPECT_FALSE(dialog->registerButton()->isEnabled()) << "the lock disables the buttons";
    dialog->registerSelected();  // as a click the disabled look would not stop
    dialog->undoRegister();
    // The click already ran 50 ms, so this brings it to 1450 ms: still inside the lock, still one
    // request and one history entry.
    bench.run(1400ms);
    EXPECT_EQ(bench.presetRequests(), 1);
    EXPECT_EQ(dialog->state()._registerHistory.size(), 1u);
    // Now 1550 ms after the click, past the lock, so the buttons come back.
    bench.run(100ms);
    EXPECT_TRUE(dialog->registerButton()->isEnabled());
    bench.click(dialog->undoButton());
    EXPECT_EQ(bench.presetRequests(), 2) << "after the release the Undo runs";
    EXPECT_TRUE(dialog->state()._registerHistory.empty());
}

// Cinema's values and number go to the slot while its name stays; the row's slide from the old
// source ends after 1.5 s.
TEST(AdvancedCustomDialog, RegisteringCinemaKeepsTheNameAndSendsCinemasNumber) {
    DialogBench bench;
    auto* dialog = bench.dialog();
    const QString name = bench.vm.state().customEq()[2]->name();
    // Slot 2 is first made unlike Cinema, every band at 5 on mode 1, so the registration visibly
    // changes it and the old source's name is mode 1's.
    bench.vm.updateCustomEq(2, QList<double>(24, 5.0), bench.vm.state().getSoundMode(1), false);
    dialog->selectRegSource(0);  // Cinema
    dialog->selectRegSlot(2);
    // Marks where this click's requests begin, so only slots sent by it are read.
    const size_t from = bench.tx->requests().size();
    bench.click(dialog->registerButton());
    const auto slot = bench.vm.state().customEq()[2];
    const SoundModePtr cinema = bench.vm.state().getSoundMode(3);
    QList<double> expected;
    // Cinema's values are whole numbers; they are turned into doubles to compare with the slot's
    // list.
    for (const int value : cinema->eqvalue()) expected.append(value);
    EXPECT_EQ(slot->eqValues(), expected);
    EXPECT_EQ(slot->baseSoundMode()->name(), QStringLiteral("Cinema"));
    EXPECT_EQ(slot->name(), name);
    ASSERT_EQ(bench.presetSlotsSent(from), std::vector<int>{2});
    // The last byte of the last request carries the source mode's number.
    EXPECT_EQ(static_cast<std::uint8_t>(bench.tx->requests().back().payload.back()), 3) << "Cinema's number";
    // The row slides from the old source to the new one, and only the new one stays after 1.5 s.
    EXPECT_TRUE(dialog->destinationRows()[2]->isSliding());
    // The old source's name is kept for the slide, here mode 1's from the update above.
    EXPECT_EQ(dialog->state()._previousRegBaseName, bench.vm.state().getSoundMode(1)->name());
    bench.run(1500ms);
    EXPECT_FALSE(dialog->state()._animatedRegSlotIndex.has_value());
    EXPECT_FALSE(dialog->destinationRows()[2]->isSliding());
    EXPECT_EQ(dialog->destinationRows()[2]->source(), QStringLiteral("Cinema"));
}

// Source position 2 is the Custom 1 entry in kOrder; its fractional bands are rounded on
// registration, 12.4 to 12 and 12.5 to 13, and the slot takes slot 0's base, mode 1, rather than
// Custom 1.
TEST(AdvancedCustomDialog, RegisteringACustomEntryRoundsItsValuesAndKeepsItsBase) {
    DialogBench bench;
    QList<double> values(24, 12.0);
    values[4] = 12.4;
    values[5] = 12.5;
    // Slot 0 holds the Custom 1 values, on base mode 1.
    bench.vm.updateCustomEq(0, values, bench.vm.state().getSoundMode(1), false);
    auto* dialog = bench.dialog();
    dialog->selectRegSource(2);  // the Custom 1 entry
    dialog->selectRegSlot(2);
    bench.click(dialog->registerButton());
    const auto slot = bench.vm.state().customEq()[2];
    EXPECT_EQ(slot->eqValues()[4], 12);
    EXPECT_EQ(slot->eqValues()[5], 13) << "halves away from zero";
    EXPECT_EQ(slot->baseSoundMode()->modeNo(), 1) << "slot 0's base, not Custom 1 itself";
}

// Two registrations into slot 1, from Cinema and then mode 1, are undone one at a time until the
// slot is back to its opening values, base and name and Undo reports no history.
TEST(AdvancedCustomDialog, UndoWalksBackEveryRegistrationThenHasNoHistory) {
    DialogBench bench;
    auto* dialog = bench.dialog();
    const auto original = bench.vm.state().customEq()[1];
    dialog->selectRegSlot(1);
    // Positions 0 and 3 are Cinema and mode 1 in kOrder; each run of 1500 ms lets the lock end
    // before the next click.
    for (const int source : {0, 3}) {
        dialog->selectRegSource(source);
        bench.click(dialog->registerButton());
        bench.run(1500ms);
    }
    // After the second registration the slot's base is mode 1.
    EXPECT_EQ(bench.vm.state().customEq()[1]->baseSoundMode()->modeNo(), 1);
    EXPECT_EQ(myTooltipMessage(dialog->undoButton()), QStringLiteral("Undo"));
    // Two undos for two registrations, each also waiting out the lock.
    for (int i = 0; i < 2; ++i) {
        bench.click(dialog->undoButton());
        bench.run(1500ms);
    }
    const auto restored = bench.vm.state().customEq()[1];
    EXPECT_EQ(restored->eqValues(), original->eqValues());
    EXPECT_EQ(restored->baseSoundMode()->modeNo(), original->baseSoundMode()->modeNo());
    EXPECT_EQ(restored->name(), original->name());
    EXPECT_EQ(myTooltipMessage(dialog->undoButton()), QStringLiteral("Undo (no history)"));
    EXPECT_FALSE(dialog->undoButton()->isEnabled());
}

// A source position past the list or below zero, or a slot past the three, sends nothing, adds no
// history and starts no slide, on the desktop key and on the phone footer alike.
TEST(AdvancedCustomDialog, RegisterOutsideThePresentListsWritesNothing) {
    struct Case {
        const char* what;
        int position;
        int slot;
    };
    const Case cases[] = {
        {"a source past the list", 99, 0}, {"a slot past the three", 0, 3}, {"a negative source", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bench for each case, so request counts start at zero.
        DialogBench bench;
        auto* dialog = bench.dialog();
        dialog->selectRegSource(c.position);
        dialog->selectRegSlot(c.slot);
        bench.click(dialog->registerButton());
        EXPECT_EQ(bench.presetRequests(), 0);
        EXPECT_TRUE(dialog->state()._registerHistory.empty());
        EXPECT_FALSE(dialog->state()._animatedRegSlotIndex.has_value());
        // The phone footer keeps the same rule.
        dialog->setMobileRegistration(c.position, c.slot, true);
        EXPECT_FALSE(dialog->registerFooterButton()->isEnabled());
        // Called straight, as the footer's disabled look would not stop it.
        dialog->registerFromPhoneFooter();
        EXPECT_EQ(bench.presetRequests(), 0);
    }
}

// The dialog opens with the set's current mode chosen as source and its slot as destination; mode
// 1 sits at position 3 and has slot 0, and mode 7, Custom 2, sits at position 4 and has slot 1.
TEST(AdvancedCustomDialog, OpensOnTheCurrentModeAsSourceAndDestination) {
    struct Case {
        int mode;
        int position;
        int slot;
    };
    for (const Case c : {Case{1, 3, 0}, Case{7, 4, 1}}) {
        SCOPED_TRACE(c.mode);
        DialogBench bench(c.mode);
        auto* dialog = bench.dialog();
        EXPECT_EQ(dialog->state()._regPresetIndex, c.position);
        EXPECT_EQ(dialog->state()._regSlotIndex, c.slot);
        // One source row for each entry in the set's mode order.
        ASSERT_EQ(dialog->sourceRows().size(), static_cast<size_t>(bench.vm.state().soundModeOrder().size()));
        EXPECT_TRUE(dialog->sourceRows()[c.position]->isSelected());
        EXPECT_TRUE(dialog->sourceRows()[c.position]->isExpanded());
        EXPECT_TRUE(dialog->destinationRows()[c.slot]->isExpanded());
        EXPECT_GT(dialog->sourceList()->verticalScrollBar()->value(), 0)
            << "scrolled towards the selected row";
    }
}

// Renaming a destination sends a name request and shows the name only for a typed, non-empty name;
// Cancel and an empty name leave the old name in the state and the row.
TEST(AdvancedCustomDialog, RenameSendsOnlyANameThatIsNotEmpty) {
    struct Case {
        const char* what;
        const char* typed;  // none: Cancel
        bool sent;
    };
    const Case cases[] = {
        {"Cancel", nullptr, false}, {"an empty name", "", false}, {"a new name", "Film night", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogBench bench;
        const QString before = bench.vm.state().customEq()[1]->name();
        bench.click(bench.dialog()->destinationRows()[1]->renameButton());
        // A null `typed` presses Cancel in the name editor.
        ASSERT_TRUE(bench.answerNameEditor(c.typed));
        EXPECT_EQ(bench.tx->requestCount(EnmCommand::setPresetNameRequest) > 0, c.sent);
        EXPECT_EQ(bench.vm.state().customEq()[1]->name(), c.sent ? QString::fromUtf8(c.typed) : before);
        EXPECT_EQ(bench.dialog()->destinationRows()[1]->title(),
                  c.sent ? QString::fromUtf8(c.typed) : before);
    }
}

// The first opening starts on Register custom; going to Swap with app takes the chosen
// registration slot as the selected and expanded unit, and a reopening on that tab skips those
// steps.
TEST(AdvancedCustomDialog, ReopensOnTheTabUsedLastAndEnteringSwapTakesTheRegistrationSlot) {
    DialogBench bench;
    auto* dialog = bench.dialog();
    EXPECT_EQ(dialog->tabletTabs()->currentIndex(), 0) << "the very first opening starts on Register custom";
    dialog->selectRegSlot(2);
    dialog->tabletTabs()->setCurrentIndex(2);
    EXPECT_EQ(dialog->state()._selectedDeviceIndex, 2);
    // Slot 2 chosen above becomes the swap tab's unit.
    EXPECT_EQ(dialog->state()._expandedSwapDeviceIndex, 2);
    bench.click(dialog->closeButton());
    // Close leaves no advanced dialog shown.
    EXPECT_EQ(bench.dialog(), nullptr);
    // Opened on Swap with app, the entering steps do not run: the preselected slot 0 stays apart.
    bench.open();
    auto* again = bench.dialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->tabletTabs()->currentIndex(), 2);
    EXPECT_EQ(again->state()._selectedDeviceIndex, 0);
    EXPECT_FALSE(again->state()._expandedSwapDeviceIndex.has_value());
}

// The information icon by the title explains the dialog in the program's own box, wrapped within its
// limit and inside a 1024-wide window, as every tooltip; no key of the dialog, in either form, carries
// the toolkit's plain tooltip.
TEST(AdvancedCustomDialog, TheTooltipsAreTheProgramsOwnWrappedInsideTheWindow) {
    // Both forms: 1024 wide is desktop, 800 is phone.
    for (const double width : {1024.0, 800.0}) {
        SCOPED_TRACE(width);
        DialogBench bench(0, width);
        AdvancedCustomDialog* dialog = bench.dialog();
        ASSERT_NE(dialog, nullptr);
        // Gives the dialog time to finish building before its widgets are read.
        bench.run(400ms);
        // No widget of the dialog may carry the toolkit's own tooltip text.
        for (const QWidget* part : dialog->findChildren<QWidget*>())
            EXPECT_TRUE(part->toolTip().isEmpty())
                << part->metaObject()->className() << ": " << qPrintable(part->toolTip());
        QWidget* info = dialog->infoIcon();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->isVisible());
        // Moving to the window's corner first makes the next move a fresh entry onto the icon.
        QTest::mouseMove(info->window(), QPoint(1, 1));
        QTest::mouseMove(info, info->rect().center());
        bench.run(50ms);
        // The program's tooltip is looked for as a direct child of the icon.
        const auto* tip = info->findChild<MyTooltip*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(tip->isShowing());
        const QLabel* box = tip->popup();
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("You can register preset sound modes")));
        EXPECT_TRUE(info->window()->rect().contains(box->geometry()))
            << box->geometry().x() << "," << box->geometry().y() << " " << box->width() << "x" << box->height();
        // The box's width limit is 350 scaled by ScreenScaling.
        EXPECT_LE(box->width(), static_cast<int>(ScreenScaling::instance().w(350)));
        // At least two lines high, so the long text wrapped rather than running out.
        EXPECT_GE(box->height(), 2 * box->fontMetrics().lineSpacing()) << "wrapped";
        EXPECT_EQ(box->text(), myTooltipMessage(info)) << "whole";
    }
}

// Each case applies a light theme with one font mode at a desktop or phone width, reopens the
// dialog under it, and checks the title's single line and the heights of the keys against the name
// editor's.
TEST(AdvancedCustomDialog, InEveryFaceTheTitleKeepsToOneLineAndTheKeysHaveTheHeightOfTheirKind) {
    (void)registerAppFonts();
    // A theme is applied to the whole application: its font, palette and style sheet are put back.
    const QFont font = QApplication::font();
    const QPalette palette = QApplication::palette();
    const QString styleSheet = qApp->styleSheet();
    struct Case {
        const char* what;
        FontMode fonts;
        double width;
    };
    const Case cases[] = {
        {"common, desktop", FontMode::notoSans, 1024},
        {"Cindral, desktop", FontMode::mixed, 1024},
        {"common, phone", FontMode::notoSans, 800},
        {"Cindral, phone", FontMode::mixed, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogBench bench(0, c.width);
        // Closed before the theme is applied and reopened after, so the dialog is built under the
        // new theme.
        bench.dialog()->finish();
        AppThemeData::apply(buildLightTheme(QColor::fromRgba(0xFFF0F0F0), c.fonts));
        bench.open();
        AdvancedCustomDialog* dialog = bench.dialog();
        ASSERT_NE(dialog, nullptr);
        bench.run(400ms);
        const QLabel* title = dialog->titleLabel();
        // Under two line spacings high means the title did not wrap.
        EXPECT_LT(title->height(), 2 * title->fontMetrics().lineSpacing()) << "one line";
        // The name editor over the dialog has a key of the same kind, alone in its cell.
        dialog->_showRenameDialog(0, QStringLiteral("Custom1"));
        bench.run(400ms);
        const auto editors = bench.dialogs<EditCustomNameDialog>();
        ASSERT_EQ(editors.size(), 1u);
        // The editor's Cancel height is the reference for every key of the dialog.
        const int keyHeight = editors.front()->cancelButton()->height();
        EXPECT_GE(keyHeight, MyDialog::keyHeight());
        EXPECT_EQ(dialog->closeButton()->height(), keyHeight);
        // The footer's Register key is checked only where it shows, in phone form.
        if (dialog->isPhoneForm()) {
            EXPECT_EQ(dialog->registerFooterButton()->height(), keyHeight);
        }
        // The label keeps clear of the key's border above and below.
        EXPECT_GE(dialog->closeButton()->height() - dialog->closeButton()->fontMetrics().height(), 6);
        editors.front()->finish();
        bench.run(50ms);
    }
    QApplication::setFont(font);
    QApplication::setPalette(palette);
    qApp->setStyleSheet(styleSheet);
}

TEST(AdvancedCustomDialog, LosingTheSetClosesTheDialogAndTheEditorOverIt) {
    // The set is lost either by the transmitter vanishing or by its neck speakers going off; both
    // close the dialog and the name editor over it while the page stays.
    for (const bool transmitter : {true, false}) {
        SCOPED_TRACE(transmitter ? "the transmitter vanishes" : "the neck speaker goes off");
        DialogBench bench;
        QWidget* page = bench.page();
        bench.click(bench.dialog()->destinationRows()[0]->renameButton());
        ASSERT_EQ(bench.dialogs<EditCustomNameDialog>().size(), 1u);
        if (transmitter)
            bench.tx->setPresent(false);
        else
            bench.tx->connectNeckspeakers(0x00);
        // A vanished transmitter is noticed by the next presence check, within 1.1 s.
        bench.run(1100ms);
        EXPECT_EQ(bench.dialog(), nullptr);
        EXPECT_TRUE(bench.dialogs<EditCustomNameDialog>().empty());
        EXPECT_EQ(bench.page(), page) << "the page stays";
    }
}

// The dialog opens even over a lost set; the set coming back keeps it open, and only a loss after
// that closes it.
TEST(AdvancedCustomDialog, OpenedOverALostSetItWaitsForTheSetToComeBackAndGoAgain) {
    DialogBench bench;
    bench.dialog()->finish();
    // The neck speakers go off before the dialog opens.
    bench.tx->connectNeckspeakers(0x00);
    bench.run(500ms);
    bench.open();
    ASSERT_NE(bench.dialog(), nullptr);
    // Mask 0x01 brings a neck speaker back.
    bench.tx->connectNeckspeakers(0x01);
    bench.run(500ms);
    EXPECT_NE(bench.dialog(), nullptr) << "found again: nothing was lost since it opened";
    bench.tx->connectNeckspeakers(0x00);
    bench.run(500ms);
    EXPECT_EQ(bench.dialog(), nullptr);
}

// In a custom mode the equalizer tab holds the band editor and no quick buttons; in a preset mode
// it holds three buttons, and the second switches the set to mode 7, after which the editor shows.
TEST(AdvancedCustomDialog, TheEqualizerTabShowsTheEditorInACustomModeElseThreeButtons) {
    DialogBench custom(7);
    custom.dialog()->tabletTabs()->setCurrentIndex(1);
    EXPECT_NE(custom.dialog()->eqEditor(), nullptr);
    EXPECT_TRUE(custom.dialog()->quickAdjustButtons().empty());

    DialogBench preset(1);
    auto* dialog = preset.dialog();
    dialog->tabletTabs()->setCurrentIndex(1);
    EXPECT_EQ(dialog->eqEditor(), nullptr);
    ASSERT_EQ(dialog->quickAdjustButtons().size(), 3u);
    const size_t from = preset.tx->requests().size();
    preset.click(dialog->quickAdjustButtons()[1]);
    bool sent = false;
    // Only requests after the click are read, and the last sound-mode request decides `sent`.
    for (size_t i = from; i < preset.tx->requests().size(); ++i) {
        const auto& request = preset.tx->requests()[i];
        if (request.command == commandId(EnmCommand::setSoundModeRequest))
            sent = static_cast<std::uint8_t>(request.payload.at(0)) == 7;
    }
    EXPECT_TRUE(sent) << "mode 7 sent";
    EXPECT_EQ(preset.vm.state().soundMode()->modeNo(), 7);
    EXPECT_NE(dialog->eqEditor(), nullptr);
}

// Narrowing to 1023 wide turns the open dialog to phone form with its slot choice kept; the footer
// shows Register on the registration tabs and Execute on Swap with app, and a footer registration
// carries its slot back to the desktop state.
TEST(AdvancedCustomDialog, NarrowingBelow1024TakesThePhoneFormAndKeepsTheChoices) {
    DialogBench bench;
    auto* dialog = bench.dialog();
    dialog->selectRegSlot(2);
    dialog->tabletTabs()->setCurrentIndex(1);
    EXPECT_FALSE(dialog->isPhoneForm());
    EXPECT_FALSE(dialog->registerFooterButton()->isVisible());
    (void)isPhoneScreenMain(QSizeF(1023, 768));
    // The width decision alone changes nothing until the dialog lays itself out again.
    dialog->relayout();
    EXPECT_TRUE(dialog->isPhoneForm());
    EXPECT_EQ(dialog->state()._regSlotIndex, 2);
    EXPECT_TRUE(dialog->registerFooterButton()->isVisible()) << "Register on every tab but Swap with app";
    // The footer's steps start with nothing chosen, whatever the desktop tab chose.
    EXPECT_FALSE(dialog->registerFooterButton()->isEnabled()) << "nothing chosen in the steps yet";
    dialog->mobileTabs()->setCurrentIndex(2);
    EXPECT_TRUE(dialog->executeFooterButton()->isVisible());
    EXPECT_FALSE(dialog->registerFooterButton()->isVisible());
    // Source position 0 into slot 1, taken as chosen.
    dialog->setMobileRegistration(0, 1, true);
    dialog->mobileTabs()->setCurrentIndex(0);
    EXPECT_TRUE(dialog->registerFooterButton()->isEnabled());
    bench.click(dialog->registerFooterButton());
    // Only slot 1 was sent, not the desktop's slot 2.
    EXPECT_EQ(bench.presetSlotsSent(), std::vector<int>{1});
    EXPECT_EQ(dialog->state()._regSlotIndex, 1) << "the choice carries over to the desktop tab";
    // After the registration the phone steps' source goes back to none, -1.
    EXPECT_EQ(dialog->state()._mobileRegPresetIndex, -1);
    EXPECT_NE(bench.dialog(), nullptr) << "Continue the action keeps it open";
}

// In a 1280×720 window every band slider of the editor shows whole, with 12 columns when front and
// rear are combined and 24 when apart.
TEST(AdvancedCustomDialog, EveryBandOfTheEditorCanBeSeenInTheTabOfALowWideWindow) {
    for (const bool combined : {true, false}) {
        SCOPED_TRACE(combined ? "combined set" : "separate sets");
        // Mode 7 is a custom mode, so the equalizer tab holds the editor; 1280 wide keeps the
        // desktop form.
        DialogBench bench(7, 1280);
        ScreenScaling::instance().configure(QSizeF(1280, 720));
        // The destructor puts the scaling back even when an ASSERT below ends the test early.
        struct Restore {
            ~Restore() { ScreenScaling::instance().configure(QSizeF(1024, 768)); }
        } restore;
        auto* dialog = bench.reopenOnTheEditorTabOfALowWideWindow();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->eqEditor(), nullptr);
        bench.vm.updateDisplayBothFrontRearEq(combined);
        // Apart, selector button 1 is clicked before the columns are counted.
        if (!combined) bench.click(dialog->eqEditor()->selectorButtons()[1]);
        QCoreApplication::processEvents();  // new columns show on the next turn
        bench.run(50ms);
        int bands = 0;
        for (HomeEqualizer* equalizer : dialog->eqEditor()->equalizers()) {
            for (MySlider* slider : equalizer->sliders()) {
                // Scrolled to wherever the tab allows, the whole band shows: nothing above it cuts it off.
                EXPECT_TRUE(wholeOnScreen(slider)) << "band " << bands;
                ++bands;
            }
        }
        EXPECT_EQ(bands, combined ? 12 : 24);
    }
}

// In a 1280×720 window, in English and Japanese, the editor's three text buttons and every shown
// auto-sized label fit their text in their width and show whole.
TEST(AdvancedCustomDialog, TheEditorsControlColumnShowsEveryTextWholeInALowWideWindow) {
    for (const bool japanese : {false, true}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        DialogBench bench(7, 1280);
        AppLocalizations::setActiveLocale(QLocale(japanese ? QLocale::Japanese : QLocale::English));
        ScreenScaling::instance().configure(QSizeF(1280, 720));
        // Puts locale and scaling back even if an ASSERT ends the case early.
        struct Restore {
            ~Restore() {
                AppLocalizations::setActiveLocale(QLocale(QLocale::English));
                ScreenScaling::instance().configure(QSizeF(1024, 768));
            }
        } restore;
        auto* dialog = bench.reopenOnTheEditorTabOfALowWideWindow();
        ASSERT_NE(dialog, nullptr);
        AdvancedEqEdit* editor = dialog->eqEditor();
        ASSERT_NE(editor, nullptr);
        QCoreApplication::processEvents();
        bench.run(50ms);

        for (QPushButton* button :
             {editor->flattenButton(), editor->resetButton(), editor->advancedHeader()}) {
            SCOPED_TRACE(button->text().toStdString());
            // A button with an icon needs the icon's width beside its text.
            const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width();
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + iconRoom,
                      button->width());
            EXPECT_TRUE(wholeOnScreen(button));
        }
        int labels = 0;
        for (AutoSizeLabel* label : editor->findChildren<AutoSizeLabel*>()) {
            if (!label->isVisible()) continue;
            SCOPED_TRACE(label->text().toStdString());
            QFont font = label->font();
            // Measures at the size the label fitted its text to, rounded to whole pixels as a
            // pixel size.
            font.setPixelSize(static_cast<int>(std::lround(label->fittedFontSize())));
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(label->text()), label->width());
            EXPECT_TRUE(wholeOnScreen(label));
            ++labels;
        }
        EXPECT_GE(labels, 2) << "the two ends of the balance slider";
    }
}

// One band step of the current custom mode rebuilds no row of any list and redraws only the graphs
// of the changed slot, three in all, while the kept rows still follow selection.
TEST(AdvancedCustomDialog, ABandStepMakesNoRowAnewAndRedrawsOnlyTheGraphsOfTheChangedSlot) {
    DialogBench bench(7);
    AdvancedCustomDialog* dialog = bench.dialog();
    ASSERT_NE(dialog, nullptr);
    const auto sources = dialog->sourceRows();
    const auto destinations = dialog->destinationRows();
    const auto unitRows = dialog->swapTab()->deviceRows();
    const auto appRows = dialog->swapTab()->appRows();
    ASSERT_EQ(destinations.size(), 3u);
    const QList<CustomEqPtr> before = bench.vm.state().customEq();
    // Each graph's drawn values are kept under its pointer, so a graph made anew shows up as an
    // unknown pointer.
    std::map<EqGraph*, std::vector<double>> graphs;
    for (EqGraph* graph : dialog->findChildren<EqGraph*>()) graphs[graph] = graph->painter().values();
    const auto graphIn = [](QWidget* row) { return row->findChild<EqGraph*>(); };
    // The slot's destination row and unit row; its source row is the third graph expected to
    // change.
    const std::set<EqGraph*> ofTheSlot{graphIn(destinations[1]), graphIn(unitRows[1])};

    // One step of a band of the current custom mode (Custom 2, the set's second slot).
    bench.vm.updateCustomEqValue(3, before[1]->eqValues()[3] + 1);
    bench.run(50ms);
    const QList<double> after = bench.vm.state().customEq()[1]->eqValues();
    ASSERT_NE(after, before[1]->eqValues());

    // Equal lists of pointers: the same row widgets, none made anew.
    EXPECT_EQ(dialog->sourceRows(), sources);
    EXPECT_EQ(dialog->destinationRows(), destinations);
    EXPECT_EQ(dialog->swapTab()->deviceRows(), unitRows);
    EXPECT_EQ(dialog->swapTab()->appRows(), appRows);
    // Every graph is still there; those of the slot show its new values, the others what they showed.
    int redrawn = 0;
    for (EqGraph* graph : dialog->findChildren<EqGraph*>()) {
        ASSERT_TRUE(graphs.count(graph)) << "a graph was made anew";
        // Unchanged graphs are skipped; each changed one must show exactly the slot's new values.
        if (graph->painter().values() == graphs[graph]) continue;
        ++redrawn;
        EXPECT_EQ(graph->painter().values(), std::vector<double>(after.begin(), after.end()));
    }
    EXPECT_EQ(redrawn, 3) << "the slot's row in each list: its destination, its unit row and its source";
    for (EqGraph* graph : ofTheSlot)
        EXPECT_EQ(graph->painter().values(), std::vector<double>(after.begin(), after.end()));
    // What is kept still shows the set's state: the selection moved with nothing made anew.
    dialog->selectRegSlot(2);
    bench.run(50ms);
    EXPECT_TRUE(dialog->destinationRows()[2]->isSelected());
    EXPECT_FALSE(dialog->destinationRows()[1]->isSelected());
}
