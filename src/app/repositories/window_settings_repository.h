#pragma once

#include "repositories/base_preferences_repository.h"

// The last logical size of the main window, restored at the next start.
class WindowSettingsRepository : public BasePreferencesRepository {
public:
    static WindowSettingsRepository& instance();

    [[nodiscard]] std::optional<double> getWindowWidth() const;
    void setWindowWidth(double value, StoreCallback done = {}) const;

    [[nodiscard]] std::optional<double> getWindowHeight() const;
    void setWindowHeight(double value, StoreCallback done = {}) const;
};
