#pragma once

#include <QWidget>

class GuidanceBaseScreen;
class SelfDiagnosticCaptureView;

// The capture step without a restart: the log is captured as soon as the page appears. The page
// leaves through the capture's end; closing it stops everything.
class SelfDiagnosticRunScreen : public QWidget {
    Q_OBJECT
public:
    explicit SelfDiagnosticRunScreen(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] SelfDiagnosticCaptureView* capture() const { return capture_; }

private:
    GuidanceBaseScreen* frame_ = nullptr;
    SelfDiagnosticCaptureView* capture_ = nullptr;
};
