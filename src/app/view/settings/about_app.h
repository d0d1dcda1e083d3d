#pragma once

#include "view/app/placeholder_page.h"

// The about page beside the desktop settings page. Until it is built it names itself.
class AboutApp : public PlaceholderPage {
    Q_OBJECT
public:
    explicit AboutApp(QWidget* parent = nullptr);
};
