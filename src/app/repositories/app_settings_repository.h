#pragma once

#include "repositories/base_preferences_repository.h"

// The application's own settings: consents, language, server mode, notifications read, the models
// that ever connected and the application's custom equalizers.
class AppSettingsRepository : public BasePreferencesRepository {
public:
    static AppSettingsRepository& instance();

    [[nodiscard]] std::optional<bool> getPrivacyPolicyAgreement() const;
    void setPrivacyPolicyAgreement(bool value, StoreCallback done = {}) const;
    void removePrivacyPolicyAgreement(StoreCallback done = {}) const;

    [[nodiscard]] std::optional<QString> getEulaAgreedVersion() const;
    void setEulaAgreedVersion(const QString& version, StoreCallback done = {}) const;

    // False when never stored.
    [[nodiscard]] bool getTestServerMode() const;
    void setTestServerMode(bool value, StoreCallback done = {}) const;

    [[nodiscard]] std::optional<QString> getLanguage() const;
    void setLanguage(const QString& code, StoreCallback done = {}) const;

    [[nodiscard]] std::optional<QString> getPushNotifyCacheString() const;
    void setPushNotifyCacheString(const QString& text, StoreCallback done = {}) const;

    // Identifiers of the notifications the user has read; empty when never stored. Stored trimmed,
    // without blanks or repeats, sorted.
    [[nodiscard]] QStringList getSeenPushNotifyMessageIds() const;
    void setSeenPushNotifyMessageIds(const QStringList& ids, StoreCallback done = {}) const;
    // Adds the trimmed id; a blank or known id writes nothing and completes at once.
    void addSeenPushNotifyMessageId(const QString& id, StoreCallback done = {}) const;

    // Model tags of every set that ever connected; empty when never stored. Normalised like the above.
    [[nodiscard]] QStringList getConnectedModelHistory() const;
    void setConnectedModelHistory(const QStringList& tags, StoreCallback done = {}) const;
    // Adds the trimmed tag; a blank or known tag writes nothing and completes at once.
    void addConnectedModelHistory(const QString& tag, StoreCallback done = {}) const;

    // One JSON text of a custom equalizer per application slot, in slot order; empty when never stored.
    [[nodiscard]] QStringList getAppCustomEqsRaw() const;
    void setAppCustomEqsEncoded(const QStringList& encoded, StoreCallback done = {}) const;

private:
    // Trims every entry, drops empty ones and repeats (the first stays) and sorts the rest by UTF-16
    // code units: plain, locale-free order, so "B" comes before "a".
    [[nodiscard]] static QStringList normalisedList(const QStringList& entries);
    void setNormalisedList(const QString& key, const QStringList& entries, StoreCallback done) const;
    void addToNormalisedList(const QString& key, const QString& entry, StoreCallback done) const;
};
