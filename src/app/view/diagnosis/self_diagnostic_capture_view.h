#pragma once

#include "platform/scheduler.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class FirmwareProgressBar;
class QLabel;

// The device-log capture of a capture step, with its bar and "Progress:" line. It bounds the capture
// to 30 seconds and, the first time the capture ends while its page is on show, has the log judged and
// the page replaced by the page chosen for after the capture. Its timer goes with it.
class SelfDiagnosticCaptureView : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kCaptureBound{30};

    // `page` is the step that holds the view. Once per page, after its first frame, the view resets
    // the capture state, from then on moves the wizard on when the capture ends, and calls `begin`.
    SelfDiagnosticCaptureView(QWidget* page, std::function<void()> begin, QWidget* parent = nullptr);
    ~SelfDiagnosticCaptureView() override;

    // Asks the selected set for its log and starts the bound.
    void startCapture();

    [[nodiscard]] FirmwareProgressBar* bar() const { return bar_; }
    // Hidden once the capture has ended.
    [[nodiscard]] QLabel* progressLine() const { return progress_; }
    [[nodiscard]] bool navigated() const { return navigated_; }

private:
    void start();
    void onCaptureChanged();
    void onBoundReached();

    QPointer<QWidget> page_;
    std::function<void()> begin_;
    Scheduler* scheduler_ = nullptr;
    TimerId firstFrame_ = kNoTimer;
    TimerId bound_ = kNoTimer;
    bool watching_ = false;
    bool navigated_ = false;
    FirmwareProgressBar* bar_ = nullptr;
    QLabel* progress_ = nullptr;
};
