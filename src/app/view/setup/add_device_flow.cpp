/*
 * Keeps the chosen product model in a function-local static, read and written through targetModel
 * and setTargetModel. It also replaces the current route through the navigator found for a widget.
 */
#include "view/setup/add_device_flow.h"

#include "view/app/navigator.h"
#include "view/dialogs/dialog_backdrop.h"

namespace addDeviceFlow {
namespace {

Model& target() {
    // Initialised to xvq20 on first use and kept for the rest of the run.
    static Model model = Model::xvq20;
    return model;
}

}  // namespace

Model targetModel() {
    return target();
}

void setTargetModel(Model model) {
    target() = model;
}

bool isFirstModelFamily(Model model) {
    return model == Model::xvq20 || model == Model::xvq20s;
}

void replaceWith(QWidget* from, const QString& route) {
    // Does nothing when no navigator is found for `from`.
    if (Navigator* navigator = navigatorOf(from)) navigator->pushReplacementNamed(route);
}

}  // namespace addDeviceFlow
