/*
 * Keeps the in-memory list of sets and its JSON copy under one key of the secure store. load()
 * splits the stored array and parses each element on its own. Elements that fail are kept verbatim
 * in unreadable_ and written back unchanged. A document that cannot be split at all is copied
 * under a second key before the list is next written. If the load failed, save() reads the store
 * again and merges the stored entries this run has not seen. clear() calls stopWriting() and
 * deletes the store; after that, save and the store callbacks still pending report failure instead
 * of writing. Sets paired through the phone are added from its native paired-device list, with a
 * wait timer bounding the answer.
 */
#include "model/managers/tavrion_list_manager.h"

#include "app_context.h"
#include "core/logger.h"
#include "model/utils/external_json.h"
#include "platform/mobile_bluetooth.h"
#include "platform/scheduler.h"
#include "platform/secure_store.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

const QString kListKey = QStringLiteral("list");
// This key receives a whole document that could not be split into entries, so the list key can be
// rewritten without losing it.
const QString kUnreadableListKey = QStringLiteral("list.unreadable");

// Uuids compare through upper case everywhere in the list, so "aa:bb" and "AA:BB" name the same
// set.
bool sameUuid(const QString& a, const QString& b) {
    return a.toUpper() == b.toUpper();
}

// The uuid of a stored entry, when it has one that can be read; found even in an entry nested too
// deep to be read whole.
QString storedUuid(std::string_view entry) {
    // The pruned flag is not used, since only the top-level uuid is read. An entry that is not an
    // object, or whose uuid is not a string, gives an empty uuid.
    bool pruned = false;
    const auto json = ExternalJson::parsePruned(entry, pruned);
    if (!json || !json->is_object()) return QString();
    const auto found = json->find("uuid");
    if (found == json->end() || !found->is_string()) return QString();
    return QString::fromStdString(found->get<std::string>());
}

// After a restart no transmitter has reported yet: every set starts disconnected, without neck
// speakers and outside a bus reset.
TavrionModel disconnected(const TavrionModel& record) {
    return record.copyWith({.neckspeakerConnected = false,
                            .firstNeckspeakerConnected = false,
                            .secondNeckspeakerConnected = false,
                            .isFirstNeckspeakerMain = true,
                            .transmitterConnectionState = ZebConnectionState::disconnected,
                            .underUsbBusReset = false,
                            .numConnectedNeckSpeakers = 0});
}

// The store callbacks below look it up again rather than keep the pointer they started with, and
// treat its absence as a failure.
SecureStore* secureStore() {
    auto& context = AppContext::current();
    if (!context.hasService<SecureStore>()) {
        logger().error(QStringLiteral("List of sets: no secure store is available"));
        return nullptr;
    }
    return &context.service<SecureStore>();
}

}  // namespace

TavrionListManager& TavrionListManager::instance() {
    return AppContext::current().single<TavrionListManager>();
}

void TavrionListManager::load(std::function<void()> done) {
    // The list is empty while the read is pending, and it stays empty when no store exists.
    stored_.clear();
    unreadable_.clear();
    unreadableDocument_.reset();
    SecureStore* store = secureStore();
    if (store == nullptr) {
        if (done) done();
        return;
    }
    store->read(kListKey, [this, done = std::move(done)](const SecureStore::ReadResult& result) {
        // A failed read marks the stored contents unknown, so the next save reads the store again
        // before writing. Removals are tracked from here until that save.
        storedUnknown_ = !result.ok;
        removedWhileUnknown_.clear();
        if (!result.ok) {
            logger().info(QStringLiteral("Failed to load the list of sets: ") + result.error);
        } else {
            // A read that succeeds without a value decodes as an empty document, which means no
            // sets.
            decode(result.value.value_or(QString()));
        }
        if (done) done();
    });
}

