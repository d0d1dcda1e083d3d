#pragma once

#include "platform/screen_orientation.h"

// A computer's window keeps its orientation whatever the application asks.
class DesktopScreenOrientation final : public ScreenOrientation {
public:
    void allowPortraitUpOnly() override {}
};
