#include "view_model/theme_data_notifier.h"

#include "model/state/model_catalogue.h"
#include "model/state/tavrion_model.h"
#include "core/logger.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/zeb_control_view_model.h"

namespace {

// An edition with a theme per lamp colour has one for each of the four lamp indexes.
constexpr qint64 kMorvithLampThemes = 4;

}  // namespace

ThemeDataNotifier::ThemeDataNotifier() : StateNotifier(build()) {
    myColorPrimaryProvider().setState(myColorPrimary());
}

AppTheme ThemeDataNotifier::themeOf(const TavrionModel& record) {
    const bool perLampColor = modelEdition(record.model(), record.region()).theme == EditionTheme::perLampColor;
    if (perLampColor && (record.ledIndex() < 0 || record.ledIndex() >= kMorvithLampThemes)) {
        logger().warning(QStringLiteral("Lamp index %1 has no edition theme; the common theme is used")
                             .arg(record.ledIndex()));
        return AppTheme::normal;
    }
    return getCurrentTheme(record);
}

ThemeSelection ThemeDataNotifier::build() {
    // The state of the control view model: the selected set's record, or one of defaults while no set
    // is known. Reading it first creates the view model, so it listens before discovery starts.
    const TavrionModel& record = zebControlViewModelProvider().state();
    const AppTheme theme = themeOf(record);
    applyThemeColors(themeColorSetOf(theme));
    return ThemeSelection{theme, fontModeFor(record), myColorPrimary()};
}

void ThemeDataNotifier::updateTheme() {
    setState(build());
    // The pieces that follow the primary colour take it after the window has restyled itself for the
    // new theme: restyling puts back the text colours a widget had before, so a colour given earlier
    // would be lost.
    myColorPrimaryProvider().setState(myColorPrimary());
}
