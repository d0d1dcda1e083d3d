#pragma once

#include "held_completions.h"
#include "platform/secure_store.h"

#include <QMap>

// The secure store of the tests: entries in a map, every operation completed when the test says so.
class MemorySecureStore final : public SecureStore {
public:
    void read(const QString& key, ReadCallback done) override;
    void write(const QString& key, const QString& value, StoreCallback done) override;
    void deleteAll(StoreCallback done) override;

    // What the store holds now, without going through an operation.
    [[nodiscard]] std::optional<QString> entry(const QString& key) const;
    void setEntry(const QString& key, const QString& value) { entries_.insert(key, value); }
    [[nodiscard]] bool isEmpty() const { return entries_.isEmpty(); }
    [[nodiscard]] int writeCount() const { return writes_; }

    // While set, every read fails with this reason.
    void failReadsWith(std::optional<QString> reason) { readFailure_ = std::move(reason); }
    HeldCompletions& completions() { return completions_; }
    void completeAll() { completions_.completeAll(); }

private:
    QMap<QString, QString> entries_;
    HeldCompletions completions_;
    std::optional<QString> readFailure_;
    int writes_ = 0;
};
