/*
 * Keeps settings in a JSON file through a QSettings format registered once, converting between
 * SettingsValue and the QVariants that QSettings holds. setValue, remove and clear change the
 * in-memory copy and queue one flush on the event loop; the flush syncs the file once and hands
 * the same result to every callback collected since. The constructor sets an unreadable file aside
 * and starts over with an empty store.
 */
#include "host/qt_settings_store.h"

#include "core/logger.h"

#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

// A blank or whitespace-only file counts as an empty store, not as an error; a malformed document
// or one whose top level is not an object returns false, which QSettings reports as FormatError.
bool readJson(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray bytes = device.readAll();
    if (bytes.trimmed().isEmpty()) return true;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        logger().warning(QStringLiteral("Settings store: unreadable settings file: %1").arg(error.errorString()));
        return false;
    }
    const QJsonObject object = document.object();
    // Only top-level keys are read; a nested object becomes a map, which fromVariant later
    // rejects.
    for (auto it = object.begin(); it != object.end(); ++it) map.insert(it.key(), it.value().toVariant());
    return true;
}

bool writeJson(QIODevice& device, const QSettings::SettingsMap& map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it) object.insert(it.key(), QJsonValue::fromVariant(it.value()));
    // QIODevice::write returns -1 on failure; any other count counts as written.
    return device.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) >= 0;
}

QSettings::Format jsonFormat() {
    // The function-local static registers the format only on the first call, so every store shares
    // one format id.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), readJson, writeJson);
    return format;
}

// A JSON file gives back booleans, numbers, texts and arrays; anything else is not one of ours.
std::optional<SettingsValue> fromVariant(const QVariant& stored) {
    switch (stored.typeId()) {
        case QMetaType::Bool:
            return SettingsValue(stored.toBool());
        case QMetaType::Double:
        // Every number comes back as a real: 3 stored in the file reads as 3.0.
        case QMetaType::Int:
        case QMetaType::LongLong:
            return SettingsValue(stored.toDouble());
        case QMetaType::QString:
            return SettingsValue(stored.toString());
        case QMetaType::QStringList:
            return SettingsValue(stored.toStringList());
        // A JSON array reads as a variant list; a single item that is not text, as in ["a", 1],
        // rejects the whole value, while an empty array gives an empty list.
        case QMetaType::QVariantList: {
            QStringList texts;
            for (const QVariant& item : stored.toList()) {
                if (item.typeId() != QMetaType::QString) return std::nullopt;
                texts.append(item.toString());
            }
            return SettingsValue(texts);
        }
        default:
            return std::nullopt;
    }
}

QVariant toVariant(const SettingsValue& value) {
    // Each alternative of the variant goes into a QVariant of its own type, which writeJson turns
    // back into JSON.
    return std::visit([](const auto& held) { return QVariant::fromValue(held); }, value);
}

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(perUserFilePath()) {}

QtSettingsStore::QtSettingsStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, jsonFormat())) {
    // FormatError here means readJson returned false for the existing file.
    if (settings_->status() != QSettings::FormatError) return;
    // The settings object would report the read error on every later write; set the file aside
    // (never delete what the user had) and start afresh.
    const QString aside = filePath + QStringLiteral(".unreadable");
    // Any older set-aside copy is removed first, because QFile::rename does not overwrite an
    // existing file.
    QFile::remove(aside);
    if (QFile::rename(filePath, aside)) {
        logger().warning(QStringLiteral("Settings store: the unreadable file was kept as %1").arg(aside));
    }
    // Opened again: after the rename there is no file at the path, so the store starts empty.
    settings_ = std::make_unique<QSettings>(filePath, jsonFormat());
}

QtSettingsStore::~QtSettingsStore() {
    // Whatever was set but not yet written still reaches the file.
    settings_->sync();
}

QString QtSettingsStore::perUserFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.json");
}

std::optional<SettingsValue> QtSettingsStore::value(const QString& key) const {
    // The contains check tells an absent key (no warning) from a stored value of an unknown kind
    // (warning).
    if (!settings_->contains(key)) return std::nullopt;
    const auto value = fromVariant(settings_->value(key));
    if (!value) logger().warning(QStringLiteral("Settings store: %1 holds a value of an unknown kind").arg(key));
    return value;
}

void QtSettingsStore::setValue(const QString& key, const SettingsValue& value, StoreCallback done) {
    settings_->setValue(key, toVariant(value));
    queueWrite(std::move(done));
}

void QtSettingsStore::remove(const QString& key, StoreCallback done) {
    settings_->remove(key);
    queueWrite(std::move(done));
}

void QtSettingsStore::clear(StoreCallback done) {
    settings_->clear();
    queueWrite(std::move(done));
}

void QtSettingsStore::queueWrite(StoreCallback done) {
    waiting_.push_back(std::move(done));
    // One queued flush serves every change made in the same turn: three setValue calls in a row
    // mean one sync and three callbacks with the same result.
    if (flushQueued_) return;
    flushQueued_ = true;
    // Queued on owner_, so the call is dropped if the store is destroyed before the event loop
    // gets to it.
    QMetaObject::invokeMethod(&owner_, [this] { flush(); }, Qt::QueuedConnection);
}

void QtSettingsStore::flush() {
    // Cleared before anything else, so a write made from a callback below queues a flush of its
    // own.
    flushQueued_ = false;
    settings_->sync();
    StoreResult result = StoreResult::success();
    // Checked after sync: a file that could not be written leaves a status other than NoError.
    if (settings_->status() != QSettings::NoError) {
        result = StoreResult::failure(QStringLiteral("Could not write %1").arg(settings_->fileName()));
        logger().warning(QStringLiteral("Settings store: ") + result.error);
    }
    // Callbacks may write again; those writes wait for the next flush.
    const std::vector<StoreCallback> finished = std::exchange(waiting_, {});
    for (const StoreCallback& done : finished) finishWith(done, result);
}
