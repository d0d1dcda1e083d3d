#include "dialog_keyboard_checks.h"
#include "dialog_kinds.h"

#include "view/common/input/keyboard_focus_ring.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/mobile_steps.h"
#include "view/custom_eq/swap_with_app_tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr QSize kNarrow{800, 600};

AdvancedCustomDialog* customRegistration(DialogKindBench& app) {
    return qobject_cast<AdvancedCustomDialog*>(app.openDialog(QStringLiteral("AdvancedCustomDialog")));
}

// Tab to `control` and Return on it, as a keyboard user presses it.
void pressByKeys(DialogKindBench& app, QWidget* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(tabTo(app, customRegistration(app), control));
    app.type(Qt::Key_Return);
}

// Whether no holder of the keyboard ring cuts any of it.
bool ringSeenWhole(const AppBench& app) {
    const QWidget* ring = app.app->findChild<KeyboardFocusRing*>()->ring();
    if (ring == nullptr) return false;
    const QRect around(ring->mapToGlobal(QPoint(0, 0)), ring->size());
    QRect seen = around;
    for (const QWidget* up = ring->parentWidget(); up != nullptr && !up->isWindow(); up = up->parentWidget())
        seen &= QRect(up->mapToGlobal(QPoint(0, 0)), up->size());
    return seen == around;
}

// A part of the open dialog, or none once it has closed.
QWidget* part(DialogKindBench& app, const std::function<QWidget*(AdvancedCustomDialog&)>& of) {
    AdvancedCustomDialog* dialog = customRegistration(app);
    return dialog != nullptr ? of(*dialog) : nullptr;
}

QWidget* stepRow(DialogKindBench& app, bool swap, int step, std::size_t row) {
    return part(app, [=](AdvancedCustomDialog& dialog) -> QWidget* {
        const auto& rows = dialog.mobileSteps()->rows(swap, step);
        return row < rows.size() ? rows[row] : nullptr;
    });
}

QWidget* stepArrow(DialogKindBench& app, bool swap, int step) {
    return part(app, [=](AdvancedCustomDialog& dialog) -> QWidget* {
        MobileSteps* steps = dialog.mobileSteps();
        return (swap ? steps->swapTile(step) : steps->registrationTile(step))->arrowButton();
    });
}

QWidget* continueTick(DialogKindBench& app, bool swap) {
    return part(app, [=](AdvancedCustomDialog& dialog) -> QWidget* {
        MobileSteps* steps = dialog.mobileSteps();
        return (swap ? steps->swapContinueRow() : steps->registrationContinueRow())->checkBox();
    });
}

void tickByKeys(DialogKindBench& app, bool swap) {
    QWidget* tick = continueTick(app, swap);
    ASSERT_NE(tick, nullptr);
    ASSERT_TRUE(tabTo(app, customRegistration(app), tick));
    app.type(Qt::Key_Space);
}

// In the narrow form's swap steps: the first unit slot, the first application slot and "Copy to app"
// chosen by keys, "Continue the action." ticked, and Execute pressed; the transfer panel is up.
void executeACopyByKeys(DialogKindBench& app) {
    customRegistration(app)->mobileTabs()->setCurrentIndex(2);
    app.advance(1s);
    for (const auto& [step, row] : {std::pair{1, 0}, {2, 0}, {3, 1}}) {
        pressByKeys(app, stepRow(app, true, step, row));
        app.advance(1s);
    }
    tickByKeys(app, true);
    pressByKeys(app, part(app, [](AdvancedCustomDialog& dialog) { return dialog.executeFooterButton(); }));
    app.advance(1s);
}

QWidget* swapKey(DialogKindBench& app, QToolButton* (SwapWithAppTab::*key)() const) {
    return part(app, [key](AdvancedCustomDialog& dialog) -> QWidget* { return (dialog.swapTab()->*key)(); });
}

QWidget* firstAppRow(DialogKindBench& app) {
    return part(app, [](AdvancedCustomDialog& dialog) -> QWidget* {
        const auto& rows = dialog.swapTab()->appRows();
        return rows.empty() ? nullptr : rows.front();
    });
}

struct Case {
    const char* what;
    QSize view;
    // What the keyboard user does, from the dialog as it opens, up to the action itself.
    std::function<void(DialogKindBench&)> act;
    // The control that holds the focus once the action and what it set moving are over.
    std::function<QWidget*(DialogKindBench&)> expected;
};

}  // namespace

