/*
 * A push button that keeps its text on one line in a given style. Its width hint is the text's
 * advance in that style plus the padding.
 */
#include "view/common/controls/one_line_key.h"

#include "view/common/text/one_line_font.h"

#include <QFontMetrics>

OneLineKey::OneLineKey(const QString& text, std::function<TextStyle()> style, std::function<int()> padding,
                       QWidget* parent)
    : QPushButton(text, parent), style_(std::move(style)), padding_(std::move(padding)) {
    // A minimum of 1 lets layouts narrow it below its text.
    setMinimumWidth(1);
    keepTextOnOneLine(
        this, style_, [this] { return this->text(); }, padding_);
}

QSize OneLineKey::sizeHint() const {
    return {QFontMetrics(style_().font()).horizontalAdvance(text()) + padding_(),
            QPushButton::sizeHint().height()};
}
