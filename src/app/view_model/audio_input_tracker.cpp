/*
 * Keeps, per set uuid and input selector, what is known of its audio, plus the pending silence
 * timers keyed by "uuid:selector". A channel report marks the input present and drops its timer. A
 * wait schedules a single shot that, after kSilenceTimeout, turns an undecided input into none.
 * Each change copies the whole state, edits the copy and passes it to setState.
 */
#include "view_model/audio_input_tracker.h"

#include "core/logger.h"

std::optional<AudioInputState> AudioInputTrackerState::stateOf(const QString& uuid, Selector selector) const {
    const auto device = devices.find(uuid);
    if (device == devices.end()) return std::nullopt;
    const auto input = device->second.find(selector);
    if (input == device->second.end()) return std::nullopt;
    return input->second;
}

AudioInputTracker::AudioInputTracker() : scheduler_(AppContext::current().service<Scheduler>()) {}

AudioInputTracker::~AudioInputTracker() {
    // Pending callbacks capture `this`, so each is cancelled before the tracker goes away.
    for (const auto& [key, id] : timers_) scheduler_.cancel(id);
}

QString AudioInputTracker::timerKey(const QString& uuid, Selector selector) {
    // For example, uuid "AB" gives "AB:" followed by the selector's name. cancelAllTimersForUuid
    // relies on this prefix form.
    return uuid + QLatin1Char(':') + enumName(selector);
}

void AudioInputTracker::updateOnAudioChannel(AudioChannel channel, Selector selector, const QString& uuid) {
    // An unknown channel is not taken as audio; the state and any wait stay as they were.
    if (channel == AudioChannel::unknown) return;
    assign(uuid, selector, AudioInputState::present);
    cancelTimer(uuid, selector);
    logger().info(
        QStringLiteral("AudioInput detected: uuid=%1 selector=%2 -> present").arg(uuid, enumName(selector)));
}

void AudioInputTracker::ensureTimerIfPending(const QString& uuid, Selector selector) {
    // Bluetooth audio is not carried by a wired input, so its silence means nothing here.
    if (selector == Selector::bluetooth) return;
    if (isUndecided(state().stateOf(uuid, selector))) startIndeterminateTimer(uuid, selector);
}

void AudioInputTracker::startIndeterminateTimer(const QString& uuid, Selector selector) {
    cancelTimer(uuid, selector);
    logger().info(QStringLiteral("Start AudioInput timeout timer: uuid=%1 selector=%2 duration=%3s")
                      .arg(uuid, enumName(selector))
                      .arg(kSilenceTimeout.count()));
    const QString key = timerKey(uuid, selector);
    timers_[key] = scheduler_.singleShot(kSilenceTimeout, [this, uuid, selector, key] {
        // The entry is dropped first because this timer has fired, so hasPendingTimer turns false
        // for the input.
        timers_.erase(key);
        // The prior state is kept only to log when this timeout itself made the input none. An
        // input that is already decided is left as it is.
        const auto before = state().stateOf(uuid, selector);
        setNoneIfIndeterminate(uuid, selector);
        if (isUndecided(before) && state().isNone(uuid, selector))
            logger().info(QStringLiteral("AudioInput timeout: uuid=%1 selector=%2 -> none")
                              .arg(uuid, enumName(selector)));
    });
}

void AudioInputTracker::setNoneIfIndeterminate(const QString& uuid, Selector selector) {
    if (isUndecided(state().stateOf(uuid, selector))) assign(uuid, selector, AudioInputState::none);
}

void AudioInputTracker::resetDevice(const QString& uuid) {
    AudioInputTrackerState next = state();
    // The set keeps an entry with an empty inner map, so every input of it reads as undecided
    // again.
    next.devices[uuid] = {};
    setState(std::move(next));
    cancelAllTimersForUuid(uuid);
}

void AudioInputTracker::cancelTimer(const QString& uuid, Selector selector) {
    const auto found = timers_.find(timerKey(uuid, selector));
    if (found == timers_.end()) return;
    scheduler_.cancel(found->second);
    timers_.erase(found);
}

void AudioInputTracker::cancelAllTimersForUuid(const QString& uuid) {
    // The separator is part of the prefix: "AB" must not take the timers of "ABC".
    const QString prefix = uuid + QLatin1Char(':');
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->first.startsWith(prefix)) {
            scheduler_.cancel(it->second);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioInputTracker::assign(const QString& uuid, Selector selector, AudioInputState value) {
    AudioInputTrackerState next = state();
    next.devices[uuid][selector] = value;
    setState(std::move(next));
}
