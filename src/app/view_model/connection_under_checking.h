#pragma once

#include "model/state/device_enums.h"

// What is learnt of a set's connection during the first seconds after its transmitter connected: the
// state and the neck speakers are held here and applied together when the check runs, so the screens
// do not flicker through the half-known states of the start-up exchange.
struct ConnectionUnderChecking {
    ZebConnectionState connectionState = ZebConnectionState::connected;
    bool firstConnected = false;
    bool secondConnected = false;
    bool firstIsMain = false;

    friend bool operator==(const ConnectionUnderChecking&, const ConnectionUnderChecking&) = default;
};
