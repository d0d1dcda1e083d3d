/*
 * Shows the snack bars about set connections and diagnostics. Each public method returns early on
 * a null host and otherwise builds its text from the set's stored name plus a bilingual message.
 * It hands the text to showSnackBar(), which shows nothing unless the firmware section is on its
 * top page and no guided flow is on top, and which replaces any bar already shown. Of the
 * bool-returning methods, only showSnackBarNeckspeakerNotConnected() returns true, and only when
 * it was given a host.
 */
#include "view_model/ui_feedback_service.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "services/global_state_manager.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/navigation_notifier.h"

#include <array>

namespace {

// The messages that follow a set's name.
constexpr BilingualText kConnecting{" : connecting...", " : 接続しています。。。"};
// Each of these messages is appended to the set's name, so it starts with its own separator.
constexpr BilingualText kConnected{" : connected", " : 接続しました。"};
constexpr BilingualText kControlTaken{
    ": The current connection has been terminated because control was taken from another smartphone or tablet.",
    " : 他のスマホ・タブレットから操作されたため、現在の接続が切断されました。"};
constexpr BilingualText kTransmitterLost{" : The connection with the transmitter has been lost.",
                                         " : 送信機との接続が切断されました。"};
constexpr BilingualText kNeckspeakerNotFound{" : Could not find the wireless neck speaker.",
                                             " : ワイヤレスネックスピーカーが見つかりませんでした。"};
constexpr BilingualText kNeckspeakerLost{" : The connection to the wireless neck speaker has been lost.",
                                         " : ワイヤレスネックスピーカーとの接続が切断されました。"};
// The connecting message of a set without a name.
constexpr BilingualText kConnectingUnnamed{"connecting...", "接続しています。。。"};
// The label of the action on the connected message.
constexpr BilingualText kSwitchDevices{"Switching devices", "機器を切り替える"};
constexpr BilingualText kDiagnosticBusy{"Cannot start diagnostic (another diagnostic is in progress)",
                                        "診断を開始できません (他の診断処理が進行中)"};

// The self-diagnosis, the speaker check and the pairing guidance walk the user through steps that a
// connection message would only disturb.
constexpr std::array<const char*, 3> kQuietRoutePrefixes = {
    "/home/self_diagnostic/",
    "/home/usb_game_speaker_check/",
    "/home/pairing_guidance/",
};

}  // namespace

// Matches by prefix, so every page under one of these flows is covered.
bool UIFeedbackService::isSuppressedRoute() {
    const std::optional<QString> route = globalState().currentRouteName;
    if (!route) return false;
    for (const char* prefix : kQuietRoutePrefixes)
        if (route->startsWith(QLatin1String(prefix))) return true;
    return false;
}

// Gives an empty name when the uuid is not in the set list.
QString UIFeedbackService::setName(const QString& uuid) {
    const auto record = tavrionListManager().get(uuid);
    return record ? record->name() : QString();
}

void UIFeedbackService::showSnackBar(SnackBarHost* context, const SnackBarContent& content,
                                     std::chrono::seconds duration) {
    // The checks run in this order: the firmware screen, then the host, then the route.
    if (firmwareUpdateServiceProvider().state().updateScreen != FirmwareUpdateScreenType::top) return;
    if (context == nullptr) return;
    if (isSuppressedRoute()) return;
    // The current bar is hidden first so the new one appears at once instead of waiting in line.
    context->hideCurrentSnackBar();
    context->showSnackBar(content, duration);
}

void UIFeedbackService::hideCurrentSnackBar(SnackBarHost* context) {
    if (context != nullptr) context->hideCurrentSnackBar();
}

// Example: for a set named "Den", kConnected gives "Den : connected".
void UIFeedbackService::showNamed(SnackBarHost* context, const QString& uuid, const BilingualText& message) {
    showSnackBar(context, textMessage(setName(uuid) + message.text()));
}

bool UIFeedbackService::showSnackBarConnecting(SnackBarHost* context, const QString& uuid) {
    if (context == nullptr) return false;
    // A set without a name gets a text of its own, so the message does not start with a bare " :
    // ".
    if (setName(uuid).isEmpty()) {
        showSnackBar(context, textMessage(kConnectingUnnamed.text()));
        return false;
    }
    showNamed(context, uuid, kConnecting);
    return false;
}

bool UIFeedbackService::showSnackBarConnected(SnackBarHost* context, const QString& uuid,
                                              const SelectSet& selectTavrion) {
    if (context == nullptr) return false;
    SnackBarContent content = textMessage(setName(uuid) + kConnected.text());
    // The action selects the set when a selector was passed, switches to the control section and
    // closes the bar.
    content.action = SnackBarAction{
        kSwitchDevices.text(),
        [context, uuid, selectTavrion] {
            // An empty selector is skipped; navigation still happens.
            if (selectTavrion) selectTavrion(uuid);
            navigationProvider().setState(NavigationSection::control);
            context->hideCurrentSnackBar();
        },
    };
    showSnackBar(context, content);
    return false;
}

bool UIFeedbackService::showSnackBarControlTaken(SnackBarHost* context, const QString& uuid) {
    if (context == nullptr) return false;
    showNamed(context, uuid, kControlTaken);
    return false;
}

void UIFeedbackService::showSnackBarDisconnected(SnackBarHost* context, const QString& uuid) {
    if (context == nullptr) return;
    showNamed(context, uuid, kTransmitterLost);
}

bool UIFeedbackService::showSnackBarNeckspeakerNotConnected(SnackBarHost* context, const QString& uuid) {
    if (context == nullptr) return false;
    showNamed(context, uuid, kNeckspeakerNotFound);
    // The only message that returns true to its caller.
    return true;
}

bool UIFeedbackService::showSnackBarNeckspeakerDisconnected(SnackBarHost* context, const QString& uuid) {
    if (context == nullptr) return false;
    showNamed(context, uuid, kNeckspeakerLost);
    return false;
}

void UIFeedbackService::showSnackBarDiagnosticBusy(SnackBarHost* context) {
    if (context == nullptr) return;
    // Uses its own duration instead of the default.
    showSnackBar(context, textMessage(kDiagnosticBusy.text()), kDiagnosticBusyDuration);
}
