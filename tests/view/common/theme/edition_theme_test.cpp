/*
 * Checks how a set's record (model, region, lamp index, neck speaker and transmitter state) picks
 * the app theme, its colour roles, wallpaper, font mode and themed buttons, and whether the
 * wallpaper paints at all. Each test builds records through the local set helper and feeds them to
 * getCurrentTheme, themeColorSetOf, applyThemeColors and the WallPaper and ThemedButtons
 * factories, then checks the returned values or the pixels of a rendered widget. Most tests open a
 * fresh AppContext inside each loop iteration before touching colour roles or scaling. The
 * round-key test changes the global ScreenScaling for every view and sets it back to 1024x768
 * before it returns.
 */
#include "app_context.h"
#include "edition_sets.h"
#include "model/state/tavrion_model.h"
#include "view/common/controls/themed_buttons.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/wall_paper.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/app_theme_data.h"
#include "view_model/app_theme.h"
#include "view_model/color_roles.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds a record with lamp 0, the neck speaker connected and the transmitter ready unless told
// otherwise, so most cases only name a model and region and only the wallpaper test overrides the
// last two.
TavrionModel set(Model model, Region region, qint64 ledIndex = 0, bool neckspeaker = true,
                 ZebConnectionState transmitter = ZebConnectionState::ready) {
    // C++ designated initializers must follow the declaration order of the options type, so a new
    // field has to go in its declared place in this list.
    return TavrionModel({.model = model,
                         .region = region,
                         .neckspeakerConnected = neckspeaker,
                         .transmitterConnectionState = transmitter,
                         .ledIndex = ledIndex});
}

}  // namespace

// Table-driven: each case pairs one record with the theme, primary colour, wallpaper asset and
// font mode it must produce.
TEST(EditionTheme, ASetChoosesItsThemeColoursWallpaperAndFont) {
    struct Case {
        const char* name;
        TavrionModel record;
        AppTheme theme;
        Argb primary;
        const char* wallpaper;  // nullptr: none
        FontMode font;
    };
    // On xvq20s in Morvith, lamps 0 to 3 choose mv_0 to mv_3; lamps 7 and -1 fall back to normal
    // with no wallpaper. The last case shows that the model counts as well as the region: xvq20 in
    // Morvith with lamp 2 still gets normal.
    const Case cases[] = {
        {"Morvith, lamp 0", set(Model::xvq20s, Region::morvith, 0), AppTheme::mv_0, 0xFF2AD2C9,
         "images/802_004_wallpaper_teal.png", FontMode::notoSans},
        {"Morvith, lamp 1", set(Model::xvq20s, Region::morvith, 1), AppTheme::mv_1, 0xFF5A9CF7,
         "images/802_001_wallpaper_blue.png", FontMode::notoSans},
        {"Morvith, lamp 2", set(Model::xvq20s, Region::morvith, 2), AppTheme::mv_2, 0xFF9EF474,
         "images/802_002_wallpapaer_green.png", FontMode::notoSans},
        {"Morvith, lamp 3", set(Model::xvq20s, Region::morvith, 3), AppTheme::mv_3, 0xFFEE8481,
         "images/802_003_wallpaper_red.png", FontMode::notoSans},
        {"Morvith, lamp out of range", set(Model::xvq20s, Region::morvith, 7), AppTheme::normal, 0xFF2AD2C9,
         nullptr, FontMode::notoSans},
        {"Morvith, negative lamp", set(Model::xvq20s, Region::morvith, -1), AppTheme::normal, 0xFF2AD2C9,
         nullptr, FontMode::notoSans},
        {"Cindral", set(Model::xvq20s, Region::cindral), AppTheme::cn, 0xFFF0F0F0,
         "images/901_001_cn_wallpaper.png", FontMode::mixed},
        {"common second model", set(Model::xvq50, Region::common), AppTheme::normal, 0xFF2AD2C9, nullptr,
         FontMode::notoSans},
        {"first model, Morvith region", set(Model::xvq20, Region::morvith, 2), AppTheme::normal, 0xFF2AD2C9,
         nullptr, FontMode::notoSans},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new context per case, made before applyThemeColors, so the roles one case installs are
        // not what the next case starts from.
        AppContext context;
        EXPECT_EQ(getCurrentTheme(c.record), c.theme);
        // The theme is looked up a second time and turned into a colour set, which
        // applyThemeColors installs as the roles that myColorPrimary and myColorNavigationBorder
        // read back.
        applyThemeColors(themeColorSetOf(getCurrentTheme(c.record)));
        EXPECT_EQ(myColorPrimary(), c.primary);
        // The border is the primary with alpha 51 (0x33), e.g. 0xFF5A9CF7 gives 0x335A9CF7.
        EXPECT_EQ(myColorNavigationBorder(), withAlpha(c.primary, 51));
        // Uses the expected theme from the table, not the computed one, so a wrong theme lookup
        // fails only the check above and not the wallpaper checks too.
        const auto wallpaper = WallPaper::wallpaperFor(c.theme);
        EXPECT_EQ(wallpaper.has_value(), c.wallpaper != nullptr);
        // The asset is compared only when an optional is present; dereferencing an empty optional
        // is undefined.
        if (wallpaper) {
            EXPECT_EQ(wallpaper->asset, c.wallpaper);
        }
        // The font mode comes straight from the record: of these cases only Cindral expects mixed.
        EXPECT_EQ(fontModeFor(c.record), c.font);
    }
}

