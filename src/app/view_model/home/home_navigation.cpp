/*
 * Implements the home shells' navigation decisions on top of shared state holders: the navigation
 * section, the firmware update service's lock flag and the developer switch. Taps and swipes
 * change the section only while that lock is off. A swipe's page index is looked up in
 * offeredSections, built with the current developer state, so the pages and the list agree. The
 * rest answers what the edition column shows for a set: its height, whether it appears, the theme
 * buttons with their lamp indexes, the neck-speaker picture and the hover texts.
 */
#include "view_model/home/home_navigation.h"

#include "model/state/device_feature_config.h"
#include "model/state/model_catalogue.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/home/set_connection.h"

namespace {

// Namespace-scope constants, so the references that sectionLabel and the tooltip getters return
// stay valid for the whole run.
constexpr BilingualText kSound{"Sound", "サウンド"};
constexpr BilingualText kSetting{"Setting", "設定"};
constexpr BilingualText kNotifications{"Notifications", "お知らせ"};
constexpr BilingualText kUpdate{"Update", "更新"};
constexpr BilingualText kDiagnostic{"Diagnostic", "診断"};

constexpr BilingualText kMorvithTooltip{
    "You can choose from a total of four colors: the light blue of the TAVRION and the Morvith role colors of blue, green, and red. The color you choose will be reflected in real time on the app screen and the operation lamp of the neck speaker, creating an immersive feeling that makes you feel as if you are blending into the game world. Become one with the world of Morvith with the neck speaker that lights up along with your adventure.",
    "タヴリオンの水色とモルヴィスのロールカラー、ブルー・グリーン・レッドの合計4色からテーマを選択できます。選んだ色はアプリ画面とネックスピーカーの動作ランプにリアルタイムで反映され、まるでゲームの世界に溶け込むかのような没入感を演出します。あなたの冒険と共に光るネックスピーカーで、モルヴィスの世界と一体化しましょう。"};
constexpr BilingualText kCindralTooltip{
    "You can choose the color of the transmitter and neck speaker's operation lights from a total of two colors: Tavrion's light blue and Cindral's red.",
    "タヴリオンの水色とシンドラルの赤色の合計2色から送信機とネックスピーカーの動作ランプの色を選択できます。"};

}  // namespace

// The developer section is appended last, so the other four keep pages 0 to 3 whether it is
// offered or not.
std::vector<NavigationSection> offeredSections(bool diagnostic) {
    std::vector<NavigationSection> sections{NavigationSection::control, NavigationSection::settings,
                                            NavigationSection::notifications, NavigationSection::firmwareUpdate};
    if (diagnostic) sections.push_back(NavigationSection::diagnostic);
    return sections;
}

const BilingualText& sectionLabel(NavigationSection section) {
    switch (section) {
    case NavigationSection::control: return kSound;
    case NavigationSection::settings: return kSetting;
    case NavigationSection::notifications: return kNotifications;
    case NavigationSection::firmwareUpdate: return kUpdate;
    case NavigationSection::diagnostic: return kDiagnostic;
    }
    // Reached only for a value that matches no enumerator, which an enum class can hold through a
    // cast; it falls back to the first label.
    return kSound;
}

// Read from the firmware update service on every call, so a lock shows at the next query with
// nothing cached here.
bool isNavigationLocked() {
    return firmwareUpdateServiceProvider().state().navigationLocked;
}

// While locked, no item shows as selected, even though the navigation state still holds a section.
bool isSectionSelected(NavigationSection section) {
    return !isNavigationLocked() && navigationProvider().state() == section;
}

void chooseSection(NavigationSection section) {
    if (isNavigationLocked()) return;
    navigationProvider().setState(section);
    // Runs on every accepted tap, including a tap on the section already shown, which sends the
    // firmware section back to its top page.
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::top);
}

void swipeToSection(int index, bool pageAnimating) {
    // Page changes made by the program's own page animation are not taken as a choice by the user.
    if (pageAnimating || isNavigationLocked()) return;
    const std::vector<NavigationSection> sections = offeredSections(diagnosticProvider().state());
    // Indexes outside the list are ignored: with the developer section off there are 4 pages, so
    // index 4 changes nothing. Unlike a tap, a swipe leaves the firmware page as it is.
    if (index < 0 || index >= static_cast<int>(sections.size())) return;
    navigationProvider().setState(sections[static_cast<size_t>(index)]);
}

int homeColumnMaxHeight(const TavrionModel& record) {
    return modelEdition(record.model(), record.region()).homeColumnMaxHeight;
}

bool showsEditionColumn(const TavrionModel& record, bool locked) {
    // A locked or unconnected set hides the column whatever it supports; otherwise any one of the
    // three features is enough.
    if (locked || !isSetConnected(record)) return false;
    return DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::plimbDisplay) ||
           DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::morvithTheme) ||
           DeviceFeatureConfig::isFeatureSupported(record, DeviceFeatureKind::cindralTheme);
}

const std::vector<ThemeButtonSpec>& morvithThemeButtons() {
    // Built once, on the first call, and returned by reference. Each button's lamp index comes
    // from its theme's position, so the themes listed here fix which lamp index each button sets.
    static const std::vector<ThemeButtonSpec> buttons{{AppTheme::mv_0, 0xFF2AD2C9},
                                                      {AppTheme::mv_1, 0xFF5A9CF7},
                                                      {AppTheme::mv_2, 0xFF9EF474},
                                                      {AppTheme::mv_3, 0xFFEE8481}};
    return buttons;
}

const std::vector<ThemeButtonSpec>& cindralThemeButtons() {
    // The Cindral set keeps its own theme; these two only stand for lamp indexes 0 and 1.
    static const std::vector<ThemeButtonSpec> buttons{{AppTheme::mv_0, 0xFF2AD2C9}, {AppTheme::mv_1, 0xFFD15A56}};
    return buttons;
}

std::optional<QString> cindralNeckSpeakerPicture(qint64 ledIndex) {
    // Only lamp indexes 0 and 1 have a picture; for any other index the caller gets no picture.
    if (ledIndex == 0) return QStringLiteral("images/903_001_cn_neckspeaker.png");
    if (ledIndex == 1) return QStringLiteral("images/903_002_cn_neckspeaker.png");
    return std::nullopt;
}

const BilingualText& morvithPanelTooltip() {
    return kMorvithTooltip;
}

const BilingualText& cindralPanelTooltip() {
    return kCindralTooltip;
}
