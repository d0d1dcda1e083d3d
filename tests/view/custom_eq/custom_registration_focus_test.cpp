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

#include <functional>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr QSize kNarrow{800, 600};

AdvancedCustomDialog* customRegistration(DialogKindBench& app) {
    return qobject_cast<AdvancedCustomDialog*>(app.openDialog(QStringLiteral("AdvancedCustomDialog")));
}

std::string describe(const QWidget* widget) {
    if (widget == nullptr) return "nothing";
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* key = qobject_cast<const QAbstractButton*>(widget); key != nullptr && !key->text().isEmpty())
        text += QStringLiteral(" \"") + key->text() + QLatin1Char('"');
    if (const auto* row = qobject_cast<const MobileListItem*>(widget)) text += QLatin1Char(' ') + row->title();
    if (const auto* row = qobject_cast<const RegisterRow*>(widget)) text += QLatin1Char(' ') + row->title();
    if (const auto* row = qobject_cast<const SwapRow*>(widget)) text += QLatin1Char(' ') + row->content().name;
    return text.toStdString();
}

// Tab from where the focus is until `control` has it; false when a round never reaches it.
bool tabTo(AppBench& app, const QWidget* control) {
    for (int press = 0; press < 160 && QApplication::focusWidget() != control; ++press)
        app.type(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

// Tab to `control` and Return on it, as a keyboard user presses it.
void pressByKeys(DialogKindBench& app, QWidget* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(tabTo(app, control)) << "Tab never reaches " << describe(control);
    app.type(Qt::Key_Return);
}

// Whether the keyboard ring stands around `widget` now, wider than it on every side.
bool ringAround(const AppBench& app, const QWidget* widget) {
    const QWidget* ring = app.app->findChild<KeyboardFocusRing*>()->ring();
    if (ring == nullptr || !ring->isVisible()) return false;
    const QRect around(ring->mapToGlobal(QPoint(0, 0)), ring->size());
    const QRect control(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return around.contains(control) && around != control;
}

MobileSteps& steps(DialogKindBench& app) {
    return *customRegistration(app)->mobileSteps();
}

// In the narrow form's swap steps: the first unit slot, the first application slot and "Copy to app"
// chosen by keys, "Continue the action." ticked, and Execute pressed; the transfer panel is up.
void executeACopyByKeys(DialogKindBench& app) {
    customRegistration(app)->mobileTabs()->setCurrentIndex(2);
    app.advance(1s);
    pressByKeys(app, steps(app).rows(true, 1).at(0));
    app.advance(1s);
    pressByKeys(app, steps(app).rows(true, 2).at(0));
    app.advance(1s);
    pressByKeys(app, steps(app).rows(true, 3).at(1));
    app.advance(1s);
    ASSERT_TRUE(tabTo(app, steps(app).swapContinueRow()->checkBox()));
    app.type(Qt::Key_Space);
    pressByKeys(app, customRegistration(app)->executeFooterButton());
    app.advance(1s);
}

// In the desktop form's swap tab: "Copy to app" pressed by keys, and the slides it started ended.
void copyToAppByKeys(DialogKindBench& app) {
    customRegistration(app)->tabletTabs()->setCurrentIndex(2);
    app.advance(1s);
    pressByKeys(app, customRegistration(app)->swapTab()->copyToAppButton());
    app.advance(3s);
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
// second Return would close the dialog and drop the choices, and never on nothing. The ring shows there.
TEST(CustomRegistrationFocus, AStepRebuiltUnderTheFocusKeepsItInTheStepsWithTheRing) {
    const Case cases[] = {
        {"narrow: Return on a source row closes its step; the destination step takes the focus", kNarrow,
         [](DialogKindBench& app) { pressByKeys(app, steps(app).rows(false, 1).at(1)); },
         [](DialogKindBench& app) -> QWidget* { return steps(app).registrationTile(2)->arrowButton(); }},
        {"narrow: Return on a destination row closes its step; the tick that follows takes the focus",
         kNarrow,
         [](DialogKindBench& app) {
             pressByKeys(app, steps(app).rows(false, 1).at(1));
             app.advance(1s);
             pressByKeys(app, steps(app).rows(false, 2).at(1));
         },
         [](DialogKindBench& app) -> QWidget* { return steps(app).registrationContinueRow()->checkBox(); }},
        {"narrow: Register with the tick begins the steps again at the first", kNarrow,
         [](DialogKindBench& app) {
             pressByKeys(app, steps(app).rows(false, 1).at(1));
             app.advance(1s);
             pressByKeys(app, steps(app).rows(false, 2).at(1));
             app.advance(1s);
             app.type(Qt::Key_Space);
             pressByKeys(app, customRegistration(app)->registerFooterButton());
         },
         [](DialogKindBench& app) -> QWidget* { return steps(app).registrationTile(1)->arrowButton(); }},
        {"narrow: the transfer panel closes by itself; the steps begin again at the first", kNarrow,
         executeACopyByKeys,
         [](DialogKindBench& app) -> QWidget* { return steps(app).swapTile(1)->arrowButton(); }},
        {"narrow: Cancel on the transfer panel undoes; the steps begin again at the first", kNarrow,
         [](DialogKindBench& app) {
             executeACopyByKeys(app);
             app.type(Qt::Key_Return);
         },
         [](DialogKindBench& app) -> QWidget* { return steps(app).swapTile(1)->arrowButton(); }},
        {"desktop: Undo of the only registration turns off; the destination list takes the focus",
         AppBench::desktop,
         [](DialogKindBench& app) {
             pressByKeys(app, customRegistration(app)->registerButton());
             app.advance(3s);
             pressByKeys(app, customRegistration(app)->undoButton());
         },
         [](DialogKindBench& app) -> QWidget* { return customRegistration(app)->destinationRows().front(); }},
        {"desktop: Undo of the only copy turns off; the application list takes the focus",
         AppBench::desktop,
         [](DialogKindBench& app) {
             copyToAppByKeys(app);
             pressByKeys(app, customRegistration(app)->swapTab()->undoButton());
         },
         [](DialogKindBench& app) -> QWidget* { return customRegistration(app)->swapTab()->appRows().front(); }},
        {"desktop: the slide of a copied row ends while the row has the focus", AppBench::desktop,
         [](DialogKindBench& app) {
             customRegistration(app)->tabletTabs()->setCurrentIndex(2);
             app.advance(1s);
             pressByKeys(app, customRegistration(app)->swapTab()->copyToAppButton());
             // The user leaves the resting key for the row that slides, before the slide ends.
             app.type(Qt::Key_Backtab, Qt::ShiftModifier);
             SwapWithAppTab* tab = customRegistration(app)->swapTab();
             ASSERT_EQ(tab->animatedAppRow(), 0);
             ASSERT_TRUE(tabTo(app, tab->appRows().front()));
         },
         [](DialogKindBench& app) -> QWidget* { return customRegistration(app)->swapTab()->appRows().front(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogKindBench app(c.view);
        ASSERT_TRUE(app.ready);
        app.takeKeyboard();
        openAdvancedCustomDialog(app.page());
        app.advance(1s);
        AdvancedCustomDialog* dialog = customRegistration(app);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->isPhoneForm(), c.view.width() < 1024);
        c.act(app);
        app.advance(3s);
        settleWidgets();
        ASSERT_EQ(customRegistration(app), dialog) << "the dialog is still open";
        QWidget* focused = QApplication::focusWidget();
        QWidget* expected = c.expected(app);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(focused, expected) << "focus on " << describe(focused) << ", not on " << describe(expected);
        ASSERT_NE(focused, nullptr);
        EXPECT_NE(focused, dialog->closeButton());
        EXPECT_TRUE(dialog->isAncestorOf(focused) && !dialog->leftCell()->isAncestorOf(focused) &&
                    !dialog->rightCell()->isAncestorOf(focused))
            << describe(focused) << " is not in the steps";
        EXPECT_TRUE(focused->isVisible() && focused->isEnabled()) << describe(focused);
        EXPECT_TRUE(ringAround(app, focused)) << describe(focused) << " shows no ring";
    }
}
