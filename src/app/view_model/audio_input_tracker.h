#pragma once

#include "app_context.h"
#include "model/state/device_enums.h"
#include "platform/scheduler.h"
#include "core/state_notifier.h"

#include <QString>

#include <chrono>
#include <map>
#include <optional>

// Whether audio arrives on one wired input of one set. An input without an entry is undecided, just
// like `indeterminate`.
enum class AudioInputState { present, none, indeterminate };

// Per set identifier, per input: what is known of its audio. Replaced as a whole on every change.
struct AudioInputTrackerState {
    std::map<QString, std::map<Selector, AudioInputState>> devices;

    [[nodiscard]] std::optional<AudioInputState> stateOf(const QString& uuid, Selector selector) const;
    // The one question readers ask: did this input stay silent long enough to count as no audio?
    [[nodiscard]] bool isNone(const QString& uuid, Selector selector) const {
        return stateOf(uuid, selector) == AudioInputState::none;
    }
    friend bool operator==(const AudioInputTrackerState&, const AudioInputTrackerState&) = default;
};

// The transmitter reports the channel layout of what arrives but never that nothing arrives; this
// holder turns 30 seconds without a report into "no audio" for that input.
class AudioInputTracker : public StateNotifier<AudioInputTrackerState> {
public:
    static constexpr std::chrono::seconds kSilenceTimeout{30};

    AudioInputTracker();
    ~AudioInputTracker() override;
    static AudioInputTracker& instance() { return AppContext::current().single<AudioInputTracker>(); }

    void updateOnAudioChannel(AudioChannel channel, Selector selector, const QString& uuid);
    // Starts waiting for audio on a wired input unless its state is already decided.
    void ensureTimerIfPending(const QString& uuid, Selector selector);
    // (Re)starts the silence wait of the input.
    void startIndeterminateTimer(const QString& uuid, Selector selector);
    void setNoneIfIndeterminate(const QString& uuid, Selector selector);
    // Forgets every decision and every wait of the set; its transmitter has gone.
    void resetDevice(const QString& uuid);
    // Leaving an input stops its wait but keeps what was decided.
    void cancelTimer(const QString& uuid, Selector selector);

    [[nodiscard]] bool hasPendingTimer(const QString& uuid, Selector selector) const {
        return timers_.count(timerKey(uuid, selector)) != 0;
    }

private:
    [[nodiscard]] static QString timerKey(const QString& uuid, Selector selector);
    [[nodiscard]] static bool isUndecided(const std::optional<AudioInputState>& state) {
        return !state || *state == AudioInputState::indeterminate;
    }
    void cancelAllTimersForUuid(const QString& uuid);
    void assign(const QString& uuid, Selector selector, AudioInputState value);

    Scheduler& scheduler_;
    std::map<QString, TimerId> timers_;
};

inline AudioInputTracker& audioInputTrackerProvider() {
    return AudioInputTracker::instance();
}
