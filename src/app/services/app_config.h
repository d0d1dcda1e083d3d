#pragma once

#include "model/state/device_enums.h"

#include <QString>
#include <QtGlobal>

// Where the server documents live: our production server over HTTPS, or, while the stored test-server
// switch is on, a test server on this machine over plain HTTP.
class AppConfig {
public:
    static constexpr quint16 kTestServerPort = 8081;

    [[nodiscard]] static QString productionServerUrl();
    [[nodiscard]] static QString testServerUrl();
    // The base of every server document; the production base whenever the switch cannot be read.
    [[nodiscard]] static QString currentFirmwareDownloadServerUrl();

    // The firmware document of a model and edition; an edition without one of its own reads its model's.
    [[nodiscard]] static QString firmwareDownloadInfoUrl(Model model, Region region);
    [[nodiscard]] static QString xvq50FirmwareDownloadInfoUrl();
    [[nodiscard]] static QString xvq20FirmwareDownloadInfoUrl();
    [[nodiscard]] static QString xvq20sFirmwareDownloadInfoUrl();
    [[nodiscard]] static QString xvq20smvFirmwareDownloadInfoUrl();
    [[nodiscard]] static QString xvq20scnFirmwareDownloadInfoUrl();
    [[nodiscard]] static QString zebPushNotifyUrl();
    [[nodiscard]] static QString appWindowsVersionInfoUrl();

    // The software support page of this application, asked whether the internet is reachable at all
    // when no firmware document answered.
    [[nodiscard]] static QString softwareSupportPageUrl();

    // The download page of this application: the Japanese one, or the global one for everyone else.
    [[nodiscard]] static QString appDownloadPageUrl(bool japanese);

    // Tests run the local server on a free port and point the reachability check at it; both last
    // for the application context in which they are set.
    static void setTestServerPort(quint16 port);
    static void setSoftwareSupportPageUrl(const QString& url);

private:
    struct Endpoints {
        quint16 testServerPort = kTestServerPort;
        QString softwareSupportPageUrl;
    };
    static Endpoints& endpoints();
};
