/*
 * Shows connection and diagnostic messages in a snack bar host, in Japanese or English, led by the
 * set's name when the list manager knows the uuid. Every message goes through showSnackBar, which
 * drops it unless the firmware update flow is on its top screen, a host was given and the current
 * route lies outside the quiet step-by-step flows. A message that passes replaces whatever bar is
 * showing. The boolean results are fixed per method and do not tell whether anything was shown.
 */
#include "services/ui_feedback_service.h"

#include "localization/app_localizations.h"
#include "model/managers/tavrion_list_manager.h"
#include "services/global_state_manager.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/navigation_notifier.h"

#include <array>

namespace {

// The self-diagnosis, the speaker check and the pairing guidance walk the user through steps that a
// connection message would only disturb.
constexpr std::array<const char*, 3> kQuietRoutePrefixes = {
    "/home/self_diagnostic/",
    "/home/usb_game_speaker_check/",
    "/home/pairing_guidance/",
};

}  // namespace

bool UIFeedbackService::isSuppressedRoute() {
    const std::optional<QString> route = globalState().currentRouteName;
    // With no route known, messages are allowed.
    if (!route) return false;
    // The match is by prefix, so any page under these paths is quiet, while a route equal to a
    // prefix minus its trailing slash is not.
    for (const char* prefix : kQuietRoutePrefixes)
        if (route->startsWith(QLatin1String(prefix))) return true;
    return false;
}

bool UIFeedbackService::usesJapanese() {
    return isJapanese();
}

QString UIFeedbackService::setName(const QString& uuid) {
    const auto record = tavrionListManager().get(uuid);
    // An unknown uuid gives an empty name, so the message starts with its separator, as in " :
    // connected".
    return record ? record->name() : QString();
}

void UIFeedbackService::showSnackBar(SnackBarHost* context, const SnackBarContent& content,
                                     std::chrono::seconds duration) {
    // While any firmware update screen other than top is up, messages are dropped rather than
    // queued.
    if (firmwareUpdateServiceProvider().state().updateScreen != FirmwareUpdateScreenType::top) return;
    if (context == nullptr) return;
    if (isSuppressedRoute()) return;
    // Hiding first makes the new message take the place of the one on screen.
    context->hideCurrentSnackBar();
    context->showSnackBar(content, duration);
}

void UIFeedbackService::hideCurrentSnackBar(SnackBarHost* context) {
    if (context != nullptr) context->hideCurrentSnackBar();
}

void UIFeedbackService::showNamed(SnackBarHost* context, const QString& uuid, const char* english,
                                  const char* japanese) {
    const QString text = setName(uuid) + QString::fromUtf8(usesJapanese() ? japanese : english);
    showSnackBar(context, textMessage(text));
}

bool UIFeedbackService::showSnackBarConnecting(SnackBarHost* context, const QString& uuid) {
    if (context == nullptr) return false;
    const QString name = setName(uuid);
    const bool japanese = usesJapanese();
    // Without a name the text drops the " : " separator as well.
    const QString text =
        name.isEmpty() ? QString::fromUtf8(japanese ? "接続しています。。。" : "connecting...")
                       : name + QString::fromUtf8(japanese ? " : 接続しています。。。" : " : connecting...");
    showSnackBar(context, textMessage(text));
    return false;
}

bool UIFeedbackService::showSnackBarConnected(SnackBarHost* context, const QString& uuid,
                                              const SelectSet& selectTavrion) {
    if (context == nullptr) return false;
    const bool japanese = usesJapanese();
    SnackBarContent content =
        textMessage(setName(uuid) + QString::fromUtf8(japanese ? " : 接続しました。" : " : connected"));
    // The action selects the set when a selector was given, switches navigation to the control
    // section and then hides the bar; the host pointer is captured and used when the action runs.
    content.action = SnackBarAction{
        QString::fromUtf8(japanese ? "機器を切り替える" : "Switching devices"),
        [context, uuid, selectTavrion] {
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
    showNamed(
        context, uuid,
        ": The current connection has been terminated because control was taken from another smartphone or "
        "tablet.",
        " : 他のスマホ・タブレットから操作されたため、現在の接続が切断されました。");
    return false;
}

void UIFeedbackService::showSnackBarDisconnected(SnackBarHost* context, const QString& uuid) {
    if (context == nullptr) return;
    showNamed(context, uuid, " : The connection with the transmitter has been lost.",
              " : 送信機との接続が切断されました。");
}

bool UIFeedbackService::showSnackBarNeckspeakerNotConnected(SnackBarHost* context, const QString& uuid) {
    if (context == nullptr) return false;
    showNamed(context, uuid, " : Could not find the wireless neck speaker.",
              " : ワイヤレスネックスピーカーが見つかりませんでした。");
    // This is the only message method that returns true once it has a host.
    return true;
}

bool UIFeedbackService::showSnackBarNeckspeakerDisconnected(SnackBarHost* context, const QString& uuid) {
    if (context == nullptr) return false;
    showNamed(context, uuid, " : The connection to the wireless neck speaker has been lost.",
              " : ワイヤレスネックスピーカーとの接続が切断されました。");
    return false;
}

void UIFeedbackService::showSnackBarDiagnosticBusy(SnackBarHost* context) {
    if (context == nullptr) return;
    const bool japanese = usesJapanese();
    // This message carries no set name and stays up for kDiagnosticBusyDuration instead of the
    // default duration.
    showSnackBar(context,
                 textMessage(QString::fromUtf8(
                     japanese ? "診断を開始できません (他の診断処理が進行中)"
                              : "Cannot start diagnostic (another diagnostic is in progress)")),
                 kDiagnosticBusyDuration);
}
