/*
 * Links the "Show front and rear together" switches to HomeLogic, passing the view model, a lazily
 * asked question and the done callback to handleEqDisplayToggle.
 */
#include "view/home/eq_display_toggle.h"

#include "view/dialogs/confirm_to_combine_front_rear_dialog.h"
#include "view_model/zeb_control_view_model.h"

#include <QPointer>
#include <QWidget>

HomeLogic::AskToCombine askToCombineOver(QWidget* context, bool rotateDialog) {
    QPointer<QWidget> page(context);
    // Nothing is asked now: the returned function opens the question only when HomeLogic calls it.
    return [page, rotateDialog](std::function<void(bool)> answer) {
        if (!page) return answer(false);
        askToCombineFrontRear(page, std::move(answer), rotateDialog);
    };
}

void toggleEqDisplay(QWidget* context, bool value, std::function<void()> done, bool rotateDialog) {
    HomeLogic::handleEqDisplayToggle(value, zebControlViewModelProvider(),
                                     askToCombineOver(context, rotateDialog), std::move(done));
}
