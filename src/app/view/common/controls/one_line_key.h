#pragma once

#include "view/common/text/my_text_styles.h"

#include <QPushButton>

#include <functional>

// A key that asks for the room of its text in the full font plus `padding` and, given less, keeps the
// text on one line at a smaller font: asking for the room of the font it was given would shrink it a
// little at each pass.
class OneLineKey : public QPushButton {
public:
    OneLineKey(const QString& text, std::function<TextStyle()> style, std::function<int()> padding,
               QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

private:
    std::function<TextStyle()> style_;
    std::function<int()> padding_;
};
