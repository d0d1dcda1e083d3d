#pragma once

#include "held_completions.h"
#include "platform/settings_store.h"

#include <QMap>

// The settings store of the tests: values in a map, writes completed when the test says so.
// A failing write leaves the value unchanged.
class MemorySettingsStore final : public SettingsStore {
public:
    [[nodiscard]] std::optional<SettingsValue> value(const QString& key) const override;
    void setValue(const QString& key, const SettingsValue& value, StoreCallback done) override;
    void remove(const QString& key, StoreCallback done) override;
    void clear(StoreCallback done) override;

    [[nodiscard]] QStringList keys() const { return values_.keys(); }
    [[nodiscard]] int writeCount() const { return writes_; }
    HeldCompletions& completions() { return completions_; }
    void completeAll() { completions_.completeAll(); }

private:
    QMap<QString, SettingsValue> values_;
    HeldCompletions completions_;
    int writes_ = 0;
};
