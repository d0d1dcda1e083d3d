#pragma once

#include "platform/store_result.h"
#include "services/global_state_manager.h"
#include "core/logger.h"
#include "core/state_notifier.h"

#include <functional>
#include <utility>

// A boolean kept across runs. It starts from the stored value; a change replaces the state first and
// then starts the store write without waiting for it, so a failed write leaves the change in force for
// this run only (and says so in the log).
class StoredBoolNotifier : public StateNotifier<bool> {
protected:
    using Write = std::function<void(bool, StoreCallback)>;

    StoredBoolNotifier(bool stored, Write write, const char* key)
        : StateNotifier(stored), write_(std::move(write)), key_(key) {}

    void replaceAndStore(bool value) {
        setState(value);
        write_(value, [key = key_](const StoreResult& result) {
            if (!result.ok)
                logger().warning(
                    QStringLiteral("Could not store %1: %2").arg(QLatin1String(key), result.error));
        });
    }

private:
    Write write_;
    const char* key_;
};

// A switch the user turns on and off.
class StoredSwitchNotifier : public StoredBoolNotifier {
public:
    void update(bool value) { replaceAndStore(value); }

protected:
    using Setter = void (GlobalStateManager::*)(bool, StoreCallback) const;
    StoredSwitchNotifier(bool stored, Setter setter, const char* key)
        : StoredBoolNotifier(
              stored,
              [setter](bool value, StoreCallback done) { (globalState().*setter)(value, std::move(done)); },
              key) {}
};

// A flag that records for good that something happened on this installation; it is only ever raised.
class StoredFlagNotifier : public StoredBoolNotifier {
public:
    void update() { replaceAndStore(true); }

protected:
    using Raiser = void (GlobalStateManager::*)(StoreCallback) const;
    StoredFlagNotifier(bool stored, Raiser raiser, const char* key)
        : StoredBoolNotifier(
              stored, [raiser](bool, StoreCallback done) { (globalState().*raiser)(std::move(done)); }, key) {
    }
};
