/*
 * Maps device models to help-page products and back. fromModelEnum resolves the first model's
 * successor by the selected set's region. currentProduct falls back to the second generation while
 * no set is registered. otherProducts lists the alternatives in page order, and model and region
 * read the flags back.
 */
#include "view_model/settings/help_web_site_model.h"

#include "model/managers/tavrion_list_manager.h"

HelpWebSiteModel HelpWebSiteModel::fromModelEnum(Model model) {
    switch (model) {
    case Model::xvq20: return q20();
    case Model::xvq50: return q50();
    case Model::xvq20s: break;
    }
    // Example: xvq20s with a selected set of region cindral gives q20scn; with region common, or
    // with no selected set, it gives q20s.
    const auto selected = tavrionListManager().get();
    if (!selected) return q20s();
    switch (selected->region()) {
    case Region::morvith: return q20smv();
    case Region::cindral: return q20scn();
    case Region::common: break;
    }
    return q20s();
}

HelpWebSiteModel HelpWebSiteModel::currentProduct(Model model) {
    if (tavrionListManager().isEmpty()) return q50();
    return fromModelEnum(model);
}

std::vector<HelpWebSiteModel> HelpWebSiteModel::otherProducts(const HelpWebSiteModel& current, bool japanese) {
    std::vector<HelpWebSiteModel> all{q50()};
    // The collaboration editions are sold in Japan only.
    if (japanese) all.insert(all.end(), {q20smv(), q20scn()});
    all.push_back(q20());
    // Removal compares all five flags, so when current is q20s nothing matches and every entry
    // remains.
    std::erase(all, current);
    return all;
}

Model HelpWebSiteModel::model() const {
    if (isQ20) return Model::xvq20;
    // The plain series and both editions share one model; region() tells them apart.
    if (isQ20SMV || isQ20SCN || isQ20S) return Model::xvq20s;
    return Model::xvq50;
}

Region HelpWebSiteModel::region() const {
    if (isQ20SMV) return Region::morvith;
    if (isQ20SCN) return Region::cindral;
    return Region::common;
}
