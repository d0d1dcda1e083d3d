/*
 * Forwards each setting read and write to one of three repositories (application, UI and device
 * settings), looked up anew on every call; the manager itself is a single held by the current
 * application context. Reads turn an unset value into a fixed default, false or true per setting,
 * and writes hand the completion callback straight through, so ordering and failure reporting are
 * left to the repository.
 */
#include "services/global_state_manager.h"

#include "app_context.h"
#include "repositories/app_settings_repository.h"
#include "repositories/device_settings_repository.h"
#include "repositories/ui_settings_repository.h"

GlobalStateManager& GlobalStateManager::instance() {
    return AppContext::current().single<GlobalStateManager>();
}

std::optional<QString> GlobalStateManager::language() const {
    // The language has no default here: none means it was never stored, and the caller chooses.
    return AppSettingsRepository::instance().getLanguage();
}

bool GlobalStateManager::privacyPolicyAgreement() const {
    // An agreement never stored counts as not given.
    return AppSettingsRepository::instance().getPrivacyPolicyAgreement().value_or(false);
}

bool GlobalStateManager::speakerSettingNotice() const {
    // The notices and display options default to true: they stay on until the user turns them off.
    return UISettingsRepository::instance().getSpeakerSettingNotice().value_or(true);
}

bool GlobalStateManager::audioChannelTimeoutNotice() const {
    return UISettingsRepository::instance().getAudioChannelTimeoutNotice().value_or(true);
}

bool GlobalStateManager::plimbAppearance() const {
    return UISettingsRepository::instance().getPlimbAppearance().value_or(true);
}

bool GlobalStateManager::plimbAnimation() const {
    return UISettingsRepository::instance().getPlimbAnimation().value_or(true);
}

bool GlobalStateManager::morvithModelConnected() const {
    // The connected-model flags read false until a connection has stored them.
    return DeviceSettingsRepository::instance().getMorvithModelConnected().value_or(false);
}

bool GlobalStateManager::exceptQ20Connected() const {
    return DeviceSettingsRepository::instance().getExceptQ20Connected().value_or(false);
}

bool GlobalStateManager::cindralModelConnected() const {
    return DeviceSettingsRepository::instance().getCindralModelConnected().value_or(false);
}

void GlobalStateManager::setLanguage(const QString& code, StoreCallback done) const {
    AppSettingsRepository::instance().setLanguage(code, std::move(done));
}

void GlobalStateManager::setPrivacyPolicyAgreement(bool value, StoreCallback done) const {
    AppSettingsRepository::instance().setPrivacyPolicyAgreement(value, std::move(done));
}

void GlobalStateManager::setSpeakerSettingNotice(bool value, StoreCallback done) const {
    UISettingsRepository::instance().setSpeakerSettingNotice(value, std::move(done));
}

void GlobalStateManager::setAudioChannelTimeoutNotice(bool value, StoreCallback done) const {
    UISettingsRepository::instance().setAudioChannelTimeoutNotice(value, std::move(done));
}

void GlobalStateManager::setPlimbAppearance(bool value, StoreCallback done) const {
    UISettingsRepository::instance().setPlimbAppearance(value, std::move(done));
}

void GlobalStateManager::setPlimbAnimation(bool value, StoreCallback done) const {
    UISettingsRepository::instance().setPlimbAnimation(value, std::move(done));
}

// These setters take no value; what gets stored is up to the repository, and the getters above
// read it back.
void GlobalStateManager::setMorvithModelConnected(StoreCallback done) const {
    DeviceSettingsRepository::instance().setMorvithModelConnected(std::move(done));
}

void GlobalStateManager::setExceptQ20Connected(StoreCallback done) const {
    DeviceSettingsRepository::instance().setExceptQ20Connected(std::move(done));
}

void GlobalStateManager::setCindralModelConnected(StoreCallback done) const {
    DeviceSettingsRepository::instance().setCindralModelConnected(std::move(done));
}
