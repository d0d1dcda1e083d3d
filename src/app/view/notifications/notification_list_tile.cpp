/*
 * Builds one row of a notification list: an unread dot, an elided title with the date beside it,
 * and the message's first line, elided. The date and the message are bold while the notice is
 * unread. A left click released inside the row, or a key routed through activateByKeys, goes to
 * tap, which runs a copy of the tap action. A selected row paints a rounded bar behind itself. The
 * read and selected flags are fixed when the row is built, so a change of either needs a new tile.
 */
#include "view/notifications/notification_list_tile.h"

#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/selected_row.h"
#include "view_model/color_roles.h"
#include "view_model/notifications/notification_lists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr QRgb kUnreadDot = 0xFFFF5252;

// The unread mark: a dot, transparent once the notice is read.
class UnreadDot : public QWidget {
public:
    // The dot is 10 by 10 pixels and is not scaled.
    UnreadDot(bool read, QWidget* parent) : QWidget(parent), read_(read) { setFixedSize(10, 10); }

protected:
    void paintEvent(QPaintEvent*) override {
        // A read row's dot paints nothing but still takes its space, so the titles of read and
        // unread rows line up.
        if (read_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(kUnreadDot));
        painter.drawEllipse(rect());
    }

private:
    bool read_;
};

// A line of the row: where the row's width cuts it, it ends with "…" after the last whole letter
// instead of running out mid-letter, and it is exactly one line high. It keeps the whole text as its
// own; only the drawing is shortened.
class ElidedLine : public QLabel {
public:
    using QLabel::QLabel;

    [[nodiscard]] QString shownText() const {
        // Cuts the text to the width inside the margins. A text wider than contentsRect ends in
        // "…" after the last letter that fits.
        return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Asks for the full text width, so the line is drawn whole wherever the layout has room
        // for it.
        const QMargins margins = contentsMargins();
        return {fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right(),
                fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        const QMargins margins = contentsMargins();
        // The minimum is only the margins wide, so the layout may narrow the line freely; the
        // height is always one line plus the margins.
        return {margins.left() + margins.right(),
                fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        // Draws shownText in place of the label's own drawing, so text() keeps the whole string.
        painter.drawText(contentsRect(), static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), shownText());
    }
};

QLabel* styledLabel(const QString& text, TextStyle style, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    style.weight = bold ? 700 : 400;
    style.applyTo(*label);
    // Plain text, so a title holding markup-like characters is not taken as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* elidedLine(const QString& text, TextStyle style, bool bold, QWidget* parent) {
    auto* label = new ElidedLine(text, parent);
    style.weight = bold ? 700 : 400;
    style.applyTo(*label);
    label->setTextFormat(Qt::PlainText);
    // Ignored lets the row give the line whatever width is left; Fixed keeps it one line high.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

}  // namespace

NotificationListTile::NotificationListTile(const QString& dateText, bool read,
                                           const DisplayedNotification& notice, std::function<void()> onTap,
                                           bool selected, QWidget* parent)
    : QWidget(parent),
      noticeId_(notificationId(notice)),
      read_(read),
      selected_(selected),
      onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("notificationListTile"));
    setCursor(Qt::PointingHandCursor);
    // Activation by keys goes through the same tap as a click.
    activateByKeys(*this, [this] { tap(); });
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(wMaxPx(8), wMaxPx(6), wMaxPx(8), wMaxPx(6));
    row->setSpacing(wMaxPx(10));
    row->addWidget(new UnreadDot(read, this), 0, Qt::AlignVCenter);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(wMaxPx(2));
    auto* first = new QHBoxLayout;
    first->setSpacing(wMaxPx(8));
    const QString titleText = notice.value(QStringLiteral("title"));
    // An empty title is shown as "-", so the first line is never blank.
    title_ = elidedLine(titleText.isEmpty() ? QStringLiteral("-") : titleText, MyTextStyles::displayMedium(),
                        true, this);
    first->addWidget(title_, 1);
    const TextStyle base = MyTextStyles::baseTextStyle();
    const TextStyle dateStyle = base.copyWith(12, base.color);
    // The date is bold while the notice is unread.
    date_ = styledLabel(dateText, dateStyle, !read, this);
    // An empty date is hidden, so the title takes the whole first line, and date() then returns an
    // empty string.
    date_->setVisible(!dateText.isEmpty());
    first->addWidget(date_);
    lines->addLayout(first);

    const QString message = notice.value(QStringLiteral("message"));
    message_ =
        elidedLine(message.section(QLatin1Char('\n'), 0, 0), MyTextStyles::baseTextStyle(), !read, this);
    lines->addWidget(message_);
    row->addLayout(lines, 1);
}

QString NotificationListTile::title() const {
    return title_->text();
}
QString NotificationListTile::date() const {
    // isVisibleTo(this) gives the same answer before the tile itself is shown.
    return date_->isVisibleTo(this) ? date_->text() : QString();
}
QString NotificationListTile::firstLine() const {
    return message_->text();
}
QString NotificationListTile::shownTitle() const {
    // title_ and message_ are only ever built by elidedLine, which creates an ElidedLine, so the
    // cast matches their real type.
    return static_cast<const ElidedLine*>(title_)->shownText();
}
QString NotificationListTile::shownFirstLine() const {
    return static_cast<const ElidedLine*>(message_)->shownText();
}

void NotificationListTile::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged out of the row before release does not tap.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    tap();
}

void NotificationListTile::tap() {
    if (!onTap_) return;
    // The tap may rebuild the list this row lies in; nothing of the row is touched after it.
    const auto action = onTap_;
    action();
}

void NotificationListTile::paintEvent(QPaintEvent*) {
    // A row that is not selected paints nothing, so its parent's background shows through.
    if (!selected_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(selectedRowColors(myColorPrimary()).bar);
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

NotificationListTile* notificationListTile(const QString& dateText, bool read,
                                           const DisplayedNotification& notice, std::function<void()> onTap,
                                           bool selected, QWidget* parent) {
    return new NotificationListTile(dateText, read, notice, std::move(onTap), selected, parent);
}
