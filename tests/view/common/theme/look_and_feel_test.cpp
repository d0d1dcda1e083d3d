/*
 * Checks the shared look of the app: which layout and design size a view gets, how sizes scale
 * with the view width, text styles, colour roles, button presets, the light theme, icon choice and
 * the asset image cache, and the slider shapes. Scaling and colour roles are global, so most tests
 * open an AppContext and set them with ScreenScaling::configure or applyThemeColors before reading
 * styles, and several checks depend on that order. The brace lists passed to applyThemeColors
 * give, in order, the primary, card background, card bottom half, active toggle, main background
 * base and title bar background roles, as ColorRoles shows. Painting checks draw into QImage
 * objects and read single pixels back.
 */
#include "app_context.h"
#include "view/common/controls/slider_shapes.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_image.h"
#include "view/common/pictures/zeb_widget.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/app_theme_data.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/selected_row.h"
#include "view_model/color_roles.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

// Views at least 1024x768 keep the 1024x768 design; narrower ones use the phone layout, with a
// 700x1000 design when still tablet-sized and 414x896 otherwise, e.g. 900x700 is a tablet while
// 900x500 is not.
TEST(ScreenLayout, LayoutAndDesignSizeFollowTheView) {
    struct Case {
        QSizeF view;
        bool phone;
        bool tablet;
        QSizeF design;
    };
    const Case cases[] = {
        {{1024, 768}, false, true, {1024, 768}}, {{1920, 1080}, false, true, {1024, 768}},
        {{1023, 768}, true, true, {700, 1000}},  {{900, 700}, true, true, {700, 1000}},
        {{900, 500}, true, false, {414, 896}},   {{700, 900}, true, true, {700, 1000}},
        {{500, 900}, true, false, {414, 896}},   {{320, 480}, true, false, {414, 896}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.width() << "x" << c.view.height());
        AppContext context;
        EXPECT_EQ(designSizeFor(c.view), c.design);
        // Read after designSizeFor, which records the layout that isPhoneLayoutActive reports, so
        // the two calls must stay in this order.
        EXPECT_EQ(isPhoneLayoutActive(), c.phone) << "the design size decision records the layout";
        EXPECT_EQ(isPhoneScreenMain(c.view), c.phone);
        EXPECT_EQ(isTablet(c.view), c.tablet);
    }
}

// wMax scales a design value by view width over design width, capped at 1.5 and never below 1,
// e.g. 1280 / 1024 = 1.25 turns 16 into 20.
TEST(ScreenLayout, WMaxNeverShrinksAndStopsAtOneAndAHalf) {
    struct Case {
        double viewWidth;
        double design;
        double expected;
    };
    const Case cases[] = {
        {1024, 16, 16},               // at the design width
        {1280, 16, 20},               // 1.25 times
        {2048, 16, 24},               // twice: capped at 1.5 times
        {1536, 12, 18},               // exactly 1.5 times
        {800, 16, 16 * 800.0 / 700},  // phone layout on a tablet-sized view: 700 design width
        {400, 16, 16},                // narrower than the design width: never below the design value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewWidth);
        AppContext context;
        // The height stays 768 in every case, so only the width moves the factor.
        ScreenScaling::instance().configure(QSizeF(c.viewWidth, 768));
        EXPECT_DOUBLE_EQ(wMax(c.design), c.expected);
    }
}

