/*
 * Checks the four settings repositories against a test store, using a table of every key. Each
 * setter must write exactly one key with its own value type, and each getter must read it back.
 * Mismatched types, missing keys, list normalisation, deferred completion, an unopened store and
 * clearAll are tested separately. A write is visible to reads at once, while its completion
 * callback waits for completeAll on the store.
 */
#include "log_capture.h"
#include "open_settings.h"
#include "repositories/app_settings_repository.h"
#include "repositories/device_settings_repository.h"
#include "repositories/ui_settings_repository.h"
#include "repositories/window_settings_repository.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shorthands for the four repository singletons, which every table entry and test calls through.
AppSettingsRepository& app() { return AppSettingsRepository::instance(); }
DeviceSettingsRepository& device() { return DeviceSettingsRepository::instance(); }
UISettingsRepository& ui() { return UISettingsRepository::instance(); }
WindowSettingsRepository& window() { return WindowSettingsRepository::instance(); }

// What a getter gave, in a form that one table can compare: none, or the stored value.
template <class T>
std::optional<SettingsValue> read(const std::optional<T>& value) {
    // Wraps a getter's result in SettingsValue so that bool, string, double and list getters
    // compare in one table. Getters that return a plain value are passed in wrapped in
    // std::optional.
    if (!value) return std::nullopt;
    return SettingsValue(*value);
}

struct KeyCase {
    const char* key;
    std::function<void()> set;                           // stores `stored` through the repository
    SettingsValue stored;                                // what the store must hold under `key`
    std::function<std::optional<SettingsValue>()> get;  // the repository's getter
};

// One entry per stored key. Key names differ from method names in places (setMorvithModelConnected
// writes mvModelConnected), and the setters that take no argument store true.
std::vector<KeyCase> everyKey() {
    // The encoded equalizers must be stored as the same list of strings that was given.
    const QStringList eqs{QStringLiteral("{\"name\":\"AppCustom1\"}"), QStringLiteral("{}")};
    return {
        {"privacyPolicyAgreement", [] { app().setPrivacyPolicyAgreement(false); }, false,
         [] { return read(app().getPrivacyPolicyAgreement()); }},
        {"eulaAgreedVersion", [] { app().setEulaAgreedVersion(QStringLiteral("1.0.0 (1)")); },
         QStringLiteral("1.0.0 (1)"), [] { return read(app().getEulaAgreedVersion()); }},
        {"test_server_mode", [] { app().setTestServerMode(true); }, true,
         [] { return read(std::optional(app().getTestServerMode())); }},
        {"language", [] { app().setLanguage(QStringLiteral("ja")); }, QStringLiteral("ja"),
         [] { return read(app().getLanguage()); }},
        {"push_notify_cache", [] { app().setPushNotifyCacheString(QStringLiteral("[]")); }, QStringLiteral("[]"),
         [] { return read(app().getPushNotifyCacheString()); }},
        {"seen_push_notify_message_ids", [] { app().setSeenPushNotifyMessageIds({QStringLiteral("n1")}); },
         QStringList{QStringLiteral("n1")}, [] { return read(std::optional(app().getSeenPushNotifyMessageIds())); }},
        {"connected_model_history_v1", [] { app().setConnectedModelHistory({QStringLiteral("XV-Q20S-MV")}); },
         QStringList{QStringLiteral("XV-Q20S-MV")},
         [] { return read(std::optional(app().getConnectedModelHistory())); }},
        {"app_custom_eqs_v1", [eqs] { app().setAppCustomEqsEncoded(eqs); }, eqs,
         [] { return read(std::optional(app().getAppCustomEqsRaw())); }},
        {"selectedDeviceUuid", [] { device().setSelectedDeviceUuid(QStringLiteral("UUID-1")); },
         QStringLiteral("UUID-1"), [] { return read(device().getSelectedDeviceUuid()); }},
        {"cindralModelConnected", [] { device().setCindralModelConnected(); }, true,
         [] { return read(device().getCindralModelConnected()); }},
        {"mvModelConnected", [] { device().setMorvithModelConnected(); }, true,
         [] { return read(device().getMorvithModelConnected()); }},
        {"exceptQ20Connected", [] { device().setExceptQ20Connected(); }, true,
         [] { return read(device().getExceptQ20Connected()); }},
        {"speakerSettingNotice", [] { ui().setSpeakerSettingNotice(false); }, false,
         [] { return read(ui().getSpeakerSettingNotice()); }},
        {"audioChannelTimeoutNotice", [] { ui().setAudioChannelTimeoutNotice(false); }, false,
         [] { return read(ui().getAudioChannelTimeoutNotice()); }},
        {"plimbAppearance", [] { ui().setPlimbAppearance(false); }, false,
         [] { return read(ui().getPlimbAppearance()); }},
        {"plimbAnimation", [] { ui().setPlimbAnimation(false); }, false,
         [] { return read(ui().getPlimbAnimation()); }},
        {"windowWidth", [] { window().setWindowWidth(1280.5); }, 1280.5,
         [] { return read(window().getWindowWidth()); }},
        {"windowHeight", [] { window().setWindowHeight(720.0); }, 720.0,
         [] { return read(window().getWindowHeight()); }},
    };
}

}  // namespace

