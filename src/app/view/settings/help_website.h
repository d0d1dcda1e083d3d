#pragma once

#include "view/app/placeholder_page.h"

// The help links beside the desktop settings page. Until it is built it names itself.
class HelpWebsite : public PlaceholderPage {
    Q_OBJECT
public:
    explicit HelpWebsite(QWidget* parent = nullptr);
};
