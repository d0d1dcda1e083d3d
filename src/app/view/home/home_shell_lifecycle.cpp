/*
 * Counts the live home shells and starts device discovery as each one is made. The portrait lock
 * and the USB speaker monitor are put off to a zero-delay scheduler tick, or run at once when
 * there is no scheduler. Each build hands the window's snack bar host to the control view model,
 * and only the last shell's end clears it.
 */
#include "view/home/home_shell_lifecycle.h"

#include "app_context.h"
#include "core/snack_bar_host.h"
#include "platform/screen_orientation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/home/home_device_discovery.h"
#include "view/setup/usb_game_speaker_monitor.h"
#include "view_model/zeb_control_view_model.h"

namespace {

// Shared by every shell: the destructor clears the view model's message area only when this count
// falls to zero.
int liveShells = 0;

SnackBarHost* windowMessageArea() {
    if (!AppContext::exists() || !AppContext::current().hasService<SnackBarHost>()) return nullptr;
    return &AppContext::current().service<SnackBarHost>();
}

}  // namespace

HomeShellLifecycle::HomeShellLifecycle(QWidget* shell) : shell_(shell), scheduler_(uiScheduler()) {
    ++liveShells;
    // Discovery starts once per run; a second shell or a layout switch only installs the fan-out again.
    startHomeDeviceDiscovery();
    const auto afterFirstFrame = [this] {
        firstFrame_ = kNoTimer;
        // The phone layout is drawn for a narrow, tall view; only a view of tablet size may turn.
        if (!isTablet(ScreenScaling::instance().viewSize()))
            if (ScreenOrientation* orientation = screenOrientation()) orientation->allowPortraitUpOnly();
        // The monitor's liveness check reads a guarded pointer, so it turns false once the shell
        // widget is gone.
        QPointer<QWidget> shell = shell_;
        stopMonitor_ = registerUsbGameSpeakerMonitor(shell_, [shell] { return !shell.isNull(); });
    };
    if (scheduler_ != nullptr)
        firstFrame_ = scheduler_->singleShot(std::chrono::milliseconds(0), afterFirstFrame);
    else
        afterFirstFrame();
}

void HomeShellLifecycle::stopMonitor() {
    // Cancelling the pending tick keeps the callback from starting a monitor after this stop.
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, firstFrame_);
    if (auto stop = std::exchange(stopMonitor_, nullptr)) stop();
}

HomeShellLifecycle::~HomeShellLifecycle() {
    stopMonitor();
    if (--liveShells == 0 && AppContext::exists() && AppContext::current().hasSingle<ZebControlViewModel>())
        zebControlViewModelProvider().setScreenContext(nullptr);
}

void HomeShellLifecycle::onBuild() {
    zebControlViewModelProvider().setScreenContext(windowMessageArea());
}
