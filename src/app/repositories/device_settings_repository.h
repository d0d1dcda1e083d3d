#pragma once

#include "repositories/base_preferences_repository.h"

// Settings about sets: the selected set and which kinds of set have ever been connected. The three
// connected flags can only be raised: nothing but the application reset removes them.
class DeviceSettingsRepository : public BasePreferencesRepository {
public:
    static DeviceSettingsRepository& instance();

    [[nodiscard]] std::optional<QString> getSelectedDeviceUuid() const;
    void setSelectedDeviceUuid(const QString& uuid, StoreCallback done = {}) const;

    [[nodiscard]] std::optional<bool> getCindralModelConnected() const;
    void setCindralModelConnected(StoreCallback done = {}) const;

    [[nodiscard]] std::optional<bool> getMorvithModelConnected() const;
    void setMorvithModelConnected(StoreCallback done = {}) const;

    [[nodiscard]] std::optional<bool> getExceptQ20Connected() const;
    void setExceptQ20Connected(StoreCallback done = {}) const;
};
