/*
 * Builds a frameless scroll area that scrolls only vertically and resizes its content to its
 * width; the sheet clears the area and its content widget, then appends the thin bar style.
 */
#include "view/common/layout/page_scroll_area.h"

#include "view/common/layout/thin_scroll_bars.h"

QScrollArea* pageScrollArea(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }") +
        thinScrollBarStyleSheet());
    return scroll;
}
