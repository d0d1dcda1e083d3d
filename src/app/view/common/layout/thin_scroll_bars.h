#pragma once

#include <QString>

// The slim vertical scroll bar of the dark pages: a pale handle on a clear track, no arrows. Appended
// to the style sheet of a scrolling area, it applies to that area's bars.
[[nodiscard]] inline QString thinScrollBarStyleSheet() {
    return QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 70); border-radius: 2px; min-height: "
        "24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }");
}
