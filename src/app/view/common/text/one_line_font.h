#pragma once

#include "view/common/text/fitted_font.h"
#include "view/common/text/my_text_styles.h"

#include <QString>

#include <functional>

class QWidget;

// Keeps the text of `widget` on one line whatever width a narrow window leaves it: after every resize,
// and whenever something sets its font again (a new scale, a new look), its font is the one of `style`
// at the largest pixel size, down to `smallest`, at which `text` fits its width less `padding`. The
// style and the text are asked each time, so they may change with the page's state.
void keepTextOnOneLine(QWidget* widget, std::function<TextStyle()> style, std::function<QString()> text,
                       std::function<int()> padding = {}, int smallest = kSmallestFittedPixels);
// Fits the text of `widget` again at once, after its text changed without a change of size.
void refitTextOnOneLine(QWidget* widget);
