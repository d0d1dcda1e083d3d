/*
 * Checks the page built for every generated route: at three view sizes no label needs more width
 * than the page layout leaves inside its margins, and a page name may break only at zero-width
 * spaces placed between its words. Each size configures the ScreenScaling singleton before any
 * page is built, so the labels measure against that view's scale. The break positions are read by
 * turning each zero-width space into '|' and comparing the result with an expected pattern.
 */
#include "view/app/placeholder_page.h"

#include "app_context.h"
#include "view/app/app_routes.h"
#include "view/common/layout/screen_scaling.h"

#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

namespace {

// Takes the text by value and removes every U+200B, so the shown name can be compared with the
// plain page name while the label keeps its breaks.
QString withoutZeroWidthSpaces(QString text) {
    return text.remove(QChar(0x200B));
}

}  // namespace

// Every text of a stand-in page fits the narrowest view of each layout: no page or route name is cut.
TEST(PlaceholderPageTest, EveryNameFitsTheNarrowestViewOfEachLayout) {
    // A phone portrait, a narrow 320 wide view and a landscape size; the width of each one bounds
    // the room that every label must fit into.
    const QSize views[] = {{414, 896}, {320, 480}, {1024, 768}};
    for (const QSize view : views) {
        AppContext context;
        ScreenScaling::instance().configure(QSizeF(view));
        for (const AppRoute& route : generatedRoutes()) {
            SCOPED_TRACE(testing::Message()
                         << view.width() << "x" << view.height() << " " << route.pageName.toStdString());
            PlaceholderPage page(route.name, route.pageName);
            page.resize(view);
            const QMargins margins = page.layout()->contentsMargins();
            // The room is the view width less the layout's side margins: with 16 on each side a
            // 414 wide view would leave 414 - 16 - 16 = 382.
            const int room = view.width() - margins.left() - margins.right();
            const QList<QLabel*> labels = page.findChildren<QLabel*>();
            // Exactly three labels are expected, because the checks below read the first one as
            // the page name and the second as the route.
            ASSERT_EQ(labels.size(), 3);
            for (const QLabel* label : labels) {
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_LE(label->minimumSizeHint().width(), room);
            }
            // The breaks are invisible: the page still reads its own name and route.
            EXPECT_EQ(withoutZeroWidthSpaces(labels[0]->text()), route.pageName);
            EXPECT_EQ(labels[1]->text(), route.name);
            EXPECT_EQ(page.objectName(), route.pageName);
        }
    }
}

TEST(PlaceholderPageTest, ANameWrapsOnlyBetweenItsWords) {
    struct Case {
        const char* name;
        const char* breaks;  // the name with '|' where a break may fall
    };
    // The cases show the break rule: a break falls before a capital that follows a lowercase
    // letter, and never inside a run of capitals. So 'USBSelect' stays whole, and 'ActivateiOS2'
    // splits only before the 'O' that follows 'i'.
    const Case cases[] = {
        {"Splash", "Splash"},
        {"HomeTablet", "Home|Tablet"},
        {"USBSelectTargetProductScreen", "USBSelect|Target|Product|Screen"},
        {"BluetoothActivateiOS2", "Bluetooth|Activatei|OS2"},
    };
    AppContext context;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceholderPage page(QStringLiteral("/x"), QString::fromLatin1(c.name));
        const QString shown = page.findChildren<QLabel*>().at(0)->text();
        // Each U+200B becomes '|' so the break positions match the pattern; 'HomeTablet' is shown
        // with one U+200B after 'Home' and reads 'Home|Tablet'.
        EXPECT_EQ(QString(shown).replace(QChar(0x200B), QLatin1Char('|')), QString::fromLatin1(c.breaks));
    }
}
