#pragma once

#include "model/state/tavrion_model.h"

#include <QString>

#include <utility>

// Turns the connection and firmware-version events of one set into new records. Holds nothing between
// calls; apart from registering an unknown transmitter it never touches the list of sets.
class DeviceConnectionService {
public:
    DeviceConnectionService() = delete;

    // Whether newer firmware is available for what was just reported, and the new record.
    using VersionResult = std::pair<bool, TavrionModel>;

    // Adds a set of default settings in state `connected` for a transmitter the list does not know
    // (letter case ignored). Does not save the list. True when it added one.
    [[nodiscard]] static bool registerDeviceIfNeeded(const QString& uuid);

    // The kinds of set a connection showed to have been connected at least once; the caller raises
    // the stored flags of each (they are never lowered).
    struct ConnectedKinds {
        bool morvithEdition = false;
        bool otherThanFirstModel = false;
    };
    struct ConnectionUpdate {
        TavrionModel record;
        ConnectedKinds seen;
    };

    // The record in the new connection state. A power-off request (`disconnected` with `sendRequest`)
    // instead asks the set's link to switch the neck speakers off and returns the record unchanged: the
    // state moves when the transmitter reports it. A set whose neck speaker is connected reports its
    // kind in `seen`.
    [[nodiscard]] static ConnectionUpdate updateTransmitterConnectionState(const TavrionModel& record,
                                                                           ZebConnectionState state,
                                                                           bool sendRequest = false);

    // Records the transmitter's five chip versions, its Bluetooth address and its edition. Raises the
    // two firmware flags when the server offers something newer; never lowers them.
    [[nodiscard]] static VersionResult updateTransmitterVersion(const TavrionModel& record,
                                                                const QString& nxp, const QString& skyworks,
                                                                const QString& dsp, const QString& hdmi,
                                                                const QString& bluetooth,
                                                                const QString& address, Region region);

    // Records one neck speaker's versions: `clientId` 0 the first, any other the second. Raises the two
    // firmware flags when the server offers something newer; never lowers them.
    [[nodiscard]] static VersionResult updateNeckspeakerVersion(const TavrionModel& record,
                                                                const QString& mcu, const QString& skyworks,
                                                                const QString& intelligo, int clientId);

private:
    [[nodiscard]] static VersionResult withFirmwareFlags(bool available, const TavrionModel& record);
};
