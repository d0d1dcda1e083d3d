#include "view/common/theme/selected_row.h"

#include "app_context.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/wall_paper.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/app_theme.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// The lightest point of a theme's wallpaper, where a translucent card lets the most light through;
// none for a theme without a wallpaper. Each wallpaper is walked once: two tests ask for every theme.
std::optional<QColor> lightestPointOfWallpaper(AppTheme theme) {
    static std::map<AppTheme, std::optional<QColor>> found;
    if (const auto known = found.find(theme); known != found.end()) return known->second;
    std::optional<QColor>& lightest = found[theme];
    const std::optional<WallpaperConfig> wallpaper = WallPaper::wallpaperFor(theme);
    if (!wallpaper) return lightest;
    const QImage image = AssetImage::image(wallpaper->asset, AssetImage::naturalSize(wallpaper->asset))
                             .convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return lightest;
    QColor brightest = Qt::black;
    double brightestRatio = contrastRatio(brightest, Qt::black);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor here = QColor::fromRgb(line[x]);
            if (const double ratio = contrastRatio(here, Qt::black); ratio > brightestRatio) {
                brightest = here;
                brightestRatio = ratio;
            }
        }
    }
    lightest = brightest;
    return lightest;
}

struct ThemeCase {
    const char* name;
    AppTheme theme;
};
const ThemeCase kThemes[] = {
    {"common", AppTheme::normal},     {"Morvith light blue", AppTheme::mv_0},
    {"Morvith blue", AppTheme::mv_1}, {"Morvith green", AppTheme::mv_2},
    {"Morvith red", AppTheme::mv_3},  {"Cindral", AppTheme::cn},
};

}  // namespace

TEST(SelectedRowContrast, TheRatioFollowsTheGuidelines) {
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
    // The usual reference pair: mid grey on white just misses 4.5:1.
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_EQ(composedOver(QColor(255, 255, 255, 0), QColor(10, 20, 30)), QColor(10, 20, 30));
    // A text that reads keeps its colour; one that does not is lightened on a dark ground, darkened on
    // a light one, no further than it must.
    EXPECT_EQ(readableShade(QColor(0x2A, 0xD2, 0xC9), QColor(0x30, 0x30, 0x30)), QColor(0x2A, 0xD2, 0xC9));
    for (const QColor& ground :
         {QColor(0x55, 0x55, 0x55), QColor(0xBB, 0xBB, 0xBB), QColor(0x77, 0x77, 0x77)}) {
        const QColor shade = readableShade(QColor(0x77, 0x77, 0x77), ground);
        EXPECT_GE(contrastRatio(shade, ground), kTextContrast) << ground.name().toStdString();
        EXPECT_LT(contrastRatio(shade, ground), kTextContrast + 0.5) << ground.name().toStdString();
    }
}

// Every theme: the selected row's text and check on its bar, and the texts of a card on the page
// (over the lightest point of the edition's wallpaper, where the translucent card is lightest).
TEST(SelectedRowContrast, EveryTextOfEveryThemeStandsOutFromWhatItStandsOn) {
    AppContext context;
    const QColor text = MyTextStyles::displayMedium().color;
    for (const ThemeCase& c : kThemes) {
        SCOPED_TRACE(c.name);
        const ThemeColorSet colors = themeColorSetOf(c.theme);
        const SelectedRowColors row = selectedRowColors(colors.primary);
        EXPECT_EQ(row.bar.alpha(), 255) << "the bar looks the same over any wallpaper";
        EXPECT_GE(contrastRatio(row.text, row.bar), kTextContrast);
        EXPECT_EQ(row.text, text) << "the selected row's title keeps the colour of the others";
        EXPECT_GE(contrastRatio(row.mark, row.bar), kMarkContrast);

        const std::optional<QColor> wallpaper = lightestPointOfWallpaper(c.theme);
        EXPECT_EQ(wallpaper.has_value(), c.theme != AppTheme::normal);
        const QColor page = wallpaper.value_or(QColor::fromRgba(colors.mainBackgroundBase));
        const QColor card = composedOver(QColor::fromRgba(colors.cardBackground), page);
        EXPECT_GE(contrastRatio(text, card), kTextContrast) << card.name().toStdString();
    }
}

