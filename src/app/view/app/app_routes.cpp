/*
 * Holds the application's route table and turns a route name into a page and a transition for the
 * navigator. Each row pairs a name with a page factory; a few factories pick the page by layout or
 * platform, or pass the row's result flag into the page. fixedRouteNames and generatedRoutes split
 * the table by whether a row's transition is none. makeAppRoute looks a name up with
 * appRouteNamed, builds a fresh page from the row, and falls back to an error page for unknown
 * names. The table and both derived lists are built once, on first use, and live for the rest of
 * the run.
 */
#include "view/app/app_routes.h"

#include "core/logger.h"
#include "platform/host_platform.h"
#include "view/app/placeholder_page.h"
#include "view/common/layout/screen_scaling.h"
#include "view/consent/eula_screen.h"
#include "view/consent/privacy_policy_screen.h"
#include "view/consent/splash.h"
#include "view/diagnosis/self_diagnostic_confirm_settings_screen.h"
#include "view/diagnosis/self_diagnostic_detail_screen.h"
#include "view/diagnosis/self_diagnostic_hdmi_control_screen.h"
#include "view/diagnosis/self_diagnostic_hdmi_setup_screen.h"
#include "view/diagnosis/self_diagnostic_initial_result_screen.h"
#include "view/diagnosis/self_diagnostic_intro_screen.h"
#include "view/diagnosis/self_diagnostic_output_check_screen.h"
#include "view/diagnosis/self_diagnostic_run_screen.h"
#include "view/home/home.h"
#include "view/home/home_tablet.h"
#include "view/pairing_guidance/pairing_guidance_android_top.h"
#include "view/pairing_guidance/pairing_guidance_neck_speaker_screen.h"
#include "view/pairing_guidance/pairing_guidance_neck_speaker_windows_screen.h"
#include "view/pairing_guidance/pairing_guidance_pairing_result.h"
#include "view/pairing_guidance/pairing_guidance_select_transmitter.h"
#include "view/pairing_guidance/pairing_guidance_top_screen.h"
#include "view/pairing_guidance/pairing_guidance_transmitter.h"
#include "view/pairing_guidance/pairing_guidance_transmitter_ble.h"
#include "view/settings/about_app_screen.h"
#include "view/settings/help_website_screen.h"
#include "view/settings/product_info_screen.h"
#include "view/setup/add_device_top_screen.h"
#include "view/setup/bluetooth_activate_ios.h"
#include "view/setup/bluetooth_activate_ios2.h"
#include "view/setup/bluetooth_add_device_screen.h"
#include "view/setup/bluetooth_android_pairing_complete_screen.h"
#include "view/setup/bluetooth_android_pairing_guidance_screen.h"
#include "view/setup/bluetooth_device_in_pairing_guidance_screen.h"
#include "view/setup/bluetooth_ios_pairing_guidance_screen.h"
#include "view/setup/select_device_screen.h"
#include "view/setup/usb_connect_guidance_screen.h"
#include "view/setup/usb_game_speaker_check_screen.h"
#include "view/setup/usb_select_target_product_screen.h"
#include "view/setup/usb_speaker_setting_guidance_screen.h"

namespace {

// The root builds this route anew whenever the layout flag flips.
QWidget* homePage(const AppRoute&) {
    // isPhoneLayoutActive is read at each build: true gives the narrow Home shell, false the
    // HomeTablet one.
    if (isPhoneLayoutActive()) return new Home();
    return new HomeTablet();
}

// A computer takes the additional neck speaker on USB; a phone cannot, and starts with what the
// products need instead. The page answers to the route's page name.
QWidget* pairingFirstPage(const AppRoute& route) {
    QWidget* page = nullptr;
    // isDesktopPlatform decides the class: PairingGuidanceNeckSpeakerWindowsScreen on a desktop
    // host, PairingGuidanceAndroidTop elsewhere; either way the object name becomes the row's
    // "PairingGuidanceFirstScreen".
    if (isDesktopPlatform(hostPlatform()))
        page = new PairingGuidanceNeckSpeakerWindowsScreen();
    else
        page = new PairingGuidanceAndroidTop();
    page->setObjectName(route.pageName);
    return page;
}

QWidget* pairingResultPage(const AppRoute& route) {
    // The flag comes from the row: "/home/pairing_guidance/result_ok" passes true and "result_ng"
    // passes false; a row without a flag would give false.
    return new PairingGuidancePairingResult(route.resultFlag.value_or(false));
}

QWidget* bluetoothPairingCompletePage(const AppRoute& route) {
    // The same as the pairing result: the ok row passes true, the ng row false.
    return new BluetoothAndroidPairingCompleteScreen(route.resultFlag.value_or(false));
}

// The rows marked kFixed change pages without sliding. fixedRouteNames and generatedRoutes split
// the table on this value, so a row's transition also decides which list it lands in.
constexpr auto kFixed = RouteTransition::none;
constexpr auto kSlide = RouteTransition::slideRight;

}  // namespace

