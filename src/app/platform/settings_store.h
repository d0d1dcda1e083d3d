#pragma once

#include "platform/store_result.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// One stored setting: a text, a boolean, a real or a list of texts.
using SettingsValue = std::variant<QString, bool, double, QStringList>;

// The per-user key-value settings store of the platform. It holds every value in memory, so reads are
// immediate and see every value set earlier in the run, even while its write is still under way;
// writes reach the disk later and report through their callback, on the UI thread, never inside the
// call that started them.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The value under `key`, or none when the key was never stored.
    [[nodiscard]] virtual std::optional<SettingsValue> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const SettingsValue& value, StoreCallback done) = 0;
    virtual void remove(const QString& key, StoreCallback done) = 0;
    // Removes every key of the application.
    virtual void clear(StoreCallback done) = 0;

    // Typed reads: none when the key is absent or holds a value of another type.
    [[nodiscard]] std::optional<QString> getString(const QString& key) const { return typed<QString>(key); }
    [[nodiscard]] std::optional<bool> getBool(const QString& key) const { return typed<bool>(key); }
    [[nodiscard]] std::optional<double> getDouble(const QString& key) const { return typed<double>(key); }
    [[nodiscard]] std::optional<QStringList> getStringList(const QString& key) const {
        return typed<QStringList>(key);
    }

private:
    template <class T>
    [[nodiscard]] std::optional<T> typed(const QString& key) const {
        const auto stored = value(key);
        if (!stored) return std::nullopt;
        if (const T* held = std::get_if<T>(&*stored)) return *held;
        return std::nullopt;
    }
};
