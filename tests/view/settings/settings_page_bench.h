#pragma once

#include "app_bench.h"
#include "view_model/navigation_notifier.h"
#include "view_model/setting_sub_display_notifier.h"

#include <chrono>

// Opens a page of the settings as the user reaches it from home: its route over home in the phone
// layout, its panel beside the settings list on the desktop.
inline void openSettingsPage(AppBench& app, bool phone, const QString& route, SettingSubDisplay panel) {
    if (phone) {
        app.navigator().popUntilNamed(QStringLiteral("/home"));
        app.push(route);
        return;
    }
    navigationProvider().setState(NavigationSection::settings);
    settingSubDisplayProvider().setState(panel);
    app.advance(std::chrono::milliseconds(10));
}
