#include "services/model_resources.h"

#include "model/state/model_catalogue.h"

namespace {

const QString kSite = QStringLiteral("https://www.tavrion-companion.example");
const QString kManuals = QStringLiteral("https://manuals.tavrion-companion.example/en/");

bool isJapanese(const QLocale& locale) {
    return locale.language() == QLocale::Japanese;
}

// The name of the pages of a model and edition; an edition without pages of its own (or none) uses
// its model's common pages.
QString pageName(Model model, std::optional<Region> region) {
    return QLatin1String(modelEdition(model, region.value_or(Region::common)).resourceName);
}

}  // namespace

QString ModelResources::firmwareDownloadUrl(Model model, const QLocale& locale) {
    // One download page serves every edition of a model.
    return kSite + (isJapanese(locale) ? QStringLiteral("/ja") : QStringLiteral("/en")) +
           QStringLiteral("/firmware/") + pageName(model, std::nullopt) + QLatin1Char('/');
}

QString ModelResources::faqUrl(Model model, std::optional<Region> region, const QLocale&) {
    return kSite + QStringLiteral("/faq/") + pageName(model, region) + QLatin1Char('/');
}

// Japanese: the model's support page on the product site; English: the global instructions page.
QString ModelResources::instructionManualUrl(Model model, std::optional<Region> region,
                                             const QLocale& locale) {
    const QString name = pageName(model, region);
    return isJapanese(locale) ? kSite + QStringLiteral("/ja/products/") + name + QStringLiteral("/support/")
                              : kManuals + name + QLatin1Char('/');
}

QString ModelResources::productPageUrl(Model model, std::optional<Region> region) {
    return kSite + QStringLiteral("/ja/products/") + pageName(model, region) + QLatin1Char('/');
}

QString ModelResources::featurePageUrl(Model model, std::optional<Region> region) {
    return productPageUrl(model, region) + QStringLiteral("feature/");
}
