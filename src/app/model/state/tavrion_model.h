#pragma once

#include "model/state/argb_color.h"
#include "model/state/custom_eq.h"
#include "model/state/device_enums.h"
#include "model/state/sound_mode.h"

#include <QList>
#include <QString>
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>

class TavrionDevice;

// Every field of the record, in declaration order: type, name, default. The order is that of the
// text form, the equality test and the hash, so the three are written once from this list.
#define TAVRION_MODEL_FIELDS(X)                                                         \
    X(QString, uuid, {})                                                                \
    X(QString, subUuid, {})                                                             \
    X(QString, name, {})                                                                \
    X(Model, model, Model::xvq20)                                                       \
    X(CommunicationType, communicationType, CommunicationType::usb)                     \
    X(Region, region, Region::common)                                                   \
    X(SoundModePtr, soundMode, nullptr)                                                 \
    X(double, volume, 0.0)                                                              \
    X(double, speakerBalance, 0.0)                                                      \
    X(double, bassLevel, 0.0)                                                           \
    X(bool, virtualSurround, true)                                                      \
    X(double, chatVolume, 0.0)                                                          \
    X(double, volumeBalance, 0.0)                                                       \
    X(bool, autoOff, true)                                                              \
    X(double, autoOffDuration, 5.0)                                                     \
    X(bool, lighting, true)                                                             \
    X(Selector, selector, Selector::usb)                                                \
    X(QList<CustomEqPtr>, customEq, {})                                                 \
    X(QList<bool>, soundModeEnable, {})                                                 \
    X(QList<qint64>, soundModeOrder, {})                                                \
    X(qint64, batteryLevel, 100)                                                        \
    X(bool, micMute, false)                                                             \
    X(bool, neckspeakerConnected, false)                                                \
    X(bool, firstNeckspeakerConnected, false)                                           \
    X(bool, secondNeckspeakerConnected, false)                                          \
    X(bool, isFirstNeckspeakerMain, false)                                              \
    X(ZebConnectionState, transmitterConnectionState, ZebConnectionState::disconnected) \
    X(std::shared_ptr<TavrionDevice>, tavrionDevice, nullptr)                           \
    X(QString, txNxpVersion, {})                                                        \
    X(QString, txSkyworksVersion, {})                                                   \
    X(QString, txDspVersion, {})                                                        \
    X(QString, txHdmiVersion, {})                                                       \
    X(QString, txBluetoothVersion, {})                                                  \
    X(QString, rxMcuVersion, {})                                                        \
    X(QString, rxSkyworksVersion, {})                                                   \
    X(QString, rxIntelligoVersion, {})                                                  \
    X(QString, rx2ndMcuVersion, {})                                                     \
    X(QString, rx2ndSkyworksVersion, {})                                                \
    X(QString, rx2ndIntelligoVersion, {})                                               \
    X(bool, isNewFirmwareAvailable, false)                                              \
    X(bool, isNewFirmwareAvailableButtonVisible, false)                                 \
    X(BluetoothMode, bluetoothMode, BluetoothMode::audioQuality)                        \
    X(bool, cecOnOff, true)                                                             \
    X(double, usbAudioDelay, 0.0)                                                       \
    X(double, hdmiAudioDelay, 0.0)                                                      \
    X(double, tvAudioDelay, 0.0)                                                        \
    X(ChatSelector, chatSelectorSetting, ChatSelector::usbChat)                         \
    X(ChatSelector, currentChatSelector, ChatSelector::none)                            \
    X(bool, underUsbBusReset, false)                                                    \
    X(bool, neckspeakerUsbConnected, false)                                             \
    X(AudioChannel, currentAudioChannel, AudioChannel::unknown)                         \
    X(qint64, numConnectedNeckSpeakers, 0)                                              \
    X(bool, btAutoConnect, true)                                                        \
    X(QString, txBluetoothAddress, {})                                                  \
    X(ArgbColor, leftPrimaryColor, ArgbColor())                                         \
    X(ArgbColor, rightPrimaryColor, ArgbColor())                                        \
    X(double, opSoundLevel, 4.0)                                                        \
    X(bool, powerOnSound, false)                                                        \
    X(qint64, ledIndex, 0)                                                              \
    X(bool, displayBothFrontRearEq, true)                                               \
    X(QList<QList<double>>, primaryColorSettings, TavrionModel::defaultPrimaryColorSettings())

