/*
 * Sends a device page or dialog back to "/home" when the selected set stops being ready, or when
 * the app becomes active again with the Bluetooth adapter off. Both the view model's change signal
 * and the application-state signal lead to handleStateChange. It sets screenPopped_, so the page
 * leaves at most once, and defers leaveNow to a zero-delay scheduler timer. Without a scheduler it
 * calls leaveNow directly. leaveNow closes the dialogs over the page's navigator before popping
 * routes, and the destructor cancels a leave that is still pending.
 */
#include "view/frames/my_consumer_state.h"

#include "view/app/navigator.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/my_dialog.h"
#include "view_model/bluetooth_adapter_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QGuiApplication>
#include <QWidget>

bool isSetReady(const TavrionModel& record) {
    return record.neckspeakerConnected() && record.transmitterConnectionState() == ZebConnectionState::ready;
}

MyConsumerState::MyConsumerState(QWidget* page) : QObject(page), page_(page) {
    // Coming back to the foreground with the Bluetooth adapter off also leaves the page.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { onApplicationStateChanged(state); });
}

MyConsumerState::~MyConsumerState() {
    // Cancels a leave still waiting on the scheduler; the timer's callback also checks its
    // QPointer, so a fired timer would not reach a destroyed object either.
    if (Scheduler* scheduler = uiScheduler()) cancelTimer(*scheduler, leaveTimer_);
}

void MyConsumerState::onConnectionStateUpdated() {
    // Guards against connecting the change signal twice, which would run handleStateChange twice
    // for each change.
    if (listening_) return;
    listening_ = true;
    ZebControlViewModel& selected = zebControlViewModelProvider();
    connect(&selected, &StateNotifierBase::changed, this,
            [this] { handleStateChange(!isSetReady(zebControlViewModelProvider().state())); });
}

void MyConsumerState::handleStateChange(bool leave) {
    // Once screenPopped_ is set, no code path clears it, so any later not-ready state does
    // nothing.
    if (!leave || screenPopped_) return;
    // A dialog that has answered is on its way out; leaving for it would close what its answer opened.
    if (const auto* dialog = qobject_cast<const MyDialog*>(page_.data()); dialog != nullptr && dialog->isFinished())
        return;
    // Set before scheduling, so a second not-ready change in the same frame cannot schedule a
    // second leave.
    screenPopped_ = true;
    Scheduler* scheduler = uiScheduler();
    if (scheduler == nullptr) {
        leaveNow();
        return;
    }
    // After the frame in which the state arrived has been drawn.
    QPointer<MyConsumerState> self(this);
    leaveTimer_ = scheduler->singleShot(std::chrono::milliseconds(0), [self] {
        if (!self) return;
        // Cleared before leaving, so the destructor does not try to cancel a timer that has
        // already run.
        self->leaveTimer_ = kNoTimer;
        self->leaveNow();
    });
}

void MyConsumerState::leaveNow() {
    // The page is held by a QPointer and may already be gone by the time the deferred leave runs.
    if (!page_) return;
    Navigator* navigator = navigatorOf(page_);
    if (navigator == nullptr) return;
    // The guard lets the pop be skipped if closing the dialogs takes the navigator down.
    QPointer<Navigator> guard(navigator);
    closeDialogsOver(*navigator);
    if (guard) guard->popUntilNamed(QStringLiteral("/home"));
}

void MyConsumerState::onApplicationStateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) return;
    // Checked only on becoming active; a false adapter state counts as a reason to leave.
    handleStateChange(!bluetoothAdapterProvider().state());
}
