/*
 * Turns app values into request payloads and sends fixed-size requests through the device. Each
 * request method builds its payload with the static helpers and drops the result of
 * device_.request. The helpers use only their arguments, so callers can also build payloads for
 * requests sent elsewhere. Integers are reduced by low8, doubles go through roundedByte, and a
 * payload that cannot be built comes back as std::nullopt.
 */
#include "model/managers/request_manager.h"

#include "model/drivers/tavrion_device.h"
#include "core/logger.h"

#include <cmath>

namespace {

// A preset parameter payload carries exactly this many bands; an equalizer with more values has
// the extra ones ignored.
constexpr int bandCount = 24;

// Masking before the casts wraps negative and large values: -1 becomes 0xFF, and 300 becomes 0x2C.
char low8(qint64 value) {
    return static_cast<char>(static_cast<quint8>(value & 0xFF));
}

}  // namespace

QByteArray RequestManager::valueByte(qint64 value) {
    return QByteArray(1, low8(value));
}

QByteArray RequestManager::switchByte(bool on) {
    return valueByte(on ? 1 : 0);
}

QByteArray RequestManager::selectorByte(Selector selector) {
    return valueByte(enumIndex(selector));
}

QByteArray RequestManager::chatSelectorByte(ChatSelector selector) {
    return valueByte(selector == ChatSelector::usbChat ? 0 : 1);
}

QByteArray RequestManager::slotBytes(qint64 slot, std::optional<qint64> position) {
    // Only the low byte goes out, so it is taken before the slot becomes 1-based: no slot overflows.
    QByteArray payload(1, static_cast<char>(static_cast<quint8>((slot & 0xFF) + 1)));
    if (position) payload.append(low8(*position));
    return payload;
}

std::optional<QByteArray> RequestManager::soundModeAdvancedPayload(const QList<bool>& enableFlags,
                                                                   const QList<qint64>& order) {
    const qsizetype count = enableFlags.size();
    // Both lists must have the same length, 9 or 12. For example, 12 flags with 9 order entries
    // are refused.
    if ((count != 9 && count != 12) || order.size() != count) {
        logger().warning(QStringLiteral("setSoundModeAdvancedRequest: %1 enable flags and %2 order entries, "
                                        "expected 9 or 12 of each; not sent")
                             .arg(count)
                             .arg(order.size()));
        return std::nullopt;
    }
    quint8 a = 0;
    quint8 b = 0;
    // Worked example: with nine flags where only 0 and 7 are set, a = 0x01 and b = 0x02.
    for (int flag = 0; flag <= 5; ++flag)
        if (enableFlags[flag]) a |= static_cast<quint8>(1u << flag);
    for (int flag = 6; flag <= 8; ++flag)
        if (enableFlags[flag]) b |= static_cast<quint8>(1u << (flag - 6));
    // The three extra flags use bits the first nine leave free, so a nine-flag payload keeps those
    // bits zero.
    if (count == 12) {
        if (enableFlags[9]) a |= 0x40;
        if (enableFlags[10]) a |= 0x80;
        if (enableFlags[11]) b |= 0x08;
    }
    QByteArray payload;
    payload.reserve(2 + count);
    payload.append(static_cast<char>(a));
    payload.append(static_cast<char>(b));
    // Each mode number is one byte, in list order, after the two flag bytes, so a twelve-flag
    // payload is 14 bytes long.
    for (const qint64 modeNo : order) payload.append(low8(modeNo));
    return payload;
}

quint8 RequestManager::roundedByte(double value) {
    // Infinities, like NaN, go out as 0, which keeps the conversion below within range.
    if (!std::isfinite(value)) return 0;
    // std::round rounds halves away from zero; the remainder keeps the low 8 bits of huge values too.
    const double rounded = std::fmod(std::round(value), 256.0);
    // fmod keeps the sign, so a negative remainder is shifted up by 256. For example, -1.4 rounds
    // to -1 and becomes 255, and 300.2 rounds to 300 and becomes 44.
    return static_cast<quint8>(static_cast<int>(rounded < 0 ? rounded + 256.0 : rounded) & 0xFF);
}

std::optional<QByteArray> RequestManager::presetParameterPayload(qint64 slot, const CustomEq& eq) {
    // Without a base sound mode the last byte cannot be filled, and with fewer than 24 values the
    // bands cannot be filled.
    if (eq.eqValues().size() < bandCount || !eq.baseSoundMode()) {
        logger().warning(
            QStringLiteral("setPresetParameterRequest: slot %1 has %2 bands%3; not sent")
                .arg(slot)
                .arg(eq.eqValues().size())
                .arg(eq.baseSoundMode() ? QString() : QStringLiteral(" and no base sound mode")));
        return std::nullopt;
    }
    // The payload is 26 bytes long: the slot byte, the 24 bands and the mode number.
    QByteArray payload = slotBytes(slot);
    for (int band = 0; band < bandCount; ++band)
        payload.append(static_cast<char>(roundedByte(eq.eqValues()[band])));
    payload.append(low8(eq.baseSoundMode()->modeNo()));
    return payload;
}

