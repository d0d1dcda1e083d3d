#include "view/firmware/firmware_page.h"

#include "view/firmware/firmware_update_container.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QVBoxLayout>

FirmwarePage::FirmwarePage(FirmwareUpdateScreenType kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

void FirmwarePage::setContent(QWidget* body, QWidget* left, QWidget* right, double height) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(firmwareUpdateContainer(body, left, right, height));
    auto& controller = firmwareUpdateServiceProvider();
    connect(&controller, &StateNotifierBase::changed, this,
            [this] { refresh(firmwareUpdateServiceProvider().state()); });
    refresh(controller.state());
}
