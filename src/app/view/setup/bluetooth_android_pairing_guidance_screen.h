#pragma once

#include "platform/scheduler.h"

#include <QWidget>

class GuidanceBaseScreen;

// Pairing through the phone's companion-device dialog: the page searches while the dialog is up and
// then shows the result page. A dialog that never answers counts as a failed pairing after kPairingWait.
class BluetoothAndroidPairingGuidanceScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPairingWait{std::chrono::minutes(2)};

    explicit BluetoothAndroidPairingGuidanceScreen(QWidget* parent = nullptr);
    ~BluetoothAndroidPairingGuidanceScreen() override;

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }

private:
    void start();
    void showResult(bool paired);

    Scheduler* scheduler_ = nullptr;
    GuidanceBaseScreen* frame_ = nullptr;
    TimerId start_ = kNoTimer;
    TimerId timeout_ = kNoTimer;
    bool answered_ = false;
};
