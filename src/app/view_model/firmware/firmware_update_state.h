#pragma once

#include "model/state/device_enums.h"
#include "model/state/tavrion_model.h"
#include "services/firmware/firmware_file_refusal.h"

#include <QString>

#include <cstddef>
#include <memory>

// The pages of the firmware section.
enum class FirmwareUpdateScreenType {
    top,
    transmitter,
    neckspeaker,
    updating,
    upToDate,
    error,
    download,
    transmitterSelect,
    neckspeakerLeadPcUpdate,
};

template <>
struct EnumInfo<FirmwareUpdateScreenType> {
    static constexpr std::string_view typeName = "FirmwareUpdateScreenType";
    static constexpr auto names =
        std::to_array<std::string_view>({"top", "transmitter", "neckspeaker", "updating", "upToDate", "error",
                                         "download", "transmitterSelect", "neckspeakerLeadPcUpdate"});
};

// Every field of the record in order: type, name, initial value. The order is that of the text form,
// the equality test and the hash.
#define FIRMWARE_UPDATE_STATE_FIELDS(X)                                                 \
    X(QString, path, {})                                                                \
    X(std::shared_ptr<const TavrionModel>, tavrionModel, nullptr)                       \
    X(int, progressPercent, 0)                                                          \
    X(ZebDeviceType, deviceType, ZebDeviceType::transmitter)                            \
    X(int, currentUpdateNumber, 0)                                                      \
    X(int, totalUpdateNumber, 0)                                                        \
    X(FirmwareUpdateScreenType, updateScreen, FirmwareUpdateScreenType::top)            \
    X(bool, firmwareFileIsValid, false)                                                 \
    X(bool, includeTransmitter, false)                                                  \
    X(bool, includeNeckspeaker, false)                                                  \
    X(bool, transmitterUpdateCompleted, false)                                          \
    X(bool, neckspeakerUpdateCompleted, false)                                          \
    X(ZebConnectionState, transmitterConnectionState, ZebConnectionState::disconnected) \
    X(ZebConnectionState, neckspeakerConnectionState, ZebConnectionState::disconnected) \
    X(bool, navigationLocked, false)                                                    \
    X(FirmwareFileRefusal, fileRefusal, FirmwareFileRefusal::none)                      \
    X(bool, flashing, false)                                                            \
    X(bool, downloadFailed, false)

// What the firmware section shows: the page, the set being updated, the package's parts, the step and
// percent counters of a running update and the connection of the parts to update; why the file picked
// last was refused, whether the device is writing an image it has received whole (it must stay
// connected then), and whether the download page's last download failed (Update now is not offered
// again while that page stays up, however often the window rebuilds it). A value record: the controller
// publishes a changed copy for every change.
struct FirmwareUpdateState {
#define FIRMWARE_UPDATE_STATE_FIELD(Type, field, init) Type field = init;
    FIRMWARE_UPDATE_STATE_FIELDS(FIRMWARE_UPDATE_STATE_FIELD)
#undef FIRMWARE_UPDATE_STATE_FIELD

    // Field by field; the set record by value.
    friend bool operator==(const FirmwareUpdateState& a, const FirmwareUpdateState& b);
    [[nodiscard]] std::size_t hashCode() const;
    // "FirmwareUpdateState(path: ..., tavrionModel: ..., ...)".
    [[nodiscard]] QString toString() const;
};
