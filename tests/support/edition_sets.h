#pragma once

#include "model/state/device_enums.h"

// One set of each edition (common, Morvith, Cindral), for tables of cases that walk every edition's look.
struct EditionSet {
    const char* edition;
    Model model;
    Region region;
};

inline constexpr EditionSet kEditionSets[] = {{"common", Model::xvq50, Region::common},
                                              {"Morvith", Model::xvq20s, Region::morvith},
                                              {"Cindral", Model::xvq20s, Region::cindral}};
