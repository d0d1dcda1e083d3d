/*
 * Drives each UIFeedbackService snack-bar function against a RecordingSnackBarHost, which records
 * what is shown, which hide and show calls are made, and the message currently on screen. The
 * tests check each message's text in English and Japanese, its display time, its optional action
 * and the value it returns. kMessages puts every function behind one signature so the test tables
 * can refer to a message by its position. The fixture registers one set with a name and one
 * without. The active locale, the firmware screen, the current route and the navigation section
 * are global state: tests set them before the call that reads them.
 */
#include "view_model/ui_feedback_service.h"
#include "holder_test_context.h"
#include "localization/app_localizations.h"
#include "model/managers/tavrion_list_manager.h"
#include "recording_snack_bar_host.h"
#include "services/global_state_manager.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/navigation_notifier.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;

namespace {

// Registered with the name "Den", so every expected text for this set begins with "Den".
const QString kSet = QStringLiteral("TX-1");
// Registered with no name, so the texts show what the service does when the name is empty.
const QString kUnnamed = QStringLiteral("TX-2");

using F = UIFeedbackService;

// One message function, called the way the view model calls it; gives its result when it has one.
struct Message {
    // Label used in SCOPED_TRACE output; one test also matches it by text to find the not-found
    // message.
    const char* what;
    // Functions that return void are wrapped to give std::nullopt, so one table column can compare
    // every result.
    std::function<std::optional<bool>(SnackBarHost*, const QString&)> show;
};

// The order is fixed: the Case::message fields in the tests are indices into this array, and index
// 1 (connected) is the only entry with an action.
const Message kMessages[] = {
    {"connecting", [](SnackBarHost* c, const QString& id) { return F::showSnackBarConnecting(c, id); }},
    {"connected", [](SnackBarHost* c, const QString& id) { return F::showSnackBarConnected(c, id, {}); }},
    {"control taken", [](SnackBarHost* c, const QString& id) { return F::showSnackBarControlTaken(c, id); }},
    {"disconnected",
     [](SnackBarHost* c, const QString& id) -> std::optional<bool> {
         // This call returns nothing, so the wrapper reports std::nullopt.
         F::showSnackBarDisconnected(c, id);
         return std::nullopt;
     }},
    {"neck speaker not found",
     [](SnackBarHost* c, const QString& id) { return F::showSnackBarNeckspeakerNotConnected(c, id); }},
    {"neck speaker lost",
     [](SnackBarHost* c, const QString& id) { return F::showSnackBarNeckspeakerDisconnected(c, id); }},
    {"diagnostic busy",
     [](SnackBarHost* c, const QString&) -> std::optional<bool> {
         // The id is ignored, and the expected text has no set name in front of it.
         F::showSnackBarDiagnosticBusy(c);
         return std::nullopt;
     }},
};

class FeedbackMessages : public ::testing::Test {
protected:
    FeedbackMessages() {
        // Both registrations pass false as the second argument; the named set is registered first.
        tavrionListManager().registerModel(TavrionModel({.uuid = kSet, .name = QStringLiteral("Den")}),
                                           false);
        tavrionListManager().registerModel(TavrionModel({.uuid = kUnnamed}), false);
    }

    // Members are built before the constructor body runs, so env is in place when the models are
    // registered.
    HolderTestContext env;
    // Shared across the calls of one test; used where the sequence of hide and show calls on a
    // single host matters.
    RecordingSnackBarHost host;
};

}  // namespace

