#pragma once

#include "platform/url_launcher.h"

// Opens web addresses with the desktop's browser. Only http and https addresses are opened: the
// addresses come from server documents and notifications, and any other scheme could start a local
// program or open a local file.
class QtUrlLauncher final : public UrlLauncher {
public:
    [[nodiscard]] bool canLaunch(const QUrl& url) const override;
    [[nodiscard]] bool launch(const QUrl& url) override;
};
