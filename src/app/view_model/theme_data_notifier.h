#pragma once

#include "app_context.h"
#include "view_model/app_theme.h"
#include "view_model/color_roles.h"
#include "core/state_notifier.h"

// What the application theme is built from: the root application makes the light theme of this
// primary colour and font mode and applies it to every screen.
struct ThemeSelection {
    AppTheme theme = AppTheme::normal;
    FontMode fontMode = FontMode::notoSans;
    Argb primary = 0;

    friend bool operator==(const ThemeSelection&, const ThemeSelection&) = default;
};

// The theme of the selected set. Building it also replaces the colour roles and the primary colour
// holder, so screens built afterwards read the new colours.
class ThemeDataNotifier : public StateNotifier<ThemeSelection> {
public:
    ThemeDataNotifier();
    static ThemeDataNotifier& instance() { return AppContext::current().single<ThemeDataNotifier>(); }

    // Builds the theme again from the selected set: after a selection, a change of its lamp colour
    // index or of its neck-speaker connection.
    void updateTheme();

    // The theme of a set; a Morvith lamp index outside the edition's four themes takes the common one.
    [[nodiscard]] static AppTheme themeOf(const TavrionModel& record);

private:
    [[nodiscard]] static ThemeSelection build();
};

inline ThemeDataNotifier& themeDataProvider() {
    return ThemeDataNotifier::instance();
}
