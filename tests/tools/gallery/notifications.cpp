// Gallery sheets of the notification centre: the section of the layout with a fixture cache (read and
// unread notices, with and without dates and links), the detail page, the empty state, the consent
// gate and the three banners, each over the running application's home page.

#include "fixed_wall_clock.h"
#include "gallery_sheet.h"
#include "repositories/app_settings_repository.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/dialogs/my_dialog.h"
#include "view/notifications/new_app_update_available_button.h"
#include "view/notifications/notifications_badge_icon.h"
#include "view/notifications/notifications_detail_page.h"
#include "view/notifications/notifications_list_page.h"
#include "view/notifications/notifications_screen.h"
#include "view/notifications/priority_push_notify_button.h"
#include "view_model/app_update_available_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/notifications_selected_index_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// Builds four notices in English or Japanese. They cover a link with a plain date, a date-time
// with an offset and an empty link, an empty date with a link, and an empty id and title with no
// url key at all. The priorities are Urgent, Important and Info.
QList<DisplayedNotification> fixtureCache(bool japanese) {
    // pick returns the Japanese text when japanese is set and the English text otherwise, decoding
    // either as UTF-8.
    const auto pick = [japanese](const char* en, const char* ja) {
        return QString::fromUtf8(japanese ? ja : en);
    };
    return {
        {{"id", "n1"},
         {"title", pick("Firmware update for XV-Q50", "XV-Q50 ファームウェアアップデートのお知らせ")},
         {"message",
          pick(
              "New firmware improves HDMI stability.\nUpdate from the firmware section.",
              "新しいファームウェアでHDMIの安定性が向上しました。\nファームウェア画面から更新してください。")},
         {"date", "2025-03-01"},
         {"url", "https://news.tavrion-companion.example/fw"},
         {"priority", "Urgent"}},
        {{"id", "n2"},
         {"title", pick("Maintenance of the notice server", "お知らせサーバーのメンテナンス")},
         {"message",
          pick("The server will be down on 20 March for two hours.", "3月20日に2時間ほど停止します。")},
         {"date", "2025-03-05T09:00:00+09:00"},
         {"url", ""},
         {"priority", "Important"}},
        {{"id", "n3"},
         {"title", pick("Thank you for using the app", "ご利用ありがとうございます")},
         {"message", pick("Tell us what you think in the survey.", "アンケートにご協力ください。")},
         {"date", ""},
         {"url", "https://news.tavrion-companion.example/survey"},
         {"priority", "Info"}},
        {{"id", ""},
         {"title", ""},
         {"message", pick("A notice without an id or a title.", "IDもタイトルもないお知らせ。")},
         {"date", "2025-02-11"},
         {"priority", "Info"}},
    };
}

