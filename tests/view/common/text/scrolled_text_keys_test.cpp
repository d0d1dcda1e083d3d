#include "view/common/text/scrolled_text_keys.h"

#include "app_bench.h"
#include "view/common/input/tab_stops.h"
#include "view/common/layout/page_scroll_area.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

// A text its area shows whole leaves the keys nothing to do: it is no stop of Tab. Grown past the area,
// it is one; shown whole again, it is none.
TEST(ScrolledTextKeys, ATextIsAStopOnlyWhileItRunsPastItsArea) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QScrollArea* area = pageScrollArea(&window);
    auto* text = new QLabel(QStringLiteral("A short text."));
    text->setWordWrap(true);
    area->setWidget(text);
    column->addWidget(area);
    scrollTextByKeys(*area);
    window.resize(300, 200);
    window.show();
    const auto isStop = [&] {
        const std::vector<QWidget*> stops = tabStopsInReadingOrder(window);
        return std::find(stops.begin(), stops.end(), area->viewport()) != stops.end();
    };
    const QString lines[] = {QStringLiteral("A short text."), QStringLiteral("A line.\n").repeated(40),
                             QStringLiteral("Short again.")};
    for (const QString& shown : lines) {
        SCOPED_TRACE(shown.left(20).toStdString());
        text->setText(shown);
        settleWidgets();
        const bool runsPast = area->verticalScrollBar()->maximum() > 0;
        EXPECT_EQ(runsPast, shown.size() > 100) << "the text as long as meant";
        EXPECT_EQ(isStop(), runsPast);
    }
}
