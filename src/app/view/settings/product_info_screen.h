#pragma once

#include "view/settings/settings_sub_page.h"

class MyConsumerState;
class ProductInfo;

// Product information as a page of the phone layout. The page leaves once when the selected set stops
// being connected.
class ProductInfoScreen : public SettingsSubPage {
    Q_OBJECT
public:
    explicit ProductInfoScreen(QWidget* parent = nullptr);

    [[nodiscard]] ProductInfo* body() const { return body_; }
    [[nodiscard]] MyConsumerState* consumerState() const { return state_; }

private:
    ProductInfo* body_;
    MyConsumerState* state_;
};
