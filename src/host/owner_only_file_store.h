#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Entries of the secure store kept in a JSON file that only the user running the application may read
// or write: the place of last resort when the desktop offers no keyring. Every call reads or writes
// the file at once.
class OwnerOnlyFileStore {
public:
    explicit OwnerOnlyFileStore(QString filePath) : path_(std::move(filePath)) {}

    struct Read {
        bool ok = true;
        std::optional<QString> value;
        QString error;
    };
    [[nodiscard]] Read read(const QString& key) const;
    // Empty on success, else why the file could not be written.
    [[nodiscard]] QString write(const QString& key, const QString& value) const;
    [[nodiscard]] QString removeAll() const;

    [[nodiscard]] const QString& filePath() const { return path_; }

private:
    // The file's entries: none when it does not exist, an error text when it cannot be read.
    [[nodiscard]] std::optional<QJsonObject> load(QString* error) const;

    QString path_;
};