// Cindral's light theme, built from its own primary and font mode, puts the typewriter face first;
// Cindral icons and text styles are black, while a Morvith icon is 0xE6FFFFFF and the common set's
// text is white.
TEST(EditionTheme, CindralUsesTheTypewriterFaceAndBlackIcons) {
    AppContext context;
    const TavrionModel cindral = set(Model::xvq20s, Region::cindral);
    const AppThemeData theme =
        buildLightTheme(QColor::fromRgba(themeColorSetOf(AppTheme::cn).primary), fontModeFor(cindral));
    EXPECT_EQ(theme.fontFamilies.front(), "Special Elite");
    EXPECT_EQ(ThemedButtons::getThemedIconColor(cindral), QColor(Qt::black));
    EXPECT_EQ(ThemedButtons::getThemedIconColor(set(Model::xvq20s, Region::morvith, 1)),
              QColor::fromRgba(0xE6FFFFFF));
    const TextStyle normal = MyTextStyles::displayMedium();
    const TextStyle inverted = MyTextStyles::displayMediumInverted();
    // Only the colour of the chosen style is checked, not which of the two passed styles was
    // returned.
    EXPECT_EQ(ThemedButtons::getThemedTextStyle(cindral, normal, inverted).color, QColor(Qt::black));
    EXPECT_EQ(ThemedButtons::getThemedTextStyle(set(Model::xvq50, Region::common), normal, inverted).color,
              QColor(Qt::white));
}

