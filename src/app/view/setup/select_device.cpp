/*
 * Builds the embedded list of sets without margins, with a stretch beneath that keeps the list at
 * the top; forgetting a set unregisters it by uuid.
 */
#include "view/setup/select_device.h"

#include "view/common/layout/screen_scaling.h"
#include "view/setup/device_list_view.h"

#include <QVBoxLayout>

SelectDevice::SelectDevice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SelectDevice"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = new DeviceListView(false, [](const QString& uuid) { DeviceListView::unregisterSet(uuid); });
    // The cap is redone by followScale; its width goes through wMaxPx, while its height stays 500.
    followScale(list_, [list = list_] { list->setMaximumSize(wMaxPx(500), 500); });
    layout->addWidget(list_);
    layout->addStretch(1);
}