void TavrionListManager::decode(const QString& document) {
    if (document.isEmpty()) {
        logger().info(QStringLiteral("No list of sets is stored"));
        return;
    }
    const std::string text = document.toStdString();
    QString error;
    // Only the array is split here; each element is parsed alone, so one bad entry does not lose
    // the others.
    const auto entries = ExternalJson::arrayElements(text, &error);
    if (!entries) {
        logger().info(QStringLiteral("Failed to load the list of sets: ") + error);
        // The whole text is kept so write() can copy it aside before the list key is overwritten.
        noteUnreadableDocument(document);
        return;
    }
    for (const std::string_view entry : *entries) {
        try {
            const auto json = ExternalJson::parse(entry, &error);
            // A parse error, thrown here as invalid_argument, and any std::exception raised while
            // building the model both end in the catch below.
            if (!json) throw std::invalid_argument(error.toStdString());
            stored_.append(disconnected(TavrionModel::fromJson(*json)));
        } catch (const std::exception& failure) {
            logger().info(QStringLiteral("Skipped a stored set that cannot be read (%1): %2")
                              .arg(storedUuid(entry), QString::fromUtf8(failure.what())));
            // The entry's own text is kept so the next write stores it back as it was.
            keepUnreadable(entry);
        }
    }
}

void TavrionListManager::keepUnreadable(std::string_view entry) {
    // The uuid may be empty when none can be read, and dropUnreadable never matches such an entry.
    unreadable_.push_back({storedUuid(entry), std::string(entry)});
}

void TavrionListManager::save(StoreCallback done) {
    // The clear check comes first, so after clear() not even the re-read is attempted.
    if (refusedAfterClear(done)) return;
    SecureStore* store = secureStore();
    if (store == nullptr) {
        finishWith(done, StoreResult::failure(QStringLiteral("No secure store is available")));
        return;
    }
    // After a successful load, memory holds every stored set and is written directly.
    if (!storedUnknown_) {
        write(*store, std::move(done));
        return;
    }
    // The list could not be read at start-up, so the store may hold sets this run has never seen:
    // they are read now and kept, and nothing is written while they cannot be read.
    store->read(kListKey, [this, done = std::move(done)](const SecureStore::ReadResult& result) {
        SecureStore* current = secureStore();
        if (!result.ok || current == nullptr) {
            const QString why = result.ok ? QStringLiteral("no secure store is available") : result.error;
            logger().warning(
                QStringLiteral("The list of sets is not saved: the stored list cannot be read (%1)")
                    .arg(why));
            finishWith(done, StoreResult::failure(QStringLiteral("The stored list cannot be read: ") + why));
            return;
        }
        // Checked again because clear() may have run while the read was pending.
        if (refusedAfterClear(done)) return;
        // Stored entries that are neither in memory, nor removed this run, nor already kept are
        // added to unreadable_ as text. This lets sets the run never loaded survive the write.
        keepStoredSetsNotInMemory(result.value.value_or(QString()));
        // Memory now holds everything, so later saves write directly and removals no longer need
        // tracking.
        storedUnknown_ = false;
        removedWhileUnknown_.clear();
        write(*current, done);
    });
}

// A refusal still reports a failure to the callback, so a caller of save gets one answer either
// way.
bool TavrionListManager::refusedAfterClear(const StoreCallback& done) const {
    if (!writingStopped_) return false;
    logger().info(QStringLiteral("The list of sets is not saved: the stored list was cleared in this run"));
    finishWith(done, StoreResult::failure(QStringLiteral("The stored list was cleared in this run")));
    return true;
}

void TavrionListManager::keepStoredSetsNotInMemory(const QString& document) {
    if (document.isEmpty()) return;
    const std::string text = document.toStdString();
    QString error;
    const auto entries = ExternalJson::arrayElements(text, &error);
    if (!entries) {
        logger().info(QStringLiteral("The stored list of sets cannot be read: ") + error);
        noteUnreadableDocument(document);
        return;
    }
    for (const std::string_view entry : *entries) {
        const QString uuid = storedUuid(entry);
        // A set removed by unregisterByUuid during this run must not come back from the store.
        const bool removed = std::any_of(removedWhileUnknown_.cbegin(), removedWhileUnknown_.cend(),
                                         [&uuid](const QString& gone) { return sameUuid(gone, uuid); });
        const bool kept = std::any_of(unreadable_.cbegin(), unreadable_.cend(),
                                      [&uuid](const StoredEntry& e) { return sameUuid(e.uuid, uuid); });
        // has() looks at the loaded sets, so a set already in memory is written from memory rather
        // than from its stored text.
        if (!removed && !kept && !has(uuid)) keepUnreadable(entry);
    }
}

