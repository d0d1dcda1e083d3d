/*
 * Puts the phone settings page built by SettingsScreenBase into a margin-free layout so that it
 * fills this widget.
 */
#include "view/home/settings_main_screen.h"

#include "view/settings/settings_screen_base.h"

#include <QVBoxLayout>

namespace home {

SettingsMainScreen::SettingsMainScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SettingsMainScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SettingsScreenBase::buildPhoneSettingsScreen(this));
}

}  // namespace home
