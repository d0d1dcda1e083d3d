/*
 * Runs a periodic check on the UI scheduler that opens the USB game-speaker check dialog over a
 * widget. The returned stop action holds the registration strongly. The timer callback holds it
 * only weakly, so once every copy of the stop action is destroyed, later ticks find nothing and
 * return.
 */
#include "view/setup/usb_game_speaker_monitor.h"

#include "platform/host_platform.h"
#include "view/app/navigator.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/setup/usb_game_speaker_check_dialog.h"
#include "view_model/setup/usb_game_speaker_warning_check.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

struct MonitorRegistration {
    QPointer<QWidget> element;
    std::function<bool()> isActive;
    Scheduler* scheduler = nullptr;
    TimerId timer = kNoTimer;

    void tick() {
        // An empty `isActive` counts as inactive, so the check returns rather than call an empty
        // std::function.
        if (!isActive || !isActive()) return;
        if (!isUsbGameSpeakerWarningDue()) return;
        // QPointer turns null once the widget is destroyed, so a tick after the page is gone shows
        // nothing. A widget for which navigatorOf finds no navigator gets no dialog either.
        if (element.isNull() || navigatorOf(element) == nullptr) return;
        // Opens nothing while a warning is still up.
        showCenteredModalDialogWithBackdrop(element, new UsbGameSpeakerCheckDialog);
    }
};

}  // namespace

std::function<void()> registerUsbGameSpeakerMonitor(QWidget* element, std::function<bool()> isActive) {
    auto registration = std::make_shared<MonitorRegistration>();
    registration->element = element;
    registration->isActive = std::move(isActive);
    registration->scheduler = uiScheduler();
    const auto stopTimer = [registration] {
        // With no scheduler no timer was started, so there is nothing to cancel.
        if (registration->scheduler != nullptr) cancelTimer(*registration->scheduler, registration->timer);
    };
    // A phone has no audio-output settings of a computer to watch: the stop action does nothing there.
    if (registration->scheduler != nullptr && registration->timer == kNoTimer &&
        isDesktopPlatform(hostPlatform())) {
        // Only a weak reference goes into the timer, so the timer alone never keeps the
        // registration alive.
        std::weak_ptr<MonitorRegistration> weak = registration;
        registration->timer = registration->scheduler->periodic(kUsbGameSpeakerMonitorPeriod, [weak] {
            if (auto alive = weak.lock()) alive->tick();
        });
    }
    return stopTimer;
}
