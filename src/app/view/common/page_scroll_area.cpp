/*
 * Builds a frameless page scroll area that scrolls only vertically, with a transparent viewport
 * and a thin translucent vertical bar.
 */
#include "view/common/page_scroll_area.h"

QScrollArea* pageScrollArea(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page widget is stretched to the viewport; with the horizontal bar always off, the page
    // can only scroll down.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The nested selector reaches the viewport and the page inside it, so both let the background
    // below show; zero-height arrow lines leave the handle alone on the bar.
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 70); border-radius: 2px; min-height: "
        "24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    return scroll;
}
