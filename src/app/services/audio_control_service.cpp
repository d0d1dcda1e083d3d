/*
 * Applies one change to a set's sound settings by building a new record with copyWith or
 * updateCustomEq. It starts a request on the set's device link when asked to and when the change
 * matters. Level controls go through applyLevel, which compares the old and new values after
 * rounding. Custom equalizer edits go through setCustomBands, which checks the sound mode and the
 * slot before copying every custom equalizer. getEqValue reads back from the same record what the
 * display draws.
 */
#include "services/audio_control_service.h"

#include "model/drivers/tavrion_device.h"
#include "core/logger.h"
#include "services/update_rounding.h"

namespace {

template <class Send>
void onLink(const TavrionModel& record, Send&& send) {
    // Without a link nothing is sent, but callers still return the changed record.
    if (const auto& link = record.tavrionDevice()) send(*link);
}

// Numeric values: recorded as given, sent as whole numbers when a control crosses one.
template <class Send>
TavrionModel applyLevel(const TavrionModel& record, double before, double value, bool sendRequest,
                        const TavrionModel::Changes& changes, Send&& send) {
    // Example: dragging the volume from 10.2 to 10.4 records 10.4 and sends nothing while both
    // round to the same whole number; crossing into the next whole number sends the rounded value.
    if (sendRequest && roundedDiffers(before, value))
        onLink(record, [&](TavrionDevice& link) { send(link, roundHalfAway(value)); });
    return record.copyWith(changes);
}

[[nodiscard]] bool isCustomMode(const SoundMode& mode) {
    return SoundMode::isCustomModeNo(mode.modeNo());
}

// Front bands are 0 to kFrontBands - 1; a front band's rear twin is that band plus kFrontBands.
constexpr int kFrontBands = SoundMode::bandCount / 2;

// Sets `bands` of the slot in use to `value`; `compared` is the band whose rounded change decides the
// request. Every slot becomes a new equalizer that no longer names the model it came from.
TavrionModel setCustomBands(const TavrionModel& record, std::initializer_list<int> bands, int compared,
                            double value) {
    if (!record.soundMode()) {
        logger().error(QStringLiteral("Custom band edited without a sound mode; refused"));
        return record;
    }
    // A preset mode leaves the record unchanged without a log, unlike the missing-mode and
    // bad-slot cases.
    if (!isCustomMode(*record.soundMode())) return record;
    const int slot = record.soundMode()->customNo();
    // Checked before indexing, so a custom number past the stored equalizers, or a slot with too
    // few bands, leaves the record unchanged.
    if (slot >= record.customEq().size() ||
        record.customEq()[slot]->eqValues().size() < SoundMode::bandCount) {
        logger().error(QStringLiteral("Custom slot %1 holds no equalizer of 24 bands; refused").arg(slot));
        return record;
    }

    // Every slot is rebuilt from copied values, but only the slot in use takes the new value.
    QList<CustomEqPtr> customEq;
    for (qsizetype i = 0; i < record.customEq().size(); ++i) {
        const CustomEq& old = *record.customEq()[i];
        QList<double> values(old.eqValues().cbegin(), old.eqValues().cend());
        if (i == slot)
            for (int band : bands) values[band] = value;
        customEq.append(std::make_shared<const CustomEq>(old.name(), values, old.baseSoundMode()));
    }
    // Compares the old record's value at the compared band with the new value, so in a
    // front-and-rear edit only the front band decides. The request carries the whole rebuilt slot,
    // not one band.
    if (roundedDiffers(record.customEq()[slot]->eqValues()[compared], value))
        onLink(record, [&](TavrionDevice& link) { link.setPresetParameterRequest(slot, *customEq[slot]); });
    return record.updateCustomEq(customEq);
}

}  // namespace

TavrionModel AudioControlService::updateVolume(const TavrionModel& record, double value, bool sendRequest) {
    return applyLevel(record, record.volume(), value, sendRequest, {.volume = value},
                      [](TavrionDevice& link, qint64 v) { link.setVolumeRequest(v); });
}

