#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The notification bell with a red badge holding the number of unread notices; it follows the count
// by itself. A transparent bell leaves only the badge, to lie over a bell drawn elsewhere.
class NotificationsBadgeIcon : public QWidget {
    Q_OBJECT
public:
    // `size` is the box the bell is centred in; the bell itself is always 24 scaled units.
    // `tightBadge` (the Cindral theme) drops the small inset of the count inside the badge.
    NotificationsBadgeIcon(QColor color, double size, bool tightBadge, QWidget* parent = nullptr);

    // The badge of a count: none at 0, the number up to 99, "99+" from 100 on.
    [[nodiscard]] static QString badgeText(int count);
    // The badge shown now; empty without one.
    [[nodiscard]] QString shownBadge() const { return badgeText(count_); }
    // Where the badge lies in the widget; empty without one.
    [[nodiscard]] QRectF badgeRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRectF bellBox() const;
    [[nodiscard]] QFont badgeFont() const;

    QColor color_;
    double size_;
    bool tight_;
    int count_ = 0;
};
