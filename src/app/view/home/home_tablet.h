#pragma once

#include "view/app/placeholder_page.h"

// The main window in the desktop layout. Until its sections exist it names itself and starts the device
// discovery, so a connected set is found from the first frame on.
class HomeTablet : public PlaceholderPage {
    Q_OBJECT
public:
    explicit HomeTablet(QWidget* parent = nullptr);
};
