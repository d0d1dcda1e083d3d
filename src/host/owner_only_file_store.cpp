/*
 * Keeps string entries in one JSON object file. Each `read` and `write` loads the whole file
 * again. A write adds or replaces one key and rewrites every entry through `QSaveFile`, with
 * owner-only permissions set before any byte is written. A missing file counts as empty. A file
 * that cannot be parsed is moved to the path plus ".unreadable" on the next write.
 */
#include "host/owner_only_file_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace {
// Owner read and write only; no bits for group or others.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

// `error` is written only when the file exists and cannot be opened or parsed, and it must be
// non-null then.
std::optional<QJsonObject> OwnerOnlyFileStore::load(QString* error) const {
    QFile file(path_);
    if (!file.exists()) return QJsonObject();
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1: %2").arg(path_, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    // Valid JSON whose top level is an array still counts as unreadable.
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("Unreadable %1: %2").arg(path_, parse.errorString());
        return std::nullopt;
    }
    return document.object();
}

OwnerOnlyFileStore::Read OwnerOnlyFileStore::read(const QString& key) const {
    QString error;
    const auto entries = load(&error);
    if (!entries) return Read{false, std::nullopt, error};
    const QJsonValue value = entries->value(key);
    // A missing key or a non-string value reads as success with no value. With the file holding
    // {"a":1}, `read("a")` gives ok and an empty optional.
    if (!value.isString()) return Read{};
    return Read{true, value.toString(), QString()};
}

QString OwnerOnlyFileStore::write(const QString& key, const QString& value) const {
    QString error;
    auto entries = load(&error);
    if (!entries) {
        // An unreadable file would block every later write: keep it aside, never delete it.
        const QString aside = path_ + QStringLiteral(".unreadable");
        // An earlier aside copy is removed first, because `QFile::rename` does not overwrite an
        // existing target.
        QFile::remove(aside);
        // If the rename fails, the file stays where it is and the parse or read error from `load`
        // is returned.
        if (!QFile::rename(path_, aside)) return error;
        entries = QJsonObject();
    }
    entries->insert(key, value);

    // Creates the parent folder, so the first write works in a fresh profile.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return QStringLiteral("Cannot create the folder of %1").arg(path_);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot write %1: %2").arg(path_, file.errorString());
    // Narrowed before the first byte is written, so the entries are never readable by others.
    if (!file.setPermissions(kOwnerOnly)) {
        // Discards the temporary file and leaves the existing file as it was.
        file.cancelWriting();
        return QStringLiteral("Cannot restrict %1 to its owner").arg(path_);
    }
    file.write(QJsonDocument(*entries).toJson(QJsonDocument::Compact));
    if (!file.commit()) return QStringLiteral("Cannot write %1: %2").arg(path_, file.errorString());
    return QString();
}

// A missing file counts as success. Any ".unreadable" copy is left in place.
QString OwnerOnlyFileStore::removeAll() const {
    QFile file(path_);
    if (file.exists() && !file.remove())
        return QStringLiteral("Cannot remove %1: %2").arg(path_, file.errorString());
    return QString();
}