// For each of the seven messages and each language, checks the exact text, the duration, whether
// an action is attached and the returned value.
TEST_F(FeedbackMessages, EachMessageInEachLanguageWithItsDurationAndResult) {
    struct Case {
        int message;
        const char* english;
        const char* japanese;
        std::chrono::seconds duration;
        // Expected return: true only for "neck speaker not found", false for the other functions
        // that return bool, nullopt for the two void ones.
        std::optional<bool> result;
    };
    // Rows follow kMessages order. Every duration is 5 s except the diagnostic-busy message, which
    // stays 6 s.
    const Case cases[] = {
        {0, "Den : connecting...", "Den : 接続しています。。。", 5s, false},
        {1, "Den : connected", "Den : 接続しました。", 5s, false},
        {2,
         "Den: The current connection has been terminated because control was taken from another smartphone "
         "or "
         "tablet.",
         "Den : 他のスマホ・タブレットから操作されたため、現在の接続が切断されました。", 5s, false},
        {3, "Den : The connection with the transmitter has been lost.",
         "Den : 送信機との接続が切断されました。", 5s, std::nullopt},
        {4, "Den : Could not find the wireless neck speaker.",
         "Den : ワイヤレスネックスピーカーが見つかりませんでした。", 5s, true},
        {5, "Den : The connection to the wireless neck speaker has been lost.",
         "Den : ワイヤレスネックスピーカーとの接続が切断されました。", 5s, false},
        {6, "Cannot start diagnostic (another diagnostic is in progress)",
         "診断を開始できません (他の診断処理が進行中)", 6s, std::nullopt},
    };
    for (const auto& c : cases) {
        for (const char* language : {"en", "ja"}) {
            SCOPED_TRACE(std::string(kMessages[c.message].what) + " " + language);
            // ASSERT, not EXPECT: if the locale cannot be switched, every text check after it
            // would fail for the wrong reason.
            ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QString::fromLatin1(language))));
            // A new host for each language and message, so shown holds exactly this one message.
            RecordingSnackBarHost fresh;
            EXPECT_EQ(kMessages[c.message].show(&fresh, kSet), c.result);
            ASSERT_EQ(fresh.shown.size(), 1u);
            EXPECT_EQ(fresh.shown[0].content.text,
                      QString::fromUtf8(QByteArrayView(language) == "en" ? c.english : c.japanese));
            EXPECT_EQ(fresh.shown[0].duration, c.duration);
            // Only the connected message carries an action, even though its wrapper passes an
            // empty callback.
            EXPECT_EQ(fresh.shown[0].content.action.has_value(), c.message == 1);
        }
    }
}

// With an empty name, the text starts with the separator, except "connecting", which drops both
// name and separator. Only prefixes are compared, so the rest of each text is not checked here.
TEST_F(FeedbackMessages, AnEmptyNameLeavesTheSeparatorOrTheBareConnectingText) {
    struct Case {
        int message;
        const char* english;
        const char* japanese;
    };
    // The diagnostic-busy message (index 6) is left out because it never carries a name.
    const Case cases[] = {
        {0, "connecting...", "接続しています。。。"},
        {1, " : connected", " : 接続しました。"},
        {2, ": The current", " : 他の"},
        {3, " : The connection", " : 送信機"},
        {4, " : Could not", " : ワイヤレス"},
        {5, " : The connection", " : ワイヤレス"},
    };
    for (const auto& c : cases) {
        for (const char* language : {"en", "ja"}) {
            SCOPED_TRACE(std::string(kMessages[c.message].what) + " " + language);
            ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QString::fromLatin1(language))));
            // The returned value is not used here; only the text is checked.
            RecordingSnackBarHost fresh;
            (void)kMessages[c.message].show(&fresh, kUnnamed);
            ASSERT_EQ(fresh.shown.size(), 1u);
            // On failure, the full text is printed next to the expected prefix.
            EXPECT_TRUE(fresh.shown[0].content.text.startsWith(
                QString::fromUtf8(QByteArrayView(language) == "en" ? c.english : c.japanese)))
                << fresh.shown[0].content.text.toStdString();
        }
    }
}

// With a null host, no function may show anything or return true. hideCurrentSnackBar(nullptr)
// must also return without failing.
TEST_F(FeedbackMessages, WithoutAContextNothingShowsAndNothingIsFlagged) {
    for (const auto& message : kMessages) {
        SCOPED_TRACE(message.what);
        const auto result = message.show(nullptr, kSet);
        // Allows both false and nullopt, so the void wrappers pass as well.
        EXPECT_NE(result, std::optional<bool>(true));
    }
    F::hideCurrentSnackBar(nullptr);
}

