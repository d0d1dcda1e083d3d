/*
 * Builds a product's help links. The catalogue supplies the model code, and the resource functions
 * supply each page in the given locale.
 */
#include "view_model/settings/model_urls.h"

#include "model/state/model_catalogue.h"
#include "services/model_resources.h"

ModelUrls ModelUrls::fromHelpModel(const HelpWebSiteModel& product, const QLocale& locale) {
    const Model model = product.model();
    // The first model and the second generation have one set of pages for all their sets.
    const std::optional<Region> edition =
        model == Model::xvq20s ? std::optional<Region>(product.region()) : std::nullopt;
    // region() is common for products that are not editions, so the code lookup needs no special
    // case.
    return ModelUrls{
        .modelCode = QLatin1String(modelEdition(model, product.region()).code),
        .instructionManualUrl = ModelResources::instructionManualUrl(model, edition, locale),
        .firmwareDownloadUrl = ModelResources::firmwareDownloadUrl(model, locale),
        .faqUrl = ModelResources::faqUrl(model, edition, locale),
    };
}

ModelUrls ModelUrls::fromModel(Model model, const QLocale& locale) {
    return fromHelpModel(HelpWebSiteModel::currentProduct(model), locale);
}
