#pragma once

#include "platform/scheduler.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// What both home shells do from their set-up to their disposal: start the device manager; after the
// first frame ask a phone-sized view to stay in portrait and start the PC audio-output check, which
// stops when the shell goes; and hand the window's message area to the control view model on every
// build. The view model loses its message area only when the last shell goes: a layout switch builds
// the new shell before the old one is disposed.
class HomeShellLifecycle {
public:
    explicit HomeShellLifecycle(QWidget* shell);
    ~HomeShellLifecycle();
    HomeShellLifecycle(const HomeShellLifecycle&) = delete;
    HomeShellLifecycle& operator=(const HomeShellLifecycle&) = delete;

    // Called on every build of the shell.
    void onBuild();
    // Whether the audio-output check runs for this shell (false until the first frame has passed).
    [[nodiscard]] bool monitorStarted() const { return static_cast<bool>(stopMonitor_); }
    // Stops the audio-output check now, as the shell's end would.
    void stopMonitor();

private:
    QPointer<QWidget> shell_;
    Scheduler* scheduler_ = nullptr;
    TimerId firstFrame_ = kNoTimer;
    std::function<void()> stopMonitor_;
};
