#include "services/app_config.h"

#include "app_context.h"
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
    return QStringLiteral("http://127.0.0.1:%1").arg(endpoints().testServerPort);
}

QString AppConfig::currentFirmwareDownloadServerUrl() {
    if (BasePreferencesRepository::isOpen() && AppSettingsRepository::instance().getTestServerMode())
        return testServerUrl();
    return productionServerUrl();
}

QString AppConfig::xvq50FirmwareDownloadInfoUrl() {
    return currentFirmwareDownloadServerUrl() + "/xvq50_version.json";
}
QString AppConfig::xvq20FirmwareDownloadInfoUrl() {
    return currentFirmwareDownloadServerUrl() + "/xvq20_version.json";
}
QString AppConfig::xvq20sFirmwareDownloadInfoUrl() {
    return currentFirmwareDownloadServerUrl() + "/xvq20s_version.json";
}
QString AppConfig::xvq20smvFirmwareDownloadInfoUrl() {
    return currentFirmwareDownloadServerUrl() + "/xvq20smv_version.json";
}
QString AppConfig::xvq20scnFirmwareDownloadInfoUrl() {
    return currentFirmwareDownloadServerUrl() + "/xvq20scn_version.json";
}
QString AppConfig::zebPushNotifyUrl() {
    return currentFirmwareDownloadServerUrl() + "/zeb_push_notify.json";
}
QString AppConfig::appWindowsVersionInfoUrl() {
    return currentFirmwareDownloadServerUrl() + "/zeb_windows_version.json";
}

QString AppConfig::softwareSupportPageUrl() {
    const QString& overridden = endpoints().softwareSupportPageUrl;
    return overridden.isEmpty() ? kSoftwareSupportPageUrl : overridden;
}

void AppConfig::setTestServerPort(quint16 port) {
    endpoints().testServerPort = port;
}

void AppConfig::setSoftwareSupportPageUrl(const QString& url) {
    endpoints().softwareSupportPageUrl = url;
}
