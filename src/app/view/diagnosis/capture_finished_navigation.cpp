#include "view/diagnosis/capture_finished_navigation.h"

#include "view/app/navigator.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view_model/diagnosis/self_diagnostic_module.h"

#include <QPointer>
#include <QWidget>

namespace {

void navigateAfterCapture(const QPointer<QWidget>& page, bool judged) {
    SelfDiagnosticModule& module = selfDiagnosticModule();
    Navigator* navigator = page ? navigatorOf(page) : nullptr;
    if (navigator != nullptr && navigator->currentPage() == page) {
        if (judged) {
            // Judged on the log of earlier captures: the user still learns that this one brought none.
            if (SelfDiagnosticModule::captureCutBeforeAnyLog())
                module.showCaptureAbortedNotice(snackBarHostFor(page));
            navigator->pushReplacementNamed(module.takeRouteAfterCapture());
        } else {
            module.showCaptureAbortedNotice(snackBarHostFor(page));
            // The wizard is one entry on the stack: the capture step is it.
            navigator->pop();
        }
    }
    module.captureHandled();
}

}  // namespace

void handleCaptureFinishedNavigate(QWidget* capturePage) {
    const bool judged = selfDiagnosticModule().evaluateCapture();
    const QPointer<QWidget> page(capturePage);
    Scheduler* scheduler = uiScheduler();
    if (scheduler == nullptr) {
        navigateAfterCapture(page, judged);
        return;
    }
    // After the frame in which the capture ended has been drawn.
    scheduler->singleShot(std::chrono::milliseconds(0),
                          [page, judged] { navigateAfterCapture(page, judged); });
}
