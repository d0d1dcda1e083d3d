#pragma once

class QLayout;
class QWidget;

// What the settings pages of both layouts share.
class SettingsScreenBase {
public:
    // The phone settings page: the settings header above the settings page, scrolling as one.
    [[nodiscard]] static QWidget* buildPhoneSettingsScreen(QWidget* parent = nullptr);
    // `column` on the main background, scrolling vertically.
    [[nodiscard]] static QWidget* buildSettingsLayout(QLayout* column, QWidget* parent = nullptr);
    // The test-server banner, the battery of the selected set (its place kept while the set is away)
    // and the set drop-down while at least one set is known.
    [[nodiscard]] static QWidget* buildSettingsHeader(QWidget* parent = nullptr);
};
