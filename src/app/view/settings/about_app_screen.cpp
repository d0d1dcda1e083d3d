/*
 * Wraps a new AboutApp body in a settings sub-page titled by kTitle, then finds that body again
 * among its children so body() can return it.
 */
#include "view/settings/about_app_screen.h"

#include "view/settings/about_app.h"

namespace {

constexpr BilingualText kTitle{"About this app", "このアプリについて"};

}  // namespace

AboutAppScreen::AboutAppScreen(QWidget* parent)
    : SettingsSubPage(kTitle, new AboutApp, parent), body_(findChild<AboutApp*>()) {
    setObjectName(QStringLiteral("AboutAppScreen"));
}
