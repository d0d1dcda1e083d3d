/*
 * Turns one setting change into a new set record and, where asked, starts the matching request on
 * the set's device link. Switches and choices go through applyChoice, which sends when asked and
 * always records. Numeric settings compare rounded old and new values, so a request leaves only
 * when the device would get a different whole number. The three audio delays share
 * updateAudioDelay, which sends all three together. Device reports (sound-mode detail, custom-slot
 * parameters) arrive as raw bytes whose length is checked before any byte is read; a bad report
 * logs a warning and yields the record unchanged or no record.
 */
#include "services/state_update_service.h"

#include "model/drivers/tavrion_device.h"
#include "model/state/model_catalogue.h"
#include "model/utils/neck_speaker_led_colors.h"
#include "core/logger.h"
#include "services/update_rounding.h"

namespace {

// Starts `send` on the record's link when there is one; nothing waits for it.
template <class Send>
void onLink(const TavrionModel& record, Send&& send) {
    // send runs only when tavrionDevice() holds a link, and it runs immediately, so lambdas
    // capturing locals by reference stay valid; with no link the callers still return the copied
    // record.
    if (const auto& link = record.tavrionDevice()) send(*link);
}

// Switches and choices: sent whenever a control asks, recorded either way.
template <class Send>
TavrionModel applyChoice(const TavrionModel& record, bool sendRequest, const TavrionModel::Changes& changes,
                         Send&& send) {
    if (sendRequest) onLink(record, std::forward<Send>(send));
    // The copy is made whether or not a request went out, so a device report and a user edit of
    // the same value end in the same record.
    return record.copyWith(changes);
}

// A delay goes to the device in steps of 10 ms.
[[nodiscard]] qint64 delayStep(double ms) {
    // For example 25 ms gives step 3 (2.5 rounded away from zero) and 24 ms gives step 2, so
    // moving between 20 and 24 ms sends nothing.
    return roundHalfAway(ms / 10.0);
}

// Picks which of the three delays the shared helper reads, sends and records.
enum class DelayInput { usb, hdmi, tv };

TavrionModel updateAudioDelay(const TavrionModel& record, DelayInput input, double ms, bool sendRequest) {
    // The stored value of the chosen input, compared with the new one by 10-ms step rather than
    // exactly.
    const double before = input == DelayInput::usb    ? record.usbAudioDelay()
                          : input == DelayInput::hdmi ? record.hdmiAudioDelay()
                                                      : record.tvAudioDelay();
    // Traced: stored 20 ms and new 24 ms are both step 2, so nothing is sent; a new 25 ms is step
    // 3, so 30 goes out.
    if (sendRequest && delayStep(before) != delayStep(ms)) {
        onLink(record, [&](TavrionDevice& link) {
            // The device keeps only the low byte; multiplying unsigned wraps where a huge step would
            // overflow.
            const auto sent = static_cast<qint64>(static_cast<quint64>(delayStep(ms)) * 10U);
            // The two unchanged inputs are sent as their stored values with the fraction dropped,
            // not as steps, so the device keeps what it last had for them.
            link.setAudioDelayRequest(
                input == DelayInput::usb ? sent : truncateWhole(record.usbAudioDelay()),
                input == DelayInput::hdmi ? sent : truncateWhole(record.hdmiAudioDelay()),
                input == DelayInput::tv ? sent : truncateWhole(record.tvAudioDelay()));
        });
    }
    TavrionModel::Changes changes;
    // The recorded value is ms itself, not the 10-ms step that was sent.
    if (input == DelayInput::usb) changes.usbAudioDelay = ms;
    if (input == DelayInput::hdmi) changes.hdmiAudioDelay = ms;
    if (input == DelayInput::tv) changes.tvAudioDelay = ms;
    return record.copyWith(changes);
}

[[nodiscard]] bool bit(quint8 byte, int index) {
    // Index 0 is the least significant bit; byte 0x05 has bits 0 and 2 set.
    return ((byte >> index) & 1) != 0;
}

// A lamp colour as the device takes it: each channel as a whole percentage, the fraction dropped.
[[nodiscard]] qint64 percent(int channel) {
    // For example channel 128 gives 128 / 255 × 100 ≈ 50.2, sent as 50; 255 gives exactly 100.
    return truncateWhole(channel / 255.0 * 100.0);
}


}  // namespace

