#pragma once

#include "app_context.h"
#include "services/push_notify_service.h"
#include "core/state_notifier.h"

#include <optional>

// The first unread cached notification of one priority, or none. Computed from the cache and the
// stored read marks whenever the cache changes, and again when a reader says the marks changed.
class TopPushNotifyNotifier : public StateNotifier<std::optional<DisplayedNotification>> {
public:
    void invalidate();

protected:
    // `priority` in lower case; an item without one counts as "info".
    explicit TopPushNotifyNotifier(QString priority);

private:
    QString priority_;
};

class TopImportantPushNotifyNotifier : public TopPushNotifyNotifier {
public:
    TopImportantPushNotifyNotifier() : TopPushNotifyNotifier(QStringLiteral("important")) {}
    static TopImportantPushNotifyNotifier& instance() {
        return AppContext::current().single<TopImportantPushNotifyNotifier>();
    }
};

class TopUrgentPushNotifyNotifier : public TopPushNotifyNotifier {
public:
    TopUrgentPushNotifyNotifier() : TopPushNotifyNotifier(QStringLiteral("urgent")) {}
    static TopUrgentPushNotifyNotifier& instance() {
        return AppContext::current().single<TopUrgentPushNotifyNotifier>();
    }
};

inline TopImportantPushNotifyNotifier& topImportantPushNotifyProvider() {
    return TopImportantPushNotifyNotifier::instance();
}
inline TopUrgentPushNotifyNotifier& topUrgentPushNotifyProvider() {
    return TopUrgentPushNotifyNotifier::instance();
}

// Both levels read the stored read marks again. Whoever changes the marks calls it at once, so no
// banner goes on announcing as unread a notice the user has read.
void readMarksChangedForTopPushNotify();
