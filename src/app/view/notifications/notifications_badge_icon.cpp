/*
 * Paints the notification bell centred in its box and, while the unread count is positive, a red
 * rounded badge over the bell's upper right holding the count. The count is copied from the badge
 * count provider at construction, and again each time the provider signals a change, which also
 * schedules a repaint. badgeText turns the count into the badge string, badgeRect sizes the badge
 * from that string in the bold badge font, and paintEvent draws both from the same rectangle.
 */
#include "view/notifications/notifications_badge_icon.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view_model/notifications_badge_count_notifier.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kBadgeRed = 0xFFE53935;

}  // namespace

NotificationsBadgeIcon::NotificationsBadgeIcon(QColor color, double size, bool tightBadge, QWidget* parent)
    : QWidget(parent), color_(color), size_(size), tight_(tightBadge) {
    setObjectName(QStringLiteral("NotificationsBadgeIcon"));
    // Mouse events pass through to whatever lies under the icon.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    count_ = notificationsBadgeCountProvider().state();
    connect(&notificationsBadgeCountProvider(), &StateNotifierBase::changed, this, [this] {
        count_ = notificationsBadgeCountProvider().state();
        update();
    });
}

// For example, 0 or a negative count gives no badge, 42 gives "42" and 150 gives "99+".
QString NotificationsBadgeIcon::badgeText(int count) {
    if (count <= 0) return {};
    if (count >= 100) return QStringLiteral("99+");
    return QString::number(count);
}

QSize NotificationsBadgeIcon::sizeHint() const {
    // Never smaller than the 24-unit bell, so the bell is not cut off when `size` is smaller.
    const int side = static_cast<int>(std::ceil(std::max(size_, wMax(24))));
    return {side, side};
}

QRectF NotificationsBadgeIcon::bellBox() const {
    const double bell = wMax(24);
    return {QPointF((width() - bell) / 2, (height() - bell) / 2), QSizeF(bell, bell)};
}

QFont NotificationsBadgeIcon::badgeFont() const {
    QFont font = this->font();
    // The size is 10 scaled units rounded to whole pixels, and at least 1, because a font pixel
    // size must be positive.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(wMax(10)))));
    font.setBold(true);
    return font;
}

QRectF NotificationsBadgeIcon::badgeRect() const {
    const QString text = shownBadge();
    if (text.isEmpty()) return {};
    const double inset = tight_ ? 0 : 2;
    const double textWidth = QFontMetricsF(badgeFont()).horizontalAdvance(text);
    // A count 7 pixels wide gives max(16, 7 + 6 + 2) = 16, a square badge. Wider counts such as
    // "99+" stretch it into a pill.
    const double width = std::max(16.0, textWidth + 6 + inset);
    const double height = 16;
    // On the bell's upper right shoulder, leaving its left half and its clapper free.
    const QRectF bell = bellBox();
    return {bell.center().x() + 2, bell.top() - 2, width, height};
}

void NotificationsBadgeIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bell = bellBox();
    if (color_.alpha() > 0)
        painter.drawPixmap(bell.topLeft(),
                           paintedIcon(PaintedIconShape::bell, bell.width(), color_, devicePixelRatioF()));
    const QRectF badge = badgeRect();
    if (badge.isEmpty()) return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(kBadgeRed));
    // Capped at 12, but a 16-high badge gets 8, half its height, so its ends are fully round.
    const double radius = std::min(12.0, badge.height() / 2);
    painter.drawRoundedRect(badge, radius, radius);
    painter.setFont(badgeFont());
    painter.setPen(Qt::white);
    // The count sits slightly up and left of the middle, except in the Cindral theme.
    const QRectF textBox = tight_ ? badge : badge.adjusted(0, 0, -2, -3);
    painter.drawText(textBox, Qt::AlignCenter, shownBadge());
}
