#pragma once

#include "model/state/device_enums.h"

#include <vector>

// One product of the help links, as one of five flags: the first model, its plain edition series, its
// two collaboration editions, and the second-generation model. Exactly one flag is set.
struct HelpWebSiteModel {
    bool isQ20 = false;
    bool isQ20S = false;
    bool isQ20SMV = false;
    bool isQ20SCN = false;
    bool isQ50 = false;

    [[nodiscard]] static HelpWebSiteModel q20() { return {.isQ20 = true}; }
    [[nodiscard]] static HelpWebSiteModel q20s() { return {.isQ20S = true}; }
    [[nodiscard]] static HelpWebSiteModel q20smv() { return {.isQ20SMV = true}; }
    [[nodiscard]] static HelpWebSiteModel q20scn() { return {.isQ20SCN = true}; }
    [[nodiscard]] static HelpWebSiteModel q50() { return {.isQ50 = true}; }

    // The product of a model; the first model's successor by the edition of the selected set, its
    // plain series when no set is selected.
    [[nodiscard]] static HelpWebSiteModel fromModelEnum(Model model);
    // The product whose links the page shows first for the view model's model: the second-generation
    // model while no set is registered.
    [[nodiscard]] static HelpWebSiteModel currentProduct(Model model);
    // The other products, in page order: the second-generation model, on the Japanese page the two
    // collaboration editions, and the first model, leaving out `current`. The plain series is never
    // among them.
    [[nodiscard]] static std::vector<HelpWebSiteModel> otherProducts(const HelpWebSiteModel& current,
                                                                     bool japanese);

    // The model and edition whose pages this product's links open.
    [[nodiscard]] Model model() const;
    [[nodiscard]] Region region() const;

    friend bool operator==(const HelpWebSiteModel&, const HelpWebSiteModel&) = default;
};
