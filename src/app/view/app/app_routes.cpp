#include "view/app/app_routes.h"

#include "core/logger.h"
#include "view/app/placeholder_page.h"
#include "view/common/screen_scaling.h"
#include "view/consent/eula_screen.h"
#include "view/consent/privacy_policy_screen.h"
#include "view/consent/splash.h"
#include "view/home/home.h"
#include "view/home/home_tablet.h"

const QStringList& fixedRouteNames() {
    static const QStringList names{QStringLiteral("/"), QStringLiteral("/eula"),
                                   QStringLiteral("/privacy_policy"), QStringLiteral("/home")};
    return names;
}

const std::vector<GeneratedRoute>& generatedRoutes() {
    static const std::vector<GeneratedRoute> routes{
        {"/home/eula", "EulaScreen", {}},
        {"/home/privacy_policy", "PrivacyPolicyScreen", {}},
        {"/home/about_app", "AboutAppScreen", {}},
        {"/home/product_info", "ProductInfoScreen", {}},
        {"/home/select_device", "SelectDeviceScreen", {}},
        {"/home/add_device/top", "AddDeviceTopScreen", {}},
        {"/home/add_device/usb_select_target_product", "USBSelectTargetProductScreen", {}},
        {"/home/add_device/ble_add_device", "BluetoothAddDeviceScreen", {}},
        {"/home/add_device/usb_connect", "USBConnectGuidanceScreen", {}},
        {"/home/add_device/ready_for_device", "BluetoothDeviceInPairingGuidanceScreen", {}},
        {"/home/add_device/pairing_guide", "BluetoothiOSPairingGuidanceScreen", {}},
        {"/home/add_device/search_device", "BluetoothAndroidPairingGuidanceScreen", {}},
        {"/home/add_device/pairing_complete_ok", "BluetoothAndroidPairingCompleteScreen", true},
        {"/home/add_device/pairing_complete_ng", "BluetoothAndroidPairingCompleteScreen", false},
        {"/home/add_device/speaker_setting_guidance", "USBSpeakerSettingGuidanceScreen", {}},
        {"/home/help_website", "HelpWebsiteScreen", {}},
        {"/home/pairing_guidance/top", "PairingGuidanceTopScreen", {}},
        {"/home/pairing_guidance/first", "PairingGuidanceFirstScreen", {}},
        {"/home/pairing_guidance/neckspeaker", "PairingGuidanceNeckSpeakerScreen", {}},
        {"/home/pairing_guidance/transmitter", "PairingGuidanceTransmitter", {}},
        {"/home/pairing_guidance/result_ok", "PairingGuidancePairingResult", true},
        {"/home/pairing_guidance/result_ng", "PairingGuidancePairingResult", false},
        {"/home/pairing_guidance/transmitter_ble", "PairingGuidanceTransmitterBle", {}},
        {"/home/pairing_guidance/neckspeaker_windows", "PairingGuidanceNeckSpeakerWindowsScreen", {}},
        {"/home/pairing_guidance/android_top", "PairingGuidanceAndroidTop", {}},
        {"/home/pairing_guidance/select_transmitter", "PairingGuidanceSelectTransmitter", {}},
        {"/home/bluetooth_activation", "BluetoothActivateiOS", {}},
        {"/home/bluetooth_activation2", "BluetoothActivateiOS2", {}},
        {"/home/usb_game_speaker_check/top", "UsbGameSpeakerCheckScreen", {}},
        {"/home/self_diagnostic/intro", "SelfDiagnosticIntroScreen", {}},
        {"/home/self_diagnostic/run", "SelfDiagnosticRunScreen", {}},
        {"/home/self_diagnostic/hdmi_setup", "SelfDiagnosticHdmiSetupScreen", {}},
        {"/home/self_diagnostic/initial_result", "SelfDiagnosticInitialResultScreen", {}},
        {"/home/self_diagnostic/detail", "SelfDiagnosticDetailScreen", {}},
        {"/home/self_diagnostic/hdmi_control", "SelfDiagnosticHdmiControlScreen", {}},
        {"/home/self_diagnostic/confirm_settings", "SelfDiagnosticConfirmSettingsScreen", {}},
        {"/home/self_diagnostic/output_check", "SelfDiagnosticOutputCheckScreen", {}},
    };
    return routes;
}

namespace {

QWidget* fixedPage(const QString& name) {
    if (name == QLatin1String("/")) return new Splash();
    if (name == QLatin1String("/eula")) return new EulaScreen(name);
    if (name == QLatin1String("/privacy_policy")) return new PrivacyPolicyScreen(name);
    // The root builds this route anew whenever the layout flag flips.
    if (isPhoneLayoutActive()) return new Home();
    return new HomeTablet();
}

// The pages of later parts of the application take the place of these placeholders one by one.
QWidget* generatedPage(const GeneratedRoute& route) {
    // The plain forms of the two consent pages, opened from the settings.
    if (route.pageName == QLatin1String("EulaScreen")) return new EulaScreen(route.name);
    if (route.pageName == QLatin1String("PrivacyPolicyScreen")) return new PrivacyPolicyScreen(route.name);
    auto* page = new PlaceholderPage(route.name, route.pageName);
    if (route.resultFlag) page->setProperty("result", *route.resultFlag);
    return page;
}

}  // namespace

Route makeAppRoute(const RouteSettings& settings) {
    const QString name = settings.name.value_or(QString());
    if (fixedRouteNames().contains(name)) return {settings, fixedPage(name), RouteTransition::none};
    for (const GeneratedRoute& route : generatedRoutes()) {
        if (route.name != name) continue;
        RouteSettings withResult = settings;
        if (route.resultFlag) withResult.arguments = *route.resultFlag;
        return {withResult, generatedPage(route), RouteTransition::slideRight};
    }
    // An unknown name still yields a sliding route; its page reports the error and the application
    // carries on.
    logger().error(QStringLiteral("Invalid route: ") + name);
    return {settings, new RouteErrorPage(name), RouteTransition::slideRight};
}