QWidget* placeholderPageFor(const AppRoute& route) {
    auto* page = new PlaceholderPage(route.name, route.pageName);
    // The flag goes onto the page as its "result" property; a row without a flag leaves the
    // property unset.
    if (route.resultFlag) page->setProperty("result", *route.resultFlag);
    return page;
}

const std::vector<AppRoute>& appRoutes() {
    // The table is built once, on the first call, as a function-local static, so the returned
    // reference and the addresses that appRouteNamed gives stay valid for the rest of the run.
    // Rows left with the default transition slide in from the right. A row's sixth field names the
    // settings pane that shows the page in the desktop layout.
    static const std::vector<AppRoute> routes{
        {"/", "Splash", {}, pageOf<Splash>, kFixed},
        {"/eula", "EulaScreen", {}, pageOf<EulaScreen>, kFixed},
        {"/privacy_policy", "PrivacyPolicyScreen", {}, pageOf<PrivacyPolicyScreen>, kFixed},
        {"/home", "Home", {}, homePage, kFixed},
        // The plain forms of the two consent pages, opened from the settings.
        {"/home/eula", "EulaScreen", {}, pageOf<EulaScreen>},
        {"/home/privacy_policy", "PrivacyPolicyScreen", {}, pageOf<PrivacyPolicyScreen>},
        {"/home/about_app", "AboutAppScreen", {}, pageOf<AboutAppScreen>, kSlide, SettingSubDisplay::aboutApp},
        {"/home/product_info", "ProductInfoScreen", {}, pageOf<ProductInfoScreen>, kSlide, SettingSubDisplay::productInfo},
        {"/home/select_device", "SelectDeviceScreen", {}, pageOf<SelectDeviceScreen>, kSlide, SettingSubDisplay::selectDevice},
        {"/home/add_device/top", "AddDeviceTopScreen", {}, pageOf<AddDeviceTopScreen>},
        {"/home/add_device/usb_select_target_product", "USBSelectTargetProductScreen", {}, pageOf<USBSelectTargetProductScreen>},
        {"/home/add_device/ble_add_device", "BluetoothAddDeviceScreen", {}, pageOf<BluetoothAddDeviceScreen>},
        {"/home/add_device/usb_connect", "USBConnectGuidanceScreen", {}, pageOf<USBConnectGuidanceScreen>},
        {"/home/add_device/ready_for_device", "BluetoothDeviceInPairingGuidanceScreen", {},
         pageOf<BluetoothDeviceInPairingGuidanceScreen>},
        {"/home/add_device/pairing_guide", "BluetoothiOSPairingGuidanceScreen", {},
         pageOf<BluetoothiOSPairingGuidanceScreen>},
        {"/home/add_device/search_device", "BluetoothAndroidPairingGuidanceScreen", {},
         pageOf<BluetoothAndroidPairingGuidanceScreen>},
        {"/home/add_device/pairing_complete_ok", "BluetoothAndroidPairingCompleteScreen", true,
         bluetoothPairingCompletePage},
        {"/home/add_device/pairing_complete_ng", "BluetoothAndroidPairingCompleteScreen", false,
         bluetoothPairingCompletePage},
        {"/home/add_device/speaker_setting_guidance", "USBSpeakerSettingGuidanceScreen", {}, pageOf<USBSpeakerSettingGuidanceScreen>},
        {"/home/help_website", "HelpWebsiteScreen", {}, pageOf<HelpWebsiteScreen>, kSlide, SettingSubDisplay::helpWebsite},
        {"/home/pairing_guidance/top", "PairingGuidanceTopScreen", {}, pageOf<PairingGuidanceTopScreen>},
        {"/home/pairing_guidance/first", "PairingGuidanceFirstScreen", {}, pairingFirstPage},
        {"/home/pairing_guidance/neckspeaker",
         "PairingGuidanceNeckSpeakerScreen",
         {},
         pageOf<PairingGuidanceNeckSpeakerScreen>},
        {"/home/pairing_guidance/transmitter", "PairingGuidanceTransmitter", {}, pageOf<PairingGuidanceTransmitter>},
        {"/home/pairing_guidance/result_ok", "PairingGuidancePairingResult", true, pairingResultPage},
        {"/home/pairing_guidance/result_ng", "PairingGuidancePairingResult", false, pairingResultPage},
        {"/home/pairing_guidance/transmitter_ble", "PairingGuidanceTransmitterBle", {}, pageOf<PairingGuidanceTransmitterBle>},
        {"/home/pairing_guidance/neckspeaker_windows", "PairingGuidanceNeckSpeakerWindowsScreen", {},
         pageOf<PairingGuidanceNeckSpeakerWindowsScreen>},
        {"/home/pairing_guidance/android_top",
         "PairingGuidanceAndroidTop",
         {},
         pageOf<PairingGuidanceAndroidTop>},
        {"/home/pairing_guidance/select_transmitter", "PairingGuidanceSelectTransmitter", {},
         pageOf<PairingGuidanceSelectTransmitter>},
        {"/home/bluetooth_activation", "BluetoothActivateiOS", {}, pageOf<BluetoothActivateiOS>},
        {"/home/bluetooth_activation2", "BluetoothActivateiOS2", {}, pageOf<BluetoothActivateiOS2>},
        {"/home/usb_game_speaker_check/top", "UsbGameSpeakerCheckScreen", {}, pageOf<UsbGameSpeakerCheckScreen>},
        {"/home/self_diagnostic/intro", "SelfDiagnosticIntroScreen", {}, pageOf<SelfDiagnosticIntroScreen>},
        {"/home/self_diagnostic/run", "SelfDiagnosticRunScreen", {}, pageOf<SelfDiagnosticRunScreen>},
        {"/home/self_diagnostic/hdmi_setup", "SelfDiagnosticHdmiSetupScreen", {}, pageOf<SelfDiagnosticHdmiSetupScreen>},
        {"/home/self_diagnostic/initial_result", "SelfDiagnosticInitialResultScreen", {},
         pageOf<SelfDiagnosticInitialResultScreen>},
        {"/home/self_diagnostic/detail", "SelfDiagnosticDetailScreen", {}, pageOf<SelfDiagnosticDetailScreen>},
        {"/home/self_diagnostic/hdmi_control", "SelfDiagnosticHdmiControlScreen", {}, pageOf<SelfDiagnosticHdmiControlScreen>},
        {"/home/self_diagnostic/confirm_settings", "SelfDiagnosticConfirmSettingsScreen", {}, pageOf<SelfDiagnosticConfirmSettingsScreen>},
        {"/home/self_diagnostic/output_check", "SelfDiagnosticOutputCheckScreen", {}, pageOf<SelfDiagnosticOutputCheckScreen>},
    };
    return routes;
}

