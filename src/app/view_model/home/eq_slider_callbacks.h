#pragma once

#include "model/state/tavrion_model.h"

#include <functional>

class ZebControlViewModel;

using EqSliderCallback = std::function<void(double)>;

// The on-change handler of one equalizer band: the value as the slider gives it goes to the band, and
// with `useFrontRearMethod` to its rear twin as well.
[[nodiscard]] EqSliderCallback eqOnChangedCallback(ZebControlViewModel& viewModel, int band,
                                                   bool useFrontRearMethod);

// The end-of-drag handler of one band, rounding the value half away from zero; none unless `state`'s
// current sound mode is a custom one.
[[nodiscard]] EqSliderCallback eqOnChangeEndCallback(ZebControlViewModel& viewModel, const TavrionModel& state,
                                                     int band, bool useFrontRearMethod);
