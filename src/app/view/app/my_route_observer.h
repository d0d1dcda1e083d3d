#pragma once

#include "view/app/navigator.h"

// Records the name of the route on top in the global state, where the feedback messages and the
// audio-output check read it to keep quiet on the self-diagnosis, speaker-check and pairing pages.
class MyRouteObserver final : public NavigatorObserver {
public:
    // A named push becomes the current route; an unnamed one leaves it as it was.
    void didPush(const Route& route, const Route* previous) override;
    // The route left on top becomes the current one (none when it has no name or nothing is left).
    void didPop(const Route& route, const Route* previous) override;
    // The new route's name, or none.
    void didReplace(const Route* newRoute, const Route* oldRoute) override;
    // The route on top now, as after a pop.
    void didRemove(const Route& route, const Route* top) override;
};
