#pragma once

#include "view/app/placeholder_page.h"

// The settings page: its entries choose the desktop sub-page or open their own routes. Until it is built it names itself.
class SettingScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit SettingScreen(QWidget* parent = nullptr);
};
