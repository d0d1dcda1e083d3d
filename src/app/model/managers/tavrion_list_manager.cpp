#include "model/managers/tavrion_list_manager.h"

#include "app_context.h"
#include "platform/secure_store.h"
#include "core/logger.h"

#include <algorithm>

using nlohmann::ordered_json;

namespace {

const QString kListKey = QStringLiteral("list");

bool sameUuid(const QString& a, const QString& b) {
    return a.toUpper() == b.toUpper();
}

// The uuid of a stored entry, when it has one that can be read.
QString storedUuid(const ordered_json& entry) {
    if (!entry.is_object()) return QString();
    const auto found = entry.find("uuid");
    if (found == entry.end() || !found->is_string()) return QString();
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
    stored_.clear();
    unreadable_.clear();
    SecureStore* store = secureStore();
    if (store == nullptr) {
        if (done) done();
        return;
    }
    store->read(kListKey, [this, done = std::move(done)](const SecureStore::ReadResult& result) {
        storedUnknown_ = !result.ok;
        removedWhileUnknown_.clear();
        if (!result.ok) {
            logger().info(QStringLiteral("Failed to load the list of sets: ") + result.error);
        } else {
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
    ordered_json entries;
    try {
        entries = ordered_json::parse(document.toStdString());
    } catch (const ordered_json::exception& error) {
        logger().info(QStringLiteral("Failed to load the list of sets: ") + QString::fromUtf8(error.what()));
        return;
    }
    if (!entries.is_array()) {
        logger().info(QStringLiteral("Failed to load the list of sets: the stored document is not a list"));
        return;
    }
    for (const ordered_json& entry : entries) {
        try {
            stored_.append(disconnected(TavrionModel::fromJson(entry)));
        } catch (const std::exception& error) {
            logger().info(QStringLiteral("Skipped a stored set that cannot be read (%1): %2")
                              .arg(storedUuid(entry), QString::fromUtf8(error.what())));
            unreadable_.push_back(entry);
        }
    }
}

void TavrionListManager::save(StoreCallback done) {
    SecureStore* store = secureStore();
    if (store == nullptr) {
        finishWith(done, StoreResult::failure(QStringLiteral("No secure store is available")));
        return;
    }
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
        keepStoredSetsNotInMemory(result.value.value_or(QString()));
        storedUnknown_ = false;
        removedWhileUnknown_.clear();
        write(*current, done);
    });
}

void TavrionListManager::keepStoredSetsNotInMemory(const QString& document) {
    if (document.isEmpty()) return;
    ordered_json entries;
    try {
        entries = ordered_json::parse(document.toStdString());
    } catch (const ordered_json::exception& error) {
        logger().info(QStringLiteral("The stored list of sets cannot be read: ") +
                      QString::fromUtf8(error.what()));
        return;
    }
    if (!entries.is_array()) return;
    for (const ordered_json& entry : entries) {
        const QString uuid = storedUuid(entry);
        const bool removed = std::any_of(removedWhileUnknown_.cbegin(), removedWhileUnknown_.cend(),
                                         [&uuid](const QString& gone) { return sameUuid(gone, uuid); });
        const bool kept =
            std::any_of(unreadable_.cbegin(), unreadable_.cend(),
                        [&uuid](const ordered_json& e) { return sameUuid(storedUuid(e), uuid); });
        if (!removed && !kept && !has(uuid)) unreadable_.push_back(entry);
    }
}

void TavrionListManager::write(SecureStore& store, StoreCallback done) {
    ordered_json entries = ordered_json::array();
    for (const TavrionModel& record : std::as_const(stored_)) entries.push_back(record.toJson());
    for (const ordered_json& entry : unreadable_) entries.push_back(entry);
    const std::string text = entries.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    store.write(kListKey, QString::fromStdString(text), std::move(done));
}

int TavrionListManager::indexOf(const QString& uuid) const {
    for (int i = 0; i < stored_.size(); ++i)
        if (sameUuid(stored_[i].uuid(), uuid)) return i;
    return -1;
}

std::optional<TavrionModel> TavrionListManager::get(const QString& uuid) const {
    const int index = uuid.isEmpty() ? selectedIndex_ : indexOf(uuid);
    if (index < 0 || index >= stored_.size()) return std::nullopt;
    return stored_[index];
}

bool TavrionListManager::has(const QString& uuid) const {
    return indexOf(uuid) >= 0;
}

void TavrionListManager::registerModel(const TavrionModel& record, bool replace) {
    dropUnreadable(record.uuid());
    const int index = indexOf(record.uuid());
    if (index < 0) {
        stored_.append(record);
    } else if (replace) {
        stored_[index] = record;
    } else {
        stored_[index] = stored_[index].copyWith({.name = record.name()});
    }
}

void TavrionListManager::unregisterByUuid(const QString& uuid, StoreCallback done) {
    int removedBeforeSelected = 0;
    for (int i = stored_.size() - 1; i >= 0; --i) {
        if (!sameUuid(stored_[i].uuid(), uuid)) continue;
        if (i < selectedIndex_) ++removedBeforeSelected;
        stored_.removeAt(i);
    }
    selectedIndex_ -= removedBeforeSelected;
    dropUnreadable(uuid);
    if (storedUnknown_) removedWhileUnknown_.append(uuid);
    save(std::move(done));
}

void TavrionListManager::clear(StoreCallback done) {
    stored_.clear();
    unreadable_.clear();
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
    std::erase_if(unreadable_,
                  [&uuid](const ordered_json& entry) { return sameUuid(storedUuid(entry), uuid); });
}
