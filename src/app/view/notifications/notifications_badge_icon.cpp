#include "view/notifications/notifications_badge_icon.h"

#include "view/common/painted_icon.h"
#include "view_model/notifications_badge_count_notifier.h"

#include <QPainter>

#include <cmath>

NotificationsBadgeIcon::NotificationsBadgeIcon(QColor color, double size, bool tightBadge, QWidget* parent)
    : QWidget(parent), color_(color), size_(size), tight_(tightBadge) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    count_ = notificationsBadgeCountProvider().state();
    connect(&notificationsBadgeCountProvider(), &StateNotifierBase::changed, this, [this] {
        count_ = notificationsBadgeCountProvider().state();
        update();
    });
}

QString NotificationsBadgeIcon::badgeText(int count) {
    if (count <= 0) return {};
    if (count >= 100) return QStringLiteral("99+");
    return QString::number(count);
}

QSize NotificationsBadgeIcon::sizeHint() const {
    const int side = static_cast<int>(std::ceil(size_));
    return {side, side};
}

void NotificationsBadgeIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bellBox(QPointF((width() - size_) / 2, (height() - size_) / 2), QSizeF(size_, size_));
    if (color_.alpha() > 0)
        painter.drawPixmap(bellBox.topLeft(), paintedIcon(PaintedIconShape::bell, size_, color_, devicePixelRatioF()));
    const QString text = shownBadge();
    if (text.isEmpty()) return;
    QFont font = this->font();
    font.setPixelSize(std::max(7, static_cast<int>(std::round(size_ * 0.42))));
    font.setBold(true);
    painter.setFont(font);
    const double padding = tight_ ? size_ * 0.06 : size_ * 0.14;
    const double height = size_ * 0.55;
    const double width = std::max(height, painter.fontMetrics().horizontalAdvance(text) + 2 * padding);
    // The badge sits on the bell's upper right shoulder.
    const QRectF badge(bellBox.right() - width * 0.75, bellBox.top() - height * 0.2, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE5, 0x39, 0x35));
    painter.drawRoundedRect(badge, height / 2, height / 2);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, text);
}