// A step rebuilt under the focus keeps it in the dialog's steps, in both forms: on the control made in
// place of the focused one, else on the first control of the step that follows; never on Close, where a
// second Return would close the dialog and drop the choices, and never on nothing. The ring shows there,
// in view.
TEST(CustomRegistrationFocus, AStepRebuiltUnderTheFocusKeepsItInTheStepsWithTheRing) {
    const Case cases[] = {
        {"narrow: Return on a source row closes its step; the destination step takes the focus", kNarrow,
         [](DialogKindBench& app) { pressByKeys(app, stepRow(app, false, 1, 1)); },
         [](DialogKindBench& app) { return stepArrow(app, false, 2); }},
        {"narrow: Return on a destination row closes its step; the tick that follows takes the focus",
         kNarrow,
         [](DialogKindBench& app) {
             pressByKeys(app, stepRow(app, false, 1, 1));
             app.advance(1s);
             pressByKeys(app, stepRow(app, false, 2, 1));
         },
         [](DialogKindBench& app) { return continueTick(app, false); }},
        {"narrow: Register with the tick begins the steps again at the first", kNarrow,
         [](DialogKindBench& app) {
             pressByKeys(app, stepRow(app, false, 1, 1));
             app.advance(1s);
             pressByKeys(app, stepRow(app, false, 2, 1));
             app.advance(1s);
             tickByKeys(app, false);
             pressByKeys(
                 app, part(app, [](AdvancedCustomDialog& dialog) { return dialog.registerFooterButton(); }));
         },
         [](DialogKindBench& app) { return stepArrow(app, false, 1); }},
        {"narrow: the transfer panel closes by itself; the steps begin again at the first", kNarrow,
         executeACopyByKeys, [](DialogKindBench& app) { return stepArrow(app, true, 1); }},
        {"narrow: Cancel on the transfer panel undoes; the steps begin again at the first", kNarrow,
         [](DialogKindBench& app) {
             executeACopyByKeys(app);
             app.type(Qt::Key_Return);
         },
         [](DialogKindBench& app) { return stepArrow(app, true, 1); }},
        {"desktop: Undo of the only registration turns off; the destination list takes the focus",
         AppBench::desktop,
         [](DialogKindBench& app) {
             pressByKeys(app,
                         part(app, [](AdvancedCustomDialog& dialog) { return dialog.registerButton(); }));
             app.advance(3s);
             pressByKeys(app, part(app, [](AdvancedCustomDialog& dialog) { return dialog.undoButton(); }));
         },
         [](DialogKindBench& app) {
             return part(app, [](AdvancedCustomDialog& dialog) -> QWidget* {
                 return dialog.destinationRows().front();
             });
         }},
        {"desktop: Undo of the only copy turns off; the application list takes the focus", AppBench::desktop,
         [](DialogKindBench& app) {
             customRegistration(app)->tabletTabs()->setCurrentIndex(2);
             app.advance(1s);
             pressByKeys(app, swapKey(app, &SwapWithAppTab::copyToAppButton));
             app.advance(3s);
             pressByKeys(app, swapKey(app, &SwapWithAppTab::undoButton));
         },
         firstAppRow},
        {"desktop: the slide of a copied row ends while the row has the focus", AppBench::desktop,
         [](DialogKindBench& app) {
             customRegistration(app)->tabletTabs()->setCurrentIndex(2);
             app.advance(1s);
             pressByKeys(app, swapKey(app, &SwapWithAppTab::copyToAppButton));
             // The user leaves the resting key for the row that slides, before the slide ends.
             app.type(Qt::Key_Backtab, Qt::ShiftModifier);
             ASSERT_EQ(customRegistration(app)->swapTab()->animatedAppRow(), 0);
             ASSERT_TRUE(tabTo(app, customRegistration(app), firstAppRow(app)));
         },
         firstAppRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogKindBench app(c.view);
        ASSERT_TRUE(app.ready);
        AdvancedCustomDialog* dialog = openCustomRegistration(app);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->isPhoneForm(), c.view.width() < 1024);
        c.act(app);
        app.advance(3s);
        settleWidgets();
        if (customRegistration(app) != dialog) {
            ADD_FAILURE() << "the dialog closed";
            continue;
        }
        QWidget* focused = QApplication::focusWidget();
        QWidget* expected = c.expected(app);
        EXPECT_NE(expected, nullptr);
        EXPECT_EQ(focused, expected) << "focus on " << describe(focused) << ", not on " << describe(expected);
        if (focused == nullptr) continue;
        EXPECT_NE(focused, dialog->closeButton());
        EXPECT_TRUE(dialog->isAncestorOf(focused) && !dialog->leftCell()->isAncestorOf(focused) &&
                    !dialog->rightCell()->isAncestorOf(focused))
            << describe(focused) << " is not in the steps";
        EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << describe(focused);
        EXPECT_TRUE(ringStandsAround(app, focused)) << describe(focused) << " shows no ring";
        EXPECT_TRUE(ringSeenWhole(app)) << "the ring around " << describe(focused) << " is cut";
    }
}
