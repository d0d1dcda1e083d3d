#include "view/home/eq_display_toggle.h"

#include "view/dialogs/confirm_to_combine_front_rear_dialog.h"
#include "view_model/home/home_logic.h"
#include "view_model/zeb_control_view_model.h"

#include <QPointer>
#include <QWidget>

void toggleEqDisplay(QWidget* context, bool value) {
    QPointer<QWidget> page(context);
    HomeLogic::handleEqDisplayToggle(value, zebControlViewModelProvider(),
                                     [page](std::function<void(bool)> answer) {
                                         if (!page) return answer(false);
                                         askToCombineFrontRear(page, std::move(answer));
                                     });
}
