#include "view/common/input/keyboard_focus_ring.h"

#include "app_bench.h"
#include "edition_sets.h"
#include "paint_count.h"
#include "view/consent/eula_screen.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/settings/init_app_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace std::chrono_literals;

namespace {

KeyboardFocusRing* ringOf(AppBench& app) {
    return app.app->findChild<KeyboardFocusRing*>();
}

bool ringShows(AppBench& app) {
    QWidget* ring = ringOf(app)->ring();
    return ring != nullptr && ring->isVisible();
}

// The place of `widget` in the window's picture.
QRect placeInWindow(AppBench& app, const QWidget* widget) {
    return QRect(app.host.mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))), widget->size());
}

// Presses Tab until a key has the focus; that key, or none after a few presses.
QAbstractButton* tabToKey(AppBench& app, Qt::Key tab = Qt::Key_Tab) {
    for (int presses = 0; presses < 4; ++presses) {
        app.type(tab);
        if (auto* key = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) return key;
    }
    return nullptr;
}

// Opens `dialog` over the page shown, as the pages do, and lets it finish opening.
QWidget* openOverPage(AppBench& app, MyDialog* dialog) {
    showCenteredModalDialogWithBackdrop(app.page(), dialog);
    app.advance(1s);
    return dialog;
}

struct RingPlace {
    const char* name;
    std::optional<QSize> view;
    bool consented;
    // Brings up the page or dialog whose keys are walked; what holds them.
    std::function<QWidget*(AppBench&)> show;
};

const RingPlace kRingPlaces[] = {
    {"licence page", AppBench::desktop, false,
     [](AppBench& app) -> QWidget* {
         app.advance(2100ms);
         return app.page<EulaScreen>();
     }},
    {"Init App dialog", AppBench::desktop, true,
     [](AppBench& app) { return openOverPage(app, new InitAppDialog); }},
    {"rename dialog", AppBench::desktop, true,
     [](AppBench& app) { return openOverPage(app, new EditCustomNameDialog(QStringLiteral("Custom 1"))); }},
    {"rename dialog, narrow layout", AppBench::phone, true,
     [](AppBench& app) { return openOverPage(app, new EditCustomNameDialog(QStringLiteral("Custom 1"))); }},
    {"message dialog", AppBench::desktop, true,
     [](AppBench& app) {
         return openOverPage(app, new MySimpleDialog(QStringLiteral("T"), QStringLiteral("m")));
     }},
};

