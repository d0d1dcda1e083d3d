#pragma once

class QWidget;

// What the settings pages of both layouts share.
class SettingsScreenBase {
public:
    // The phone settings page: the settings header above the settings page, scrolling as one. Until
    // it is built it names itself.
    [[nodiscard]] static QWidget* buildPhoneSettingsScreen(QWidget* parent = nullptr);
};
