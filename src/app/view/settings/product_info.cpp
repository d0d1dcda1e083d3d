#include "view/settings/product_info.h"

ProductInfo::ProductInfo(QWidget* parent) : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("ProductInfo"), parent) {}
