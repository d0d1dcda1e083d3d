#include "view/settings/settings_rows.h"

#include "view/common/controls/my_tooltip.h"
#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kRowHeight = 48;

// A title with an information icon right after it. A title too long for the row wraps, and the icon
// then follows its widest line, centred on the lines.
class TitleWithHelp : public QWidget {
public:
    TitleWithHelp(const QString& text, const QString& help, QWidget* parent) : QWidget(parent) {
        title_ = new QLabel(text, this);
        MyTextStyles::displaySettingAddDevice().applyTo(*title_);
        title_->setWordWrap(true);
        title_->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon_ = myTooltipInfoIcon(help, this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // A new scale or theme gives the title another font: its box and the icon's place change with it.
        title_->installEventFilter(this);
    }

    [[nodiscard]] QSize sizeHint() const override {
        const QSize text = textSize(QWIDGETSIZE_MAX);
        return {text.width() + gap() + icon_->sizeHint().width(), heightFor(text)};
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        const int width = fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")) + gap() + icon_->sizeHint().width();
        return {width, heightForWidth(width)};
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return heightFor(textSize(textRoom(width))); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == title_ && event->type() == QEvent::FontChange) {
            updateGeometry();
            place();
        }
        return QWidget::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent*) override { place(); }

private:
    void place() {
        // The rows' column lays out by minimum heights, so a title that wraps at this width asks for its
        // lines there.
        const int needed = heightForWidth(width());
        if (minimumHeight() != needed) setMinimumHeight(needed);
        const QSize text = textSize(textRoom(width()));
        const QSize icon = icon_->sizeHint();
        title_->setGeometry(0, (height() - text.height()) / 2, text.width(), text.height());
        icon_->setGeometry(text.width() + gap(), (height() - icon.height()) / 2, icon.width(), icon.height());
    }

    [[nodiscard]] int gap() const { return wMaxPx(4); }
    [[nodiscard]] int textRoom(int width) const { return std::max(1, width - gap() - icon_->sizeHint().width()); }
    // The wrapped text's box: as wide as its widest line.
    [[nodiscard]] QSize textSize(int room) const {
        const QRect box = title_->fontMetrics().boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, title_->text());
        const int width = std::min(room, box.width() + 2);
        return {width, title_->heightForWidth(width)};
    }
    // A wrapped title keeps a little room above and below it.
    [[nodiscard]] int heightFor(QSize text) const {
        return std::max(text.height() + wMaxPx(8), icon_->sizeHint().height());
    }

    QLabel* title_ = nullptr;
    QWidget* icon_ = nullptr;
};

}  // namespace

TapRow::TapRow(std::function<void()> onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(kRowHeight);
    activateByKeys(*this, [this] { tap(); });
}

void TapRow::tap() {
    // The action may rebuild the page around the row: it runs from a copy.
    const std::function<void()> action = onTap_;
    if (action) action();
}

void TapRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) tap();
}

QLabel* rowTitle(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    MyTextStyles::displaySettingAddDevice().applyTo(*label);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QWidget* titleWithHelp(const QString& text, const QString& help, QWidget* parent) {
    return new TitleWithHelp(text, help, parent);
}

QWidget* titleValueRow(const QString& title, QWidget* value, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setMinimumHeight(kRowHeight);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(rowTitle(title, box), 0);
    row->addStretch(1);
    value->setParent(box);
    row->addWidget(value, 0, Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

TapRow* chevronRow(const QString& title, std::function<void()> onTap, QWidget* parent) {
    auto* box = new TapRow(std::move(onTap), parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(rowTitle(title, box), 1);
    auto* chevron = new QLabel(box);
    const double size = wMax(24);
    chevron->setPixmap(paintedIcon(PaintedIconShape::chevronRight, size, Qt::white, box->devicePixelRatioF()));
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron, 0, Qt::AlignVCenter);
    return box;
}

QFrame* settingsDivider(bool thin, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(thin ? 1 : 2);
    line->setStyleSheet(thin ? QStringLiteral("background: rgba(255, 255, 255, 40);")
                             : QStringLiteral("background: rgba(255, 255, 255, 70);"));
    return line;
}

void replaceBodyContent(QWidget* body, QPointer<QWidget>& content, QWidget* next) {
    // The control that has the keyboard in the old content keeps it in the new one: the control of its
    // class and name there. It is given the focus before the old one goes, so that the focus never
    // passes on to another control of the window on the way.
    QWidget* focused = QApplication::focusWidget();
    const bool keepFocus = content && focused != nullptr && content->isAncestorOf(focused) &&
                           !focused->objectName().isEmpty();
    const QString focusName = keepFocus ? focused->objectName() : QString();
    const QByteArray focusClass = keepFocus ? QByteArray(focused->metaObject()->className()) : QByteArray();
    next->setParent(body);
    body->layout()->addWidget(next);
    next->show();
    if (keepFocus) {
        for (QWidget* same : next->findChildren<QWidget*>(focusName)) {
            if (focusClass == same->metaObject()->className() && same->isVisibleTo(next) &&
                (same->focusPolicy() & Qt::TabFocus) != 0) {
                same->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    if (content) {
        body->layout()->removeWidget(content);
        content->hide();
        content->setParent(nullptr);
        content->deleteLater();
    }
    content = next;
}