const QStringList& fixedRouteNames() {
    // Derived from the table once and cached; it keeps table order, so it reads "/", "/eula",
    // "/privacy_policy", "/home".
    static const QStringList names = [] {
        QStringList out;
        for (const AppRoute& route : appRoutes())
            if (route.transition == kFixed) out << route.name;
        return out;
    }();
    return names;
}

const std::vector<AppRoute>& generatedRoutes() {
    // Every row whose transition is not none, in table order: all the "/home/..." rows, including
    // the two consent pages that "/eula" and "/privacy_policy" also show without sliding.
    static const std::vector<AppRoute> routes = [] {
        std::vector<AppRoute> out;
        for (const AppRoute& route : appRoutes())
            if (route.transition != kFixed) out.push_back(route);
        return out;
    }();
    return routes;
}

const AppRoute* appRouteNamed(const QString& name) {
    // A linear search in table order, so the first row of a name wins; the pointer points into the
    // static table and stays valid.
    for (const AppRoute& route : appRoutes())
        if (route.name == name) return &route;
    return nullptr;
}

Route makeAppRoute(const RouteSettings& settings) {
    // A settings object without a name is looked up as an empty name, which matches no row in the
    // table, so it ends on the error page.
    const QString name = settings.name.value_or(QString());
    if (const AppRoute* route = appRouteNamed(name)) {
        RouteSettings withResult = settings;
        // Result rows replace whatever arguments the caller passed: pushing
        // "/home/add_device/pairing_complete_ok" hands the route true as its arguments.
        if (route->resultFlag) withResult.arguments = *route->resultFlag;
        // The factory runs on every push, so each route gets a fresh page; the row's transition
        // goes with it.
        return {withResult, route->page(*route), route->transition};
    }
    // An unknown name still yields a sliding route; its page reports the error and the application
    // carries on.
    logger().error(QStringLiteral("Invalid route: ") + name);
    // The caller's settings are kept as they are, so the error route carries the unknown name.
    return {settings, new RouteErrorPage(name), RouteTransition::slideRight};
}
