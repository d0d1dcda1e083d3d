/*
 * Wraps a new HelpWebsite body in a settings sub-page titled by kTitle and finds that body again
 * among its children for body().
 */
#include "view/settings/help_website_screen.h"

#include "view/settings/help_website.h"

namespace {

constexpr BilingualText kTitle{"Help website", "おたすけウェブサイト"};

}  // namespace

HelpWebsiteScreen::HelpWebsiteScreen(QWidget* parent)
    : SettingsSubPage(kTitle, new HelpWebsite, parent), body_(findChild<HelpWebsite*>()) {
    setObjectName(QStringLiteral("HelpWebsiteScreen"));
}
