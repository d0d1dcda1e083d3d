#include "view/common/text/auto_size_label.h"

#include "view/common/layout/screen_scaling.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One line of a laid-out text: where it starts and ends in the text, and its height, which the
// tallest face on the line sets (a Japanese line beside a Latin first face is as tall as its Japanese
// face needs, however short the Latin face's own lines are).
struct LaidLine {
    int start = 0;
    int length = 0;
    double height = 0;
};

// `wrap` breaks lines at blanks only (a word longer than its line runs past its end), or, as drawn, also
// inside such a word.
std::vector<LaidLine> laidLines(const QString& text, const QFont& font, double width,
                                QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    std::vector<LaidLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({line.textStart(), line.textLength(), line.height()});
    }
    layout.endLayout();
    return lines;
}

// The height of the first `count` of `lines`.
double heightOf(const std::vector<LaidLine>& lines, int count) {
    double height = 0;
    for (int i = 0; i < std::min(count, static_cast<int>(lines.size())); ++i) height += lines[i].height;
    return height;
}

// Line `index` of `laid` as drawn: the last line allowed ends the text with an ellipsis when more follows,
// whether the text broke at a blank or inside a word longer than the line.
QString shownLine(const QString& text, const std::vector<LaidLine>& laid, std::size_t index, int maxLines,
                  const QFont& font, int width) {
    const LaidLine& line = laid[index];
    if (static_cast<int>(index) == maxLines - 1 && index + 1 < laid.size())
        return QFontMetricsF(font).elidedText(text.mid(line.start), Qt::ElideRight, width);
    return text.mid(line.start, line.length).trimmed();
}

// A width no text of a label reaches.
constexpr double kUnbounded = 1e6;

}  // namespace

AutoSizeLabel::AutoSizeLabel(QString text, TextStyle style, int maxLines, double minFontSize, QWidget* parent)
    : QWidget(parent),
      text_(std::move(text)),
      style_(std::move(style)),
      maxLines_(std::max(1, maxLines)),
      minFontSize_(minFontSize) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A scaled style's size follows every change of the window's scale, as it does on any other text.
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] {
        if (style_.designSize <= 0) return;
        const double size = wMax(style_.designSize);
        if (size == style_.size) return;
        style_.size = size;
        fitted_.clear();
        updateGeometry();
        update();
    });
}

void AutoSizeLabel::setText(const QString& text) {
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
    update();
}

QFont AutoSizeLabel::fontOfSize(double size) const {
    QFont font = style_.font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    return font;
}

double AutoSizeLabel::fittedFontSize(int width) const {
    if (const auto known = fitted_.constFind(width); known != fitted_.constEnd()) return *known;
    // A widget being laid out passes through many widths once; the ones it settles on come back.
    constexpr qsizetype kWidthsKept = 16;
    if (fitted_.size() >= kWidthsKept) fitted_.clear();
    const double size = measureFittedFontSize(width);
    fitted_.insert(width, size);
    return size;
}

double AutoSizeLabel::measureFittedFontSize(int width) const {
    const auto fits = [&](double size) {
        const QFont font = fontOfSize(size);
        const std::vector<LaidLine> lines = laidLines(text_, font, width, QTextOption::WordWrap);
        if (static_cast<int>(lines.size()) > maxLines_) return false;
        // A word wider than the line runs past its end: that asks for a smaller size too. Lines are
        // measured as laid out, so a text without spaces (Japanese breaks between its characters) is
        // not taken for one long word.
        const QFontMetricsF metrics(font);
        return std::all_of(lines.begin(), lines.end(), [&](const LaidLine& line) {
            return metrics.horizontalAdvance(text_.mid(line.start, line.length).trimmed()) <= width;
        });
    };
    for (double size = style_.size; size > minFontSize_; size -= 1) {
        if (fits(size)) return size;
    }
    return minFontSize_;
}

QSize AutoSizeLabel::sizeHint() const {
    const QFont font = fontOfSize(style_.size);
    return {static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text_))) + 2,
            static_cast<int>(std::ceil(heightOf(laidLines(text_, font, kUnbounded), 1)))};
}

QSize AutoSizeLabel::minimumSizeHint() const {
    return {0,
            static_cast<int>(std::ceil(heightOf(laidLines(text_, fontOfSize(minFontSize_), kUnbounded), 1)))};
}

int AutoSizeLabel::heightForWidth(int width) const {
    const QFont font = fontOfSize(fittedFontSize(width));
    return static_cast<int>(std::ceil(heightOf(laidLines(text_, font, std::max(width, 1)), maxLines_)));
}

QStringList AutoSizeLabel::shownLines() const {
    const QFont font = shownFont();
    const std::vector<LaidLine> laid = laidLines(text_, font, width());
    QStringList lines;
    for (std::size_t i = 0; i < laid.size() && static_cast<int>(i) < maxLines_; ++i)
        lines << shownLine(text_, laid, i, maxLines_, font, width());
    return lines;
}

void AutoSizeLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = shownFont();
    painter.setFont(font);
    painter.setPen(style_.color);
    // The text in at most the allowed lines; the last one is cut with an ellipsis.
    const std::vector<LaidLine> laid = laidLines(text_, font, width());
    const int shown = std::min(maxLines_, static_cast<int>(laid.size()));
    const double total = heightOf(laid, shown);
    // A text taller than the box is cut at the bottom, never at the top.
    double y = 0;
    if (alignment_ & Qt::AlignVCenter)
        y = std::max(0.0, (height() - total) / 2);
    else if (alignment_ & Qt::AlignBottom)
        y = std::max(0.0, height() - total);
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < shown; ++i) {
        painter.drawText(QRectF(0, y, width(), laid[i].height),
                         static_cast<int>(horizontal | Qt::AlignVCenter),
                         shownLine(text_, laid, static_cast<std::size_t>(i), maxLines_, font, width()));
        y += laid[i].height;
    }
}