// Any firmware screen other than top drops every message. On the top screen, routes below
// self_diagnostic, usb_game_speaker_check and pairing_guidance drop them too, while
// "/home/self_diagnostic" itself still shows them.
TEST_F(FeedbackMessages, FirmwarePagesAndGuidedRoutesSuppressEveryMessage) {
    struct Case {
        FirmwareUpdateScreenType screen;
        std::optional<QString> route;
        bool shown;
    };
    const Case cases[] = {
        {FirmwareUpdateScreenType::top, std::nullopt, true},
        {FirmwareUpdateScreenType::top, QStringLiteral("/home"), true},
        {FirmwareUpdateScreenType::top, QStringLiteral("/home/settings"), true},
        {FirmwareUpdateScreenType::top, QStringLiteral("/home/self_diagnostic"), true},
        {FirmwareUpdateScreenType::top, QStringLiteral("/home/self_diagnostic/step1"), false},
        {FirmwareUpdateScreenType::top, QStringLiteral("/home/usb_game_speaker_check/"), false},
        {FirmwareUpdateScreenType::top, QStringLiteral("/home/pairing_guidance/first"), false},
        {FirmwareUpdateScreenType::updating, std::nullopt, false},
        {FirmwareUpdateScreenType::error, QStringLiteral("/home"), false},
        {FirmwareUpdateScreenType::transmitterSelect, QStringLiteral("/home"), false},
    };
    for (const auto& c : cases) {
        // The screen and route are global and persist between cases, so each case sets both of
        // them.
        firmwareUpdateServiceProvider().setScreen(c.screen);
        globalState().currentRouteName = c.route;
        for (const auto& message : kMessages) {
            SCOPED_TRACE(testing::Message()
                         << message.what << " on " << c.route.value_or("(none)").toStdString() << " screen "
                         << static_cast<int>(c.screen));
            RecordingSnackBarHost fresh;
            const auto result = message.show(&fresh, kSet);
            EXPECT_EQ(fresh.shown.size(), c.shown ? 1u : 0u);
            // A dropped message makes no hide call either, so whatever is on screen stays.
            EXPECT_EQ(fresh.calls.empty(), !c.shown) << "a dropped message does not touch the one shown";
            // The caller still learns that a not-found message is due to be withdrawn.
            if (std::string_view(message.what) == "neck speaker not found") {
                // Even when the message is suppressed, the not-found function still returns true.
                EXPECT_EQ(result, true);
            }
        }
    }
}

// Each show is preceded by a hide of the current message, so two messages give hide, show, hide,
// show.
TEST_F(FeedbackMessages, ANewMessageReplacesTheOneShown) {
    (void)F::showSnackBarConnecting(&host, kSet);
    F::showSnackBarDisconnected(&host, kSet);
    // By text: the same literal need not have the same address in every part of the program.
    EXPECT_EQ(std::vector<std::string>(host.calls.begin(), host.calls.end()),
              (std::vector<std::string>{"hide", "show", "hide", "show"}));
    // current is the last message shown, after the first was hidden.
    ASSERT_TRUE(host.current.has_value());
    EXPECT_TRUE(host.current->content.text.endsWith("The connection with the transmitter has been lost."));
}

// The action of the connected message is labelled "Switching devices". Pressing it passes the
// set's uuid to the callback, moves navigation to the control section and hides the message.
TEST_F(FeedbackMessages, SwitchingDevicesSelectsTheSetShowsControlAndClosesTheMessage) {
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale("en")));
    // Starts outside the control section, so the switch to control is visible.
    navigationProvider().setState(NavigationSection::notifications);
    QStringList selected;
    (void)F::showSnackBarConnected(&host, kSet, [&](const QString& uuid) { selected.append(uuid); });
    ASSERT_TRUE(host.current.has_value());
    ASSERT_TRUE(host.current->content.action.has_value());
    EXPECT_EQ(host.current->content.action->label, QStringLiteral("Switching devices"));

    // Pressing the action empties current, which shows that the message was closed.
    host.current->content.action->onPressed();
    EXPECT_EQ(selected, QStringList{kSet});
    EXPECT_EQ(navigationProvider().state(), NavigationSection::control);
    EXPECT_FALSE(host.current.has_value());

    // The message is shown again below with an empty callback: the action is still attached, and
    // its label follows the new locale.
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale("ja")));
    (void)F::showSnackBarConnected(&host, kSet, {});
    EXPECT_EQ(host.current->content.action->label, QStringLiteral("機器を切り替える"));
}

// A uuid that is not registered behaves like an empty name, so the text starts " : ".
TEST_F(FeedbackMessages, AnUnknownSetGivesAMessageWithoutAName) {
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale("en")));
    F::showSnackBarDisconnected(&host, QStringLiteral("NOT-THERE"));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].content.text,
              QStringLiteral(" : The connection with the transmitter has been lost."));
}