void TavrionListManager::noteUnreadableDocument(const QString& document) {
    // Too large or malformed as a whole, it may still hold sets a later version or the user could
    // recover: the next save copies it aside instead of overwriting it unseen.
    unreadableDocument_ = document;
}

void TavrionListManager::write(SecureStore& store, StoreCallback done) {
    // The list key is written only after the copy under kUnreadableListKey succeeds. If the copy
    // fails, the list write is skipped and the failure goes to done.
    if (!unreadableDocument_) {
        writeList(store, std::move(done));
        return;
    }
    const QString document = *unreadableDocument_;
    // The document is captured by value so the answer can tell whether the text pending now is the
    // one that was copied.
    store.write(kUnreadableListKey, document, [this, document, done = std::move(done)](const StoreResult& kept) {
        if (refusedAfterClear(done)) return;
        SecureStore* current = secureStore();
        if (!kept.ok || current == nullptr) {
            logger().warning(QStringLiteral("The list of sets is not saved: the unreadable stored list could not be "
                                            "copied aside"));
            finishWith(done, kept.ok ? StoreResult::failure(QStringLiteral("No secure store is available")) : kept);
            return;
        }
        logger().info(QStringLiteral("The unreadable stored list of sets was copied under ") + kUnreadableListKey);
        // The pending document is reset only if it is still the one copied; a different one noted
        // meanwhile by another load stays for the next write.
        if (unreadableDocument_ == document) unreadableDocument_.reset();
        writeList(*current, done);
    });
}

void TavrionListManager::writeList(SecureStore& store, StoreCallback done) {
    // The array is built as text so unreadable entries can be spliced in verbatim after the
    // readable ones. The comma goes before every entry but the first, so one model and one
    // unreadable entry give "[{...},{...}]".
    std::string text = "[";
    const auto append = [&text](const std::string& entry) {
        if (text.size() > 1) text += ',';
        text += entry;
    };
    for (const TavrionModel& record : std::as_const(stored_))
        append(record.toJson().dump(-1, ' ', false, ordered_json::error_handler_t::replace));
    for (const StoredEntry& entry : unreadable_) append(entry.text);
    text += ']';
    store.write(kListKey, QString::fromStdString(text), std::move(done));
}

// The search is linear and case-insensitive, and the first match wins.
int TavrionListManager::indexOf(const QString& uuid) const {
    for (int i = 0; i < stored_.size(); ++i)
        if (sameUuid(stored_[i].uuid(), uuid)) return i;
    return -1;
}

std::optional<TavrionModel> TavrionListManager::get(const QString& uuid) const {
    // An empty uuid asks for the selected set. An index out of range, for example after the list
    // shrank, gives nullopt.
    const int index = uuid.isEmpty() ? selectedIndex_ : indexOf(uuid);
    if (index < 0 || index >= stored_.size()) return std::nullopt;
    return stored_[index];
}

bool TavrionListManager::has(const QString& uuid) const {
    return indexOf(uuid) >= 0;
}

void TavrionListManager::registerModel(const TavrionModel& record, bool replace) {
    // A set registered again replaces any unreadable stored entry with its uuid, so the write does
    // not store it twice.
    dropUnreadable(record.uuid());
    const int index = indexOf(record.uuid());
    if (index < 0) {
        stored_.append(record);
    } else if (replace) {
        stored_[index] = record;
    } else {
        // Without replace, a known set keeps all its stored data and takes only the new name.
        stored_[index] = stored_[index].copyWith({.name = record.name()});
    }
}

void TavrionListManager::unregisterByUuid(const QString& uuid, StoreCallback done) {
    int removedBeforeSelected = 0;
    // Walking backwards keeps the indices still to be visited valid during removal, and every case
    // variant of the uuid is removed.
    for (int i = stored_.size() - 1; i >= 0; --i) {
        if (!sameUuid(stored_[i].uuid(), uuid)) continue;
        // Counting removals before the selection keeps the same set selected; for example, with
        // set 3 selected, removing index 1 makes the selection 2.
        if (i < selectedIndex_) ++removedBeforeSelected;
        stored_.removeAt(i);
    }
    selectedIndex_ -= removedBeforeSelected;
    dropUnreadable(uuid);
    // While the stored list is unknown, the removal is remembered so the merge in save() does not
    // bring the set back from the store.
    if (storedUnknown_) removedWhileUnknown_.append(uuid);
    save(std::move(done));
}

