#include "view/settings/about_app.h"

AboutApp::AboutApp(QWidget* parent) : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("AboutApp"), parent) {}
