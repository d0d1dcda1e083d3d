#pragma once

#include <QString>

#include <functional>
#include <utility>

// The outcome of a write to a store. A write completes later than the call that started it, once
// the store has kept the change (or failed to); the reason of a failure is for the log.
struct StoreResult {
    bool ok = true;
    QString error;

    [[nodiscard]] static StoreResult success() { return {}; }
    [[nodiscard]] static StoreResult failure(QString why) { return {false, std::move(why)}; }
};

// Called once with the outcome of a write; may be empty when the caller does not wait.
using StoreCallback = std::function<void(const StoreResult&)>;

// Calls `done` when the caller gave one.
inline void finishWith(const StoreCallback& done, const StoreResult& result) {
    if (done) done(result);
}
