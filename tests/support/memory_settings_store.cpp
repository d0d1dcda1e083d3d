/*
 * Keeps the tests' settings in a map. value() answers at once from the map, while setValue, remove
 * and clear each count one write and pass their map change, with the callback, to the held
 * completions instead of applying it here.
 */
#include "memory_settings_store.h"

std::optional<SettingsValue> MemorySettingsStore::value(const QString& key) const {
    const auto found = values_.constFind(key);
    if (found == values_.constEnd()) return std::nullopt;
    return *found;
}

void MemorySettingsStore::setValue(const QString& key, const SettingsValue& value, StoreCallback done) {
    ++writes_;
    completions_.write([this, key, value] { values_.insert(key, value); }, std::move(done));
}

void MemorySettingsStore::remove(const QString& key, StoreCallback done) {
    ++writes_;
    completions_.write([this, key] { values_.remove(key); }, std::move(done));
}

void MemorySettingsStore::clear(StoreCallback done) {
    ++writes_;
    completions_.write([this] { values_.clear(); }, std::move(done));
}
