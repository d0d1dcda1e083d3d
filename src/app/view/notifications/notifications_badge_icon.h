#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A bell in a colour with a red badge holding the number of notifications not yet seen; it follows
// the count by itself. A transparent bell leaves only the badge, to lie over a bell drawn elsewhere.
class NotificationsBadgeIcon : public QWidget {
    Q_OBJECT
public:
    // `tightBadge` narrows the badge's inner spacing, for the edition whose font runs wide.
    NotificationsBadgeIcon(QColor color, double size, bool tightBadge, QWidget* parent = nullptr);

    // The badge of a count: none at 0, "99+" from 100 on.
    [[nodiscard]] static QString badgeText(int count);
    // The badge shown now; empty without one.
    [[nodiscard]] QString shownBadge() const { return badgeText(count_); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    double size_;
    bool tight_;
    int count_ = 0;
};
