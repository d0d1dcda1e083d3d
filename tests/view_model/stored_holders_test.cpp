/*
 * Tests holders backed by a settings store opened through OpenSettings. Switches start on and can
 * be set either way; flags start off and can only be raised. Each table pairs a store key with the
 * holder that reads it, and every case opens fresh settings so the holder is built against that
 * store. A change updates the holder's state and notifies at once, while the stored value appears
 * only after completeAll runs the pending write completions.
 */
#include "log_capture.h"
#include "open_settings.h"
#include "view_model/cindral_model_connected_notifier.h"
#include "view_model/except_q20_connected_notifier.h"
#include "view_model/game_speaker_monitoring_notifier.h"
#include "view_model/morvith_model_connected_notifier.h"
#include "view_model/plimb_animation_notifier.h"
#include "view_model/plimb_appearance_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SwitchCase {
    const char* key;
    std::function<StoredSwitchNotifier&()> holder;
};

// The key column is what is read and written. It does not always match the holder's name, as with
// "audioChannelTimeoutNotice".
const SwitchCase kSwitches[] = {
    {"plimbAppearance", []() -> StoredSwitchNotifier& { return plimbAppearanceNotifier(); }},
    {"plimbAnimation", []() -> StoredSwitchNotifier& { return plimbAnimationNotifier(); }},
    {"audioChannelTimeoutNotice", []() -> StoredSwitchNotifier& { return gameSpeakerMonitoringProvider(); }},
    {"speakerSettingNotice", []() -> StoredSwitchNotifier& { return speakerSettingNoticeProvider(); }},
};

struct FlagCase {
    const char* key;
    std::function<StoredFlagNotifier&()> holder;
};

const FlagCase kFlags[] = {
    {"mvModelConnected", []() -> StoredFlagNotifier& { return morvithModelConnectedNotifier(); }},
    {"cindralModelConnected", []() -> StoredFlagNotifier& { return cindralModelConnectedNotifier(); }},
    {"exceptQ20Connected", []() -> StoredFlagNotifier& { return exceptQ20ConnectedNotifier(); }},
};

}  // namespace

TEST(StoredHolders, SwitchesStartOnAndFlagsDownOnAFreshInstallation) {
    for (const auto& c : kSwitches) {
        SCOPED_TRACE(c.key);
        // The settings are opened inside the loop, so each holder sees an empty store.
        OpenSettings settings;
        EXPECT_TRUE(c.holder().state());
    }
    for (const auto& c : kFlags) {
        SCOPED_TRACE(c.key);
        OpenSettings settings;
        EXPECT_FALSE(c.holder().state());
    }
}

TEST(StoredHolders, StartFromTheStoredValue) {
    for (const auto& c : kSwitches) {
        SCOPED_TRACE(c.key);
        OpenSettings settings;
        // The value is stored before the holder is first reached, so the holder picks it up when
        // it is built.
        settings.store->setValue(c.key, false, {});
        EXPECT_FALSE(c.holder().state());
    }
    for (const auto& c : kFlags) {
        SCOPED_TRACE(c.key);
        OpenSettings settings;
        settings.store->setValue(c.key, true, {});
        EXPECT_TRUE(c.holder().state());
    }
}

TEST(StoredHolders, ASwitchChangesItsStateBeforeTheWriteCompletes) {
    for (const auto& c : kSwitches) {
        SCOPED_TRACE(c.key);
        OpenSettings settings;
        auto& holder = c.holder();
        QSignalSpy spy(&holder, &StateNotifierBase::changed);
        holder.update(false);
        EXPECT_FALSE(holder.state());
        EXPECT_EQ(spy.count(), 1);
        // Exactly one write is pending until it is completed, which is when the store finally
        // holds false.
        EXPECT_EQ(settings.store->completions().pendingCount(), 1u);
        settings.store->completeAll();
        EXPECT_EQ(settings.store->getBool(c.key), false);
    }
}

TEST(StoredHolders, AFailedWriteKeepsTheChangeForThisRunAndIsLogged) {
    OpenSettings settings;
    LogCapture log;
    // From here every completion fails with this message.
    settings.store->completions().failWritesWith(QStringLiteral("disk full"));
    plimbAnimationNotifier().update(false);
    settings.store->completeAll();
    EXPECT_FALSE(plimbAnimationNotifier().state());
    // The state keeps false for this run, but the store holds no value, so getBool gives an empty
    // optional. The log names both the key and the error.
    EXPECT_FALSE(settings.store->getBool("plimbAnimation").has_value());
    EXPECT_TRUE(log.contains("Could not store plimbAnimation: disk full"));
}

TEST(StoredHolders, AFlagIsOnlyEverRaisedAndStoredTrue) {
    for (const auto& c : kFlags) {
        SCOPED_TRACE(c.key);
        OpenSettings settings;
        auto& flag = c.holder();
        // update takes no argument, so a flag can only be raised. A second call leaves it true,
        // and after completion the store holds true.
        flag.update();
        flag.update();
        EXPECT_TRUE(flag.state());
        settings.store->completeAll();
        EXPECT_EQ(settings.store->getBool(c.key), true);
    }
}
