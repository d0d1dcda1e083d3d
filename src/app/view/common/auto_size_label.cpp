/*
 * Draws text in the largest whole-pixel size, counting down from the style's size, at which the
 * text fits a width in maxLines lines with no word wider than the line. The size found for each
 * width is kept in fitted_. setText and setStyle clear it, because both change the answer.
 * heightForWidth and paintEvent both read it, so layout and painting agree. Painting wraps the
 * text itself and elides whatever would spill past the last allowed line.
 */
#include "view/common/auto_size_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

AutoSizeLabel::AutoSizeLabel(QString text, TextStyle style, int maxLines, double minFontSize, QWidget* parent)
    : QWidget(parent),
      text_(std::move(text)),
      style_(std::move(style)),
      maxLines_(std::max(1, maxLines)),
      minFontSize_(minFontSize) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void AutoSizeLabel::setText(const QString& text) {
    // The same text keeps the cached sizes and skips a relayout.
    if (text == text_) return;
    text_ = text;
    fitted_.clear();
    updateGeometry();
    update();
}

void AutoSizeLabel::setStyle(const TextStyle& style) {
    style_ = style;
    fitted_.clear();
    updateGeometry();
    update();
}

void AutoSizeLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    // Alignment changes neither the size nor the fit, so a repaint is enough.
    update();
}

QFont AutoSizeLabel::fontOfSize(double size) const {
    QFont font = style_.font();
    // Sizes are rounded to whole pixels and never go below 1: 13.6 becomes 14.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    return font;
}

int AutoSizeLabel::linesAt(const QFont& font, int width) const {
    if (width <= 0) return 1;
    const QFontMetricsF metrics(font);
    // The very tall box lets the bounding height count every wrapped line.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, 100000), Qt::TextWordWrap, text_);
    // The 0.01 absorbs rounding: a block 40.2 high at a spacing of 20 counts as 2 lines, not 3.
    return std::max(1, static_cast<int>(std::ceil(bounds.height() / metrics.lineSpacing() - 0.01)));
}

double AutoSizeLabel::fittedFontSize(int width) const {
    if (const auto known = fitted_.constFind(width); known != fitted_.constEnd()) return *known;
    // A widget being laid out passes through many widths once; the ones it settles on come back.
    constexpr qsizetype kWidthsKept = 16;
    // Past 16 widths the whole cache is dropped at once rather than trimmed.
    if (fitted_.size() >= kWidthsKept) fitted_.clear();
    const double size = measureFittedFontSize(width);
    fitted_.insert(width, size);
    return size;
}

double AutoSizeLabel::measureFittedFontSize(int width) const {
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    const QStringList words = text_.split(kSpaces, Qt::SkipEmptyParts);
    const auto fits = [&](double size) {
        const QFont font = fontOfSize(size);
        if (linesAt(font, width) > maxLines_) return false;
        // A single word wider than the line also asks for a smaller size.
        const QFontMetricsF metrics(font);
        return std::all_of(words.begin(), words.end(),
                           [&](const QString& word) { return metrics.horizontalAdvance(word) <= width; });
    };
    // The size goes down in steps of 1. A style of 24 with a minimum of 12 tries 24 down to 13,
    // then returns 12 untested, even when 12 still overflows.
    for (double size = style_.size; size > minFontSize_; size -= 1) {
        if (fits(size)) return size;
    }
    return minFontSize_;
}

QSize AutoSizeLabel::sizeHint() const {
    const QFontMetricsF metrics(fontOfSize(style_.size));
    // The preferred size is the whole text on one line at full size, plus 2 pixels.
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))) + 2,
            static_cast<int>(std::ceil(metrics.lineSpacing()))};
}

QSize AutoSizeLabel::minimumSizeHint() const {
    const QFontMetricsF metrics(fontOfSize(minFontSize_));
    // The label can shrink to no width, but it keeps the height of one line at the smallest size.
    return {0, static_cast<int>(std::ceil(metrics.lineSpacing()))};
}

int AutoSizeLabel::heightForWidth(int width) const {
    const QFont font = fontOfSize(fittedFontSize(width));
    // The height is capped because painting never draws more than maxLines lines.
    const int lines = std::min(maxLines_, linesAt(font, width));
    return static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing() * lines));
}

void AutoSizeLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = fontOfSize(fittedFontSize());
    painter.setFont(font);
    painter.setPen(style_.color);
    const QFontMetricsF metrics(font);
    // Lay the text out in at most the allowed lines; the last one is cut with an ellipsis.
    QTextLayout layout(text_, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width());
        // With maxLines 2, the first line is taken as wrapped and the second holds all the rest,
        // elided at the right. With maxLines 1, the whole text is elided on one line.
        if (static_cast<int>(lines.size()) == maxLines_ - 1) {
            lines << metrics.elidedText(text_.mid(line.textStart()), Qt::ElideRight, width());
            break;
        }
        lines << text_.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    const double lineHeight = metrics.lineSpacing();
    const double total = lineHeight * static_cast<double>(lines.size());
    double y = 0;
    // Top alignment leaves y at 0. When centred, a block taller than the widget starts above its
    // top.
    if (alignment_ & Qt::AlignVCenter)
        y = (height() - total) / 2;
    else if (alignment_ & Qt::AlignBottom)
        y = height() - total;
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    for (const QString& line : lines) {
        // Each line gets its own rectangle, so the horizontal alignment applies line by line.
        painter.drawText(QRectF(0, y, width(), lineHeight), static_cast<int>(horizontal | Qt::AlignVCenter),
                         line);
        y += lineHeight;
    }
}
