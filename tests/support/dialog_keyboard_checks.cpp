/*
 * Checks that an open dialog owns the keyboard. Open dialogs are found through their
 * DialogBackdrop widgets, and holds climbs holderOf from a widget to decide whether a dialog
 * contains it. tabStops collects the widgets Tab should reach, and behind takes a Behind snapshot
 * of everything a stray key press could change. expectTheKeyboardStaysIn combines these pieces,
 * while tabTo and ringStandsAround are used on their own to move focus to one key and to measure
 * the focus ring against it in window coordinates.
 */
#include "dialog_keyboard_checks.h"

#include "view/common/input/keyboard_focus_ring.h"
#include "view/common/input/tab_stops.h"
#include "view/common/layout/quarter_turn_view.h"
#include "view/common/layout/widget_tree.h"
#include "view/dialogs/dialog_backdrop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

std::vector<MyDialog*> openDialogs(AppBench& app) {
    std::vector<MyDialog*> shown;
    for (auto* backdrop : app.host.findChildren<DialogBackdrop*>()) {
        // A backdrop counts only while it is visible and its dialog is set and not finished; the
        // order is that of findChildren.
        if (backdrop->dialog() != nullptr && !backdrop->dialog()->isFinished() && backdrop->isVisible())
            shown.push_back(backdrop->dialog());
    }
    return shown;
}

bool holds(const QWidget* holder, const QWidget* widget) {
    // The climb starts at the widget itself, so a dialog holds itself; a null widget, or reaching
    // the top without meeting the holder, gives false.
    for (const QWidget* w = widget; w != nullptr; w = holderOf(w))
        if (w == holder) return true;
    return false;
}

std::string describe(const QWidget* widget) {
    if (widget == nullptr) return "nothing";
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text += QStringLiteral(" \"%1\"").arg(button->text());
    if (!widget->objectName().isEmpty())
        text += QStringLiteral(" (") + widget->objectName() + QLatin1Char(')');
    if (const QWidget* holder = holderOf(widget))
        text += QStringLiteral(" in ") + holder->metaObject()->className();
    return text.toStdString();
}

std::set<QWidget*> tabStops(MyDialog* dialog) {
    std::set<QWidget*> stops;
    for (auto* widget : dialog->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() &&
            widget->focusProxy() == nullptr && !isScrolledPage(*widget))
            stops.insert(widget);
    return stops;
}

Behind behind(AppBench& app) {
    // frames adds up the requests every emulated device has received, so any frame a key sends
    // changes it; page stays a null image when no page is current.
    Behind seen{0, app.navigator().depth(), openDialogs(app), QApplication::activePopupWidget(), {}};
    for (const auto& device : app.emulator->devices()) seen.frames += device->requests().size();
    if (QWidget* page = app.navigator().currentPage()) seen.page = page->grab().toImage();
    return seen;
}

