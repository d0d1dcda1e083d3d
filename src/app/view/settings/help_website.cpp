#include "view/settings/help_website.h"

HelpWebsite::HelpWebsite(QWidget* parent) : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("HelpWebsite"), parent) {}
