#pragma once

#include "model/state/device_enums.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

// One setting of the transmitter that changed, as a status notification reports it. Every kind of
// item is its own class, so a reader picks its reaction by the item's class. Items are immutable.
class TavrionStatus {
public:
    virtual ~TavrionStatus() = default;

    // The item of status identifier `id` with the bytes that follow it in the report (data[0] is the
    // value byte). Throws std::invalid_argument "Invalid ID: <id in decimal>" for an unknown identifier.
    [[nodiscard]] static std::shared_ptr<const TavrionStatus> build(int id, const QByteArray& data);

protected:
    TavrionStatus() = default;
};

// An item that carries the value byte unscaled (0-255).
class TavrionStatusValue : public TavrionStatus {
public:
    explicit TavrionStatusValue(int value) : value(value) {}
    const int value;
};

class TavrionStatusAudioChannel final : public TavrionStatus {
public:
    explicit TavrionStatusAudioChannel(AudioChannel channel) : channel(channel) {}
    // 1 two channels, 2 multi-channel, anything else unknown.
    [[nodiscard]] static TavrionStatusAudioChannel fromValue(int value);
    const AudioChannel channel;
};

class TavrionStatusBluetoothMode final : public TavrionStatus {
public:
    explicit TavrionStatusBluetoothMode(BluetoothMode mode) : mode(mode) {}
    // 0 communication quality, anything else audio quality.
    [[nodiscard]] static TavrionStatusBluetoothMode fromValue(int value);
    const BluetoothMode mode;
};

class TavrionStatusChatSelector final : public TavrionStatus {
public:
    explicit TavrionStatusChatSelector(ChatSelector selector) : selector(selector) {}
    // 0 USB chat, 1 Bluetooth, anything else none.
    [[nodiscard]] static TavrionStatusChatSelector fromValue(int value);
    const ChatSelector selector;
};

class TavrionStatusVirtualSurround final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
class TavrionStatusAutoOff final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
class TavrionStatusLighting final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
class TavrionStatusPoweronSpeakSelname final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
class TavrionStatusAudioDelayUsb final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
class TavrionStatusAudioDelayHdmi final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
class TavrionStatusAudioDelayTv final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
class TavrionStatusHdmiControl final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
class TavrionStatusBtAutoConnect final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
// The operation-sound level 1-4; the device's 0 and anything above 4 mean the loudest.
class TavrionStatusOPSoundLevel final : public TavrionStatusValue {
public:
    explicit TavrionStatusOPSoundLevel(int value) : TavrionStatusValue(value == 0 || value > 4 ? 4 : value) {}
};
// The lamp colour set in use.
class TavrionStatusPrimaryColorIndex final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};
// Progress of the flashing step of a firmware update.
class UpdateFlashedProgress final : public TavrionStatusValue {
    using TavrionStatusValue::TavrionStatusValue;
};

// The equalizer of custom slot `no` (1-3) changed on the device. list[0] the slot, list[1..24] the
// bands, list[25] the base sound-mode number.
class TavrionStatusSoundCustom final : public TavrionStatus {
public:
    TavrionStatusSoundCustom(QByteArray list, int no) : list(std::move(list)), no(no) {}
    const QByteArray list;
    const int no;
};

// The enabled sound modes and their order changed: list[0..1] the enable bits, list[2..13] the order.
class TavrionStatusSoundModeDetail final : public TavrionStatus {
public:
    explicit TavrionStatusSoundModeDetail(QByteArray list) : list(std::move(list)) {}
    const QByteArray list;
};

// The name of custom slot `no` (1-3) changed; the name itself has to be asked for.
class TavrionStatusSoundCustomName final : public TavrionStatus {
public:
    explicit TavrionStatusSoundCustomName(int no) : no(no) {}
    const int no;
};
