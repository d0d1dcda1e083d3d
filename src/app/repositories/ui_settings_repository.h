/*
 * Declares typed accessors for four stored display booleans; each getter returns nullopt when its
 * key is unset, and each setter takes an optional completion callback.
 */
#pragma once

#include "repositories/base_preferences_repository.h"

// Display settings: the speaker-setting guidance, the periodic audio-output check and the mascot.
class UISettingsRepository : public BasePreferencesRepository {
public:
    // The shared instance, taken from the current application context.
    static UISettingsRepository& instance();

    [[nodiscard]] std::optional<bool> getSpeakerSettingNotice() const;
    void setSpeakerSettingNotice(bool value, StoreCallback done = {}) const;

    [[nodiscard]] std::optional<bool> getAudioChannelTimeoutNotice() const;
    void setAudioChannelTimeoutNotice(bool value, StoreCallback done = {}) const;

    [[nodiscard]] std::optional<bool> getPlimbAppearance() const;
    void setPlimbAppearance(bool value, StoreCallback done = {}) const;

    [[nodiscard]] std::optional<bool> getPlimbAnimation() const;
    void setPlimbAnimation(bool value, StoreCallback done = {}) const;
};
