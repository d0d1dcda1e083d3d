/*
 * Maps a set to a colour theme and a font mode through its edition in the model catalogue, and
 * maps a theme to its six colours. The record overloads only unpack the model, region and lamp
 * index and call the value overloads.
 */
#include "view_model/app_theme.h"

#include "model/state/model_catalogue.h"
#include "model/state/tavrion_model.h"

AppTheme getCurrentTheme(Model model, Region region, qint64 ledIndex) {
    switch (modelEdition(model, region).theme) {
        case EditionTheme::common:
            return AppTheme::normal;
        case EditionTheme::cindral:
            return AppTheme::cn;
        case EditionTheme::perLampColor:
            // Only the per-lamp-colour edition falls through to the lamp index; the other two
            // editions ignore it.
            break;
    }
    // For example, a per-lamp-colour set with ledIndex 2 gets mv_2, and one with ledIndex 7 gets
    // normal.
    switch (ledIndex) {
        case 1:
            return AppTheme::mv_1;
        case 2:
            return AppTheme::mv_2;
        case 0:
            return AppTheme::mv_0;
        case 3:
            return AppTheme::mv_3;
        default:
            return AppTheme::normal;
    }
}

AppTheme getCurrentTheme(const TavrionModel& record) {
    return getCurrentTheme(record.model(), record.region(), record.ledIndex());
}

FontMode fontModeFor(Model model, Region region) {
    return modelEdition(model, region).theme == EditionTheme::cindral ? FontMode::mixed : FontMode::notoSans;
}

FontMode fontModeFor(const TavrionModel& record) {
    return fontModeFor(record.model(), record.region());
}

ThemeColorSet themeColorSetOf(AppTheme theme) {
    // Edition themes leave the page background transparent so the wallpaper shows through, and their
    // cards are translucent.
    constexpr Argb kEditionCard = 0x33C8C8C8;
    constexpr Argb kBlackTenth = 0x1A000000;
    constexpr Argb kTransparent = 0x00000000;
    switch (theme) {
        case AppTheme::normal:
            break;
        case AppTheme::mv_0:
            return {0xFF2AD2C9, kEditionCard, kBlackTenth, 0xFF303030, kTransparent, 0xFF191919};
        case AppTheme::mv_1:
            return {0xFF5A9CF7, kEditionCard, kBlackTenth, 0xFF303030, kTransparent, 0xFF191919};
        case AppTheme::mv_2:
            return {0xFF9EF474, kEditionCard, kBlackTenth, 0xFF303030, kTransparent, 0xFF191919};
        case AppTheme::mv_3:
            return {0xFFEE8481, kEditionCard, kBlackTenth, 0xFF303030, kTransparent, 0xFF191919};
        case AppTheme::cn:
            // The Cindral theme uses its own translucent white card (alpha 0x1A) and a black
            // toggle in place of the shared edition card.
            return {0xFFF0F0F0, 0x1AFFFFFF, kBlackTenth, 0xFF000000, kTransparent, 0xFF242424};
    }
    // normal reaches this line through its break. Unlike the edition themes, its card and main
    // background are opaque (alpha 0xFF).
    return {0xFF2AD2C9, 0xFF303030, 0xFF202020, 0xFF303030, 0xFF191919, 0xFF191919};
}
