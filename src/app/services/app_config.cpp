/*
 * Builds the addresses of server documents from a base that is the production server or, when the
 * stored test-server switch is on, a local server on a configurable port. The port and the
 * support-page override live in one Endpoints record held by the application context, so the
 * setters affect later calls made in that context. Firmware addresses join the base with the
 * document name that the model catalogue gives for a model and region.
 */
#include "services/app_config.h"

#include "app_context.h"
#include "model/state/model_catalogue.h"
#include "repositories/app_settings_repository.h"
#include "repositories/base_preferences_repository.h"

namespace {
const QString kProductionServerUrl = QStringLiteral("https://updates.tavrion-companion.example");
const QString kSoftwareSupportPageUrl = QStringLiteral("https://support.tavrion-companion.example/zeb/");
}  // namespace

AppConfig::Endpoints& AppConfig::endpoints() {
    return AppContext::current().single<Endpoints>();
}

QString AppConfig::productionServerUrl() {
    return kProductionServerUrl;
}

QString AppConfig::testServerUrl() {
    // Example: with the default port this gives the loopback address on port 8081;
    // setTestServerPort changes the port.
    return QStringLiteral("http://127.0.0.1:%1").arg(endpoints().testServerPort);
}

QString AppConfig::currentFirmwareDownloadServerUrl() {
    // isOpen is checked first, so a call made before the store opens falls back to production
    // instead of logging a read error.
    if (BasePreferencesRepository::isOpen() && AppSettingsRepository::instance().getTestServerMode())
        return testServerUrl();
    return productionServerUrl();
}

QString AppConfig::firmwareDownloadInfoUrl(Model model, Region region) {
    // The catalogue's document name is appended after a single slash; the base carries no trailing
    // slash.
    return currentFirmwareDownloadServerUrl() + QLatin1Char('/') +
           QLatin1String(modelEdition(model, region).firmwareDocument);
}
QString AppConfig::xvq50FirmwareDownloadInfoUrl() {
    return firmwareDownloadInfoUrl(Model::xvq50, Region::common);
}
QString AppConfig::xvq20FirmwareDownloadInfoUrl() {
    return firmwareDownloadInfoUrl(Model::xvq20, Region::common);
}
QString AppConfig::xvq20sFirmwareDownloadInfoUrl() {
    return firmwareDownloadInfoUrl(Model::xvq20s, Region::common);
}
QString AppConfig::xvq20smvFirmwareDownloadInfoUrl() {
    return firmwareDownloadInfoUrl(Model::xvq20s, Region::morvith);
}
QString AppConfig::xvq20scnFirmwareDownloadInfoUrl() {
    return firmwareDownloadInfoUrl(Model::xvq20s, Region::cindral);
}
QString AppConfig::zebPushNotifyUrl() {
    return currentFirmwareDownloadServerUrl() + "/zeb_push_notify.json";
}
QString AppConfig::appWindowsVersionInfoUrl() {
    return currentFirmwareDownloadServerUrl() + "/zeb_windows_version.json";
}

QString AppConfig::appDownloadPageUrl(bool japanese) {
    return japanese ? QStringLiteral("https://support.tavrion-companion.example/ja/zeb/download/")
                    : QStringLiteral("https://support.tavrion-companion.example/global/zeb/download/");
}

QString AppConfig::softwareSupportPageUrl() {
    const QString& overridden = endpoints().softwareSupportPageUrl;
    // An empty override counts as unset, so setting an empty string restores the built-in page.
    return overridden.isEmpty() ? kSoftwareSupportPageUrl : overridden;
}

void AppConfig::setTestServerPort(quint16 port) {
    endpoints().testServerPort = port;
}

void AppConfig::setSoftwareSupportPageUrl(const QString& url) {
    endpoints().softwareSupportPageUrl = url;
}