TEST(TextStyles, SizesScaleExceptTheTitleBarTitle) {
    struct Case {
        const char* name;
        TextStyle (*style)();
        double design;
        bool clip;
    };
    const Case cases[] = {
        {"displayHint", MyTextStyles::displayHint, 12, true},
        {"progressActive", MyTextStyles::progressActive, 11, true},
        {"copyrightHalvorn", MyTextStyles::copyrightHalvorn, 10, false},
        {"bottomNavigationBarLabelStyle", MyTextStyles::bottomNavigationBarLabelStyle, 8, false},
        {"displayMedium", MyTextStyles::displayMedium, 14, false},
        {"firmwareUpdatePositive", MyTextStyles::firmwareUpdatePositive, 16, true},
        {"titleMedium", MyTextStyles::titleMedium, 18, false},
        {"displayScreenTitle", MyTextStyles::displayScreenTitle, 20, false},
        {"displayLarge", MyTextStyles::displayLarge, 26, false},
    };
    for (double width : {1024.0, 1280.0, 4000.0}) {
        AppContext context;
        ScreenScaling::instance().configure(QSizeF(width, 800));
        // The same cap as wMax: 1280 gives 1.25 and 4000 gives 1.5; no width here is below 1024.
        const double factor = std::min(width / 1024.0, 1.5);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << width);
            const TextStyle style = c.style();
            // Every listed style scales by that factor, is bold (weight 700) and has its own clip
            // flag.
            EXPECT_DOUBLE_EQ(style.size, c.design * factor);
            EXPECT_EQ(style.clip, c.clip);
            EXPECT_EQ(style.weight, 700);
        }
        // The title bar title alone stays at 12 at every width.
        EXPECT_DOUBLE_EQ(MyTextStyles::titleBarTitle().size, 12) << "at " << width;
    }
}

// The primary-coloured styles read the colour role each time they are made, so one made after
// applyThemeColors takes the new primary.
TEST(TextStyles, PrimaryColouredStylesFollowTheColourRoleAtUse) {
    AppContext context;
    EXPECT_EQ(MyTextStyles::displayUrl().color, QColor::fromRgba(0xFF2AD2C9));
    EXPECT_EQ(MyTextStyles::displaySubtitle().color, QColor::fromRgba(0xFF9E9E9E));
    // Installs a card background of 0x33C8C8C8, which the card below is built from.
    applyThemeColors({0xFF9EF474, 0x33C8C8C8, 0x1A000000, 0xFF303030, 0x00000000, 0xFF191919});
    EXPECT_EQ(MyTextStyles::displayUrl().color, QColor::fromRgba(0xFF9EF474));
    const TextStyle link = MyTextStyles::displaySettingAddDeviceHyperLink();
    EXPECT_TRUE(link.underline);
    EXPECT_EQ(link.decorationColor, QColor::fromRgba(0xFF9EF474));
    EXPECT_EQ(MyTextStyles::selectorInactive().color, QColor::fromRgba(0xFFA0A0A0));
    // On a translucent card the grey would fade: it is lightened until it reads.
    const QColor card = composedOver(QColor::fromRgba(0x33C8C8C8), QColor(0x19, 0x19, 0x19));
    EXPECT_LT(contrastRatio(QColor::fromRgba(0xFF9E9E9E), card), kTextContrast);
    EXPECT_GE(contrastRatio(MyTextStyles::displaySubtitle().color, card), kTextContrast);
}

// The defaults before any set is applied; the border takes the primary's RGB with alpha 0x33,
// before and after the new set.
TEST(ColorRoles, ApplyingASetReplacesTheRolesAndTheNavigationBorderFollows) {
    AppContext context;
    EXPECT_EQ(myColorPrimary(), 0xFF2AD2C9u);
    EXPECT_EQ(myColorNavigationBorder(), 0x332AD2C9u);
    applyThemeColors({0xFFF0F0F0, 0x1AFFFFFF, 0x1A000000, 0xFF000000, 0x00000000, 0xFF242424});
    EXPECT_EQ(myColorPrimary(), 0xFFF0F0F0u);
    EXPECT_EQ(myColorCardBackground(), 0x1AFFFFFFu);
    EXPECT_EQ(myColorCardBottomHalfBackground(), 0x1A000000u);
    EXPECT_EQ(myColorActiveToggle(), 0xFF000000u);
    EXPECT_EQ(myColorMainBackgroundBase(), 0x00000000u);
    EXPECT_EQ(myColorTitleBarBackground(), 0xFF242424u);
    EXPECT_EQ(myColorNavigationBorder(), 0x33F0F0F0u);
}

