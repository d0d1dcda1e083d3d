#pragma once

#include "platform/settings_store.h"

#include <QObject>
#include <QSettings>

#include <memory>
#include <vector>

// The per-user settings store on QSettings, kept as a JSON file so that texts, booleans, reals and
// lists of texts read back with the type they were written with. Writes change the in-memory copy at
// once; the file is written on the next turn of the event loop, once for every change made since,
// and then every waiting callback learns the outcome. A file that cannot be read is kept beside the
// new one (".unreadable") and the store starts empty, so the application keeps working.
class QtSettingsStore final : public SettingsStore {
public:
    // The store of the user running the application.
    QtSettingsStore();
    // A store in `filePath` (tests use a temporary file).
    explicit QtSettingsStore(const QString& filePath);
    ~QtSettingsStore() override;

    [[nodiscard]] std::optional<SettingsValue> value(const QString& key) const override;
    void setValue(const QString& key, const SettingsValue& value, StoreCallback done) override;
    void remove(const QString& key, StoreCallback done) override;
    void clear(StoreCallback done) override;

    [[nodiscard]] QString fileName() const { return settings_->fileName(); }
    // Where the store of the user running the application lives.
    [[nodiscard]] static QString perUserFilePath();

private:
    void queueWrite(StoreCallback done);
    void flush();

    std::unique_ptr<QSettings> settings_;
    std::vector<StoreCallback> waiting_;
    bool flushQueued_ = false;
    QObject owner_;  // receives the queued flush; destroyed first, so no flush outlives the store
};
