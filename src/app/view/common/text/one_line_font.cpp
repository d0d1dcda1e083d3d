/*
 * Keeps a widget's text on one line by choosing its font size. keepTextOnOneLine attaches a
 * OneLineFont object as a QObject child of the widget. That object refits on each resize or font
 * change. refitTextOnOneLine finds those children and refits them on demand. Each fit asks the
 * callbacks for the current style, text and padding. It measures the text against the width that
 * is left and sets the chosen font only when it differs from the widget's.
 */
#include "view/common/text/one_line_font.h"

#include "view/common/text/fitted_font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QObject>
#include <QWidget>

#include <cmath>

namespace {

class OneLineFont : public QObject {
public:
    OneLineFont(QWidget* widget, std::function<TextStyle()> style, std::function<QString()> text,
                std::function<int()> padding, int smallest)
        : QObject(widget),
          widget_(widget),
          style_(std::move(style)),
          text_(std::move(text)),
          padding_(std::move(padding)),
          smallest_(smallest) {
        widget->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // fitting_ ignores the FontChange that fit()'s own setFont raises, which would otherwise
        // start a second fit inside the first.
        if (watched == widget_ && !fitting_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
            fit();
        // Returns false so the widget still handles the resize or font change itself.
        return false;
    }

    void fit() {
        const TextStyle style = style_();
        const QString text = text_();
        // An empty padding callback counts as 0. Example: width 200 and padding 24 give a room of
        // 176.
        const double room = widget_->width() - (padding_ ? padding_() : 0);
        const QFont font = fittedFont(
            style.font(), static_cast<int>(std::lround(style.size)),
            [&](const QFont& each) { return QFontMetricsF(each).horizontalAdvance(text) <= room; },
            smallest_);
        // Skipping an equal font spares a setFont and the FontChange event it would send.
        if (font == widget_->font()) return;
        fitting_ = true;
        widget_->setFont(font);
        fitting_ = false;
    }

private:
    QWidget* widget_;
    std::function<TextStyle()> style_;
    std::function<QString()> text_;
    std::function<int()> padding_;
    int smallest_;
    bool fitting_ = false;
};

}  // namespace

void keepTextOnOneLine(QWidget* widget, std::function<TextStyle()> style, std::function<QString()> text,
                       std::function<int()> padding, int smallest) {
    // Owned by the widget through the QObject parent, so it is deleted with the widget.
    new OneLineFont(widget, std::move(style), std::move(text), std::move(padding), smallest);
}

void refitTextOnOneLine(QWidget* widget) {
    for (QObject* child : widget->children())
        if (auto* fitter = dynamic_cast<OneLineFont*>(child)) fitter->fit();
}
