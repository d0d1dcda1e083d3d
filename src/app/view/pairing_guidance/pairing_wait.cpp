/*
 * Runs one pairing wait for its page. start shows the modal turning indicator and ticks once per
 * kTick, and each tick compares the neck-speaker count with the saved one. finish stops the ticks,
 * closes the indicator and replaces the page with the ok or the failure result route.
 */
#include "view/pairing_guidance/pairing_wait.h"

#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/frameless_dialog.h"
#include "view_model/zeb_control_view_model.h"

namespace {

const QString kResultOk = QStringLiteral("/home/pairing_guidance/result_ok");
const QString kResultNg = QStringLiteral("/home/pairing_guidance/result_ng");

}  // namespace

PairingWait::PairingWait(QWidget* page) : QObject(page), page_(page), scheduler_(uiScheduler()) {}

PairingWait::~PairingWait() {
    if (scheduler_) cancelTimer(*scheduler_, timer_);
    if (indicator_) indicator_->finish();
}

void PairingWait::start(int savedCount) {
    // A second "Next" while the ticks run is ignored, so there is only ever one indicator and one
    // timer per wait.
    if (scheduler_ == nullptr || isRunning()) return;
    auto* dialog = new FramelessDialog(new NeckSpeakerRotatingIndicator(80));
    indicator_ = dialog;
    showCenteredModalDialogWithBackdrop(page_, dialog);
    ticks_ = 0;
    savedCount_ = savedCount;
    timer_ = scheduler_->periodic(kTick, [this] { tick(); });
}

void PairingWait::tick() {
    ++ticks_;
    if (ticks_ >= kFirstCheck && zebControlViewModelProvider().state().numConnectedNeckSpeakers() > savedCount_) {
        finish(true);
        return;
    }
    // Example: if the count rises at tick 3, success is still taken only at tick 7. With no rise,
    // tick 31 is the first with ticks_ above 30, and the wait gives up there.
    if (ticks_ > kLastTick) finish(false);
}

void PairingWait::finish(bool paired) {
    cancelTimer(*scheduler_, timer_);
    if (indicator_) indicator_->finish();
    Navigator* navigator = navigatorOf(page_);
    if (navigator && navigator->currentPage() == page_) navigator->pushReplacementNamed(paired ? kResultOk : kResultNg);
}