// Each picture runs over the running app with a fixed clock, a consent flag and a notice cache set
// beforehand. The steps are ordered: the filled cache for the home section, the list and detail
// pages or the wide screen, then the banners, then the empty cache, and consent is withdrawn last.
void drawNotifications(GallerySheet& sheet) {
    const QSize view = sheet.view;
    const bool japanese = sheet.japanese();
    Navigator& navigator = sheet.app.navigator();
    // A fixed wall clock pins "now" and uses a display zone 9 * 3600 s ahead of UTC, so date
    // labels stay the same from run to run.
    AppContext::current().provide<WallClock>(std::make_shared<FixedWallClock>(
        QDateTime({2025, 3, 10}, {12, 0}, QTimeZone(0)), QTimeZone(9 * 3600)));
    // Only the phone layout splits the list and the detail into separate pages, and the branch
    // below depends on this flag.
    const bool phone = sheet.layout == QLatin1String("phone");
    // shoot pushes page under the notifications route with no transition, waits 600 ms for it to
    // settle, saves it, pops it and lets 50 ms pass before the next shot.
    const auto shoot = [&](QWidget* page, const QString& name) {
        navigator.push(Route{{QStringLiteral("/home/notifications_sheet"), {}}, page, RouteTransition::none});
        sheet.app.advance(std::chrono::milliseconds(600));
        sheet.save(name);
        navigator.pop();
        sheet.app.advance(std::chrono::milliseconds(50));
    };

    privacyPolicyAgreementNotifier().setState(true);
    // Only n3 is recorded as seen, so the fixture mixes read and unread notices.
    AppSettingsRepository::instance().setSeenPushNotifyMessageIds({QStringLiteral("n3")});
    sheet.app.settings->completeAll();
    pushNotifyCacheProvider().setState(fixtureCache(japanese));
    // The badge count is invalidated after the cache changes, so the bell counts the new notices.
    notificationsBadgeCountProvider().invalidate();
    // The section where the main window shows it, with the bell's count in the navigation.
    sheet.closeSpeakerGuidance();
    navigationProvider().setState(NavigationSection::notifications);
    sheet.app.advance(std::chrono::milliseconds(600));
    sheet.save(QStringLiteral("notifications_in_home"));
    // Going back to the control section leaves the home page in its usual state before the pages
    // are pushed over it.
    navigationProvider().setState(NavigationSection::control);
    sheet.app.advance(std::chrono::milliseconds(600));

    // The phone takes the list and a detail page. Otherwise one screen is taken twice, first with
    // notice 0 selected and then with none, which shows its placeholder.
    if (phone) {
        notificationsSelectedIndexProvider().setState(std::nullopt);
        shoot(new NotificationsListPage, QStringLiteral("notifications"));
        // The detail opens at position 0 of the order 0 to 3, covering all four fixture notices.
        shoot(new NotificationsDetailPage(0, {0, 1, 2, 3}), QStringLiteral("notifications_detail"));
    } else {
        notificationsSelectedIndexProvider().setState(0);
        shoot(new NotificationsScreen, QStringLiteral("notifications"));
        notificationsSelectedIndexProvider().setState(std::nullopt);
        shoot(new NotificationsScreen, QStringLiteral("notifications_placeholder"));
    }

    // The three banners and the bell with counts, on a sheet of their own.
    appUpdateAvailableProvider().setState(true);
    // The banners sheet is owned by banners. Every widget below is parented to it and goes away at
    // reset.
    std::unique_ptr<QWidget> banners(blankSheet(view));
    auto* column = new QVBoxLayout(banners.get());
    column->setContentsMargins(wMaxPx(16), wMaxPx(16), wMaxPx(16), wMaxPx(16));
    column->setSpacing(wMaxPx(12));
    column->addWidget(new PriorityPushNotifyButton(PriorityLevel::urgent, banners.get()));
    column->addWidget(new NewAppUpdateAvailableButton(banners.get()));
    column->addWidget(new PriorityPushNotifyButton(PriorityLevel::important, banners.get()));
    auto* bells = new QHBoxLayout;
    // The two bells share colour and size and differ only in the boolean argument.
    bells->addWidget(new NotificationsBadgeIcon(Qt::white, wMax(44), false, banners.get()));
    bells->addWidget(new NotificationsBadgeIcon(Qt::white, wMax(44), true, banners.get()));
    bells->addStretch(1);
    column->addLayout(bells);
    column->addStretch(1);
    // The sheet is shown so its layout and painting run during the 600 ms before the save.
    banners->show();
    sheet.app.advance(std::chrono::milliseconds(600));
    sheet.save(QStringLiteral("notification_banners"), *banners);
    banners.reset();
    // The update flag is cleared so it does not reach the remaining shots.
    appUpdateAvailableProvider().setState(false);

    // An empty cache gives the empty state while consent still holds.
    pushNotifyCacheProvider().setState({});
    // The static_cast gives both arms of the conditional the common type QWidget*.
    shoot(phone ? static_cast<QWidget*>(new NotificationsListPage) : new NotificationsScreen,
          QStringLiteral("notifications_empty"));
    // Consent is withdrawn with the cache still empty, for the consent gate picture.
    privacyPolicyAgreementNotifier().setState(false);
    shoot(phone ? static_cast<QWidget*>(new NotificationsListPage) : new NotificationsScreen,
          QStringLiteral("notifications_consent"));
}

const bool notificationsSheetRegistered = registerGallerySheet("notifications", drawNotifications);

}  // namespace
