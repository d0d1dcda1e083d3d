#pragma once

#include "view/app/placeholder_page.h"

// The list of sets, embedded in the desktop settings container. Until it is built it names itself.
class SelectDevice : public PlaceholderPage {
    Q_OBJECT
public:
    explicit SelectDevice(QWidget* parent = nullptr);
};