// The immutable record of everything known about one set. Nothing changes a record: every change is
// a new record made with copyWith, so records are shared freely and a watcher sees a change exactly
// when a different record replaces the one it holds.
//
// Lists are implicitly shared: a record keeps the lists it is given as they are and hands them out
// read-only, so copyWith() without changes holds the very same list data.
class TavrionModel final {
public:
    static constexpr int fieldCount = 61;

    // Four lamp colour sets, each a [left, right] pair of levels 0-4.
    [[nodiscard]] static QList<QList<double>> defaultPrimaryColorSettings();

    // Every field, with its default, for construction with named fields:
    // TavrionModel({.uuid = QStringLiteral("A1"), .model = Model::xvq50}).
    struct Fields {
#define TAVRION_MODEL_FIELD_DECL(Type, field, init) Type field = init;
        TAVRION_MODEL_FIELDS(TAVRION_MODEL_FIELD_DECL)
#undef TAVRION_MODEL_FIELD_DECL
    };

    // The changes of a copyWith: a field left out (no value) keeps the old value. For `soundMode` and
    // `tavrionDevice` a given null pointer is a value, so `.soundMode = nullptr` clears the mode.
    struct Changes {
#define TAVRION_MODEL_CHANGE_DECL(Type, field, init) std::optional<Type> field = std::nullopt;
        TAVRION_MODEL_FIELDS(TAVRION_MODEL_CHANGE_DECL)
#undef TAVRION_MODEL_CHANGE_DECL
    };

    TavrionModel();
    explicit TavrionModel(Fields fields);

    // The record of all defaults.
    [[nodiscard]] static const TavrionModel& defaults();

#define TAVRION_MODEL_GETTER(Type, field, init) \
    const Type& field() const {                 \
        return fields_.field;                   \
    }
    TAVRION_MODEL_FIELDS(TAVRION_MODEL_GETTER)
#undef TAVRION_MODEL_GETTER

    const Fields& fields() const {
        return fields_;
    }

    [[nodiscard]] TavrionModel copyWith(const Changes& changes) const;

    // The preset of this set's model and edition with mode number `modeNo`, or the list's first
    // preset when there is none. Every call builds a new mode object.
    [[nodiscard]] SoundModePtr getSoundMode(qint64 modeNo = 0) const;

    // The same record with the device's custom slots replaced; everything else carried over.
    [[nodiscard]] TavrionModel updateCustomEq(QList<CustomEqPtr> customEq) const;

    // Records `ledIndex` and, when the lamp set and side exist, the side's level in a fresh copy of
    // the settings; an index outside the settings changes no level but is still recorded.
    [[nodiscard]] TavrionModel updatePrimaryColorSetting(qint64 ledIndex, Side side, double level) const;

    // Field by field in declaration order; the sound mode, the link and the custom equalizers by
    // identity, reals also equal when their bits are identical (a NaN equals itself).
    friend bool operator==(const TavrionModel& a, const TavrionModel& b);
    [[nodiscard]] std::size_t hashCode() const;

    // "TavrionModel(uuid: ..., subUuid: ..., ...)", every field in declaration order.
    [[nodiscard]] QString toString() const;

    // The stored form in the list of sets: 57 keys in declaration order, without the sound mode, the
    // custom equalizers, the link and the lamp levels. Written in tavrion_model_json.cpp.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // Reads the stored form: a missing or null key gives the default, unknown keys are ignored, and the
    // record has no sound mode, custom equalizers or link and default lamp levels. Throws
    // std::invalid_argument for a value of the wrong kind or an enumeration name that is not exact.
    [[nodiscard]] static TavrionModel fromJson(const nlohmann::ordered_json& json);

private:
    Fields fields_;
};
