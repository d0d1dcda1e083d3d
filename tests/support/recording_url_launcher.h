#pragma once

#include "platform/url_launcher.h"

#include <QStringList>

// The browser: it keeps every address it was asked to open; while `refuse` is set it can open none.
class RecordingUrlLauncher final : public UrlLauncher {
public:
    bool canLaunch(const QUrl&) const override { return !refuse; }
    bool launch(const QUrl& url) override {
        opened << url.toString();
        return true;
    }

    QStringList opened;
    bool refuse = false;
};
