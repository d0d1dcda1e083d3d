#pragma once

#include "view/common/text/my_text_styles.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

// A text that shrinks its font, one step at a time down to a minimum size, until it fits the given
// number of lines in its width; at the minimum, a word longer than its line breaks inside, and what still
// does not fit is cut at the last line with an ellipsis. The size of a scaled style follows every change
// of the window's scale.
class AutoSizeLabel : public QWidget {
    Q_OBJECT
public:
    AutoSizeLabel(QString text, TextStyle style, int maxLines, double minFontSize, QWidget* parent = nullptr);

    void setText(const QString& text);
    [[nodiscard]] const QString& text() const { return text_; }
    void setStyle(const TextStyle& style);
    void setAlignment(Qt::Alignment alignment);
    // The font size the text is drawn with at the present width.
    [[nodiscard]] double fittedFontSize() const { return fittedFontSize(width()); }
    [[nodiscard]] double fittedFontSize(int width) const;
    // The font the text is drawn in at the present width.
    [[nodiscard]] QFont shownFont() const { return fontOfSize(fittedFontSize()); }
    // The lines as drawn at the present width, the last one ending in an ellipsis where the text is cut.
    [[nodiscard]] QStringList shownLines() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QFont fontOfSize(double size) const;
    [[nodiscard]] double measureFittedFontSize(int width) const;

    QString text_;
    TextStyle style_;
    int maxLines_;
    double minFontSize_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    // The fitted size by width, for the present text and style: layouts ask for the same few widths
    // over and over, and each answer measures the text at every size down to the one that fits.
    mutable QHash<int, double> fitted_;
};
