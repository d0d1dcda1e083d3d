#pragma once

#include "model/state/tavrion_model.h"

#include <vector>

// A set of each edition, for tables that run over the editions' looks.
struct EditionSet {
    const char* name;
    TavrionModel record;
};

inline std::vector<EditionSet> everyEdition() {
    return {
        {"common", TavrionModel({.model = Model::xvq50, .region = Region::common})},
        {"Morvith", TavrionModel({.model = Model::xvq20s, .region = Region::morvith, .ledIndex = 1})},
        {"Cindral", TavrionModel({.model = Model::xvq20s, .region = Region::cindral})},
    };
}
