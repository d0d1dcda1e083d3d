#pragma once

#include <QUrl>

// Opens web addresses in the user's browser, outside the application.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Whether `url` is an address this service would open.
    [[nodiscard]] virtual bool canLaunch(const QUrl& url) const = 0;
    // Hands `url` to the browser; false when it cannot be opened.
    [[nodiscard]] virtual bool launch(const QUrl& url) = 0;
};
