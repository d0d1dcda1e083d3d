/*
 * Maps each application setting to a fixed key in the shared settings store and forwards reads and
 * writes to the base repository's typed accessors. Two list settings are kept normalised: every
 * full write goes through normalisedList, and a single addition reads the stored list, skips a
 * blank or known entry, then rewrites the whole list normalised. Writes finish through their
 * callback. An addition with nothing new calls the callback with success at once, without touching
 * the store.
 */
#include "repositories/app_settings_repository.h"

#include "app_context.h"

#include <QSet>

#include <algorithm>

namespace {
// These key strings are what the store holds. Changing one leaves any value written under the old
// key unread.
const QString kPrivacyPolicyAgreement = QStringLiteral("privacyPolicyAgreement");
const QString kEulaAgreedVersion = QStringLiteral("eulaAgreedVersion");
const QString kTestServerMode = QStringLiteral("test_server_mode");
const QString kLanguage = QStringLiteral("language");
const QString kPushNotifyCache = QStringLiteral("push_notify_cache");
const QString kSeenPushNotifyMessageIds = QStringLiteral("seen_push_notify_message_ids");
const QString kConnectedModelHistory = QStringLiteral("connected_model_history_v1");
const QString kAppCustomEqs = QStringLiteral("app_custom_eqs_v1");
}  // namespace

AppSettingsRepository& AppSettingsRepository::instance() {
    return AppContext::current().single<AppSettingsRepository>();
}

std::optional<bool> AppSettingsRepository::getPrivacyPolicyAgreement() const {
    return getBool(kPrivacyPolicyAgreement);
}

void AppSettingsRepository::setPrivacyPolicyAgreement(bool value, StoreCallback done) const {
    setBool(kPrivacyPolicyAgreement, value, std::move(done));
}

void AppSettingsRepository::removePrivacyPolicyAgreement(StoreCallback done) const {
    remove(kPrivacyPolicyAgreement, std::move(done));
}

std::optional<QString> AppSettingsRepository::getEulaAgreedVersion() const { return getString(kEulaAgreedVersion); }

void AppSettingsRepository::setEulaAgreedVersion(const QString& version, StoreCallback done) const {
    setString(kEulaAgreedVersion, version, std::move(done));
}

// An unset or unreadable key counts as false, so test-server mode is off by default.
bool AppSettingsRepository::getTestServerMode() const { return getBool(kTestServerMode).value_or(false); }

void AppSettingsRepository::setTestServerMode(bool value, StoreCallback done) const {
    setBool(kTestServerMode, value, std::move(done));
}

std::optional<QString> AppSettingsRepository::getLanguage() const { return getString(kLanguage); }

void AppSettingsRepository::setLanguage(const QString& code, StoreCallback done) const {
    setString(kLanguage, code, std::move(done));
}

std::optional<QString> AppSettingsRepository::getPushNotifyCacheString() const {
    return getString(kPushNotifyCache);
}

void AppSettingsRepository::setPushNotifyCacheString(const QString& text, StoreCallback done) const {
    setString(kPushNotifyCache, text, std::move(done));
}

// Returned as stored, with no normalising on read.
QStringList AppSettingsRepository::getSeenPushNotifyMessageIds() const {
    return getStringList(kSeenPushNotifyMessageIds).value_or(QStringList());
}

void AppSettingsRepository::setSeenPushNotifyMessageIds(const QStringList& ids, StoreCallback done) const {
    setNormalisedList(kSeenPushNotifyMessageIds, ids, std::move(done));
}

void AppSettingsRepository::addSeenPushNotifyMessageId(const QString& id, StoreCallback done) const {
    addToNormalisedList(kSeenPushNotifyMessageIds, id, std::move(done));
}

QStringList AppSettingsRepository::getConnectedModelHistory() const {
    return getStringList(kConnectedModelHistory).value_or(QStringList());
}

void AppSettingsRepository::setConnectedModelHistory(const QStringList& tags, StoreCallback done) const {
    setNormalisedList(kConnectedModelHistory, tags, std::move(done));
}

void AppSettingsRepository::addConnectedModelHistory(const QString& tag, StoreCallback done) const {
    addToNormalisedList(kConnectedModelHistory, tag, std::move(done));
}

QStringList AppSettingsRepository::getAppCustomEqsRaw() const {
    return getStringList(kAppCustomEqs).value_or(QStringList());
}

// Written as given, in the given order and with any repeats, unlike the two normalised lists.
void AppSettingsRepository::setAppCustomEqsEncoded(const QStringList& encoded, StoreCallback done) const {
    setStringList(kAppCustomEqs, encoded, std::move(done));
}

// Example: [" b", "a", "b", "", "B "] keeps "b", "a" and "B", drops the second "b" and the blank,
// and sorts the result to "B", "a", "b".
QStringList AppSettingsRepository::normalisedList(const QStringList& entries) {
    QStringList result;
    QSet<QString> seen;
    for (const QString& entry : entries) {
        const QString trimmed = entry.trimmed();
        if (trimmed.isEmpty() || seen.contains(trimmed)) continue;
        seen.insert(trimmed);
        result.append(trimmed);
    }
    // QString's operator< compares UTF-16 code units, independent of the user's locale.
    std::sort(result.begin(), result.end());
    return result;
}

void AppSettingsRepository::setNormalisedList(const QString& key, const QStringList& entries,
                                              StoreCallback done) const {
    setStringList(key, normalisedList(entries), std::move(done));
}

void AppSettingsRepository::addToNormalisedList(const QString& key, const QString& entry,
                                                StoreCallback done) const {
    // The trimmed entry is compared against the stored entries, which setNormalisedList has
    // already trimmed, so " x " and "x" count as the same.
    const QString trimmed = entry.trimmed();
    QStringList stored = getStringList(key).value_or(QStringList());
    if (trimmed.isEmpty() || stored.contains(trimmed)) {
        // Nothing to write: the list already says what it should.
        finishWith(done, StoreResult::success());
        return;
    }
    stored.append(trimmed);
    // The whole list is normalised again, so the new entry takes its sorted place rather than
    // staying at the end. Example: stored ["a", "c"] plus " b " becomes ["a", "b", "c"].
    setNormalisedList(key, stored, std::move(done));
}
