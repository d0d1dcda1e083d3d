#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

// The "All" / "Unread" segments over a list of notices. Pressing a segment reports it (true for the
// second, "Unread"), also when it is already the selected one; the toggle shows the flag it is given.
class NotificationsFilterToggle : public QWidget {
    Q_OBJECT
public:
    NotificationsFilterToggle(bool unreadOnly, std::function<void(bool)> onChanged, double fillOpacity,
                              const QString& firstLabel, const QString& secondLabel,
                              QWidget* parent = nullptr);

    [[nodiscard]] bool unreadOnly() const { return unreadOnly_; }
    [[nodiscard]] QPushButton* allSegment() const { return all_; }
    [[nodiscard]] QPushButton* unreadSegment() const { return unread_; }

private:
    bool unreadOnly_;
    QPushButton* all_ = nullptr;
    QPushButton* unread_ = nullptr;
};
