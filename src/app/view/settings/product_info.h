#pragma once

#include "view/app/placeholder_page.h"

// The product information beside the desktop settings page. Until it is built it names itself.
class ProductInfo : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ProductInfo(QWidget* parent = nullptr);
};
