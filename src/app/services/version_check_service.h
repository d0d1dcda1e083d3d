#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <functional>

// Asks our server for the newest published version of this application and tells whether it is
// newer than the one running. Holds nothing between calls.
class VersionCheckService {
public:
    // The running version ("1.2.9") and build number ("100"); by default those of this build.
    explicit VersionCheckService(QString version = QStringLiteral(TAVRION_VERSION),
                                 QString buildNumber = QStringLiteral(TAVRION_BUILD_NUMBER));

    // `done` gets true only when a newer version is published and `context` (the screen that asked)
    // still exists; every failure gives false.
    void checkAndNotify(const QObject* context, std::function<void(bool)> done) const;

    // The running version as four parts: the version padded to three, then the build number.
    [[nodiscard]] QStringList currentVersion() const;
    // The checksum our server writes for `document`.
    [[nodiscard]] static QString expectedChecksum(const nlohmann::ordered_json& document);

private:
    QString version_;
    QString buildNumber_;
};
