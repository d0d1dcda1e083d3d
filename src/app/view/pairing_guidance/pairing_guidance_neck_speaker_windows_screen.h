#pragma once

#include "platform/scheduler.h"

#include <QPointer>
#include <QWidget>

class GuidanceBaseScreen;
class QPushButton;

// Pairing, step 2 on the desktop: the additional neck speaker is plugged in by USB, put into pairing
// mode from here, then unplugged. A neck speaker whose firmware is too old is sent to update it first.
class PairingGuidanceNeckSpeakerWindowsScreen : public QWidget {
    Q_OBJECT
public:
    // How far the page glides once the neck speaker is found, and how long it takes.
    static constexpr int kScrollOffset = 500;
    static constexpr std::chrono::milliseconds kScrollTime{1000};

    explicit PairingGuidanceNeckSpeakerWindowsScreen(QWidget* parent = nullptr);
    ~PairingGuidanceNeckSpeakerWindowsScreen() override;

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] bool pairingStarted() const { return pairingStarted_; }
    // "Start pairing", while it is offered.
    [[nodiscard]] QPushButton* startButton() const { return start_; }
    // Whether the firmware hint is shown instead of "Start pairing".
    [[nodiscard]] bool showsFirmwareHint() const { return firmwareHint_; }
    // Whether "Next" leads on now.
    [[nodiscard]] bool nextEnabled() const;

private:
    void rebuild();
    void startPairing();
    void next();
    void back();
    void animateScroll();

    Scheduler* scheduler_ = nullptr;
    GuidanceBaseScreen* frame_ = nullptr;
    QPushButton* start_ = nullptr;
    bool pairingStarted_ = false;
    bool firmwareHint_ = false;
    bool unpluggedAtBuild_ = false;
    TimerId scrollTimer_ = kNoTimer;
    // Where the glide left the page, while the user has not scrolled it since; -1 before and during it.
    int restingAt_ = -1;
};
