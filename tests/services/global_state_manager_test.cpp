/*
 * Tests GlobalStateManager as reached through globalState(), with an OpenSettings object opening a
 * settings store for each test or case. Persistent flags and the language are read from named
 * store keys with defaults on a fresh store. Setters write to the store and report through an
 * optional callback once the store completes. A few public fields live only in memory, and each
 * application context starts a fresh instance, so every lookup goes through globalState() at call
 * time.
 */
#include "open_settings.h"
#include "services/global_state_manager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One persisted flag: its store key, a getter, its value on a fresh store, and a setter.
struct FlagCase {
    const char* key;
    std::function<bool()> get;
    bool freshValue;
    std::function<void()> store;  // the setter, storing the opposite of the fresh value
};

std::vector<FlagCase> flags() {
    // Each call reaches the instance of the context in force when it runs.
    return {
        {"privacyPolicyAgreement", [] { return globalState().privacyPolicyAgreement(); }, false,
         [] { globalState().setPrivacyPolicyAgreement(true); }},
        {"speakerSettingNotice", [] { return globalState().speakerSettingNotice(); }, true,
         [] { globalState().setSpeakerSettingNotice(false); }},
        {"audioChannelTimeoutNotice", [] { return globalState().audioChannelTimeoutNotice(); }, true,
         [] { globalState().setAudioChannelTimeoutNotice(false); }},
        {"plimbAppearance", [] { return globalState().plimbAppearance(); }, true, [] { globalState().setPlimbAppearance(false); }},
        {"plimbAnimation", [] { return globalState().plimbAnimation(); }, true, [] { globalState().setPlimbAnimation(false); }},
        {"mvModelConnected", [] { return globalState().morvithModelConnected(); }, false,
         [] { globalState().setMorvithModelConnected(); }},
        {"exceptQ20Connected", [] { return globalState().exceptQ20Connected(); }, false,
         [] { globalState().setExceptQ20Connected(); }},
        {"cindralModelConnected", [] { return globalState().cindralModelConnected(); }, false,
         [] { globalState().setCindralModelConnected(); }},
    };
}

}  // namespace

TEST(GlobalStateManager, AFreshInstallationReadsTheDefaults) {
    OpenSettings settings;
    for (const FlagCase& c : flags()) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.freshValue);
    }
    // A fresh store has no language, so the getter returns no value instead of a default.
    EXPECT_EQ(globalState().language(), std::nullopt);
}

TEST(GlobalStateManager, EverySetterStoresUnderItsKeyAndTheNextGetterSeesIt) {
    for (const FlagCase& c : flags()) {
        SCOPED_TRACE(c.key);
        // A new store per case, so each flag starts empty and earlier writes don't leak in.
        OpenSettings settings;
        c.store();
        // The setter stores a boolean under exactly the named key.
        EXPECT_EQ(settings.store->value(QString::fromLatin1(c.key)), SettingsValue(!c.freshValue));
        EXPECT_EQ(c.get(), !c.freshValue);
    }
    OpenSettings settings;
    globalState().setLanguage(QStringLiteral("en"));
    EXPECT_EQ(settings.store->value(QStringLiteral("language")), SettingsValue(QStringLiteral("en")));
    EXPECT_EQ(globalState().language(), QStringLiteral("en"));
}

TEST(GlobalStateManager, AStoredValueWinsOverTheDefaultEvenWhenItEqualsNoDefault) {
    struct Case {
        const char* key;
        bool stored;
        std::function<bool()> get;
    };
    const Case cases[] = {
        {"plimbAppearance", false, [] { return globalState().plimbAppearance(); }},
        {"speakerSettingNotice", false, [] { return globalState().speakerSettingNotice(); }},
        {"privacyPolicyAgreement", true, [] { return globalState().privacyPolicyAgreement(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        OpenSettings settings;
        // Writing the store directly, bypassing the setter, shows the getter prefers any stored
        // value; each stored value here is the opposite of the default.
        settings.store->setValue(QString::fromLatin1(c.key), c.stored, {});
        EXPECT_EQ(c.get(), c.stored);
    }
}

TEST(GlobalStateManager, SettersCompleteWhenTheStoreHasWritten) {
    OpenSettings settings;
    std::vector<bool> outcomes;
    const auto record = [&outcomes](const StoreResult& result) { outcomes.push_back(result.ok); };
    globalState().setPlimbAnimation(false, record);
    globalState().setCindralModelConnected(record);
    // Setters call back only when the store completes its writes, and they do so in call order.
    EXPECT_TRUE(outcomes.empty());
    settings.store->completeAll();
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));

    // Once writes fail, the callback still runs but reports ok as false.
    settings.store->completions().failWritesWith(QStringLiteral("read-only"));
    globalState().setLanguage(QStringLiteral("ja"), record);
    settings.store->completeAll();
    EXPECT_EQ(outcomes.back(), false);
}

TEST(GlobalStateManager, InMemoryValuesStartEmptyAndAreNotStored) {
    OpenSettings settings;
    GlobalStateManager& g = globalState();
    EXPECT_EQ(g.currentRouteName, std::nullopt);
    EXPECT_FALSE(g.diagnosticDebugDisplay);
    EXPECT_FALSE(g.speakerSettingDialogShown);
    g.currentRouteName = QStringLiteral("/home");
    g.diagnosticDebugDisplay = true;
    g.speakerSettingDialogShown = true;
    EXPECT_EQ(globalState().currentRouteName, QStringLiteral("/home"));
    // None of the three fields reaches the store: it has no keys and counts no writes.
    EXPECT_TRUE(settings.store->keys().isEmpty());
    EXPECT_EQ(settings.store->writeCount(), 0);
}

TEST(GlobalStateManager, EachApplicationContextStartsAFreshInstance) {
    {
        OpenSettings settings;
        // Set inside a context that then closes; the next context gets a fresh instance with the
        // field back to false.
        globalState().speakerSettingDialogShown = true;
    }
    OpenSettings settings;
    EXPECT_FALSE(globalState().speakerSettingDialogShown);
}
