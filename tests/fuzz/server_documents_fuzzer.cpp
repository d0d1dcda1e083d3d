// Arbitrary bytes as the answer of our server: each firmware version document, the notification
// document and the application version document. The first byte picks the document, the second how
// it arrives; the rest is the body. With the signing bit the body, when it is a JSON object, is signed
// with the right checksum first, so that the code behind the check is reached. Besides never
// crashing: every fetch answers exactly once, a signed notification document is always used, and
// every displayed item is complete and links only to a web page.
#include "canned_server_bench.h"
#include "fuzz_environment.h"
#include "model/utils/external_json.h"
#include "repositories/app_settings_repository.h"
#include "services/app_config.h"
#include "services/firmware_download_info.h"
#include "services/push_notify_service.h"
#include "services/server_document.h"
#include "services/version_check_service.h"

#include <cstddef>
#include <cstdint>

namespace {

using nlohmann::ordered_json;

enum Flags : uint8_t { kSign = 1, kTextContent = 2, kJapanese = 4, kNotFound = 8 };

const QObject* screen() {
    static const QObject alive;
    return &alive;
}

QString pathOf(const QString& url) {
    return QUrl(url).path();
}

// The five firmware documents in the order of a download run, then the other two.
QStringList documentPaths() {
    return {pathOf(AppConfig::xvq50FirmwareDownloadInfoUrl()),
            pathOf(AppConfig::xvq20FirmwareDownloadInfoUrl()),
            pathOf(AppConfig::xvq20sFirmwareDownloadInfoUrl()),
            pathOf(AppConfig::xvq20smvFirmwareDownloadInfoUrl()),
            pathOf(AppConfig::xvq20scnFirmwareDownloadInfoUrl()),
            pathOf(AppConfig::zebPushNotifyUrl()),
            pathOf(AppConfig::appWindowsVersionInfoUrl())};
}

QByteArray signedBody(int document, const QByteArray& body) {
    auto json =
        ExternalJson::parse(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!json || !json->is_object()) return body;
    if (document < 5) {
        const auto info = FirmwareDownloadInfo::fromJson(*json);
        if (!info) return body;
        (*json)["checksum"] = info->expectedChecksum().toStdString();
    } else if (document == 5) {
        (*json)["checksum"] = PushNotifyService::expectedChecksum(*json).toStdString();
    } else {
        (*json)["checksum"] = VersionCheckService::expectedChecksum(*json).toStdString();
    }
    return QByteArray::fromStdString(json->dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

void fetchFirmware(CannedHttpClient& http) {
    int answers = 0;
    FirmwareDownloadInfo::download(false, [&answers] { ++answers; });
    http.answerAll();
    FUZZ_CHECK(answers == 1);
    const TransmitterVersions transmitter{"205", "100", "300", "20240101", "100"};
    const NeckspeakerVersions neckSpeaker{"200", "100", "20230101"};
    for (const auto& [model, region] : {std::pair{Model::xvq50, Region::common},
                                        {Model::xvq20, Region::common},
                                        {Model::xvq20s, Region::common},
                                        {Model::xvq20s, Region::morvith},
                                        {Model::xvq20s, Region::cindral}}) {
        const auto info = FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(model, region);
        if (!info) continue;
        FUZZ_CHECK(info->firmware.isEmpty() || ServerDocument::isWebAddress(info->firmware));
        (void)info->isTransmitterNewFirmwareAvailable(transmitter);
        (void)info->isNeckspeakerNewFirmwareAvailable(neckSpeaker);
        (void)info->transmitterVersion();
        (void)info->neckspeakerVersion();
        (void)info->toString();
    }
}

void fetchNotifications(CannedHttpClient& http, bool japanese, bool mustBeUsed) {
    int answers = 0;
    std::optional<QList<DisplayedNotification>> shown;
    const QDateTime now(QDate(2025, 4, 15), QTime(12, 0));
    PushNotifyService(QStringLiteral("1.2.3(45)"), [now] { return now; })
        .getActiveItemsWithIdsForDisplay(japanese ? QLocale(QLocale::Japanese) : QLocale(QLocale::English),
                                         [&](std::optional<QList<DisplayedNotification>> items) {
                                             ++answers;
                                             shown = std::move(items);
                                         });
    http.answerAll();
    FUZZ_CHECK(answers == 1);
    if (mustBeUsed) FUZZ_CHECK(shown.has_value());
    if (!shown) return;
    for (const DisplayedNotification& item : *shown) {
        FUZZ_CHECK(item.size() == 6);
        FUZZ_CHECK(!item.value(QStringLiteral("message")).isEmpty());
        const QString url = item.value(QStringLiteral("url"));
        FUZZ_CHECK(url.isEmpty() || ServerDocument::isWebAddress(url));
    }
}

void checkVersion(CannedHttpClient& http) {
    int answers = 0;
    VersionCheckService(QStringLiteral("1.2.9"), QStringLiteral("100"))
        .checkAndNotify(screen(), [&answers](bool) { ++answers; });
    http.answerAll();
    FUZZ_CHECK(answers == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    CannedServerBench bench;
    static const QStringList paths = documentPaths();
    const int document = data[0] % paths.size();
    const uint8_t flags = data[1];
    QByteArray body(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    if (flags & kSign) body = signedBody(document, body);

    AppSettingsRepository::instance().setConnectedModelHistory(
        {QStringLiteral("XV-Q50"), QStringLiteral("XV-Q20S-MV")});
    HttpResponse response;
    response.status = (flags & kNotFound) ? 404 : 200;
    response.body = body;
    response.contentType = (flags & kTextContent) ? "text/plain; charset=utf-8" : "application/json";
    bench.http->answer(paths[document], response);

    if (document < 5) {
        fetchFirmware(*bench.http);
    } else if (document == 5) {
        // A body that reads as an object was signed just now, so the service must use it.
        const bool usable = (flags & kSign) && !(flags & kNotFound) && ServerDocument::parseObject(body);
        fetchNotifications(*bench.http, flags & kJapanese, usable);
    } else {
        checkVersion(*bench.http);
    }
    return 0;
}
