#pragma once

#include "model/state/tavrion_model.h"

#include <QByteArray>

#include <optional>

// Turns one change of a set's device settings into a new record. Controls call with `sendRequest`
// set, so the change reaches the device; values the device reported come with it clear and are only
// recorded. A request is started on the set's link, never awaited; without a link the record still
// changes. Values are recorded exactly as given; rounding only decides whether a request goes out.
class StateUpdateService {
public:
    // The longest automatic power-off time the device accepts, in minutes.
    static constexpr qint64 kAutoOffMaxMinutes = 20;

    [[nodiscard]] static TavrionModel updateSelector(const TavrionModel& record, Selector selector,
                                                     bool sendRequest);
    [[nodiscard]] static TavrionModel updateCecOnOff(const TavrionModel& record, bool on, bool sendRequest);
    [[nodiscard]] static TavrionModel updateChatInputSelector(const TavrionModel& record,
                                                              ChatSelector chatSelector, bool sendRequest);
    [[nodiscard]] static TavrionModel updateBtAutoConnect(const TavrionModel& record, bool on,
                                                          bool sendRequest);
    [[nodiscard]] static TavrionModel updatePowerOnSound(const TavrionModel& record, bool on,
                                                         bool sendRequest);
    [[nodiscard]] static TavrionModel updateLighting(const TavrionModel& record, bool on, bool sendRequest);

    // The three delays travel together; a request goes out only when this delay's 10-ms step changed.
    [[nodiscard]] static TavrionModel updateUsbAudioDelay(const TavrionModel& record, double ms,
                                                          bool sendRequest);
    [[nodiscard]] static TavrionModel updateHdmiAudioDelay(const TavrionModel& record, double ms,
                                                           bool sendRequest);
    [[nodiscard]] static TavrionModel updateTvAudioDelay(const TavrionModel& record, double ms,
                                                         bool sendRequest);

    // User edits only: the level is sent whenever its rounded value changes.
    [[nodiscard]] static TavrionModel updateOPSoundLevel(const TavrionModel& record, double level);
    // User edits only: the switch is always sent.
    [[nodiscard]] static TavrionModel updateAutoOff(const TavrionModel& record, bool on);
    // 0 minutes switches the automatic power-off off; more than 20 is sent as 20.
    [[nodiscard]] static TavrionModel updateAutoOffDuration(const TavrionModel& record, double minutes,
                                                            bool sendRequest);

    // User edits only; both always send the whole enable list and order.
    [[nodiscard]] static TavrionModel updateSoundModeEnable(const TavrionModel& record, qint64 modeNo,
                                                            bool enabled);
    [[nodiscard]] static TavrionModel updateSoundModeOrder(const TavrionModel& record,
                                                           const QList<qint64>& order);
    // From the device's sound-mode detail: records the enable flags and order, sends nothing.
    [[nodiscard]] static TavrionModel updateSoundModeOrderEnable(const TavrionModel& record,
                                                                 const QByteArray& detail);

    [[nodiscard]] static TavrionModel updateLedIndex(const TavrionModel& record, qint64 ledIndex,
                                                     bool sendRequest);

    // From the device's custom-slot parameters: the slot's 24 bands and base mode. None when the bytes
    // name no slot 1-3 or are too short; the caller then keeps the record it has.
    [[nodiscard]] static std::optional<TavrionModel> updateCustomEqValueFrontRearAll(
        const TavrionModel& record, const QByteArray& parameters);

private:
    [[nodiscard]] static TavrionModel checkAndUpdateDisplayBothFrontRearEq(const TavrionModel& record,
                                                                           const QList<CustomEqPtr>& customEq,
                                                                           qsizetype slotIndex);
};
