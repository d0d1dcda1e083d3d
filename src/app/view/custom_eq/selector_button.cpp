/*
 * Paints a push button's icon and text as one group centred on the button, choosing the text's
 * lines and font size again at each call from the present width and height. fit() offers two
 * layouts, the whole text and a split just after the first middle dot. It then asks fittedFont for
 * a font at which one of them fits the room left beside the icon. textRect and paintEvent both
 * place things from the same Fit, so what the tests measure matches what is drawn. The style draws
 * only the button's frame, because its text and icon are cleared first.
 */
#include "view/custom_eq/selector_button.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/text/fitted_font.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// "Front EQ・Rear EQ" reads well as two lines broken after its dot.
constexpr QChar kMiddleDot{u'\u30FB'};

// This returns the advance of the widest line in the layout, or 0 for an empty list.
int widest(const QFontMetrics& metrics, const QStringList& lines) {
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

}  // namespace

int SelectorButton::inset() const {
    return wMaxPx(4);
}

int SelectorButton::gap() const {
    return wMaxPx(6);
}

SelectorButton::Fit SelectorButton::fit() const {
    // The room for the text is the width less the inset on both sides, the icon and the gap. For
    // example, a width of 120 with an inset of 4, an icon of 24 and a gap of 6 leaves 120-8-24-6 =
    // 82.
    const int room = width() - 2 * inset() - iconSize().width() - gap();
    const QString whole = text();
    const int dot = whole.indexOf(kMiddleDot);
    std::vector<QStringList> choices{{whole}};
    // The text is split only when the dot is neither its first nor its last character. The first
    // line keeps the dot, so "A・B" becomes "A・" and "B".
    if (dot > 0 && dot + 1 < whole.size()) choices.push_back({whole.left(dot + 1), whole.mid(dot + 1)});
    // The whole text is tried before the split, so the split is used only when one line does not
    // fit. A layout fits only if its widest line fits the room and its line spacing times its line
    // count fits the height.
    const auto fitting = [&](const QFont& font) -> const QStringList* {
        const QFontMetrics metrics(font);
        for (const QStringList& lines : choices)
            if (widest(metrics, lines) <= room && metrics.lineSpacing() * lines.size() <= height()) return &lines;
        return nullptr;
    };
    // fittedFont receives the button's own pixel size and a test that passes when any layout fits.
    // The result is used only for painting; the widget's font is left unchanged.
    const QFont font = fittedFont(this->font(), QFontInfo(this->font()).pixelSize(),
                                  [&](const QFont& font) { return fitting(font) != nullptr; });
    const QStringList* lines = fitting(font);
    // If no layout fits even at the returned font, the last choice is drawn: the split when there
    // is one, otherwise the whole text.
    return {font, lines != nullptr ? *lines : choices.back()};
}

QFont SelectorButton::paintedFont() const {
    return fit().font;
}

QStringList SelectorButton::textLines() const {
    return fit().lines;
}

QRect SelectorButton::textRect() const {
    return textRect(fit());
}

QRect SelectorButton::textRect(const Fit& fit) const {
    const QFontMetrics metrics(fit.font);
    const int textWidth = widest(metrics, fit.lines);
    const int textHeight = metrics.lineSpacing() * static_cast<int>(fit.lines.size());
    const int content = iconSize().width() + gap() + textWidth;
    // The icon and text are centred as one block, but the block never starts left of the inset.
    // The text's left edge comes after the icon and the gap.
    const int left = std::max(inset(), (width() - content) / 2) + iconSize().width() + gap();
    return {left, (height() - textHeight) / 2, textWidth, textHeight};
}

void SelectorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text and icon are cleared before the style draws, so it paints only the bevel; both are
    // drawn below at the positions worked out from the Fit.
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    const Fit fitted = fit();
    const QRect text = textRect(fitted);
    const QSize picture = iconSize();
    // The icon sits one gap to the left of the text rect and is centred vertically on the button.
    icon().paint(
        &painter,
        QRect(QPoint(text.left() - gap() - picture.width(), (height() - picture.height()) / 2), picture));
    painter.setFont(fitted.font);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, fitted.lines.join(QLatin1Char('\n')));
}