void expectTheKeyboardStaysIn(AppBench& app, MyDialog* dialog) {
    app.takeKeyboard();
    EXPECT_TRUE(holds(dialog, QApplication::focusWidget()))
        << "focus is on " << describe(QApplication::focusWidget()) << ", not in the dialog";
    std::set<QWidget*> stops = tabStops(dialog);
    // A dialog without a key keeps the focus where it put it on opening.
    if (stops.empty()) stops.insert(QApplication::focusWidget());
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        std::set<QWidget*> visited;
        // Round the dialog and on past its first stop again, where the way out would be.
        for (int presses = 1; presses <= static_cast<int>(stops.size()) + 3; ++presses) {
            // Backward moves are sent as Key_Backtab with Shift held, the pair Qt reports for
            // Shift+Tab.
            app.type(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            // The round stops at the first press that takes focus outside the dialog, so the
            // failure names the widget it reached.
            if (!holds(dialog, QApplication::focusWidget())) {
                ADD_FAILURE() << presses << " presses reach " << describe(QApplication::focusWidget());
                break;
            }
            visited.insert(QApplication::focusWidget());
        }
        // The equality fails both when a stop was never reached and when focus landed on a widget
        // of the dialog that tabStops does not list.
        EXPECT_EQ(visited, stops) << "every stop of the dialog on the way round";
    }
    // Pending animations and timers get time first, so that their own changes do not end up in the
    // snapshot taken as the baseline.
    app.advance(100ms);
    const Behind before = behind(app);
    QList<QAbstractButton*> keysBehind;
    // Every visible, enabled button outside the dialog: on the page or in a dialog under it. The
    // assertion below needs at least one.
    for (auto* key : app.host.findChildren<QAbstractButton*>())
        if (key->isVisible() && key->isEnabled() && !holds(dialog, key)) keysBehind.push_back(key);
    ASSERT_FALSE(keysBehind.empty());
    // Each key is tried without letting time pass, so that a dialog that closes itself after a while is
    // still up for the last one; what a key would do later shows once time has passed after them all.
    for (const QPointer<QAbstractButton>& key : guarded(keysBehind)) {
        // An earlier key's effect may have deleted this one; the QPointer is then null and the key
        // is skipped.
        if (!key) continue;
        const std::string name = describe(key);
        // Both key clicks go straight to the button behind the dialog, not through the focus,
        // which stays inside the dialog.
        QTest::keyClick(key, Qt::Key_Space);
        QTest::keyClick(key, Qt::Key_Return);
        app.advance(0ms);
        // The check stops at the first key that changed anything, so the failure names that key
        // rather than every later one.
        if (!(behind(app) == before)) {
            ADD_FAILURE() << "a key behind the dialog acted: " << name;
            break;
        }
    }
    app.advance(500ms);
    // The half second lets delayed effects of all the keys show together, compared with the same
    // baseline.
    EXPECT_TRUE(behind(app) == before) << "a key behind the dialog acted once time passed";
    EXPECT_TRUE(holds(dialog, QApplication::focusWidget())) << describe(QApplication::focusWidget());
    EXPECT_FALSE(dialog->isFinished());
}

bool ringStandsAround(AppBench& app, const QWidget* control) {
    const auto* focusRing = app.app->findChild<KeyboardFocusRing*>();
    const QWidget* ring = focusRing != nullptr ? focusRing->ring() : nullptr;
    // Only a visible ring in the same top-level window as the control is compared; both rectangles
    // are then mapped into that window.
    if (ring == nullptr || control == nullptr || !ring->isVisible() || ring->window() != control->window())
        return false;
    const QRect around(ring->mapTo(ring->window(), QPoint(0, 0)), ring->size());
    const QRect inside(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    // The ring must contain the control and differ from it, so a ring exactly the size and place
    // of the control does not count.
    return around.contains(inside) && around != inside;
}

bool tabTo(AppBench& app, MyDialog* dialog, const QWidget* key) {
    // The keys of a turned view are stops of their own, past the view that shows them.
    auto stops = static_cast<int>(tabStops(dialog).size());
    // Each widget of a turned view's content adds one to the bound, not only its keys, so the
    // bound is at least the number of stops there.
    for (auto* view : dialog->findChildren<QuarterTurnView*>())
        stops += static_cast<int>(view->content()->findChildren<QWidget*>().size());
    // Focus is checked before each press, so a key that already has focus costs none. With 3
    // stops, presses 0 to 3 each send Tab, and the fourth check (presses 4 > 3) fails; leaving the
    // dialog fails at once.
    for (int presses = 0; !key->hasFocus(); ++presses) {
        if (presses > stops || !holds(dialog, QApplication::focusWidget())) {
            ADD_FAILURE() << presses << " presses of Tab reach " << describe(QApplication::focusWidget())
                          << ", never " << describe(key);
            return false;
        }
        app.type(Qt::Key_Tab);
    }
    return true;
}