// Links, notes and subtitles in the primary colour or in grey, on the lightest card of each theme (a
// translucent card over the lightest point of the edition's wallpaper, as rendered) and on the page
// beside it. Over the Morvith glow the plain primary read at 2.9:1 on a card.
TEST(SelectedRowContrast, LightTextsReadOnTheLightestCardOfEveryTheme) {
    AppContext context;
    for (const ThemeCase& c : kThemes) {
        SCOPED_TRACE(c.name);
        const ThemeColorSet colors = themeColorSetOf(c.theme);
        // Pages made again on a change of colours read them before the theme holder has its new state.
        applyThemeColors(colors);

        const std::optional<QColor> rendered = lightestPointOfWallpaper(c.theme);
        if (rendered) {
            const QColor stated = QColor::fromRgba(WallPaper::wallpaperFor(c.theme)->lightest);
            EXPECT_GE(contrastRatio(stated, Qt::black) + 0.01, contrastRatio(*rendered, Qt::black))
                << "the wallpaper is lighter than stated: " << rendered->name().toStdString();
        }
        const QColor page = rendered.value_or(
            composedOver(QColor::fromRgba(colors.mainBackgroundBase), QColor(0x19, 0x19, 0x19)));
        const QColor card = composedOver(QColor::fromRgba(colors.cardBackground), page);
        const std::pair<const char*, QColor> texts[] = {
            {"link", MyTextStyles::displayUrl().color},
            {"manual link", MyTextStyles::displayLinkManualUrl().color},
            {"new firmware", MyTextStyles::newFirmwareFound().color},
            {"go next", MyTextStyles::displaySelfDiagnosticGoNext().color},
            {"inline primary", myColorPrimaryText()},
            {"subtitle", MyTextStyles::displaySubtitle().color},
            {"sub note", MyTextStyles::displaySettingAddDeviceSubNote().color},
            {"step not yet", MyTextStyles::displayProgressLabelNotYet().color},
        };
        for (const auto& [what, colour] : texts) {
            EXPECT_GE(contrastRatio(colour, card), kTextContrast)
                << what << " on " << card.name().toStdString();
            EXPECT_GE(contrastRatio(colour, page), kTextContrast)
                << what << " on " << page.name().toStdString();
        }
        const QColor copyright = MyTextStyles::copyrightHalvorn().color;
        EXPECT_GE(contrastRatio(composedOver(copyright, page), page), kTextContrast) << "copyright";
        if (c.theme == AppTheme::normal) {
            EXPECT_EQ(myColorPrimaryText(), QColor::fromRgba(colors.primary))
                << "the common theme reads as it is";
        }
    }
}

// The themes' bars, as they were measured before: the light primaries are laid on thinner, the others
// keep the half-strength tint.
TEST(SelectedRowContrast, OnlyLightPrimariesGetAThinnerBar) {
    const QColor ground(0x19, 0x19, 0x19);
    for (Argb primary : {0xFF2AD2C9u, 0xFF5A9CF7u, 0xFFEE8481u}) {
        QColor half = QColor::fromRgba(primary);
        half.setAlpha(128);
        EXPECT_EQ(selectedRowColors(primary).bar, composedOver(half, ground)) << std::hex << primary;
    }
    for (Argb primary : {0xFF9EF474u, 0xFFF0F0F0u}) {
        QColor half = QColor::fromRgba(primary);
        half.setAlpha(128);
        EXPECT_LT(contrastRatio(composedOver(half, ground), Qt::white), kTextContrast) << std::hex << primary;
        EXPECT_GE(contrastRatio(selectedRowColors(primary).bar, Qt::white), kTextContrast)
            << std::hex << primary;
    }
    // The light blue check would fade into its own bar; it turns white there.
    EXPECT_EQ(selectedRowColors(0xFF2AD2C9u).mark, QColor(Qt::white));
    EXPECT_EQ(selectedRowColors(0xFFF0F0F0u).mark, QColor(0xF0, 0xF0, 0xF0));
}
