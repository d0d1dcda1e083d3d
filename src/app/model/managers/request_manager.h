#pragma once

#include "model/state/custom_eq.h"
#include "model/state/device_enums.h"

#include <QByteArray>
#include <QList>

#include <optional>

class TavrionDevice;

// Builds the payloads of the device's requests. Every value goes out as one byte, its low 8 bits:
// what a value means and which range a control allows belongs to the callers. Payloads that a
// request cannot carry (a flag list of the wrong length, an equalizer without 24 bands) are refused
// with a log line and nothing is sent.
class RequestManager {
public:
    // A custom-slot name travels in parts of this many bytes, each in a payload of 50 bytes.
    static constexpr int namePortionBytes = 48;
    static constexpr int namePayloadBytes = 50;
    static constexpr int namePartCount = 3;

    explicit RequestManager(TavrionDevice& device) : device_(device) {}

    // ---- the fixed-size requests built here; each is written first, then its reply is awaited ----
    void getTransmitterVersionRequest();
    void getTransmitterVersionQ50Request();
    void setVolumeRequest(qint64 volume);
    void setSoundModeRequest(qint64 modeNo);
    void setRearSpeakerVolumeRequest(qint64 level);
    void setChatVolumeRequest(qint64 level);
    void setBassLevelRequest(qint64 level);
    void setAutoPowerOffRequest(bool on);
    void setAutoPowerOffDurationRequest(qint64 duration);
    void setLightingRequest(bool on);
    void getPresetNameRequest(qint64 slot, qint64 position);
    void getPresetParameterRequest(qint64 slot);
    void setSelectorRequest(Selector selector);
    void setVolumeBalanceRequest(qint64 balance);

    // ---- payloads ----
    [[nodiscard]] static QByteArray valueByte(qint64 value);
    [[nodiscard]] static QByteArray switchByte(bool on);
    // 0 usb, 1 hdmi, 2 tv, 3 bluetooth.
    [[nodiscard]] static QByteArray selectorByte(Selector selector);
    // 0 for the USB chat input, 1 for any other.
    [[nodiscard]] static QByteArray chatSelectorByte(ChatSelector selector);
    // Slots 0-2 are 1-3 on the wire.
    [[nodiscard]] static QByteArray slotBytes(qint64 slot, std::optional<qint64> position = std::nullopt);
    // Two enable bytes, then the mode numbers in display order. Flags 0-5 go to bits 0-5 of the first
    // byte and 6-8 to bits 0-2 of the second; twelve flags add 9 and 10 as bits 6 and 7 of the first
    // and 11 as bit 3 of the second. Nine or twelve flags, with as many order entries.
    [[nodiscard]] static std::optional<QByteArray> soundModeAdvancedPayload(const QList<bool>& enableFlags,
                                                                            const QList<qint64>& order);
    // Slot + 1, the 24 bands rounded half away from zero, the base sound mode's number.
    [[nodiscard]] static std::optional<QByteArray> presetParameterPayload(qint64 slot, const CustomEq& eq);
    // Bytes 48 x part to 48 x part + 47 of the name: fewer at the end, none past it.
    [[nodiscard]] static QByteArray _getTruncatedNamePortion(const QByteArray& nameBytes, qint64 part);
    // Slot + 1, part, the part's portion of the name, zero-padded to 50 bytes.
    [[nodiscard]] static QByteArray presetNamePayload(qint64 slot, const QByteArray& nameBytes, qint64 part);
    [[nodiscard]] static QByteArray audioDelayPayload(qint64 usb, qint64 hdmi, qint64 tv);
    // Six colour percentages (left red, green, blue, right red, green, blue), the lamp index and the
    // index-only flag.
    [[nodiscard]] static QByteArray primaryColorPayload(qint64 leftRed, qint64 leftGreen, qint64 leftBlue,
                                                        qint64 rightRed, qint64 rightGreen, qint64 rightBlue,
                                                        qint64 ledIndex, bool indexOnly);
    // The nearest whole step, halves away from zero (12.5 -> 13, -0.5 -> -1), as a byte. A value that
    // is not a number goes out as 0.
    [[nodiscard]] static quint8 roundedByte(double value);

private:
    TavrionDevice& device_;
};
