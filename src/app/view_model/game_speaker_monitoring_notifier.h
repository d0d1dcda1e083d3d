/*
 * A stored on/off switch for the periodic USB audio output check, seeded from the global state's
 * audioChannelTimeoutNotice value and handing StoredSwitchNotifier that value, the matching setter
 * and the key name.
 */
#pragma once

#include "app_context.h"
#include "view_model/stored_switch_notifier.h"

// Whether the periodic check of the PC's USB audio output runs.
class GameSpeakerMonitoringNotifier : public StoredSwitchNotifier {
public:
    GameSpeakerMonitoringNotifier()
        : StoredSwitchNotifier(globalState().audioChannelTimeoutNotice(),
                               &GlobalStateManager::setAudioChannelTimeoutNotice,
                               "audioChannelTimeoutNotice") {}
    static GameSpeakerMonitoringNotifier& instance() {
        return AppContext::current().single<GameSpeakerMonitoringNotifier>();
    }
};

inline GameSpeakerMonitoringNotifier& gameSpeakerMonitoringProvider() {
    return GameSpeakerMonitoringNotifier::instance();
}
