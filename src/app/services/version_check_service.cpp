/*
 * Fetches this application's version document over HTTP and reports through a callback whether a
 * newer version is published. A version is accepted only when the request was answered with status
 * 200, the body parses as a JSON object, version and checksum are both present, and the checksum
 * matches one recomputed from the document. The running version, with the build number as its
 * fourth part, is captured when the request starts and compared after normalizing the published
 * one.
 */
#include "services/version_check_service.h"

#include "app_context.h"
#include "core/logger.h"
#include "platform/http_client.h"
#include "services/app_config.h"
#include "services/four_part_version.h"
#include "services/server_document.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace {

// The published version when the document is ours and intact; empty otherwise.
QString publishedVersion(const HttpResponse& response) {
    if (!response.answered()) {
        logger().warning(QStringLiteral("Version check error: ") + response.error);
        return {};
    }
    if (response.status != 200) {
        logger().warning(QStringLiteral("Version check failed: status %1").arg(response.status));
        return {};
    }
    const auto text = response.text();
    const auto document = text ? ServerDocument::parseObject(text->toUtf8()) : std::nullopt;
    if (!document) {
        logger().warning(QStringLiteral("Version check error: the document is not a JSON object"));
        return {};
    }
    const QString version = ServerDocument::textAt(*document, "version");
    const QString checksum = ServerDocument::textAt(*document, "checksum");
    if (version.isEmpty() || checksum.isEmpty()) {
        logger().warning(QStringLiteral("Version check error: version or checksum missing"));
        return {};
    }
    // A mismatch is logged at info level and then treated like any other failure.
    if (VersionCheckService::expectedChecksum(*document) != checksum) {
        logger().info(QStringLiteral("Version check checksum mismatch"));
        return {};
    }
    return version;
}
}  // namespace

VersionCheckService::VersionCheckService(QString version, QString buildNumber)
    : version_(std::move(version)), buildNumber_(std::move(buildNumber)) {}

QString VersionCheckService::expectedChecksum(const nlohmann::ordered_json& document) {
    // Version, Japanese message and English message are joined with no separator in this order,
    // then prefixed before hashing, so changing the order changes every checksum.
    const QString signedText = ServerDocument::textAt(document, "version") +
                               ServerDocument::textAt(document, "message_jp") +
                               ServerDocument::textAt(document, "message_en");
    return ServerDocument::md5Hex(ServerDocument::checksumPrefix() + signedText.toUtf8());
}

QStringList VersionCheckService::currentVersion() const {
    return FourPartVersion::withBuild(version_, buildNumber_);
}

void VersionCheckService::checkAndNotify(const QObject* context, std::function<void(bool)> done) const {
    AppContext::current().service<HttpClient>().get(
        QUrl(AppConfig::appWindowsVersionInfoUrl()), ServerDocument::kRequestTimeout,
        [current = currentVersion(), screen = QPointer<const QObject>(context),
         done = std::move(done)](const HttpResponse& response) {
            const QString published = publishedVersion(response);
            // done is called on every path, failures included.
            if (published.isEmpty()) return done(false);
            // Only a strictly greater published version counts; an equal one gives false.
            const bool newer = FourPartVersion::compare(FourPartVersion::normalize(published), current) > 0;
            done(newer && !screen.isNull());
        });
}
