/*
 * Stores four display booleans under fixed keys through the base repository's typed accessors.
 * Each getter gives nullopt until its key has been written, leaving the default to the caller.
 * Each setter completes through `done` and fails while the store is closed or after a reset.
 */
#include "repositories/ui_settings_repository.h"

#include "app_context.h"

namespace {
// These key strings are what the store holds; renaming one loses the values written under it.
const QString kSpeakerSettingNotice = QStringLiteral("speakerSettingNotice");
const QString kAudioChannelTimeoutNotice = QStringLiteral("audioChannelTimeoutNotice");
const QString kPlimbAppearance = QStringLiteral("plimbAppearance");
const QString kPlimbAnimation = QStringLiteral("plimbAnimation");
}  // namespace

UISettingsRepository& UISettingsRepository::instance() { return AppContext::current().single<UISettingsRepository>(); }

std::optional<bool> UISettingsRepository::getSpeakerSettingNotice() const { return getBool(kSpeakerSettingNotice); }

void UISettingsRepository::setSpeakerSettingNotice(bool value, StoreCallback done) const {
    setBool(kSpeakerSettingNotice, value, std::move(done));
}

std::optional<bool> UISettingsRepository::getAudioChannelTimeoutNotice() const {
    return getBool(kAudioChannelTimeoutNotice);
}

void UISettingsRepository::setAudioChannelTimeoutNotice(bool value, StoreCallback done) const {
    setBool(kAudioChannelTimeoutNotice, value, std::move(done));
}

// Appearance and animation are separate keys, so one can be written without the other.
std::optional<bool> UISettingsRepository::getPlimbAppearance() const { return getBool(kPlimbAppearance); }

void UISettingsRepository::setPlimbAppearance(bool value, StoreCallback done) const {
    setBool(kPlimbAppearance, value, std::move(done));
}

std::optional<bool> UISettingsRepository::getPlimbAnimation() const { return getBool(kPlimbAnimation); }

void UISettingsRepository::setPlimbAnimation(bool value, StoreCallback done) const {
    setBool(kPlimbAnimation, value, std::move(done));
}