TEST(EditionTheme, ThemedButtonsCarryTheCindralPictures) {
    AppContext context;
    struct Case {
        const char* name;
        TavrionModel record;
        bool pictures;
    };
    // Only the Cindral record is expected to give buttons a background picture.
    const Case cases[] = {{"Cindral", set(Model::xvq20s, Region::cindral), true},
                          {"Morvith", set(Model::xvq20s, Region::morvith, 2), false},
                          {"common", set(Model::xvq50, Region::common), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before round, so round is destroyed first and the lambda's reference to presses
        // never outlives it.
        int presses = 0;
        std::unique_ptr<ThemedButtonWidget> round(ThemedButtons::circularSoundModeButton(
            QIcon(), [&presses] { ++presses; }, c.record));
        // The last argument sets the width, so this wide button must come out 120 by 38.
        std::unique_ptr<ThemedButtonWidget> wide(ThemedButtons::themedButton("Mode", {}, c.record, 120));
        EXPECT_EQ(round->size(), QSize(38, 38));
        EXPECT_EQ(wide->height(), 38);
        EXPECT_EQ(wide->width(), 120);
        // An empty asset means no picture, for the round and the wide button alike.
        EXPECT_EQ(round->backgroundAsset().isEmpty(), !c.pictures);
        EXPECT_EQ(wide->backgroundAsset().isEmpty(), !c.pictures);
        // The count is checked right after click, so the callback has to run inside that call.
        round->click();
        EXPECT_EQ(presses, 1);
    }
}

// The sound-mode key is round at every window size, in the desktop and the narrow layout: its corners
// show what lies under it and the middle of each side shows the key.
TEST(EditionTheme, TheRoundSoundModeKeyIsRoundAtEveryWindowSize) {
    AppContext context;
    // Sizes on both sides of a 1024 width, tall and short, so both the desktop and the narrow
    // layout are drawn.
    const QSize views[] = {{1024, 768}, {1100, 900}, {1200, 800}, {1300, 1000}, {1440, 900},
                           {1600, 1000}, {1000, 900}, {800, 600},  {800, 900}};
    // Matches the black style sheet of the host, which is what the corners must show.
    const QColor ground(Qt::black);
    for (const EditionSet& edition : kEditionSets) {
        for (const QSize& view : views) {
            SCOPED_TRACE(std::string(edition.name) + ", " + std::to_string(view.width()) + "x" +
                         std::to_string(view.height()));
            // Scaling is configured before the key is made, since its size is read from the key
            // after creation.
            ScreenScaling::instance().configure(QSizeF(view));
            QWidget host;
            host.setStyleSheet(QStringLiteral("QWidget { background: black; }"));
            // Parented to host, which owns and deletes the key at the end of the iteration.
            auto* key = ThemedButtons::circularSoundModeButton(QIcon(), {}, edition.record(), &host);
            // A 4-pixel margin on each side; every key coordinate below is shifted by (4, 4) into
            // the grabbed picture.
            host.resize(key->size() + QSize(8, 8));
            key->move(4, 4);
            const QImage picture = host.grab().toImage();
            // The same last index serves both axes, so the checks treat the key as square, as the
            // earlier 38x38 check does.
            const int last = key->width() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
                EXPECT_EQ(picture.pixelColor(corner + QPoint(4, 4)), ground) << "corner " << corner.x() << ","
                                                                              << corner.y();
            // Each side's midpoint, one pixel inside the edge, must be painted by the key and
            // differ from the ground.
            for (const QPoint side : {QPoint(last / 2, 1), QPoint(1, last / 2), QPoint(last - 1, last / 2),
                                      QPoint(last / 2, last - 1)})
                EXPECT_NE(picture.pixelColor(side + QPoint(4, 4)), ground) << "side " << side.x() << ","
                                                                            << side.y();
        }
    }
    // Puts scaling back to 1024x768 so tests run after this one see the default again.
    ScreenScaling::instance().configure(QSizeF(1024, 768));
}

// The wallpaper paints only for a ready transmitter with the neck speaker connected and a theme
// that has a wallpaper; the common set has none, so it stays blank even when ready.
TEST(WallPaperTest, DrawnOnlyWhileTheSetIsReadyWithItsNeckSpeaker) {
    struct Case {
        const char* name;
        TavrionModel record;
        bool drawn;
    };
    const Case cases[] = {
        {"ready Morvith", set(Model::xvq20s, Region::morvith, 2), true},
        {"neck speaker away", set(Model::xvq20s, Region::morvith, 2, false), false},
        {"transmitter connected, not ready",
         set(Model::xvq20s, Region::morvith, 2, true, ZebConnectionState::connected), false},
        {"control taken", set(Model::xvq20s, Region::cindral, 0, true, ZebConnectionState::controlTaken),
         false},
        {"ready common set", set(Model::xvq50, Region::common), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppContext context;
        WallPaper paper(c.record);
        paper.resize(320, 240);
        // Starts fully transparent, so any pixel with alpha above zero was painted by the
        // wallpaper.
        QImage image(paper.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Only DrawChildren is passed, leaving out Qt's default DrawWindowBackground, so the
        // widget's plain background is not counted as a drawing.
        paper.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        bool anyPixel = false;
        // Samples every eighth pixel in both directions and stops at the first painted one.
        for (int y = 0; y < image.height() && !anyPixel; y += 8) {
            for (int x = 0; x < image.width() && !anyPixel; x += 8)
                anyPixel = image.pixelColor(x, y).alpha() > 0;
        }
        EXPECT_EQ(anyPixel, c.drawn);
    }
}

// 1024x768 fits to width and 1023x768 to height, pinning the boundary at that width; a width fit
// sets only the width and a height fit only the height.
TEST(WallPaperTest, WideWindowsFitToWidthOthersToHeight) {
    struct Case {
        QSizeF window;
        ImageFitSettings::Fit fit;
    };
    const Case cases[] = {{{1280, 720}, ImageFitSettings::Fit::fitWidth},
                          {{800, 800}, ImageFitSettings::Fit::fitHeight},
                          {{1024, 768}, ImageFitSettings::Fit::fitWidth},
                          {{1023, 768}, ImageFitSettings::Fit::fitHeight},
                          {{414, 896}, ImageFitSettings::Fit::fitHeight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        const ImageFitSettings fit = WallPaper::calculateImageFitSettings(c.window);
        EXPECT_EQ(fit.fit, c.fit);
        if (c.fit == ImageFitSettings::Fit::fitWidth) {
            EXPECT_EQ(fit.width, c.window.width());
            EXPECT_FALSE(fit.height.has_value());
        } else {
            EXPECT_EQ(fit.height, c.window.height());
            EXPECT_FALSE(fit.width.has_value());
        }
    }
    // Whatever the fit, every wallpaper covers the whole window: no band of bare ground above it.
    for (AppTheme theme : {AppTheme::mv_0, AppTheme::mv_1, AppTheme::mv_2, AppTheme::mv_3, AppTheme::cn}) {
        const auto wallpaper = WallPaper::wallpaperFor(theme);
        ASSERT_TRUE(wallpaper.has_value());
        for (const Case& c : cases) {
            const QRectF placed = WallPaper::imageRect(*wallpaper, c.window);
            EXPECT_TRUE(placed.contains(QRectF(QPointF(0, 0), c.window)))
                << wallpaper->asset.toStdString() << " at " << c.window.width() << "x" << c.window.height();
        }
    }
    const auto cindral = WallPaper::wallpaperFor(AppTheme::cn);
    ASSERT_TRUE(cindral.has_value());
    // At 800x800 the Cindral picture is exactly as tall as the window and its centre sits at x =
    // 800 / 2 = 400.
    const QRectF placed = WallPaper::imageRect(*cindral, QSizeF(800, 800));
    EXPECT_DOUBLE_EQ(placed.height(), 800);
    EXPECT_DOUBLE_EQ(placed.center().x(), 400) << "the Cindral wallpaper is centred at the bottom";
}
