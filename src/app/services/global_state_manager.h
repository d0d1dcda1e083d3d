#pragma once

#include "platform/store_result.h"

#include <QString>

#include <optional>

// The one place through which the state holders read and write their stored settings, each read with
// the value that applies when the setting was never stored. It caches nothing: every getter reads the
// store anew. It also keeps three values of the running process that unrelated screens share; they
// are plain fields, and assigning one notifies nobody.
class GlobalStateManager {
public:
    static GlobalStateManager& instance();

    // The current route's name, recorded by the route observer; none before the first route.
    std::optional<QString> currentRouteName;
    // The self-diagnosis pages show their debug elements while this is set.
    bool diagnosticDebugDisplay = false;
    // Whether the speaker-setting guidance was already offered in this run.
    bool speakerSettingDialogShown = false;

    [[nodiscard]] std::optional<QString> language() const;
    [[nodiscard]] bool privacyPolicyAgreement() const;
    [[nodiscard]] bool speakerSettingNotice() const;
    [[nodiscard]] bool audioChannelTimeoutNotice() const;
    [[nodiscard]] bool plimbAppearance() const;
    [[nodiscard]] bool plimbAnimation() const;
    [[nodiscard]] bool morvithModelConnected() const;
    [[nodiscard]] bool exceptQ20Connected() const;
    [[nodiscard]] bool cindralModelConnected() const;

    // Each completes when the store has written the value.
    void setLanguage(const QString& code, StoreCallback done = {}) const;
    void setPrivacyPolicyAgreement(bool value, StoreCallback done = {}) const;
    void setSpeakerSettingNotice(bool value, StoreCallback done = {}) const;
    void setAudioChannelTimeoutNotice(bool value, StoreCallback done = {}) const;
    void setPlimbAppearance(bool value, StoreCallback done = {}) const;
    void setPlimbAnimation(bool value, StoreCallback done = {}) const;
    // The connected-model flags can only be raised.
    void setMorvithModelConnected(StoreCallback done = {}) const;
    void setExceptQ20Connected(StoreCallback done = {}) const;
    void setCindralModelConnected(StoreCallback done = {}) const;
};

inline GlobalStateManager& globalState() {
    return GlobalStateManager::instance();
}
