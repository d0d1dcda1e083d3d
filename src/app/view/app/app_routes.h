#pragma once

#include "view/app/navigator.h"
#include "view_model/setting_sub_display_notifier.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>
#include <vector>

struct AppRoute;

// Makes the page of a route, fresh each time the route is pushed.
using PageFactory = QWidget* (*)(const AppRoute& route);

// The stand-in page of a route whose page is not built yet: it names the route and the page.
[[nodiscard]] QWidget* placeholderPageFor(const AppRoute& route);

// A row of the route table: its name, the page it makes and, for the two pairs of result pages, the
// result flag that the page gets (true for the route ending in ok). A route whose page is built names
// its factory; the others show the placeholder. A page that the narrow layout pushes and the desktop
// layout shows in the settings pane names that pane page.
struct AppRoute {
    QString name;
    QString pageName;
    std::optional<bool> resultFlag;
    PageFactory page = placeholderPageFor;
    RouteTransition transition = RouteTransition::slideRight;
    std::optional<SettingSubDisplay> desktopPane = std::nullopt;
};

// The factory of a page class: the page is made from its route when it takes one, else from the
// route's name, else from nothing. So a built page enters the table as `pageOf<AboutAppScreen>`.
template <class Page>
QWidget* pageOf(const AppRoute& route) {
    if constexpr (std::is_constructible_v<Page, const AppRoute&>)
        return new Page(route);
    else if constexpr (std::is_constructible_v<Page, QString>)
        return new Page(route.name);
    else
        return new Page();
}

// Every route in table order: "/", "/eula", "/privacy_policy" and "/home", then the 37 "/home/..."
// routes. The first row of a name wins.
[[nodiscard]] const std::vector<AppRoute>& appRoutes();
// The names of the four fixed routes, which change pages without sliding.
[[nodiscard]] const QStringList& fixedRouteNames();
// The 37 "/home/..." routes in table order.
[[nodiscard]] const std::vector<AppRoute>& generatedRoutes();
// The row of a route name; none for a name the table does not hold.
[[nodiscard]] const AppRoute* appRouteNamed(const QString& name);

// The route of a name: a fixed route with the standard page change, a generated one sliding in from
// the right, and for any other name an error page that says "Invalid route: " and the name (logged;
// the application carries on).
[[nodiscard]] Route makeAppRoute(const RouteSettings& settings);
