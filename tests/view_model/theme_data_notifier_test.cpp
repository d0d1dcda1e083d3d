/*
 * Tests that the theme holder derives the theme, primary colour and font mode from the selected
 * set, and that the primary-colour holder, the colour helpers and ColorRoles follow it. selectSet
 * selects index 0 and refreshes the control view model with a record built from model, region and
 * lamp index, which is where the theme reads the set from. Each case builds its own
 * HolderTestContext, so the "no set" case sees no selection at all. A changed set reaches the
 * theme through updateTheme, which notifies only when the result differs.
 */
#include "view_model/theme_data_notifier.h"
#include "holder_test_context.h"
#include "log_capture.h"
#include "model/managers/tavrion_list_manager.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The theme follows the control view model's state, which an update of the selected set replaces.
void selectSet(Model model, Region region, qint64 ledIndex) {
    // Index 0 is selected first; the refresh then supplies the record for that selection.
    tavrionListManager().setSelectedIndex(0);
    zebControlViewModelProvider().refreshScreen(
        TavrionModel({.uuid = QStringLiteral("S"), .model = model, .region = region, .ledIndex = ledIndex}),
        {});
}

}  // namespace

TEST(ThemeData, TheSelectedSetGivesThemeColoursAndFonts) {
    struct Case {
        const char* what;
        std::optional<Model> model;
        Region region;
        qint64 ledIndex;
        AppTheme theme;
        Argb primary;
        FontMode fonts;
    };
    // Only the morvith region gives an edition theme, and only for lamp indices 0 to 3. Index 4 or
    // −1 falls back to normal, as does the common region on xvq50. cindral gives the cn theme and
    // mixed fonts.
    const Case cases[] = {
        {"no set", std::nullopt, Region::common, 0, AppTheme::normal, 0xFF2AD2C9, FontMode::notoSans},
        {"second generation", Model::xvq50, Region::common, 2, AppTheme::normal, 0xFF2AD2C9,
         FontMode::notoSans},
        {"Morvith lamp 0", Model::xvq20s, Region::morvith, 0, AppTheme::mv_0, 0xFF2AD2C9, FontMode::notoSans},
        {"Morvith lamp 2", Model::xvq20s, Region::morvith, 2, AppTheme::mv_2, 0xFF9EF474, FontMode::notoSans},
        {"Morvith lamp 3", Model::xvq20s, Region::morvith, 3, AppTheme::mv_3, 0xFFEE8481, FontMode::notoSans},
        {"Morvith lamp 4", Model::xvq20s, Region::morvith, 4, AppTheme::normal, 0xFF2AD2C9,
         FontMode::notoSans},
        {"Morvith lamp -1", Model::xvq20s, Region::morvith, -1, AppTheme::normal, 0xFF2AD2C9,
         FontMode::notoSans},
        {"Cindral", Model::xvq20s, Region::cindral, 1, AppTheme::cn, 0xFFF0F0F0, FontMode::mixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The context is built inside the loop, so a set selected in one case never leaks into the
        // next.
        HolderTestContext env;
        if (c.model) selectSet(*c.model, c.region, c.ledIndex);
        const ThemeSelection& theme = themeDataProvider().state();
        EXPECT_EQ(theme.theme, c.theme);
        EXPECT_EQ(theme.primary, c.primary);
        EXPECT_EQ(theme.fontMode, c.fonts);
        EXPECT_EQ(myColorPrimaryProvider().state(), c.primary);
        EXPECT_EQ(myColorPrimary(), c.primary);
        // The navigation border is the primary colour with its alpha replaced by 51.
        EXPECT_EQ(myColorNavigationBorder(), withAlpha(c.primary, 51));
        EXPECT_EQ(ColorRoles::instance().colors(), themeColorSetOf(c.theme));
    }
}

TEST(ThemeData, ALampIndexWithoutAnEditionThemeIsLogged) {
    HolderTestContext env;
    LogCapture log;
    // Index 9 has no edition theme, so it falls back to normal and logs the index.
    selectSet(Model::xvq20s, Region::morvith, 9);
    EXPECT_EQ(themeDataProvider().state().theme, AppTheme::normal);
    EXPECT_TRUE(log.contains("Lamp index 9 has no edition theme"));
}

TEST(ThemeData, UpdateFollowsTheSelectedSetsNewLampColour) {
    HolderTestContext env;
    selectSet(Model::xvq20s, Region::morvith, 0);
    auto& theme = themeDataProvider();
    ASSERT_EQ(theme.state().theme, AppTheme::mv_0);
    QSignalSpy themeSpy(&theme, &StateNotifierBase::changed);
    QSignalSpy primarySpy(&myColorPrimaryProvider(), &StateNotifierBase::changed);

    theme.updateTheme();
    // Calling updateTheme while the set is unchanged leaves both spies at zero.
    EXPECT_EQ(themeSpy.count(), 0) << "nothing changed, nobody is told";

    // After the lamp changes and updateTheme runs, the theme and the primary colour each notify
    // exactly once.
    selectSet(Model::xvq20s, Region::morvith, 1);
    theme.updateTheme();
    EXPECT_EQ(theme.state().theme, AppTheme::mv_1);
    EXPECT_EQ(myColorPrimaryProvider().state(), 0xFF5A9CF7u);
    EXPECT_EQ(myColorMainBackgroundBase(), 0x00000000u);
    EXPECT_EQ(themeSpy.count(), 1);
    EXPECT_EQ(primarySpy.count(), 1);
}
