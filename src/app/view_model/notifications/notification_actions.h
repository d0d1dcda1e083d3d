#pragma once

#include "services/push_notify_service.h"

#include <QString>

#include <functional>

// Marks every notice of the cache that has an id read, one write after the other, each awaited. A
// failed write stops there (the ids before it stay read) and the unread count is left alone;
// otherwise the count is computed again. The banners follow the marks either way. `done` gets whether
// every write succeeded.
void markAllNotificationsAsRead(std::function<void(bool)> done = {});

// Marks one notice read (a notice without an id has no mark to write) and has the unread count and
// the banners computed again. `done` gets false, without the count touched, when the write failed.
void markNotificationAsRead(const DisplayedNotification& notice, std::function<void(bool)> done = {});

// Opens a notice's link in the browser when it parses as an address; false when it does not, or the
// browser could not be started.
[[nodiscard]] bool openNotificationUrl(const QString& url);

// A tap on a priority banner: an unread notice with an id is marked read, both banners move on to
// their next notice, and again once the cache is refreshed; then its link opens, or, without one, the
// notification section. A failed write ends the tap there. `done` runs once the tap has ended.
void openPriorityNotice(const DisplayedNotification& notice, std::function<void()> done = {});
