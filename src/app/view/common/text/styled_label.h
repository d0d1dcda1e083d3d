/*
 * Creates a QLabel with the text and parent and lets the style set its look before handing it
 * back.
 */
#pragma once

#include "view/common/text/my_text_styles.h"

#include <QLabel>

// A label showing `text` in `style`.
[[nodiscard]] inline QLabel* styledLabel(const QString& text, const TextStyle& style,
                                         QWidget* parent = nullptr) {
    auto* label = new QLabel(text, parent);
    style.applyTo(*label);
    return label;
}
