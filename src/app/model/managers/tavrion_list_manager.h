#pragma once

#include "model/state/tavrion_model.h"
#include "platform/store_result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sets the application knows, one record per set keyed by its uuid (compared without regard to
// case), and the index of the selected set. The list is kept in the secure store as one JSON array
// under the key "list" and restored at start-up with every set counted as disconnected.
class SecureStore;
struct PairedBluetoothDevice;

class TavrionListManager {
public:
    TavrionListManager() = default;
    TavrionListManager(const TavrionListManager&) = delete;
    TavrionListManager& operator=(const TavrionListManager&) = delete;

    static TavrionListManager& instance();

    // Replaces the list by the stored one and then calls `done`. A missing or unreadable document
    // gives an empty list; a stored set that cannot be read is skipped with a log line and kept
    // aside, so saving never drops it (see registerModel and unregisterByUuid).
    void load(std::function<void()> done = {});
    // Writes the list under "list"; `done` learns whether the store kept it. A stored document that
    // could not be read as a list at all is first copied under "list.unreadable", and nothing is
    // written until the copy is kept, so the sets it may hold are never overwritten. When the list
    // could not be read at start-up, the stored list is read first and its sets that are not in memory are
    // kept; while it still cannot be read nothing is written and `done` learns the failure.
    void save(StoreCallback done = {});

    // The registered sets, in registration order.
    [[nodiscard]] const QList<TavrionModel>& list() const { return stored_; }
    [[nodiscard]] bool isEmpty() const { return stored_.isEmpty(); }

    // "" gives the selected set; otherwise the first set with that uuid. None when there is no such
    // set, so a caller can never act on a set that is not there.
    [[nodiscard]] std::optional<TavrionModel> get(const QString& uuid = QString()) const;
    [[nodiscard]] bool has(const QString& uuid) const;

    // Adds a set with a new uuid. For a known uuid, replaces its record when `replace` is set, else
    // takes only the given name. Does not save. A set registered again supersedes a stored entry of
    // that uuid that could not be read.
    void registerModel(const TavrionModel& record, bool replace);
    // Removes every set with that uuid (and any unreadable stored entry of it), keeps the selected
    // set selected, and saves.
    void unregisterByUuid(const QString& uuid, StoreCallback done = {});
    // Deletes every entry of the secure store and empties the list. It is the application reset: it
    // stops writing first, so no later save of this run brings the sets back.
    void clear(StoreCallback done = {});
    // Registers the sets paired in the phone's own Bluetooth settings: each device whose address begins
    // with one of the maker's prefixes and that is not known yet becomes a second-generation set reached
    // over Bluetooth, its address as uuid. Then `done` runs, once. The list is not saved here. The phone
    // gets kNativePairingWait to answer; a later answer is dropped, so no page waits on it for ever.
    void registerFromNativePairingInfAndConnect(std::function<void()> done = {});
    static constexpr std::chrono::milliseconds kNativePairingWait{5000};

    // From now on every save of this run writes nothing (logged) and completes as failed.
    void stopWriting() { writingStopped_ = true; }
    [[nodiscard]] bool writingStopped() const { return writingStopped_; }

    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index) { selectedIndex_ = index; }
    // Position of the set with this uuid, letter case ignored; -1 when it is not in the list.
    [[nodiscard]] int indexOf(const QString& uuid) const;

private:
    void decode(const QString& document);
    // True (logged, `done` told) once writing has stopped.
    [[nodiscard]] bool refusedAfterClear(const StoreCallback& done) const;
    void keepStoredSetsNotInMemory(const QString& document);
    void keepUnreadable(std::string_view entry);
    void write(SecureStore& store, StoreCallback done);
    void writeList(SecureStore& store, StoreCallback done);
    void noteUnreadableDocument(const QString& document);
    void dropUnreadable(const QString& uuid);
    void registerPairedDevices(const QList<PairedBluetoothDevice>& devices);

    QList<TavrionModel> stored_;
    int selectedIndex_ = 0;
    // Stored entries that could not be read (or, after a failed load, were read back only to be kept),
    // written back after the sets in memory exactly as they were stored.
    struct StoredEntry {
        QString uuid;
        std::string text;
    };
    std::vector<StoredEntry> unreadable_;
    // A stored document that could not be read as a list, kept until it is copied aside.
    std::optional<QString> unreadableDocument_;
    // Set while what the store holds is unknown because the last load could not read it.
    bool storedUnknown_ = false;
    // Sets unregistered meanwhile: not brought back from the store once it can be read.
    QStringList removedWhileUnknown_;
    bool writingStopped_ = false;
};

inline TavrionListManager& tavrionListManager() {
    return TavrionListManager::instance();
}