// Each preset is checked for background, corner radius, optional border and whether it has a
// separate disabled background, and every style sheet must set zero padding.
TEST(ButtonStyles, PresetsAndFunctions) {
    AppContext context;
    const QColor teal = QColor::fromRgba(0xFF2AD2C9);
    struct Case {
        const char* name;
        ButtonStyle style;
        QColor background;
        double radius;
        std::optional<QColor> border;
        bool disabledLook;
    };
    const Case cases[] = {
        {"positive", MyElevatedButtonStyles::positive(teal), teal, 5, std::nullopt, true},
        {"positiveSub", MyElevatedButtonStyles::positiveSub(teal), QColor::fromRgba(0xFF202020), 5, teal,
         true},
        {"newFirmware", MyElevatedButtonStyles::newFirmware(teal), QColor::fromRgba(0x802AD2C9), 19,
         std::nullopt, false},
        {"selectorActive", MyElevatedButtonStyles::selectorActive(teal), teal, 8, std::nullopt, false},
        {"navigationSelected", MyElevatedButtonStyles::navigationSelected(teal, Qt::red),
         QColor::fromRgba(0x802AD2C9), 4, QColor(Qt::red), false},
        {"negative", MyElevatedButtonStyles::negative(), QColor::fromRgba(0xFF272727), 5,
         QColor::fromRgba(0xFF3D3D3D), false},
        {"normal", MyElevatedButtonStyles::normal(), QColor(255, 255, 255, 64), 5, std::nullopt, false},
        {"navigationNotSelected", MyElevatedButtonStyles::navigationNotSelected(), QColor(Qt::transparent), 4,
         std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.style.background, c.background);
        EXPECT_DOUBLE_EQ(c.style.cornerRadius, c.radius);
        EXPECT_EQ(c.style.borderColor, c.border);
        EXPECT_EQ(c.style.disabledBackground.has_value(), c.disabledLook);
        EXPECT_TRUE(c.style.styleSheet().contains("padding: 0px"));
    }
    EXPECT_TRUE(MyElevatedButtonStyles::negative().borderInside);
    EXPECT_FALSE(MyElevatedButtonStyles::navigationSelected(teal, teal).clickFeedback);
    EXPECT_EQ(MyElevatedButtonStyles::productInfo().disabledBackground, QColor::fromRgba(0xFF303030));
}

// selectorInactive keeps the card colour from the moment it is first made in this context, so it
// must not be called before the first set is applied.
TEST(ButtonStyles, SelectorInactiveKeepsTheCardColourOfItsFirstUse) {
    AppContext context;
    (void)MyElevatedButtonStyles::negative();  // another preset's first use captures nothing of it
    applyThemeColors({0xFF5A9CF7, 0x33C8C8C8, 0x1A000000, 0xFF303030, 0x00000000, 0xFF191919});
    EXPECT_EQ(MyElevatedButtonStyles::selectorInactive().background, QColor::fromRgba(0x33C8C8C8));
    // A new card background of 0xFF303030 no longer changes the colour selectorInactive already
    // captured.
    applyThemeColors({0xFF2AD2C9, 0xFF303030, 0xFF202020, 0xFF303030, 0xFF191919, 0xFF191919});
    EXPECT_EQ(MyElevatedButtonStyles::selectorInactive().background, QColor::fromRgba(0x33C8C8C8));
}

// buildLightTheme is called without an AppContext; the mixed mode lists three families in fallback
// order.
TEST(Theme, FontFamiliesFollowTheFontMode) {
    const AppThemeData sans = buildLightTheme(QColor::fromRgba(0xFF2AD2C9), FontMode::notoSans);
    EXPECT_EQ(sans.fontFamilies.front(), "Noto Sans JP");
    const AppThemeData mixed = buildLightTheme(QColor::fromRgba(0xFFF0F0F0), FontMode::mixed);
    EXPECT_EQ(mixed.fontFamilies, (QStringList{"Special Elite", "Noto Serif JP", "Noto Sans JP"}));
    EXPECT_EQ(mixed.palette.color(QPalette::Highlight), QColor::fromRgba(0xFFF0F0F0));
    // The primary must appear in the style sheet in Qt's lower-case #aarrggbb form.
    EXPECT_TRUE(mixed.styleSheet.contains("#fff0f0f0"));
}

