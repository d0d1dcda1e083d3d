/*
 * Opens web addresses in the desktop's browser, refusing any that is not a valid http or https
 * address with a host.
 */
#include "host/qt_url_launcher.h"

#include "core/logger.h"

#include <QDesktopServices>

bool QtUrlLauncher::canLaunch(const QUrl& url) const {
    // Compared in lower case, so HTTPS is accepted too.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool QtUrlLauncher::launch(const QUrl& url) {
    if (!canLaunch(url)) {
        logger().warning(QStringLiteral("Refused to open the address \"%1\"").arg(url.toDisplayString()));
        return false;
    }
    if (QDesktopServices::openUrl(url)) return true;
    logger().warning(QStringLiteral("The browser did not open \"%1\"").arg(url.toDisplayString()));
    return false;
}