QByteArray RequestManager::_getTruncatedNamePortion(const QByteArray& nameBytes, qint64 part) {
    // The part is checked before it is scaled, so no part number, however large, overflows.
    if (part < 0 || part >= (nameBytes.size() + namePortionBytes - 1) / namePortionBytes) return {};
    return nameBytes.mid(static_cast<qsizetype>(part * namePortionBytes), namePortionBytes);
}

QByteArray RequestManager::presetNamePayload(qint64 slot, const QByteArray& nameBytes, qint64 part) {
    // The part number is the position byte after the slot, giving a two-byte header followed by at
    // most 48 name bytes.
    QByteArray payload = slotBytes(slot, part);
    payload.append(_getTruncatedNamePortion(nameBytes, part));
    // The portion is at most 48 bytes, so the padding count is never negative and the payload
    // always ends up 50 bytes long.
    payload.append(namePayloadBytes - payload.size(), '\0');
    return payload;
}

QByteArray RequestManager::audioDelayPayload(qint64 usb, qint64 hdmi, qint64 tv) {
    // Adding a char to a QByteArray appends one byte, so the payload is three bytes in the order
    // usb, hdmi, tv.
    return QByteArray{} + low8(usb) + low8(hdmi) + low8(tv);
}

QByteArray RequestManager::primaryColorPayload(qint64 leftRed, qint64 leftGreen, qint64 leftBlue,
                                               qint64 rightRed, qint64 rightGreen, qint64 rightBlue,
                                               qint64 ledIndex, bool indexOnly) {
    QByteArray payload;
    for (const qint64 value : {leftRed, leftGreen, leftBlue, rightRed, rightGreen, rightBlue, ledIndex})
        payload.append(low8(value));
    // The payload is eight bytes, the last being 1 or 0.
    payload.append(indexOnly ? '\1' : '\0');
    return payload;
}

// The result of device_.request is dropped, so a caller learns nothing of a failed request from
// these methods.
void RequestManager::getTransmitterVersionRequest() {
    (void)device_.request(EnmCommand::getTransmitterVersionRequest);
}

void RequestManager::getTransmitterVersionQ50Request() {
    (void)device_.request(EnmCommand::getTransmitterVersionQ50Request);
}

void RequestManager::setVolumeRequest(qint64 volume) {
    (void)device_.request(EnmCommand::setVolumeRequest, valueByte(volume));
}

void RequestManager::setSoundModeRequest(qint64 modeNo) {
    (void)device_.request(EnmCommand::setSoundModeRequest, valueByte(modeNo));
}

void RequestManager::setRearSpeakerVolumeRequest(qint64 level) {
    (void)device_.request(EnmCommand::setRearSpeakerVolumeRequest, valueByte(level));
}

void RequestManager::setChatVolumeRequest(qint64 level) {
    (void)device_.request(EnmCommand::setChatVolumeRequest, valueByte(level));
}

void RequestManager::setBassLevelRequest(qint64 level) {
    (void)device_.request(EnmCommand::setBassLevelRequest, valueByte(level));
}

void RequestManager::setAutoPowerOffRequest(bool on) {
    (void)device_.request(EnmCommand::setAutoPowerOffRequest, switchByte(on));
}

void RequestManager::setAutoPowerOffDurationRequest(qint64 duration) {
    // The device tells the switch from the duration by the value alone: same command, one byte.
    (void)device_.request(EnmCommand::setAutoPowerOffRequest, valueByte(duration));
}

void RequestManager::setLightingRequest(bool on) {
    (void)device_.request(EnmCommand::setLightingRequest, switchByte(on));
}

void RequestManager::getPresetNameRequest(qint64 slot, qint64 position) {
    (void)device_.request(EnmCommand::getPresetNameRequest, slotBytes(slot, position));
}

void RequestManager::getPresetParameterRequest(qint64 slot) {
    (void)device_.request(EnmCommand::getPresetParameterRequest, slotBytes(slot));
}

void RequestManager::setSelectorRequest(Selector selector) {
    (void)device_.request(EnmCommand::setSelectorRequest, selectorByte(selector));
}

void RequestManager::setVolumeBalanceRequest(qint64 balance) {
    (void)device_.request(EnmCommand::setVolumeBalanceRequest, valueByte(balance));
}