void TavrionListManager::clear(StoreCallback done) {
    // Writing stops before the store is emptied, so a save whose read or copy is still pending
    // refuses instead of writing the old sets back.
    stopWriting();
    stored_.clear();
    unreadable_.clear();
    unreadableDocument_.reset();
    storedUnknown_ = false;
    removedWhileUnknown_.clear();
    selectedIndex_ = 0;
    SecureStore* store = secureStore();
    if (store == nullptr) {
        finishWith(done, StoreResult::failure(QStringLiteral("No secure store is available")));
        return;
    }
    store->deleteAll(std::move(done));
}

void TavrionListManager::dropUnreadable(const QString& uuid) {
    if (uuid.isEmpty()) return;
    // An empty uuid drops nothing, so unregistering a set without a uuid keeps every unreadable
    // entry.
    std::erase_if(unreadable_, [&uuid](const StoredEntry& entry) { return sameUuid(entry.uuid, uuid); });
}

namespace {

// The maker's Bluetooth address blocks: a paired device outside them is not one of our sets.
const QStringList kMakerAddressPrefixes{QStringLiteral("02:5A:B1"), QStringLiteral("06:5A:B1"),
                                        QStringLiteral("0A:5A:B1")};

// The address matches when it begins with one of the prefixes, ignoring case.
bool isMakerAddress(const QString& address) {
    return std::any_of(
        kMakerAddressPrefixes.begin(), kMakerAddressPrefixes.end(),
        [&](const QString& prefix) { return address.startsWith(prefix, Qt::CaseInsensitive); });
}

}  // namespace

void TavrionListManager::registerFromNativePairingInfAndConnect(std::function<void()> done) {
    MobileBluetooth* phone = mobileBluetooth();
    if (phone == nullptr) {
        if (done) done();
        return;
    }
    // Shared by the timeout and the phone's answer: whichever comes first finishes, and the
    // finished flag turns the other into a no-op.
    struct Pending {
        bool finished = false;
        TimerId timeout = kNoTimer;
        std::function<void()> done;
    };
    auto pending = std::make_shared<Pending>();
    pending->done = std::move(done);
    Scheduler* scheduler =
        AppContext::current().hasService<Scheduler>() ? &AppContext::current().service<Scheduler>() : nullptr;
    auto finish = [pending, scheduler] {
        pending->finished = true;
        if (scheduler) cancelTimer(*scheduler, pending->timeout);
        // std::exchange empties done before calling it, so it runs at most once even if finish is
        // reached twice.
        if (auto callback = std::exchange(pending->done, {})) callback();
    };
    if (scheduler) {
        pending->timeout = scheduler->singleShot(kNativePairingWait, [pending, finish] {
            if (pending->finished) return;
            // The fired timer's id is cleared so finish's cancelTimer has nothing left to cancel.
            pending->timeout = kNoTimer;
            logger().info(QStringLiteral("Paired Bluetooth devices: no answer from the phone"));
            finish();
        });
    }
    phone->readPairedDevices([this, pending, finish](std::optional<QList<PairedBluetoothDevice>> devices) {
        if (pending->finished) return;
        if (devices)
            registerPairedDevices(*devices);
        else
            logger().info(QStringLiteral("Paired Bluetooth devices: the phone could not list them"));
        finish();
    });
}

void TavrionListManager::registerPairedDevices(const QList<PairedBluetoothDevice>& devices) {
    for (const PairedBluetoothDevice& device : devices) {
        // Only addresses in the maker blocks are taken, and a set already listed, including one
        // earlier in this same list, is left as it is.
        if (!isMakerAddress(device.address) || has(device.address)) continue;
        // A device carrying this one name gets its address appended in brackets, so several such
        // sets are told apart in the list; other names are kept as they are.
        const QString name = device.name == QLatin1String("XV-Q50")
                                 ? QStringLiteral("XV-Q50(") + device.address + QLatin1Char(')')
                                 : device.name;
        // The address serves as both uuid and subUuid, so later lookups by address find the set.
        registerModel(TavrionModel({.uuid = device.address,
                                    .subUuid = device.address,
                                    .name = name,
                                    .model = Model::xvq50,
                                    .communicationType = CommunicationType::bluetooth,
                                    .region = Region::common}),
                      false);
    }
}
