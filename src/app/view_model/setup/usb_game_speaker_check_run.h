#pragma once

#include "platform/scheduler.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class WindowsMacAudioPlayService;

// One automatic diagnosis of the PC's audio output: the selected set's volume goes down to 1, the
// test tone plays for 5 seconds through the PC's default output, and the check passes when a set on
// USB had audio seen on that input. Afterwards the microphone test's recording and the set's volume
// are put back (the volume only while the user left it alone and the same set is selected).
class UsbGameSpeakerCheckRun : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kToneLength{5000};
    static constexpr std::chrono::milliseconds kProgressInterval{50};
    static constexpr double kToneVolume = 1.0;

    UsbGameSpeakerCheckRun();
    // Leaving mid-run stops the tone at once and puts everything back, without a result.
    ~UsbGameSpeakerCheckRun() override;

    // Does nothing while a run is in progress.
    void start();
    // The user moved the volume during the run: their choice stays when the run ends.
    void noteVolumeMoved();

    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] std::optional<bool> result() const { return result_; }
    // 0 to 1 through the tone's 5 seconds.
    [[nodiscard]] double progress() const { return progress_; }

    // Whether a set whose neck speaker is connected and whose selector is USB had audio seen there.
    [[nodiscard]] static bool anySetReceivesUsbAudio();

signals:
    void changed();

private:
    void advanceProgress();
    void finish();
    void stopTone();
    void putBack();

    Scheduler& scheduler_;
    bool running_ = false;
    std::optional<bool> result_;
    double progress_ = 0.0;
    std::chrono::milliseconds startedAt_{0};
    TimerId progressTimer_ = kNoTimer;
    TimerId toneTimer_ = kNoTimer;
    std::unique_ptr<WindowsMacAudioPlayService> player_;
    // What the microphone test had kept before the tone took its place.
    std::optional<QByteArray> keptRecording_;
    QString volumeUuid_;
    double volumeBefore_ = 0.0;
    bool volumeMoved_ = false;
};
