#pragma once

#include "view/app/navigator.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A route of the route generator: its name, the page it makes and, for the two pairs of result
// pages, the result flag that the page gets (true for the route ending in ok).
struct GeneratedRoute {
    QString name;
    QString pageName;
    std::optional<bool> resultFlag;
};

// "/", "/eula", "/privacy_policy" and "/home": they take precedence over the generated routes.
[[nodiscard]] const QStringList& fixedRouteNames();
// The 37 "/home/..." routes in table order.
[[nodiscard]] const std::vector<GeneratedRoute>& generatedRoutes();

// The route of a name: a fixed route with the standard page change, a generated one sliding in from
// the right, and for any other name an error page that says "Invalid route: " and the name (logged;
// the application carries on).
[[nodiscard]] Route makeAppRoute(const RouteSettings& settings);