TavrionModel StateUpdateService::updateSelector(const TavrionModel& record, Selector selector,
                                                bool sendRequest) {
    // The request carries the new selector; the record takes the same value through Changes.
    return applyChoice(record, sendRequest, {.selector = selector},
                       [&](TavrionDevice& link) { link.setSelectorRequest(selector); });
}

TavrionModel StateUpdateService::updateCecOnOff(const TavrionModel& record, bool on, bool sendRequest) {
    return applyChoice(record, sendRequest, {.cecOnOff = on},
                       [&](TavrionDevice& link) { link.setHdmiControlRequest(on); });
}

TavrionModel StateUpdateService::updateChatInputSelector(const TavrionModel& record,
                                                         ChatSelector chatSelector, bool sendRequest) {
    return applyChoice(record, sendRequest, {.chatSelectorSetting = chatSelector},
                       [&](TavrionDevice& link) { link.setChatSelector(chatSelector); });
}

TavrionModel StateUpdateService::updateBtAutoConnect(const TavrionModel& record, bool on, bool sendRequest) {
    return applyChoice(record, sendRequest, {.btAutoConnect = on},
                       [&](TavrionDevice& link) { link.setBtAutoConnectRequest(on); });
}

TavrionModel StateUpdateService::updatePowerOnSound(const TavrionModel& record, bool on, bool sendRequest) {
    return applyChoice(record, sendRequest, {.powerOnSound = on},
                       [&](TavrionDevice& link) { link.setPowerOnSpeakSelName(on); });
}

TavrionModel StateUpdateService::updateLighting(const TavrionModel& record, bool on, bool sendRequest) {
    return applyChoice(record, sendRequest, {.lighting = on},
                       [&](TavrionDevice& link) { link.setLightingRequest(on); });
}

TavrionModel StateUpdateService::updateUsbAudioDelay(const TavrionModel& record, double ms,
                                                     bool sendRequest) {
    return updateAudioDelay(record, DelayInput::usb, ms, sendRequest);
}

TavrionModel StateUpdateService::updateHdmiAudioDelay(const TavrionModel& record, double ms,
                                                      bool sendRequest) {
    return updateAudioDelay(record, DelayInput::hdmi, ms, sendRequest);
}

TavrionModel StateUpdateService::updateTvAudioDelay(const TavrionModel& record, double ms, bool sendRequest) {
    return updateAudioDelay(record, DelayInput::tv, ms, sendRequest);
}

TavrionModel StateUpdateService::updateOPSoundLevel(const TavrionModel& record, double level) {
    // There is no sendRequest here: moving 4.4 to 4.6 sends 5, while 4.6 to 5.2 sends nothing
    // because both round to 5.
    if (roundedDiffers(record.opSoundLevel(), level))
        onLink(record, [&](TavrionDevice& link) { link.setOPSoundLevelRequest(roundHalfAway(level)); });
    return record.copyWith({.opSoundLevel = level});
}

TavrionModel StateUpdateService::updateAutoOff(const TavrionModel& record, bool on) {
    // sendRequest is fixed at true, so every call sends, even when the stored switch already
    // matches.
    return applyChoice(record, true, {.autoOff = on},
                       [&](TavrionDevice& link) { link.setAutoPowerOffRequest(on); });
}

TavrionModel StateUpdateService::updateAutoOffDuration(const TavrionModel& record, double minutes,
                                                       bool sendRequest) {
    const qint64 rounded = roundHalfAway(minutes);
    // The comparison uses uncapped rounded values: stored 15 and new 30.4 differ, so 20 (the cap)
    // is sent, while the record keeps 30.4.
    if (sendRequest && rounded != roundHalfAway(record.autoOffDuration()))
        onLink(record, [&](TavrionDevice& link) {
            link.setAutoPowerOffDurationRequest(std::min(rounded, kAutoOffMaxMinutes));
        });
    // autoOff is judged on the raw minutes before rounding: any nonzero value records it as on.
    return record.copyWith({.autoOff = minutes != 0.0, .autoOffDuration = minutes});
}