TavrionModel AudioControlService::updateSpeakerBalance(const TavrionModel& record, double value,
                                                       bool sendRequest) {
    return applyLevel(record, record.speakerBalance(), value, sendRequest, {.speakerBalance = value},
                      [](TavrionDevice& link, qint64 v) { link.setRearSpeakerVolumeRequest(v); });
}

TavrionModel AudioControlService::updateBassLevel(const TavrionModel& record, double value,
                                                  bool sendRequest) {
    return applyLevel(record, record.bassLevel(), value, sendRequest, {.bassLevel = value},
                      [](TavrionDevice& link, qint64 v) { link.setBassLevelRequest(v); });
}

TavrionModel AudioControlService::updateChatVolume(const TavrionModel& record, double value,
                                                   bool sendRequest) {
    return applyLevel(record, record.chatVolume(), value, sendRequest, {.chatVolume = value},
                      [](TavrionDevice& link, qint64 v) { link.setChatVolumeRequest(v); });
}

TavrionModel AudioControlService::updateVolumeBalance(const TavrionModel& record, double value,
                                                      bool sendRequest) {
    return applyLevel(record, record.volumeBalance(), value, sendRequest, {.volumeBalance = value},
                      [](TavrionDevice& link, qint64 v) { link.setVolumeBalanceRequest(v); });
}

TavrionModel AudioControlService::updateVirtualSurround(const TavrionModel& record, bool on,
                                                        bool sendRequest) {
    // A switch has no rounding, unlike the levels: with sendRequest set, every call sends, even
    // when the value did not change.
    if (sendRequest) onLink(record, [&](TavrionDevice& link) { link.setVirtualSurroundRequest(on); });
    return record.copyWith({.virtualSurround = on});
}

TavrionModel AudioControlService::updateSoundMode(const TavrionModel& record, const SoundModePtr& mode,
                                                  bool sendRequest) {
    // A null mode is still stored in the record but sends nothing.
    if (sendRequest && mode)
        onLink(record, [&](TavrionDevice& link) { link.setSoundModeRequest(mode->modeNo()); });
    return record.copyWith({.soundMode = mode});
}

TavrionModel AudioControlService::updateCustomEqValue(const TavrionModel& record, int band, double value) {
    if (band < 0 || band >= SoundMode::bandCount) {
        logger().error(QStringLiteral("Custom band %1 is outside 0-23; refused").arg(band));
        return record;
    }
    return setCustomBands(record, {band}, band, value);
}

TavrionModel AudioControlService::updateCustomEqValueFrontRear(const TavrionModel& record, int band,
                                                               double value) {
    if (band < 0 || band >= kFrontBands) {
        logger().error(QStringLiteral("Front band %1 is outside 0-11; refused").arg(band));
        return record;
    }
    // Example: front band 3 also sets band 3 + kFrontBands, and only band 3's old value is
    // compared.
    return setCustomBands(record, {band, band + kFrontBands}, band, value);
}

std::optional<double> AudioControlService::getEqValue(const TavrionModel& record, int band) {
    if (!record.soundMode() || band < 0 || band >= SoundMode::bandCount) return std::nullopt;
    const SoundMode& mode = *record.soundMode();
    // A preset mode reads its own table, converted to double. A custom mode reads the stored slot,
    // which may hold a fraction in the middle of a drag.
    if (!isCustomMode(mode)) {
        if (band >= mode.eqvalue().size()) return std::nullopt;
        return static_cast<double>(mode.eqvalue()[band]);
    }
    const int slot = mode.customNo();
    // Bounds are checked against what is stored, so a short list gives no value instead of reading
    // past its end.
    if (slot >= record.customEq().size() || band >= record.customEq()[slot]->eqValues().size())
        return std::nullopt;
    return record.customEq()[slot]->eqValues()[band];
}