// The light theme's text entries share one colour, 0xE6FFFFFF, each with its own size and clip
// flag, while the slider and switch tracks take the primary passed in.
TEST(Theme, ContentOfTheLightTheme) {
    AppContext context;
    const QColor primary = QColor::fromRgba(0xFF9EF474);
    const AppThemeData theme = buildLightTheme(primary, FontMode::notoSans);
    const QColor text = QColor::fromRgba(0xE6FFFFFF);
    struct Entry {
        const char* name;
        TextStyle style;
        double size;
        bool clip;
    };
    const Entry texts[] = {
        {"displayLarge", theme.textTheme.displayLarge, 28, false},
        {"displayMedium", theme.textTheme.displayMedium, 14, false},
        {"displaySmall", theme.textTheme.displaySmall, 12, false},
        {"titleMedium", theme.textTheme.titleMedium, 18, false},
        {"headlineSmall", theme.textTheme.headlineSmall, 18, true},
        {"titleLarge", theme.textTheme.titleLarge, 18, true},
        {"titleSmall", theme.textTheme.titleSmall, 14, true},
        {"bodyMedium", theme.textTheme.bodyMedium, 18, true},
        {"bodySmall", theme.textTheme.bodySmall, 14, true},
    };
    for (const Entry& entry : texts) {
        SCOPED_TRACE(entry.name);
        EXPECT_DOUBLE_EQ(entry.style.size, entry.size);
        EXPECT_EQ(entry.style.clip, entry.clip);
        EXPECT_EQ(entry.style.color, text);
    }
    EXPECT_EQ(theme.slider.activeTrackColor, primary);
    EXPECT_EQ(theme.slider.inactiveTrackColor, QColor(255, 255, 255, 128));
    EXPECT_EQ(theme.slider.disabledActiveTrackColor, QColor::fromRgba(0xFF3F3F3F));
    EXPECT_EQ(theme.slider.thumbSize, QSizeF(6, 25));
    EXPECT_EQ(theme.switches.thumbSelected, QColor::fromRgba(0xFF595959));
    EXPECT_EQ(theme.switches.trackSelected, primary);
    // The unselected switch track takes the card background role in force when the theme is built.
    EXPECT_EQ(theme.switches.trackUnselected, QColor::fromRgba(myColorCardBackground()));
    EXPECT_EQ(theme.switches.outlineUnselected, QColor::fromRgba(0xFFF5F5F5));
    EXPECT_EQ(theme.segmentedButton.selectedLabel, QColor(Qt::black));
    EXPECT_DOUBLE_EQ(theme.appBar.toolbarHeight, 64);
    EXPECT_EQ(theme.pageCardColor, QColor::fromRgba(0xFF191919));
    EXPECT_DOUBLE_EQ(theme.cardCornerRadius, 5);
    EXPECT_EQ(theme.palette.color(QPalette::Window), QColor::fromRgba(0xFF191919));
}