TavrionModel StateUpdateService::updateSoundModeEnable(const TavrionModel& record, qint64 modeNo,
                                                       bool enabled) {
    // An out-of-range mode number logs, sends nothing and returns the record as it was.
    if (modeNo < 0 || modeNo >= record.soundModeEnable().size()) {
        logger().warning(QStringLiteral("Sound mode %1 is not in the set's list of %2 modes; nothing changed")
                             .arg(modeNo)
                             .arg(record.soundModeEnable().size()));
        return record;
    }
    // A fresh list is built so the record's own flags are left untouched until copyWith.
    QList<bool> flags(record.soundModeEnable().cbegin(), record.soundModeEnable().cend());
    flags[modeNo] = enabled;
    // There is no comparison with the old flag, so setting a mode to its current state still sends
    // the whole enable list with the stored order.
    onLink(record,
           [&](TavrionDevice& link) { link.setSoundModeAdvancedRequest(flags, record.soundModeOrder()); });
    return record.copyWith({.soundModeEnable = flags});
}

TavrionModel StateUpdateService::updateSoundModeOrder(const TavrionModel& record,
                                                      const QList<qint64>& order) {
    // The new order is neither checked nor compared; it always goes out with the stored enable
    // flags.
    onLink(record,
           [&](TavrionDevice& link) { link.setSoundModeAdvancedRequest(record.soundModeEnable(), order); });
    return record.copyWith({.soundModeOrder = order});
}

TavrionModel StateUpdateService::updateSoundModeOrderEnable(const TavrionModel& record,
                                                            const QByteArray& detail) {
    // Two flag bytes followed by twelve order bytes.
    constexpr qsizetype kDetailBytes = 14;
    if (detail.size() < kDetailBytes) {
        logger().warning(
            QStringLiteral("Sound-mode detail of %1 bytes is too short; nothing changed").arg(detail.size()));
        return record;
    }
    const auto a = static_cast<quint8>(detail[0]);
    const auto b = static_cast<quint8>(detail[1]);
    // Modes 0-5 come from bits 0-5 of the first byte, 6-8 from bits 0-2 of the second, 9-10 from
    // bits 6-7 of the first and 11 from bit 3 of the second; a = 0x41 with b = 0x08 enables modes
    // 0, 9 and 11.
    QList<bool> flags = {bit(a, 0), bit(a, 1), bit(a, 2), bit(a, 3), bit(a, 4), bit(a, 5),
                         bit(b, 0), bit(b, 1), bit(b, 2), bit(a, 6), bit(a, 7), bit(b, 3)};
    QList<qint64> order;
    // Bytes 2-13 become the order, each read as 0-255.
    for (qsizetype i = 2; i < kDetailBytes; ++i) order.append(static_cast<quint8>(detail[i]));

    // The item always carries twelve modes; a set that knows nine keeps nine, so that a later edit
    // sends the form its device understands.
    const qsizetype count = modelEdition(record.model()).soundModeCount;
    // For a count below twelve, resize drops the trailing entries; a count above twelve would add
    // false flags and zero order entries.
    flags.resize(count);
    order.resize(count);
    return record.copyWith({.soundModeEnable = flags, .soundModeOrder = order});
}

