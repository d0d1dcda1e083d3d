/*
 * Shows the list of sets as a full page under an app bar. Choosing a set pops the page through the
 * navigator. The list's register action first selects the current set's uuid in the control view
 * model, then replaces this page with the add-device route.
 */
#include "view/setup/select_device_screen.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_app_bar.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/setup/device_list_view.h"
#include "view_model/zeb_control_view_model.h"

#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"use another device", "別の機器を使う"};
const QString kAddDeviceRoute = QStringLiteral("/home/add_device/top");

}  // namespace

SelectDeviceScreen::SelectDeviceScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SelectDeviceScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    appBar_ = new MyAppBar(kTitle.text(), {}, true, this);
    layout->addWidget(appBar_);
    list_ = new DeviceListView(
        true, [](const QString& uuid) { DeviceListView::unregisterSet(uuid); },
        [this] { startRegistering(); }, this);
    // Fixed at 500 high; the stretch below takes any height left over.
    list_->setFixedHeight(500);
    layout->addWidget(list_);
    layout->addStretch(1);
    connect(list_, &DeviceListView::setChosen, this, [this] { close(); });
}

void SelectDeviceScreen::startRegistering() {
    // Hands selectTavrion the uuid the view model's state holds at this moment, before the route
    // changes.
    zebControlViewModelProvider().selectTavrion(zebControlViewModelProvider().state().uuid());
    // The flow takes this page's place, so its back arrow returns below the list.
    if (Navigator* navigator = navigatorOf(this)) navigator->pushReplacementNamed(kAddDeviceRoute);
}

void SelectDeviceScreen::close() {
    // Does nothing when navigatorOf finds no navigator for this widget.
    if (Navigator* navigator = navigatorOf(this)) navigator->pop();
}
