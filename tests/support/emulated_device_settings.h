#pragma once

#include "model/state/enm_command.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The settings an emulated transmitter keeps, changed by the application's setting requests and read
// back by its queries. Every request is checked against its row of the command table (payload length,
// slot) before it changes anything; a request that fails a check changes nothing and is not answered.
class EmulatedDeviceSettings {
public:
    struct Reply {
        EnmCommand command;
        QByteArray payload;
    };
    struct Outcome {
        // Whether the command is one of the settings and queries kept here.
        bool handled = false;
        std::optional<Reply> reply;
        QString error;
    };
    struct Preset {
        std::array<std::uint8_t, 24> bands{};
        std::uint8_t baseModeNo = 0;
    };

    EmulatedDeviceSettings();

    // Applies one request that passed the frame checks and gives the device's answer.
    [[nodiscard]] Outcome apply(EnmCommand command, const QByteArray& payload);

    // Transmitter versions: NXP, Skyworks and DSP (3 characters each), and on the second-generation
    // model HDMI (8) and Bluetooth (3) with the Bluetooth address.
    QByteArray transmitterVersionText = QByteArrayLiteral(
        "607"
        "100"
        "200");
    QByteArray hdmiVersionText = QByteArrayLiteral("00010203");
    QByteArray bluetoothVersionText = QByteArrayLiteral("300");
    std::array<std::uint8_t, 6> bluetoothAddress{0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    // 16 the Morvith edition, 17 the cindral edition, anything else the common one.
    std::uint8_t regionByte = 0;

    std::uint8_t volume = 20;
    std::uint8_t soundMode = 0;
    std::uint8_t rearSpeakerVolume = 5;
    std::uint8_t chatVolume = 5;
    std::uint8_t bassLevel = 3;
    // The switch and the minutes travel on one command; the device keeps the last value.
    std::uint8_t autoPowerOff = 0;
    std::uint8_t lighting = 1;
    std::uint8_t soundModeEnableA = 0;
    std::uint8_t soundModeEnableB = 0;
    QByteArray soundModeOrder;
    std::array<Preset, 3> presets{};
    // Each custom slot's name field: 128 bytes, written in three parts.
    std::array<QByteArray, 3> presetNames;
    std::uint8_t virtualSurround = 0;
    std::uint8_t selector = 0;
    std::array<std::uint8_t, 3> audioDelays{};
    std::uint8_t hdmiControl = 0;
    std::uint8_t chatSelector = 0;
    std::uint8_t powerOnSpeakSelName = 1;
    std::uint8_t volumeBalance = 5;
    std::uint8_t btAutoConnect = 0;
    std::uint8_t pairing = 0;
    std::array<std::uint8_t, 3> leftColor{};
    std::array<std::uint8_t, 3> rightColor{};
    std::uint8_t ledIndex = 0;
    std::uint8_t indexOnly = 0;
    std::optional<std::uint8_t> rebootTarget;
    std::uint8_t blinkLed = 0;
    std::uint8_t opSoundLevel = 2;

private:
    // The custom slot a request names (slot + 1 on the wire), or none when it names no slot.
    static std::optional<int> slotOf(const QByteArray& payload);
};