TavrionModel StateUpdateService::updateLedIndex(const TavrionModel& record, qint64 ledIndex,
                                                bool sendRequest) {
    // A device-reported index is recorded as given, with no bounds check and no request.
    if (!sendRequest) return record.copyWith({.ledIndex = ledIndex});

    const auto& settings = record.primaryColorSettings();
    // The entry must hold at least two levels, left first, then right.
    if (ledIndex < 0 || ledIndex >= settings.size() || settings[ledIndex].size() < 2) {
        logger().warning(QStringLiteral("Lamp index %1 has no colour levels; nothing changed").arg(ledIndex));
        return record;
    }
    // Levels are truncated, so 2.9 becomes level 2 before the colour lookup.
    const qint64 leftLevel = truncateWhole(settings[ledIndex][0]);
    const qint64 rightLevel = truncateWhole(settings[ledIndex][1]);
    // The colour depends on index, level, side, model and region together.
    const ArgbColor left =
        NeckSpeakerLedColors::getColor(ledIndex, leftLevel, Side::left, record.model(), record.region());
    const ArgbColor right =
        NeckSpeakerLedColors::getColor(ledIndex, rightLevel, Side::right, record.model(), record.region());
    onLink(record, [&](TavrionDevice& link) {
        // Left red, green and blue, then right, each as a percentage; the alpha channel is not
        // sent.
        link.setPrimaryColorRequest(percent(left.red()), percent(left.green()), percent(left.blue()),
                                    percent(right.red()), percent(right.green()), percent(right.blue()),
                                    ledIndex, true);
    });
    return record.copyWith({.ledIndex = ledIndex});
}

std::optional<TavrionModel> StateUpdateService::updateCustomEqValueFrontRearAll(
    const TavrionModel& record, const QByteArray& parameters) {
    // Slot number, 24 bands, base mode number.
    constexpr qsizetype kParameterBytes = 26;
    if (parameters.size() < kParameterBytes) {
        logger().warning(QStringLiteral("Custom-slot parameters of %1 bytes are too short; ignored")
                             .arg(parameters.size()));
        return std::nullopt;
    }
    const int slot = static_cast<quint8>(parameters[0]);
    // Slots are numbered 1-3 in the bytes; slotIndex below is the 0-based position in customEq.
    if (slot < 1 || slot > 3) {
        logger().warning(QStringLiteral("Custom-slot parameters name slot %1; ignored").arg(slot));
        return std::nullopt;
    }
    const qsizetype slotIndex = slot - 1;
    // For example slot 3 against a record holding two custom slots stops here.
    if (slotIndex >= record.customEq().size()) {
        logger().warning(QStringLiteral("The set holds no custom slot %1; ignored").arg(slot));
        return std::nullopt;
    }

    // The whole list is rebuilt: every other slot gets a new CustomEq with its old name, values
    // and base mode, and only slotIndex takes the new bands.
    QList<CustomEqPtr> customEq;
    for (qsizetype i = 0; i < record.customEq().size(); ++i) {
        const CustomEq& old = *record.customEq()[i];
        if (i != slotIndex) {
            customEq.append(
                std::make_shared<const CustomEq>(old.name(), old.eqValues(), old.baseSoundMode()));
            continue;
        }
        QList<double> bands;
        // Each band byte is read as 0-255 and stored as a double.
        for (qsizetype band = 1; band <= SoundMode::bandCount; ++band)
            bands.append(static_cast<quint8>(parameters[band]));
        const auto baseModeNo = static_cast<quint8>(parameters[kParameterBytes - 1]);
        // The slot keeps its name; the base mode is looked up from its number on the record.
        customEq.append(std::make_shared<const CustomEq>(old.name(), bands, record.getSoundMode(baseModeNo)));
    }
    // The display flag is checked against the new list first, then the custom slots are replaced
    // on that result.
    return checkAndUpdateDisplayBothFrontRearEq(record, customEq, slotIndex).updateCustomEq(customEq);
}

TavrionModel StateUpdateService::checkAndUpdateDisplayBothFrontRearEq(const TavrionModel& record,
                                                                      const QList<CustomEqPtr>& customEq,
                                                                      qsizetype slotIndex) {
    const QList<double>& values = customEq[slotIndex]->eqValues();
    constexpr qsizetype kHalf = SoundMode::bandCount / 2;
    // This can only clear the flag, never set it; when the flag is already off or the list is
    // short, the record is returned as is.
    if (!record.displayBothFrontRearEq() || values.size() < SoundMode::bandCount) return record;
    for (qsizetype band = 0; band < kHalf; ++band)
        if (values[band] != values[band + kHalf]) return record.copyWith({.displayBothFrontRearEq = false});
    return record;
}
