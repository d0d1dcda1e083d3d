#pragma once

#include "platform/store_result.h"

#include <QString>

#include <functional>
#include <optional>

// The per-user secure string store of the platform. Every operation is asynchronous: its callback runs
// later on the UI thread, never inside the call that started it, and nothing waits in between.
class SecureStore {
public:
    struct ReadResult {
        bool ok = true;
        std::optional<QString> value;  // none when the key holds nothing
        QString error;                 // why the read failed; empty when `ok`
    };
    using ReadCallback = std::function<void(const ReadResult&)>;

    virtual ~SecureStore() = default;

    virtual void read(const QString& key, ReadCallback done) = 0;
    virtual void write(const QString& key, const QString& value, StoreCallback done) = 0;
    // Deletes every entry that the application keeps in the store.
    virtual void deleteAll(StoreCallback done) = 0;
};
