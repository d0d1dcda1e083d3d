/*
 * Backs the tests' secure store with a map. A read builds its answer when it is called and holds
 * only the callback, while write and deleteAll pass their map change to the held completions with
 * the caller's callback, so the test decides when each one finishes.
 */
#include "memory_secure_store.h"

void MemorySecureStore::read(const QString& key, ReadCallback done) {
    ReadResult result;
    if (readFailure_) {
        // While a failure reason is set the map is not consulted at all: the result carries no
        // value and that reason.
        result = ReadResult{false, std::nullopt, *readFailure_};
    } else {
        result.value = entry(key);
    }
    // The value is taken when the read starts, like a store that answers from its own copy.
    completions_.hold([done = std::move(done), result] {
        if (done) done(result);
    });
}

void MemorySecureStore::write(const QString& key, const QString& value, StoreCallback done) {
    // Counted when the write is asked for, not when it completes; deleteAll is not counted.
    ++writes_;
    completions_.write([this, key, value] { entries_.insert(key, value); }, std::move(done));
}

void MemorySecureStore::deleteAll(StoreCallback done) {
    completions_.write([this] { entries_.clear(); }, std::move(done));
}

std::optional<QString> MemorySecureStore::entry(const QString& key) const {
    const auto found = entries_.constFind(key);
    if (found == entries_.constEnd()) return std::nullopt;
    return *found;
}
