#include "view/settings/setting_screen.h"

SettingScreen::SettingScreen(QWidget* parent) : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("SettingScreen"), parent) {}
