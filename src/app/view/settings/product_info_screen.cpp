/*
 * Shows product information as a settings sub page: the base is handed a new ProductInfo body,
 * which is found again as a child so body() can return it.
 */
#include "view/settings/product_info_screen.h"

#include "view/frames/my_consumer_state.h"
#include "view/settings/product_info.h"

namespace {

constexpr BilingualText kTitle{"Product Information", "製品情報"};

}  // namespace

ProductInfoScreen::ProductInfoScreen(QWidget* parent)
    : SettingsSubPage(kTitle, new ProductInfo, parent), body_(findChild<ProductInfo*>()),
      state_(new MyConsumerState(this)) {
    setObjectName(QStringLiteral("ProductInfoScreen"));
    state_->onConnectionStateUpdated();
}
