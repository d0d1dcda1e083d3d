#pragma once

#include "services/push_notify_service.h"

#include <QWidget>

class AnimatedVisibility;
class NoticeBannerButton;

// The level of a priority notification banner.
enum class PriorityLevel { urgent, important };

// The banner of the first unread notice of a level: red for urgent, orange for important. A tap marks
// the notice read and opens its link (or the notification section); the cross hides it for the rest
// of the run. It follows the top notice of its level and the closed notices by itself.
class PriorityPushNotifyButton : public QWidget {
    Q_OBJECT
public:
    explicit PriorityPushNotifyButton(PriorityLevel level, QWidget* parent = nullptr);

    [[nodiscard]] PriorityLevel level() const { return level_; }
    // Whether the banner is meant to be seen now (its fade may still run).
    [[nodiscard]] bool isBannerShown() const;
    [[nodiscard]] NoticeBannerButton* banner() const { return banner_; }
    // The notice the banner stands for; empty without one.
    [[nodiscard]] const DisplayedNotification& notice() const { return notice_; }

    // The text of a notice's banner: its title, the message only when it has no title at all.
    [[nodiscard]] static QString bannerText(const DisplayedNotification& notice);

private:
    void rebuild();
    void tap();
    void dismiss();

    PriorityLevel level_;
    DisplayedNotification notice_;
    NoticeBannerButton* banner_ = nullptr;
    AnimatedVisibility* visibility_ = nullptr;
};
