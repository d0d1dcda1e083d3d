#pragma once

#include "model/state/tavrion_model.h"

#include <vector>

// What the disconnected screen tells about the selected set.
enum class DisconnectedView {
    controlTaken,  // another device took the control
    disconnected,  // the transmitter is not there
    checking,      // the transmitter is there, the connection is still being made
    noConnect,     // the transmitter answers, the neck speaker is missing
};

// The view for the transmitter's state; the forced-checking flag only turns a `disconnected`
// transmitter into the checking view.
[[nodiscard]] DisconnectedView chooseDisconnectedView(ZebConnectionState state, bool forcedChecking);

// The things to check when the transmitter is not there, in the order they are shown.
enum class DisconnectedPoint {
    acAdapterIfQ50,  // no set known yet: a second-generation transmitter needs its AC adapter
    acAdapter,       // the selected set is a second-generation one
    usbCable,        // a USB set: the cable to this computer
    approach,        // a wireless set: come closer
};

[[nodiscard]] std::vector<DisconnectedPoint> disconnectedPoints(bool noSetKnown, const TavrionModel& selected);

// The other sets are offered only when there are at least two.
[[nodiscard]] constexpr bool showsOtherSets(int knownSets) {
    return knownSets >= 2;
}