// A fresh store per key means keys() holding only this key proves the setter touches nothing else.
// Comparing the SettingsValue checks the type as well as the value, e.g. bool false rather than a
// string.
TEST(SettingsRepositories, EverySetterWritesItsOwnKeyWithItsTypeAndItsGetterReadsItBack) {
    for (const KeyCase& c : everyKey()) {
        SCOPED_TRACE(c.key);
        OpenSettings settings;
        c.set();
        EXPECT_EQ(settings.store->keys(), QStringList{QString::fromLatin1(c.key)});
        EXPECT_EQ(settings.store->value(QString::fromLatin1(c.key)), c.stored);
        EXPECT_EQ(c.get(), c.stored);
    }
}

TEST(SettingsRepositories, NothingStoredReadsAbsentExceptTheGettersWithTheirOwnDefault) {
    OpenSettings settings;
    // These four getters return a plain value, so an empty store reads false or an empty list
    // instead of none.
    const std::map<std::string, std::optional<SettingsValue>> ownDefaults{
        {"test_server_mode", SettingsValue(false)},
        {"seen_push_notify_message_ids", SettingsValue(QStringList())},
        {"connected_model_history_v1", SettingsValue(QStringList())},
        {"app_custom_eqs_v1", SettingsValue(QStringList())},
    };
    for (const KeyCase& c : everyKey()) {
        SCOPED_TRACE(c.key);
        const auto found = ownDefaults.find(c.key);
        EXPECT_EQ(c.get(), found == ownDefaults.end() ? std::nullopt : found->second);
    }
}

// Values of the wrong type are not converted: the string "false" does not read as a bool and
// "1280" does not read as a double.
TEST(SettingsRepositories, AValueOfAnotherTypeUnderAKeyReadsAbsent) {
    OpenSettings settings;
    settings.store->setValue(QStringLiteral("plimbAppearance"), QStringLiteral("false"), {});
    settings.store->setValue(QStringLiteral("windowWidth"), QStringLiteral("1280"), {});
    settings.store->setValue(QStringLiteral("connected_model_history_v1"), QStringLiteral("XV-Q50"), {});
    EXPECT_EQ(ui().getPlimbAppearance(), std::nullopt);
    EXPECT_EQ(window().getWindowWidth(), std::nullopt);
    // The list getter has no absent state, so a mismatched value reads as the empty list.
    EXPECT_EQ(app().getConnectedModelHistory(), QStringList());
}

