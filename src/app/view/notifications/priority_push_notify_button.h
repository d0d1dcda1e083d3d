#pragma once

#include <QWidget>

// The level of a priority notification banner.
enum class PriorityLevel { urgent, important };

// The banner of the newest priority notification of a level that the user has not dismissed. Until
// the notification centre brings its banners, it shows nothing and takes no room.
class PriorityPushNotifyButton : public QWidget {
    Q_OBJECT
public:
    explicit PriorityPushNotifyButton(PriorityLevel level, QWidget* parent = nullptr);

    [[nodiscard]] PriorityLevel level() const { return level_; }

private:
    PriorityLevel level_;
};
