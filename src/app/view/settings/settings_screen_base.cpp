#include "view/settings/settings_screen_base.h"

#include "view/app/placeholder_page.h"

QWidget* SettingsScreenBase::buildPhoneSettingsScreen(QWidget* parent) {
    return new PlaceholderPage(QStringLiteral("/home"), QStringLiteral("SettingsScreenBase.buildPhoneSettingsScreen"),
                               parent);
}
