#pragma once

#include "platform/settings_store.h"

#include <QString>
#include <QStringList>

#include <optional>

// The common base of the settings repositories: typed access to the one per-user settings store that
// all of them share once it has been opened. Reads are immediate and see every value set earlier in
// the run; writes complete through their callback once the store has kept them.
// Used before the store is open, a read logs an error and gives none, and a write logs an error and
// completes as failed.
class BasePreferencesRepository {
public:
    // Takes the per-user settings store from the platform; false (logged) when none is registered.
    static bool init();
    [[nodiscard]] static bool isOpen();
    // Removes every stored setting of the application. It is the application reset: every later write
    // of this run is dropped with a log line and completes as failed.
    static void clearAll(StoreCallback done = {});

    [[nodiscard]] std::optional<QString> getString(const QString& key) const;
    [[nodiscard]] std::optional<bool> getBool(const QString& key) const;
    [[nodiscard]] std::optional<double> getDouble(const QString& key) const;
    [[nodiscard]] std::optional<QStringList> getStringList(const QString& key) const;

    void setString(const QString& key, const QString& value, StoreCallback done = {}) const;
    void setBool(const QString& key, bool value, StoreCallback done = {}) const;
    void setDouble(const QString& key, double value, StoreCallback done = {}) const;
    void setStringList(const QString& key, const QStringList& value, StoreCallback done = {}) const;
    void remove(const QString& key, StoreCallback done = {}) const;

protected:
    BasePreferencesRepository() = default;
    ~BasePreferencesRepository() = default;

private:
    // The open store, or null (logged with `operation` and `key`) while it is closed.
    [[nodiscard]] static SettingsStore* preferences(const char* operation, const QString& key);
    static void set(const QString& key, const SettingsValue& value, StoreCallback done);
};
