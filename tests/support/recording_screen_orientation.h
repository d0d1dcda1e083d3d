#pragma once

#include "platform/screen_orientation.h"

// The phone of the tests: counts the requests to keep the view in portrait.
class RecordingScreenOrientation final : public ScreenOrientation {
public:
    void allowPortraitUpOnly() override { ++portraitUpOnlyRequests; }

    int portraitUpOnlyRequests = 0;
};
