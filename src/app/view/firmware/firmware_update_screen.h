#pragma once

#include "view/app/placeholder_page.h"

// The firmware section: the page of the present firmware screen type. Until it is built it names itself.
class FirmwareUpdateScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit FirmwareUpdateScreen(QWidget* parent = nullptr);
};