// WCAG contrast between two opaque colours.
double contrastRatio(QColor a, QColor b) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](QColor c) {
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// A page or dialog that opens with a key focused shows the ring around it at once (a text field shows its
// own frame instead); Tab puts a ring around the key it reaches, evenly on every side; a mouse press puts
// it away until the next Tab, and once the key's dialog or page is gone none is left.
TEST(KeyboardFocusRing, FollowsTheKeyboardOnlyAroundTheFocusedKey) {
    for (const RingPlace& place : kRingPlaces) {
        SCOPED_TRACE(place.name);
        AppBench app({.view = place.view, .consented = place.consented});
        app.takeKeyboard();
        QWidget* holder = place.show(app);
        ASSERT_NE(holder, nullptr);
        const QWidget* opening = QApplication::focusWidget();
        ASSERT_TRUE(holder->isAncestorOf(opening)) << "the page or dialog shown opens with a control focused";
        EXPECT_EQ(ringShows(app), qobject_cast<const QLineEdit*>(opening) == nullptr);

        for (const Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QAbstractButton* key = tabToKey(app, tab);
            ASSERT_NE(key, nullptr);
            ASSERT_TRUE(holder->isAncestorOf(key));
            ASSERT_TRUE(ringShows(app));
            const QRect ring = placeInWindow(app, ringOf(app)->ring());
            const QRect around = placeInWindow(app, key);
            const int margin = around.left() - ring.left();
            EXPECT_GE(margin, 2);
            EXPECT_EQ(ring, around.adjusted(-margin, -margin, margin, margin));
        }

        // A press and a release beside the key: the mouse presses nothing, and the ring goes.
        QWidget* key = QApplication::focusWidget();
        QTest::mousePress(key, Qt::LeftButton);
        EXPECT_FALSE(ringShows(app)) << "the mouse took over";
        QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_EQ(QApplication::focusWidget(), key);
        EXPECT_FALSE(ringShows(app));
        // Tab shows the key that has the focus again, even where Tab has nowhere else to go.
        ASSERT_NE(tabToKey(app), nullptr);
        EXPECT_TRUE(ringShows(app));

        // Return presses the key: its dialog closes, or the page gives way to the next, whose key the
        // focus moves to then shows the ring in its place.
        QPointer<QWidget> pressed = QApplication::focusWidget();
        app.type(Qt::Key_Return);
        app.advance(1s);
        if (pressed) {
            EXPECT_FALSE(pressed->isVisible());
        }
        if (ringShows(app)) {
            auto* now = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            ASSERT_NE(now, nullptr);
            EXPECT_TRUE(placeInWindow(app, ringOf(app)->ring()).contains(placeInWindow(app, now)));
        }
    }
}

// A key clicked with the mouse shows no ring, nor does the key the focus goes back to after the dialog
// it opened (the dialog's own opening key shows it while it has the focus); after Tab, the key the focus
// goes back to shows it again.
TEST(KeyboardFocusRing, TheKeyTheFocusGoesBackToShowsTheRingOnlyAfterTab) {
    for (const bool tabbed : {false, true}) {
        SCOPED_TRACE(tabbed ? "tabbed" : "clicked");
        AppBench app;
        ASSERT_TRUE(reachHomeWithASet(app));
        app.takeKeyboard();
        auto* opener = new QPushButton(QStringLiteral("opener"), app.page());
        opener->show();
        QPointer<MySimpleDialog> dialog;
        QObject::connect(opener, &QPushButton::clicked, app.page(), [&app, &dialog] {
            dialog = new MySimpleDialog(QStringLiteral("T"), QStringLiteral("m"));
            showCenteredModalDialogWithBackdrop(app.page(), dialog);
        });
        if (tabbed) {
            opener->setFocus();
            app.type(Qt::Key_Tab);
            opener->setFocus();
            app.type(Qt::Key_Return);
        } else {
            app.click(opener);
        }
        app.advance(1s);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(QApplication::focusWidget(), dialog->okButton()) << "the dialog opens with its key focused";
        EXPECT_TRUE(ringShows(app));
        if (tabbed) {
            app.type(Qt::Key_Tab);
            app.type(Qt::Key_Return);
        } else {
            app.click(dialog->okButton());
        }
        app.advance(1s);
        EXPECT_FALSE(dialog) << "the dialog closed";
        ASSERT_EQ(QApplication::focusWidget(), opener)
            << "the focus went back to the key that opened the dialog";
        EXPECT_EQ(ringShows(app), tabbed);
    }
}

// A ring standing around its key paints nothing, nor does anything under it.
TEST(KeyboardFocusRing, AStillRingPaintsNothing) {
    AppBench app;
    app.takeKeyboard();
    QWidget* dialog = openOverPage(app, new EditCustomNameDialog(QStringLiteral("Custom 1")));
    ASSERT_NE(tabToKey(app), nullptr);
    app.advance(1s);
    (void)app.picture();
    PaintCount ring(ringOf(app)->ring());
    PaintCount window(dialog->window());
    app.advance(5s);
    EXPECT_EQ(ring.paints, 0);
    EXPECT_EQ(window.paints, 0);
}

// In every edition's colours the ring stands out from what lies on either side of it.
TEST(KeyboardFocusRing, TheRingContrastsWithItsSurroundingsInEveryEdition) {
    for (const EditionSet& set : kEditionSets) {
        SCOPED_TRACE(set.name);
        AppBench app;
        ASSERT_TRUE(reachHomeWithASet(app, set.model, set.region));
        app.takeKeyboard();
        openOverPage(app, new EditCustomNameDialog(QStringLiteral("Custom 1")));
        QAbstractButton* key = tabToKey(app);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(ringShows(app));
        const QImage picture = app.picture();
        const QRect ring = placeInWindow(app, ringOf(app)->ring());
        const QRect around = placeInWindow(app, key);
        const int line = (around.left() - ring.left()) / 2;
        const int y = ring.center().y();
        const QColor mark = picture.pixelColor(ring.left() + line / 2, y);
        for (const int x : {ring.left() - 2, around.left() - 1}) {
            EXPECT_GE(contrastRatio(mark, picture.pixelColor(x, y)), 3.0)
                << mark.name().toStdString() << " beside " << picture.pixelColor(x, y).name().toStdString();
        }
    }
}

// A control that Tab stops at without a mark of its own (a dropdown) gets the ring as a key does; a text
// field, which shows its own frame, and a scrolled page get none.
TEST(KeyboardFocusRing, ControlsWithoutAMarkOfTheirOwnGetItTextFieldsAndPagesDoNot) {
    struct Case {
        const char* control;
        bool inDialog;
        bool ring;
    };
    const Case cases[] = {
        {"SelectSoundModeMenu", false, true}, {"QScrollArea", false, false}, {"QLineEdit", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        AppBench app({.view = AppBench::phone});
        ASSERT_TRUE(reachHomeWithASet(app));
        app.takeKeyboard();
        if (c.inDialog) {
            openOverPage(app, new EditCustomNameDialog(QStringLiteral("Custom 1")));
            app.type(Qt::Key_Tab);
        }
        QWidget* focused = nullptr;
        for (int presses = 0; presses < 40 && focused == nullptr; ++presses) {
            app.type(Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now != nullptr && now->inherits(c.control)) focused = now;
        }
        // Tab passes over a scrolled page, which does nothing of its own; given the focus while the user
        // drives the keyboard, it still shows no ring.
        if (focused == nullptr && QString::fromLatin1(c.control) == QLatin1String("QScrollArea")) {
            for (auto* page : app.host.findChildren<QScrollArea*>()) {
                if (!page->isVisible()) continue;
                page->setFocus(Qt::OtherFocusReason);
                focused = page;
                break;
            }
        }
        ASSERT_NE(focused, nullptr);
        ASSERT_EQ(ringShows(app), c.ring);
        if (c.ring) {
            const QRect ring = placeInWindow(app, ringOf(app)->ring());
            const QRect around = placeInWindow(app, focused);
            EXPECT_TRUE(ring.contains(around) && ring != around);
        }
    }
}
