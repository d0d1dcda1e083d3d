/*
 * Binds the speaker-setting notice switch to its stored value. It starts from
 * globalState().speakerSettingNotice(), and update() writes through setSpeakerSettingNotice,
 * logging a failed write under the key speakerSettingNotice. There is one instance per AppContext.
 */
#pragma once

#include "app_context.h"
#include "view_model/stored_switch_notifier.h"

// Whether the guidance on the PC's speaker setting may be offered.
class SpeakerSettingNoticeNotifier : public StoredSwitchNotifier {
public:
    SpeakerSettingNoticeNotifier()
        : StoredSwitchNotifier(globalState().speakerSettingNotice(),
                               &GlobalStateManager::setSpeakerSettingNotice, "speakerSettingNotice") {}
    static SpeakerSettingNoticeNotifier& instance() {
        return AppContext::current().single<SpeakerSettingNoticeNotifier>();
    }
};

inline SpeakerSettingNoticeNotifier& speakerSettingNoticeProvider() {
    return SpeakerSettingNoticeNotifier::instance();
}
