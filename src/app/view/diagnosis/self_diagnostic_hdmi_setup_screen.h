#pragma once

#include "platform/scheduler.h"

#include <QWidget>

#include <chrono>

class FirmwareProgressBar;
class GuidanceBaseScreen;
class QLabel;
class SelfDiagnosticCaptureView;

// The capture step with a restart: the transmitter restarts a second after the page appears, a
// 15-second countdown lets it come back, and once the set is ready again (10 seconds at most) its
// log is captured. A transmitter that does not come back ends the diagnosis on the log of earlier
// captures. The page leaves through the capture's end; closing it stops everything.
class SelfDiagnosticHdmiSetupScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCountdown{15'000};
    static constexpr std::chrono::milliseconds kTick{100};
    static constexpr std::chrono::seconds kRestartDelay{1};
    static constexpr std::chrono::seconds kReadyBound{10};
    static constexpr std::chrono::seconds kReadyPoll{1};

    explicit SelfDiagnosticHdmiSetupScreen(QWidget* parent = nullptr);
    ~SelfDiagnosticHdmiSetupScreen() override;

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] std::chrono::milliseconds remaining() const { return remaining_; }
    // "Reboot wait countdown: " and the whole seconds left, any part of a second counting as one.
    [[nodiscard]] QLabel* countdownLine() const { return countdownLine_; }
    [[nodiscard]] FirmwareProgressBar* countdownBar() const { return countdownBar_; }
    [[nodiscard]] SelfDiagnosticCaptureView* capture() const { return capture_; }

private:
    void begin();
    void _startPreDownloadCountdown();
    void tick();
    void _waitUntilDeviceConnectedAndReady();
    void testReady();
    void onReady(bool ready);
    void showCountdown();
    void cancelTimers();

    GuidanceBaseScreen* frame_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    TimerId restart_ = kNoTimer;
    TimerId countdown_ = kNoTimer;
    TimerId readyPoll_ = kNoTimer;
    std::chrono::milliseconds remaining_ = kCountdown;
    std::chrono::milliseconds readyWaitStart_{0};
    QLabel* countdownLine_ = nullptr;
    FirmwareProgressBar* countdownBar_ = nullptr;
    SelfDiagnosticCaptureView* capture_ = nullptr;
};
