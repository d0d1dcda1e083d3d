/*
 * Keeps one record of the opened settings store and a cleared flag, and routes every typed read
 * and write of the repositories through it. init() must run first; until then a read gives nothing
 * and a write fails through its callback, each with a logged error. clearAll raises the cleared
 * flag before clearing the store, and from then on set and remove refuse every key.
 */
#include "repositories/base_preferences_repository.h"

#include "app_context.h"
#include "core/logger.h"

namespace {

// The store shared by every repository of the running application; empty until it is opened.
struct OpenPreferences {
    // Points at the store the context holds; nothing here deletes it.
    SettingsStore* store = nullptr;
    // Set by the application reset: from then on this run stores nothing, so the next start finds the
    // store as the reset left it.
    bool cleared = false;
};

OpenPreferences& openPreferences() { return AppContext::current().single<OpenPreferences>(); }

// Completes `done` as failed; callers reach it after preferences() has already logged the closed
// store.
void refuseWhileClosed(const StoreCallback& done) {
    finishWith(done, StoreResult::failure(QStringLiteral("The settings store is not open")));
}

// True (logged, `done` told) when the store was cleared in this run and `key` must stay unwritten.
bool refusedAfterClear(const QString& key, const StoreCallback& done) {
    if (!openPreferences().cleared) return false;
    logger().info(QStringLiteral("Settings store: %1 not stored, the settings were cleared in this run").arg(key));
    finishWith(done, StoreResult::failure(QStringLiteral("The settings were cleared in this run")));
    return true;
}

}  // namespace

bool BasePreferencesRepository::init() {
    auto& context = AppContext::current();
    // Without a registered store the record stays null, so every later access keeps failing.
    if (!context.hasService<SettingsStore>()) {
        logger().error(QStringLiteral("Settings store: no per-user store is available"));
        return false;
    }
    // Calling init again re-reads the registered store but leaves the cleared flag as it is.
    openPreferences().store = &context.service<SettingsStore>();
    return true;
}

bool BasePreferencesRepository::isOpen() { return openPreferences().store != nullptr; }

void BasePreferencesRepository::clearAll(StoreCallback done) {
    // Raised before the closed check, so even a clear that fails because the store is closed still
    // blocks later writes in this run.
    openPreferences().cleared = true;
    // The key is empty, so the log line names only the operation.
    SettingsStore* store = preferences("clearAll", QString());
    if (store == nullptr) {
        refuseWhileClosed(done);
        return;
    }
    // Reads are not blocked by the flag; after the clear they return whatever the store then
    // holds.
    store->clear(std::move(done));
}

SettingsStore* BasePreferencesRepository::preferences(const char* operation, const QString& key) {
    SettingsStore* store = openPreferences().store;
    if (store == nullptr) {
        logger().error(QStringLiteral("Settings store used before it was opened: %1 %2")
                           .arg(QLatin1String(operation), key));
    }
    return store;
}

std::optional<QString> BasePreferencesRepository::getString(const QString& key) const {
    const SettingsStore* store = preferences("getString", key);
    // A closed store reads as unset, the same as a missing key, so callers' value_or defaults
    // apply.
    return store ? store->getString(key) : std::nullopt;
}

std::optional<bool> BasePreferencesRepository::getBool(const QString& key) const {
    const SettingsStore* store = preferences("getBool", key);
    return store ? store->getBool(key) : std::nullopt;
}

std::optional<double> BasePreferencesRepository::getDouble(const QString& key) const {
    const SettingsStore* store = preferences("getDouble", key);
    return store ? store->getDouble(key) : std::nullopt;
}

std::optional<QStringList> BasePreferencesRepository::getStringList(const QString& key) const {
    const SettingsStore* store = preferences("getStringList", key);
    return store ? store->getStringList(key) : std::nullopt;
}

// All four typed setters converge on set(), so the cleared and closed checks apply to each.
void BasePreferencesRepository::setString(const QString& key, const QString& value, StoreCallback done) const {
    set(key, value, std::move(done));
}

void BasePreferencesRepository::setBool(const QString& key, bool value, StoreCallback done) const {
    set(key, value, std::move(done));
}

void BasePreferencesRepository::setDouble(const QString& key, double value, StoreCallback done) const {
    set(key, value, std::move(done));
}

void BasePreferencesRepository::setStringList(const QString& key, const QStringList& value,
                                              StoreCallback done) const {
    set(key, value, std::move(done));
}

// The cleared check runs first: after a reset, a write fails with the reset message and an info
// line and never reaches the closed check.
void BasePreferencesRepository::set(const QString& key, const SettingsValue& value, StoreCallback done) {
    if (refusedAfterClear(key, done)) return;
    SettingsStore* store = preferences("set", key);
    if (store == nullptr) {
        refuseWhileClosed(done);
        return;
    }
    // Completion comes through `done` from the store; nothing here waits for it.
    store->setValue(key, value, std::move(done));
}

// Same checks as set(), so after a reset a removal also fails and the value stays as the reset
// left it.
void BasePreferencesRepository::remove(const QString& key, StoreCallback done) const {
    if (refusedAfterClear(key, done)) return;
    SettingsStore* store = preferences("remove", key);
    if (store == nullptr) {
        refuseWhileClosed(done);
        return;
    }
    store->remove(key, std::move(done));
}
