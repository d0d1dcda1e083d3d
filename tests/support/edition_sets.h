#pragma once

#include "model/state/tavrion_model.h"

// One set of each edition (common, Morvith, Cindral), for tables of cases that walk every edition's look.
struct EditionSet {
    const char* name;
    Model model;
    Region region;

    // The set's record; a Morvith set lights its first lamp, as a connected one does.
    [[nodiscard]] TavrionModel record() const {
        return TavrionModel({.model = model, .region = region, .ledIndex = region == Region::morvith ? 1 : 0});
    }
};

inline constexpr EditionSet kEditionSets[] = {{"common", Model::xvq50, Region::common},
                                              {"Morvith", Model::xvq20s, Region::morvith},
                                              {"Cindral", Model::xvq20s, Region::cindral}};
