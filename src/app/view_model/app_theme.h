#pragma once

#include "model/state/device_enums.h"
#include "view_model/color_roles.h"

#include <QtGlobal>

class TavrionModel;

// The colour themes: the common one, the four lamp colours of the Morvith edition and the Cindral one.
enum class AppTheme { normal, mv_0, mv_1, mv_2, mv_3, cn };

// How texts are set: the Cindral edition mixes a typewriter face with the Japanese serif.
enum class FontMode { notoSans, mixed };

// The theme of a set: a Morvith set takes the theme of its lamp colour (index 0–3), a Cindral set
// the Cindral theme, any other set the common one. A Morvith lamp index outside 0–3 has no edition
// theme and takes the common one.
[[nodiscard]] AppTheme getCurrentTheme(Model model, Region region, qint64 ledIndex);
[[nodiscard]] AppTheme getCurrentTheme(const TavrionModel& record);

// `mixed` for the Cindral edition, else `notoSans`.
[[nodiscard]] FontMode fontModeFor(Model model, Region region);
[[nodiscard]] FontMode fontModeFor(const TavrionModel& record);

// The six colours of a theme, in the order primary, card background, card bottom half, active
// toggle, main background base, title bar.
[[nodiscard]] ThemeColorSet themeColorSetOf(AppTheme theme);
