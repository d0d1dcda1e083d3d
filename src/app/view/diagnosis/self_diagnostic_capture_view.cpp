/*
 * Shows a capture's progress as a bar and a percentage label, and moves its page on once the
 * capture has ended. Construction schedules start for a zero-delay shot of the UI scheduler. start
 * clears an old end, begins watching and calls the begin callback. startCapture sends the
 * memory-diagnostic request and arms a time bound whose timeout asks the module to end the
 * capture. An end seen by onCaptureChanged leads to handleCaptureFinishedNavigate once, while the
 * page is shown.
 */
#include "view/diagnosis/self_diagnostic_capture_view.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/text/my_text_styles.h"
#include "view/diagnosis/capture_finished_navigation.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/firmware/firmware_update_screen_updating.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/self_diagnostic_capture_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const BilingualText kProgress{"Progress: ", "進捗: "};

}  // namespace

SelfDiagnosticCaptureView::SelfDiagnosticCaptureView(QWidget* page, std::function<void()> begin, QWidget* parent)
    : QWidget(parent), page_(page), begin_(std::move(begin)), scheduler_(uiScheduler()) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    followScale(column, [column] { column->setSpacing(wMaxPx(8)); });
    bar_ = new FirmwareProgressBar(this);
    column->addWidget(bar_);
    progress_ = new QLabel(this);
    progress_->setAlignment(Qt::AlignCenter);
    MyTextStyles::displaySettingAddDevice().applyTo(*progress_);
    column->addWidget(progress_);
    connect(&selfDiagnosticCaptureProvider(), &StateNotifierBase::changed, this, [this] { onCaptureChanged(); });
    // Shows the current state at once, before watching starts.
    onCaptureChanged();
    if (scheduler_ != nullptr)
        firstFrame_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] {
            // Cleared before start, so the destructor does not cancel a timer that has already
            // fired.
            firstFrame_ = kNoTimer;
            start();
        });
}

SelfDiagnosticCaptureView::~SelfDiagnosticCaptureView() {
    // Nothing is cancelled without a scheduler or once the app context is gone.
    if (scheduler_ == nullptr || !AppContext::exists()) return;
    cancelTimer(*scheduler_, firstFrame_);
    cancelTimer(*scheduler_, bound_);
}

void SelfDiagnosticCaptureView::start() {
    // An end left over from an earlier capture must not move this page.
    selfDiagnosticCaptureProvider().reset();
    watching_ = true;
    onCaptureChanged();
    if (begin_) begin_();
}

void SelfDiagnosticCaptureView::startCapture() {
    zebControlViewModelProvider().startMemoryDiagnostic();
    if (scheduler_ == nullptr) return;
    // Cancels any earlier bound, so only one is pending.
    cancelTimer(*scheduler_, bound_);
    bound_ = scheduler_->singleShot(kCaptureBound, [this] {
        bound_ = kNoTimer;
        onBoundReached();
    });
}

void SelfDiagnosticCaptureView::onBoundReached() {
    // A timeout on a page that is no longer shown does nothing.
    if (!isShownPage(page_)) return;
    selfDiagnosticModule().endCaptureOnTimeout();
}

void SelfDiagnosticCaptureView::onCaptureChanged() {
    const SelfDiagnosticCaptureState& capture = selfDiagnosticCaptureProvider().state();
    const bool ended = capture.endReason.has_value();
    // An ended capture fills the bar whatever its progress, and its label is hidden.
    bar_->setPercent(ended ? 100 : capture.progress);
    progress_->setText(kProgress.text() + QString::number(capture.progress) + QLatin1Char('%'));
    progress_->setVisible(!ended);
    // Navigation needs start to have run, an end, no earlier navigation and the page on show.
    if (!watching_ || !ended || navigated_ || !isShownPage(page_)) return;
    navigated_ = true;
    // The bound is no longer needed once the page moves on.
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, bound_);
    handleCaptureFinishedNavigate(page_);
}