// The seen message ids and the model history are normalised the same way. Each entry is trimmed,
// blanks are dropped, the first of any repeats is kept, and the rest is sorted by UTF-16 code unit
// with no locale.
TEST(SettingsRepositories, NormalisedListsAreTrimmedWithoutBlanksOrRepeatsInCodeUnitOrder) {
    struct Case {
        const char* what;
        QStringList given;
        QStringList stored;
    };
    const QString fullwidthTilde = QString(QChar(0xFF5E));               // one code unit, 0xFF5E
    const QString emoji = QString::fromUcs4(U"\U0001F600");              // two code units, 0xD83D 0xDE00
    // Code-unit order puts 'A' (0x41) before 'a' (0x61) and 'f' (0x66) before é (0xE9). The
    // emoji's high surrogate 0xD83D comes before 0xFF5E, though its code point U+1F600 is larger.
    const Case cases[] = {
        {"blanks and repeats", {" b", "a", "", "b ", "a"}, {"a", "b"}},
        {"first of the repeats stays", {"x", " x", "x "}, {"x"}},
        {"upper case before lower case", {"b", "a", "B", "A"}, {"A", "B", "a", "b"}},
        {"no locale: accents after plain letters", {"\u00e9", "f", "e"}, {"e", "f", "\u00e9"}},
        {"code units, not code points", {fullwidthTilde, emoji}, {emoji, fullwidthTilde}},
        {"only blanks", {" ", "\t", ""}, {}},
        {"tabs and line breaks are white space", {"\tXV-Q50\n"}, {"XV-Q50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSettings settings;
        app().setSeenPushNotifyMessageIds(c.given);
        EXPECT_EQ(app().getSeenPushNotifyMessageIds(), c.stored);
        app().setConnectedModelHistory(c.given);
        EXPECT_EQ(app().getConnectedModelHistory(), c.stored);
    }
}

// Adding a blank entry, or one already present after trimming, writes nothing but still completes.
// A new entry is trimmed, sorted in and written once per list.
TEST(SettingsRepositories, AddingToANormalisedListWritesOnlyANewTrimmedEntry) {
    struct Case {
        const char* what;
        std::optional<QStringList> before;
        const char* added;
        QStringList after;
        int writes;
    };
    const Case cases[] = {
        {"blank argument", QStringList{"XV-Q50"}, "  ", {"XV-Q50"}, 0},
        {"known after trimming", QStringList{"XV-Q50"}, " XV-Q50 ", {"XV-Q50"}, 0},
        {"empty history", std::nullopt, " XV-Q50 ", {"XV-Q50"}, 1},
        {"new entry sorted in", QStringList{"XV-Q50", "XV-Q20"}, "XV-Q20S", {"XV-Q20", "XV-Q20S", "XV-Q50"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSettings settings;
        if (c.before) {
            // The prior lists go straight to the store, not through the repositories, and the
            // write count is taken after them, so only the add calls are counted.
            settings.store->setValue(QStringLiteral("connected_model_history_v1"), *c.before, {});
            settings.store->setValue(QStringLiteral("seen_push_notify_message_ids"), *c.before, {});
        }
        const int writesBefore = settings.store->writeCount();
        int completed = 0;
        // A failure adds 100, so a total of 2 means both completions arrived and both succeeded.
        const auto count = [&completed](const StoreResult& result) { completed += result.ok ? 1 : 100; };
        app().addConnectedModelHistory(QString::fromUtf8(c.added), count);
        app().addSeenPushNotifyMessageId(QString::fromUtf8(c.added), count);
        settings.store->completeAll();
        EXPECT_EQ(completed, 2);
        EXPECT_EQ(settings.store->writeCount() - writesBefore, 2 * c.writes);
        EXPECT_EQ(app().getConnectedModelHistory(), c.after);
        EXPECT_EQ(app().getSeenPushNotifyMessageIds(), c.after);
    }
}

// The getter sees 1500 before the store finishes, and the callback runs only once completeAll
// finishes the pending write.
TEST(SettingsRepositories, ASetValueIsReadAtOnceAndTheWriteCompletesLater) {
    OpenSettings settings;
    std::optional<StoreResult> outcome;
    window().setWindowWidth(1500.0, [&outcome](const StoreResult& result) { outcome = result; });
    EXPECT_EQ(window().getWindowWidth(), 1500.0);
    EXPECT_FALSE(outcome.has_value());
    settings.store->completeAll();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->ok);
}

TEST(SettingsRepositories, AFailedWriteReachesTheCallerWithItsReason) {
    OpenSettings settings;
    // The reason given here must come back unchanged in the result's error.
    settings.store->completions().failWritesWith(QStringLiteral("disk full"));
    std::optional<StoreResult> outcome;
    app().setAppCustomEqsEncoded({QStringLiteral("{}")}, [&outcome](const StoreResult& result) { outcome = result; });
    settings.store->completeAll();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(outcome->error, "disk full");
}

// The store is provided but PreferencesService::init has not opened it. Reads are absent, with
// test server mode reading false, and a write fails at once without waiting for completeAll and
// stores nothing.
TEST(SettingsRepositories, BeforeTheStoreIsOpenReadsAreAbsentAndWritesFailWithALogLine) {
    AppContext context;
    auto store = std::make_shared<MemorySettingsStore>();
    context.provide<SettingsStore>(store);
    LogCapture log;
    EXPECT_EQ(ui().getPlimbAnimation(), std::nullopt);
    EXPECT_FALSE(app().getTestServerMode());
    std::optional<StoreResult> outcome;
    ui().setPlimbAnimation(false, [&outcome](const StoreResult& result) { outcome = result; });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(outcome->ok);
    EXPECT_TRUE(store->keys().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Settings store used before it was opened")));

    // Once init opens the provided store, the same write succeeds and reads back.
    EXPECT_TRUE(PreferencesService::init());
    EXPECT_TRUE(PreferencesService::isOpened());
    ui().setPlimbAnimation(false);
    EXPECT_EQ(ui().getPlimbAnimation(), false);
}

// With no store provided to the context, init fails and the service stays closed.
TEST(SettingsRepositories, WithoutAPlatformStoreInitFailsWithALogLine) {
    AppContext context;
    LogCapture log;
    EXPECT_FALSE(PreferencesService::init());
    EXPECT_FALSE(PreferencesService::isOpened());
    EXPECT_TRUE(log.contains(QStringLiteral("no per-user store")));
}

TEST(SettingsRepositories, ClearAllMakesEveryGetterReadAbsentAgain) {
    OpenSettings settings;
    for (const KeyCase& c : everyKey()) c.set();
    // Every key of the table is set first, so the clear is checked against a full store.
    ASSERT_EQ(settings.store->keys().size(), static_cast<qsizetype>(everyKey().size()));
    std::optional<StoreResult> outcome;
    // clearAll completes like a write, only after completeAll.
    PreferencesService::clearAll([&outcome](const StoreResult& result) { outcome = result; });
    settings.store->completeAll();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->ok);
    EXPECT_TRUE(settings.store->keys().isEmpty());
    EXPECT_EQ(app().getPrivacyPolicyAgreement(), std::nullopt);
    EXPECT_EQ(device().getExceptQ20Connected(), std::nullopt);
    EXPECT_EQ(window().getWindowHeight(), std::nullopt);
}

// After clearAll, later sets and removes in the same run are refused. The write count and the
// empty store stay unchanged, a remove completes with ok false, and each refusal is logged per
// key, as the language line shows.
TEST(SettingsRepositories, AfterClearAllNoWriteOfTheRunReachesTheStore) {
    OpenSettings settings;
    LogCapture log;
    // Completing the clear before counting keeps its own write out of the comparison.
    PreferencesService::clearAll();
    settings.store->completeAll();
    const int writes = settings.store->writeCount();
    for (const KeyCase& c : everyKey()) {
        SCOPED_TRACE(c.key);
        c.set();
    }
    std::optional<StoreResult> removed;
    app().removePrivacyPolicyAgreement([&removed](const StoreResult& result) { removed = result; });
    settings.store->completeAll();
    EXPECT_EQ(settings.store->writeCount(), writes);
    EXPECT_TRUE(settings.store->keys().isEmpty());
    ASSERT_TRUE(removed.has_value());
    EXPECT_FALSE(removed->ok);
    EXPECT_TRUE(log.contains(QStringLiteral("language not stored, the settings were cleared in this run")));
}

// Removing deletes the key, so the getter reads none rather than false, and the EULA version
// stored beside it is kept.
TEST(SettingsRepositories, RemovingThePrivacyDecisionMakesItAbsentNotFalse) {
    OpenSettings settings;
    app().setPrivacyPolicyAgreement(true);
    app().setEulaAgreedVersion(QStringLiteral("1.0.0 (1)"));
    app().removePrivacyPolicyAgreement();
    EXPECT_EQ(app().getPrivacyPolicyAgreement(), std::nullopt);
    EXPECT_EQ(app().getEulaAgreedVersion(), QStringLiteral("1.0.0 (1)"));
}
