#include "view/common/text/shared_baseline.h"

#include <QEvent>
#include <QLabel>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

struct LineBox {
    int ascent = 0;
    int descent = 0;
};

// The box of the first line of `text` in `font`, as a label lays it out: its ascent and descent are
// those of the tallest face that draws a part of that line.
LineBox firstLineBox(const QLabel& label) {
    QString text = label.text();
    if (text.isEmpty()) text = QStringLiteral(" ");
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label.font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The whole text on one line: the faces of a wrapped label's first line do not change with its width
    // in our texts, and the padding must not change at every resize.
    line.setLineWidth(1e6);
    layout.endLayout();
    return {static_cast<int>(std::ceil(line.ascent())), static_cast<int>(std::ceil(line.descent()))};
}

}  // namespace

SharedBaseline::SharedBaseline(QLabel* first, QLabel* second) : QObject(first), first_(first), second_(second) {
    first->installEventFilter(this);
    second->installEventFilter(this);
    update();
}

void SharedBaseline::update() {
    if (!first_ || !second_) return;
    for (QLabel* label : {first_.data(), second_.data()}) label->setContentsMargins(0, 0, 0, 0);
    const LineBox a = firstLineBox(*first_);
    const LineBox b = firstLineBox(*second_);
    first_->setContentsMargins(0, std::max(0, b.ascent - a.ascent), 0, std::max(0, b.descent - a.descent));
    second_->setContentsMargins(0, std::max(0, a.ascent - b.ascent), 0, std::max(0, a.descent - b.descent));
}

bool SharedBaseline::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange) update();
    return QObject::eventFilter(watched, event);
}
