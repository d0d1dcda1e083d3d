/*
 * Shows the top notice of one priority level as a banner and keeps it in step with two notifiers:
 * that level's top notice and the set of locally dismissed notices. Each change reruns rebuild,
 * which copies the notice, refreshes the banner's text, link mark and hint, then shows or hides
 * the banner through AnimatedVisibility. A click opens the notice and the close button dismisses
 * it, each only while the banner is meant to be shown.
 */
#include "view/notifications/priority_push_notify_button.h"

#include "core/bilingual_text.h"
#include "view/common/motion/animated_visibility.h"
#include "view/notifications/notice_banner_button.h"
#include "view_model/notifications/dismissed_push_notify_ids_notifier.h"
#include "view_model/notifications/notification_actions.h"
#include "view_model/top_push_notify_notifier.h"

#include <QVBoxLayout>

namespace {

constexpr BilingualText kCloseHint{"Hide this message until you quit the app.",
                                   "アプリ終了までこのメッセージを非表示にします。"};
constexpr QRgb kUrgentAccent = 0xFFE53935;
constexpr QRgb kImportantAccent = 0xFFFF9800;

// Any level other than urgent reads the important notifier.
TopPushNotifyNotifier& topNotice(PriorityLevel level) {
    if (level == PriorityLevel::urgent) return topUrgentPushNotifyProvider();
    return topImportantPushNotifyProvider();
}

}  // namespace

QString PriorityPushNotifyButton::bannerText(const DisplayedNotification& notice) {
    // Only a missing title key falls back to the message. A title key holding an empty string
    // still wins and gives empty banner text.
    const auto title = notice.constFind(QStringLiteral("title"));
    if (title != notice.constEnd()) return *title;
    return notice.value(QStringLiteral("message"));
}

PriorityPushNotifyButton::PriorityPushNotifyButton(PriorityLevel level, QWidget* parent)
    : QWidget(parent), level_(level) {
    setObjectName(QStringLiteral("PriorityPushNotifyButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The accent is chosen once from the level given at construction.
    banner_ = new NoticeBannerButton(
        QColor::fromRgba(level == PriorityLevel::urgent ? kUrgentAccent : kImportantAccent));
    banner_->setCloseHint(kCloseHint.text());
    visibility_ = new AnimatedVisibility(false, banner_, this);
    visibility_->setStandIn(this);
    layout->addWidget(visibility_);
    connect(banner_, &QPushButton::clicked, this, &PriorityPushNotifyButton::tap);
    connect(banner_, &NoticeBannerButton::closeClicked, this, &PriorityPushNotifyButton::dismiss);
    connect(&topNotice(level), &StateNotifierBase::changed, this, &PriorityPushNotifyButton::rebuild);
    connect(&localDismissedPushNotifyIdsProvider(), &StateNotifierBase::changed, this,
            &PriorityPushNotifyButton::rebuild);
    // The first rebuild makes the banner match the current state without waiting for a change
    // signal.
    rebuild();
}

bool PriorityPushNotifyButton::isBannerShown() const {
    return visibility_->isShown();
}

void PriorityPushNotifyButton::rebuild() {
    const auto& top = topNotice(level_).state();
    // Without a top notice, notice_ becomes an empty map, so the title, url and message lookups
    // below all yield empty strings.
    notice_ = top.value_or(DisplayedNotification());
    // The banner shows only when a top notice exists and that notice is not in the dismissed set.
    const bool visible = top.has_value() && !localDismissedPushNotifyIdsProvider().isDismissed(notice_);
    banner_->setBannerText(bannerText(notice_));
    banner_->setShowsLinkMark(!notice_.value(QStringLiteral("url")).isEmpty());
    banner_->setHint(notice_.value(QStringLiteral("message")));
    visibility_->setShown(visible);
}

void PriorityPushNotifyButton::tap() {
    // The guard keeps a click during a fade-out from acting on a notice that is no longer meant to
    // show.
    if (!isBannerShown()) return;
    openPriorityNotice(notice_);
}

void PriorityPushNotifyButton::dismiss() {
    // Dismissing changes the dismissed notifier, whose signal reruns rebuild and hides the banner.
    if (!isBannerShown()) return;
    localDismissedPushNotifyIdsProvider().dismiss(notice_);
}
