#pragma once

#include <QWidget>

namespace home {

// The settings section of the phone layout: the phone settings page, whose sub-pages open as routes
// of their own.
class SettingsMainScreen : public QWidget {
    Q_OBJECT
public:
    explicit SettingsMainScreen(QWidget* parent = nullptr);
};

}  // namespace home