// Volume: 0 and below shows none, 1 to 5 level 1, 6 to 10 level 2, 11 and up level 3. Battery:
// above 70, including 255, is full; 21 to 70, 6 to 20 and 0 to 5 each have their own picture. Each
// chosen asset must exist.
TEST(Icons, VolumeAndBatteryLevelsPickTheirPictures) {
    const std::pair<int, const char*> volume[] = {
        {-1, "images/014_008_volume_icon_non.png"}, {0, "images/014_008_volume_icon_non.png"},
        {1, "images/014_008_volume_icon_1.png"},    {5, "images/014_008_volume_icon_1.png"},
        {6, "images/014_008_volume_icon_2.png"},    {10, "images/014_008_volume_icon_2.png"},
        {11, "images/014_008_volume_icon_3.png"},   {30, "images/014_008_volume_icon_3.png"},
    };
    for (const auto& [level, asset] : volume) {
        SCOPED_TRACE(level);
        EXPECT_EQ(ZebWidget::volumeIconAsset(level), asset);
        EXPECT_TRUE(AssetImage::exists(asset));
    }
    const std::pair<int, const char*> battery[] = {
        {255, "images/018_012_battery_powered_100percent.png"},
        {100, "images/018_012_battery_powered_100percent.png"},
        {71, "images/018_012_battery_powered_100percent.png"},
        {70, "images/019_012_battery_powered_70percent.png"},
        {21, "images/019_012_battery_powered_70percent.png"},
        {20, "images/020_012_battery_powered_20percent.png"},
        {6, "images/020_012_battery_powered_20percent.png"},
        {5, "images/021_012_battery_powered_5percent.png"},
        {0, "images/021_012_battery_powered_5percent.png"},
    };
    for (const auto& [level, asset] : battery) {
        SCOPED_TRACE(level);
        EXPECT_EQ(ZebWidget::batteryIconAsset(level), asset);
        EXPECT_TRUE(AssetImage::exists(asset));
    }
}

TEST(Icons, IconsAreDrawnAtTheirScaledSize) {
    AppContext context;
    // Icon sizes below are measured at a 1280x800 view.
    ScreenScaling::instance().configure(QSizeF(1280, 800));
    std::unique_ptr<QLabel> battery(ZebWidget::batteryIconImage(100));
    EXPECT_EQ(battery->size(), QSize(30, 54));
    // The label's pixmap is read back to check what was drawn, not just the label's size.
    const QImage drawn = battery->pixmap().toImage();
    ASSERT_FALSE(drawn.isNull());
    // The full battery is filled: its middle is opaque white.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::white));
    std::unique_ptr<QLabel> volume(ZebWidget::volumeIconImage(0));
    EXPECT_EQ(volume->size(), QSize(30, 30));
}

TEST(Icons, EachAssetIsRenderedOncePerPixelSizeAndTheCacheStaysBounded) {
    AppContext context;
    const QString asset = QStringLiteral("images/802_001_wallpaper_blue.png");
    // The cache key is asset, size and pixel ratio: the same request returns the same image, ratio
    // 2.0 doubles the pixels to 1280x800 as a new entry, and a smaller size is rendered at that
    // size.
    const QImage first = AssetImage::image(asset, QSize(640, 400));
    ASSERT_FALSE(first.isNull());
    // A repaint gets the very same pixels, not a new rendering.
    EXPECT_EQ(AssetImage::image(asset, QSize(640, 400)).cacheKey(), first.cacheKey());
    const QImage sharper = AssetImage::image(asset, QSize(640, 400), 2.0);
    EXPECT_EQ(sharper.size(), QSize(1280, 800));
    EXPECT_NE(sharper.cacheKey(), first.cacheKey());
    EXPECT_EQ(AssetImage::image(asset, QSize(320, 200)).size(), QSize(320, 200));

    // Pictures beyond the bound push the oldest out instead of growing the cache.
    const int before = AssetImageCache::instance().imageCount();
    // Forty new sizes of one drawing; the count must grow by fewer than 40 yet never drop to zero.
    for (int width = 1000; width < 1040; ++width) (void)AssetImage::image(asset, QSize(width, 1000));
    EXPECT_LT(AssetImageCache::instance().imageCount(), before + 40);
    EXPECT_GT(AssetImageCache::instance().imageCount(), 0);
}

