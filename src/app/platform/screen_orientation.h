#pragma once

#include "app_context.h"

// Which ways the application's view may turn with a phone or tablet. A computer's window does not
// turn with its screen: there every request is answered by doing nothing.
class ScreenOrientation {
public:
    virtual ~ScreenOrientation() = default;
    // Keeps the view upright in portrait whichever way the device is held: the phone layout is drawn
    // for a narrow, tall view.
    virtual void allowPortraitUpOnly() = 0;
};

// The screen-orientation service of this run; none where the host registered none.
[[nodiscard]] inline ScreenOrientation* screenOrientation() {
    if (!AppContext::exists() || !AppContext::current().hasService<ScreenOrientation>()) return nullptr;
    return &AppContext::current().service<ScreenOrientation>();
}
