/*
 * Builds the fixture for the notification centre view tests. The constructor registers the
 * recording browser and the fixed clock in the context. It writes the policy agreement, the cache
 * text and any read marks into settings and completes those writes. It then builds a navigator
 * whose route generator turns any other pushed route into a label carrying its name. A test hands
 * its page to place, which stacks it above home, and reads the stored read marks back through
 * seen.
 */
#pragma once

#include "notification_cache_text.h"
#include "platform/wall_clock.h"
#include "recording_browser.h"
#include "server_test_bench.h"
#include "view/app/navigator.h"

#include <QLabel>

#include <memory>

// The notification centre over a stored cache and read marks: a local server for refreshes, a
// recording browser, a fixed wall clock (10 March 2025, noon UTC) and a window whose navigator shows
// "/home"; other routes are named labels.
struct NotificationsBench : ServerTestBench {
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
    std::shared_ptr<FixedWallClock> wall =
        std::make_shared<FixedWallClock>(QDateTime({2025, 3, 10}, {12, 0}, QTimeZone(0)), QTimeZone(0));
    QWidget window;
    Navigator* navigator = nullptr;

    explicit NotificationsBench(const QList<DisplayedNotification>& cache, const QStringList& seen = {},
                                bool agreed = true, QSize size = {414, 896}) {
        context.provide<UrlLauncher>(browser);
        context.provide<WallClock>(wall);
        settings->setValue("privacyPolicyAgreement", agreed, {});
        settings->setValue("push_notify_cache", notificationCacheText(cache), {});
        // Read marks are written only when some are given, so an empty list leaves the key unset
        // and seen() then returns an empty list.
        if (!seen.isEmpty()) settings->setValue("seen_push_notify_message_ids", seen, {});
        // Runs after all three writes and before any page is built.
        settings->completeAll();
        window.resize(size);
        navigator = new Navigator(&window);
        // With transitions off, every push and pop in the fixture uses RouteTransition::none, the
        // same as the routes built here.
        navigator->setTransitionsEnabled(false);
        navigator->resize(size);
        navigator->setRouteGenerator([](const RouteSettings& route) {
            return Route{route, new QLabel(route.name.value_or(QString())), RouteTransition::none};
        });
        navigator->push(
            Route{{QStringLiteral("/home"), {}}, new QLabel(QStringLiteral("home")), RouteTransition::none});
        window.show();
    }

    template <class Page>
    Page* place(Page* page) {
        // Every placed page takes the same route directly above home, so one pop brings back
        // "/home".
        navigator->push(Route{{QStringLiteral("/home/section"), {}}, page, RouteTransition::none});
        return page;
    }

    [[nodiscard]] QStringList seen() const {
        return settings->getStringList("seen_push_notify_message_ids").value_or(QStringList());
    }
};
