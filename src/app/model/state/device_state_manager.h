/*
 * Holds four flags and the current model as plain fields, which start as false and xvq20. Getters
 * read the fields directly, and every setter goes through assignIfChanged. The class emits nothing
 * when a value changes, so a caller that needs to react must compare values itself.
 */
#pragma once

#include "model/state/device_enums.h"

// The flags and the model of one device link. Each setter stores only a changed value.
class DeviceStateManager {
public:
    [[nodiscard]] bool transmitterConnected() const { return transmitterConnected_; }
    [[nodiscard]] bool neckspeakerConnected() const { return neckspeakerConnected_; }
    [[nodiscard]] bool firmwareUpdating() const { return firmwareUpdating_; }
    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] Model model() const { return model_; }

    void setTransmitterConnected(bool value) { assignIfChanged(transmitterConnected_, value); }
    void setNeckspeakerConnected(bool value) { assignIfChanged(neckspeakerConnected_, value); }
    void setFirmwareUpdating(bool value) { assignIfChanged(firmwareUpdating_, value); }
    void setInitialized(bool value) { assignIfChanged(initialized_, value); }
    void setModel(Model value) { assignIfChanged(model_, value); }

private:
    // T needs operator!=. Both bool and the Model enum compare directly.
    template <class T>
    static void assignIfChanged(T& field, const T& value) {
        if (field != value) field = value;
    }

    bool transmitterConnected_ = false;
    bool neckspeakerConnected_ = false;
    bool firmwareUpdating_ = false;
    bool initialized_ = false;
    // A link that never calls setModel reads as xvq20.
    Model model_ = Model::xvq20;
};