// Eviction is per drawing: forty wallpaper widths leave kSizesPerDrawing wallpaper entries plus
// the one icon, and the icon's image survives untouched.
TEST(Icons, ADragThroughManySizesKeepsOnlyTheLatestSizesOfEachDrawing) {
    AppContext context;
    const QString icon = QStringLiteral("images/018_012_battery_powered_100percent.png");
    const QImage shown = AssetImage::image(icon, QSize(40, 40));
    ASSERT_FALSE(shown.isNull());
    // The window's edge dragged through forty widths: the wallpaper is drawn at each of them.
    const QString wallpaper = QStringLiteral("images/802_001_wallpaper_blue.png");
    for (int width = 800; width < 840; ++width) (void)AssetImage::image(wallpaper, QSize(width, 500));
    EXPECT_EQ(AssetImageCache::instance().imageCount(), 1 + AssetImageCache::kSizesPerDrawing);
    // The sizes still on screen are kept: the icon's, and the wallpaper's last one.
    EXPECT_EQ(AssetImage::image(icon, QSize(40, 40)).cacheKey(), shown.cacheKey());
    // 839 is the last width requested, so asking again is a cache hit and the count stays the
    // same.
    const QImage last = AssetImage::image(wallpaper, QSize(839, 500));
    EXPECT_EQ(AssetImage::image(wallpaper, QSize(839, 500)).cacheKey(), last.cacheKey());
    EXPECT_EQ(AssetImageCache::instance().imageCount(), 1 + AssetImageCache::kSizesPerDrawing);
}

// Phone sliders use a 4x16 thumb and desktop sliders 6x25 with a transparent inactive track; the
// overlay is the given colour at alpha 0.18.
TEST(SliderShapes, ThumbAndTrackGeometry) {
    const SliderThemeData phone = phoneEqSliderThemeData(Qt::green);
    const SliderThemeData desktop = tabletEqSliderThemeData(Qt::green);
    EXPECT_EQ(phone.thumbSize, QSizeF(4, 16));
    EXPECT_EQ(desktop.thumbSize, QSizeF(6, 25));
    EXPECT_EQ(desktop.inactiveTrackColor, QColor(Qt::transparent));
    EXPECT_EQ(desktop.overlayColor.alphaF(), QColor::fromRgbF(0, 1, 0, 0.18).alphaF());
    // The track is centred in height: (40 - 2) / 2 = 19 for its top, keeping the full width of
    // 200.
    EXPECT_EQ(CustomTrackShape::trackRect(QRectF(10, 0, 200, 40), 2), QRectF(10, 19, 200, 2));
}

// The thumb is at x 160 and the middle at 100, so x 130 lies in the active red fill, x 50 stays in
// the blue inactive track, and the centre mark at x 100 reaches up to y 15 above the track.
TEST(SliderShapes, CentreTrackFillsFromTheMiddleToTheThumbWithAMark) {
    SliderThemeData theme = standardSliderThemeData(QColor(Qt::red));
    theme.inactiveTrackColor = QColor(Qt::blue);
    QImage image(200, 40, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        // The painter lives in its own block so it is destroyed, ending painting, before any pixel
        // is read.
        QPainter painter(&image);
        CustomCenterTrackShape().paint(painter, QRectF(0, 0, 200, 40), theme, 1.0, QPointF(160, 20));
    }
    EXPECT_EQ(image.pixelColor(130, 20), QColor(Qt::red)) << "between the middle and the thumb";
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::blue)) << "the other side stays inactive";
    EXPECT_EQ(image.pixelColor(100, 15).red(), 230) << "the centre mark reaches above the track";
    QImage rtl(200, 40, QImage::Format_ARGB32);
    rtl.fill(Qt::black);
    {
        QPainter painter(&rtl);
        // The final true draws right to left, making x 130 inactive blue instead of red.
        CustomCenterTrackShape().paint(painter, QRectF(0, 0, 200, 40), theme, 1.0, QPointF(160, 20), true);
    }
    EXPECT_EQ(rtl.pixelColor(130, 20), QColor(Qt::blue)) << "right to left swaps the colours";
    // With no track height nothing is painted, so the middle pixel keeps the black fill.
    theme.trackHeight = 0;
    QImage none(200, 40, QImage::Format_ARGB32);
    none.fill(Qt::black);
    {
        QPainter painter(&none);
        CustomCenterTrackShape().paint(painter, QRectF(0, 0, 200, 40), theme, 1.0, QPointF(160, 20));
    }
    EXPECT_EQ(none.pixelColor(100, 20), QColor(Qt::black)) << "no track height paints nothing";
}
