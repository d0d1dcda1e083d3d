/*
 * Checks the home page navigation rules. These are the taps and swipes that choose a section, and
 * the lock the firmware update screens put on navigation. They also cover the theme buttons tied
 * to lamp indexes, and the edition column and column height picked from the set. Taps and swipes
 * both write the shared navigation state, but only a tap resets the firmware update page to its
 * top screen. Once the updating or error screen has been set, no later screen unlocks navigation
 * within one holder context.
 */
#include "view_model/home/home_navigation.h"

#include "holder_test_context.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/firmware/firmware_update_service.h"

#include <gtest/gtest.h>

TEST(HomeNavigation, TapsChooseTheSectionAndResetTheFirmwarePageSwipesDoNot) {
    HolderTestContext holders;
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::download);
    // The tap resets the firmware page even though it was on the download screen.
    chooseSection(NavigationSection::firmwareUpdate);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::firmwareUpdate);
    EXPECT_EQ(firmwareUpdateServiceProvider().state().updateScreen, FirmwareUpdateScreenType::top);

    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::download);
    // A swipe by the user to index 1 selects settings but leaves the firmware page where it was.
    swipeToSection(1, false);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::settings);
    EXPECT_EQ(firmwareUpdateServiceProvider().state().updateScreen, FirmwareUpdateScreenType::download);
    swipeToSection(2, true);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::settings) << "a move by the program writes nothing";
    swipeToSection(4, false);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::settings) << "no developer page yet";
    // After the diagnostic holder is updated, the same swipe to index 4 selects the diagnostic
    // section.
    diagnosticProvider().update();
    swipeToSection(4, false);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::diagnostic);
}

TEST(HomeNavigation, TheUpdatingPageLocksTheNavigationForGood) {
    HolderTestContext holders;
    // Control is the section selected at the start.
    EXPECT_TRUE(isSectionSelected(NavigationSection::control));
    for (FirmwareUpdateScreenType screen : {FirmwareUpdateScreenType::download, FirmwareUpdateScreenType::upToDate}) {
        firmwareUpdateServiceProvider().setScreen(screen);
        EXPECT_FALSE(isNavigationLocked());
    }
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::updating);
    EXPECT_TRUE(isNavigationLocked());
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::top);
    EXPECT_TRUE(isNavigationLocked()) << "nothing unlocks it";
    // While locked, no section reads as selected even though the state still holds control, and
    // later taps and swipes leave that state unchanged.
    EXPECT_FALSE(isSectionSelected(NavigationSection::control));
    chooseSection(NavigationSection::settings);
    swipeToSection(1, false);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::control);
}

TEST(HomeNavigation, TheErrorPageLocksAsWell) {
    HolderTestContext holders;
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::error);
    EXPECT_TRUE(isNavigationLocked());
}

TEST(HomeNavigation, ThemeButtonsStandForLampIndexes) {
    const std::vector<ThemeButtonSpec>& morvith = morvithThemeButtons();
    ASSERT_EQ(morvith.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Morvith buttons stand for lamp indexes 0 to 3 in order. A button is selected only when
        // the lit index equals its own.
        EXPECT_EQ(morvith[static_cast<size_t>(i)].ledIndex(), i);
        EXPECT_EQ(morvith[static_cast<size_t>(i)].isSelected(2), i == 2);
    }
    EXPECT_EQ(morvith[0].theme, AppTheme::mv_0);
    const std::vector<ThemeButtonSpec>& cindral = cindralThemeButtons();
    ASSERT_EQ(cindral.size(), 2u);
    EXPECT_EQ(cindral[1].color, 0xFFD15A56u);
    EXPECT_EQ(cindral[1].ledIndex(), 1);
    struct Case {
        qint64 ledIndex;
        const char* picture;
        int next;
    };
    // Cindral has two lamps. Each index maps to its own neck speaker picture, and the next index
    // alternates between 0 and 1. An index outside 0..1 has no picture and starts again at 0.
    const Case cases[] = {{0, "images/903_001_cn_neckspeaker.png", 1},
                          {1, "images/903_002_cn_neckspeaker.png", 0},
                          {2, "", 0},
                          {-1, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ledIndex);
        EXPECT_EQ(cindralNeckSpeakerPicture(c.ledIndex).value_or(QString()), c.picture);
        EXPECT_EQ(nextCindralLedIndex(c.ledIndex), c.next);
    }
}

TEST(HomeNavigation, EditionColumnOnlyForAConnectedCollaborationSetWhileUnlocked) {
    const auto set = [](Model model, Region region, bool connected) {
        return TavrionModel({.model = model,
                             .region = region,
                             .neckspeakerConnected = connected,
                             .transmitterConnectionState = ZebConnectionState::ready});
    };
    struct Case {
        TavrionModel record;
        bool locked;
        bool shown;
        int column;
    };
    // The edition column appears only for a connected xvq20s in morvith or cindral while
    // navigation is unlocked. In these cases the column height depends on the model alone: 900 for
    // xvq50 and 750 for the others.
    const Case cases[] = {
        {set(Model::xvq20s, Region::morvith, true), false, true, 750},
        {set(Model::xvq20s, Region::cindral, true), false, true, 750},
        {set(Model::xvq20s, Region::morvith, true), true, false, 750},
        {set(Model::xvq20s, Region::cindral, false), false, false, 750},
        {set(Model::xvq20s, Region::common, true), false, false, 750},
        {set(Model::xvq50, Region::common, true), false, false, 900},
        {set(Model::xvq20, Region::common, true), false, false, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((enumName(c.record.model()) + enumName(c.record.region())).toStdString());
        EXPECT_EQ(showsEditionColumn(c.record, c.locked), c.shown);
        EXPECT_EQ(homeColumnMaxHeight(c.record), c.column);
    }
}
