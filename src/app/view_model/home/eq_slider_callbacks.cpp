/*
 * Builds the slider handlers of the equalizer bands. Both kinds capture the view model by
 * reference, so it must outlive the returned functions. They share writeBand to pick between the
 * single-band update and the front-rear update.
 */
#include "view_model/home/eq_slider_callbacks.h"

#include "view_model/zeb_control_view_model.h"

#include <cmath>

namespace {

void writeBand(ZebControlViewModel& viewModel, int band, bool useFrontRearMethod, double value) {
    if (useFrontRearMethod)
        viewModel.updateCustomEqValueFrontRear(band, value);
    else
        viewModel.updateCustomEqValue(band, value);
}

}  // namespace

EqSliderCallback eqOnChangedCallback(ZebControlViewModel& viewModel, int band, bool useFrontRearMethod) {
    return [&viewModel, band, useFrontRearMethod](double value) {
        writeBand(viewModel, band, useFrontRearMethod, value);
    };
}

EqSliderCallback eqOnChangeEndCallback(ZebControlViewModel& viewModel, const TavrionModel& state, int band,
                                       bool useFrontRearMethod) {
    // An empty function is returned when there is no sound mode or the mode is not custom, so the
    // slider gets no end-of-drag handler; otherwise a drag ending at 2.5 writes 3, and one ending
    // at -2.5 writes -3.
    if (!state.soundMode() || !SoundMode::isCustomModeNo(state.soundMode()->modeNo())) return {};
    return [&viewModel, band, useFrontRearMethod](double value) {
        // std::round rounds halves away from zero.
        writeBand(viewModel, band, useFrontRearMethod, std::round(value));
    };
}
