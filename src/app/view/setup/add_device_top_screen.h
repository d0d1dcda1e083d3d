#pragma once

#include <QWidget>

class USBSelectTargetProductScreen;

// Where adding a set starts: on the desktop the product choice, shown in place so that the route
// seen meanwhile stays this one.
class AddDeviceTopScreen : public QWidget {
    Q_OBJECT
public:
    explicit AddDeviceTopScreen(QWidget* parent = nullptr);

    [[nodiscard]] USBSelectTargetProductScreen* productPage() const { return product_; }

private:
    USBSelectTargetProductScreen* product_ = nullptr;
};
