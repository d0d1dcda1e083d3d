/*
 * Keeps the global state's current route name in step with the navigator's stack: each callback
 * writes the name of the route on top afterwards, or clears it.
 */
#include "view/app/my_route_observer.h"

#include "services/global_state_manager.h"

void MyRouteObserver::didPush(const Route& route, const Route* /*previous*/) {
    // A push is the only callback that can keep the old value, so an unnamed page reports the name
    // of the page below it.
    if (route.settings.name) globalState().currentRouteName = route.settings.name;
}

void MyRouteObserver::didPop(const Route& /*route*/, const Route* previous) {
    globalState().currentRouteName = previous != nullptr ? previous->settings.name : std::nullopt;
}

void MyRouteObserver::didReplace(const Route* newRoute, const Route* /*oldRoute*/) {
    globalState().currentRouteName = newRoute != nullptr ? newRoute->settings.name : std::nullopt;
}

void MyRouteObserver::didRemove(const Route& /*route*/, const Route* top) {
    globalState().currentRouteName = top != nullptr ? top->settings.name : std::nullopt;
}
