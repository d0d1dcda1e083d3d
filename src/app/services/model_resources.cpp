#include "services/model_resources.h"

#include "core/bilingual_text.h"

#include <functional>
#include <map>

namespace {
// Each entry is asked with the active locale, so a page can follow the language.
using Entry = std::function<QString(const QLocale&)>;
using EditionRow = std::map<Region, Entry>;

bool isJapanese(const QLocale& locale) {
    return locale.language() == QLocale::Japanese;
}

Entry byLanguage(BilingualText page) {
    return [page](const QLocale& locale) { return page.text(isJapanese(locale)); };
}

Entry same(QString page) {
    return [page = std::move(page)](const QLocale&) { return page; };
}

const QString kSite = QStringLiteral("https://www.tavrion-companion.example");

const std::map<Model, Entry>& firmwareMap() {
    static const std::map<Model, Entry> map = {
        {Model::xvq20, byLanguage({"https://www.tavrion-companion.example/en/firmware/xv-q20/",
                                   "https://www.tavrion-companion.example/ja/firmware/xv-q20/"})},
        {Model::xvq20s, byLanguage({"https://www.tavrion-companion.example/en/firmware/xv-q20s/",
                                    "https://www.tavrion-companion.example/ja/firmware/xv-q20s/"})},
        {Model::xvq50, byLanguage({"https://www.tavrion-companion.example/en/firmware/xv-q50/",
                                   "https://www.tavrion-companion.example/ja/firmware/xv-q50/"})},
    };
    return map;
}

const std::map<Model, EditionRow>& faqMap() {
    static const std::map<Model, EditionRow> map = {
        {Model::xvq20, {{Region::common, same(kSite + "/faq/xv-q20/")}}},
        {Model::xvq20s,
         {{Region::common, same(kSite + "/faq/xv-q20s/")},
          {Region::morvith, same(kSite + "/faq/xv-q20s-mv/")},
          {Region::cindral, same(kSite + "/faq/xv-q20s-cn/")}}},
        {Model::xvq50, {{Region::common, same(kSite + "/faq/xv-q50/")}}},
    };
    return map;
}

// Japanese: the model's support page on the product site; English: the global instructions page.
const std::map<Model, EditionRow>& instructionManualMap() {
    static const std::map<Model, EditionRow> map = {
        {Model::xvq20,
         {{Region::common,
           byLanguage({"https://manuals.tavrion-companion.example/en/xv-q20/",
                       "https://www.tavrion-companion.example/ja/products/xv-q20/support/"})}}},
        {Model::xvq20s,
         {{Region::common,
           byLanguage({"https://manuals.tavrion-companion.example/en/xv-q20s/",
                       "https://www.tavrion-companion.example/ja/products/xv-q20s/support/"})},
          {Region::morvith,
           byLanguage({"https://manuals.tavrion-companion.example/en/xv-q20s-mv/",
                       "https://www.tavrion-companion.example/ja/products/xv-q20s-mv/support/"})},
          {Region::cindral,
           byLanguage({"https://manuals.tavrion-companion.example/en/xv-q20s-cn/",
                       "https://www.tavrion-companion.example/ja/products/xv-q20s-cn/support/"})}}},
        {Model::xvq50,
         {{Region::common,
           byLanguage({"https://manuals.tavrion-companion.example/en/xv-q50/",
                       "https://www.tavrion-companion.example/ja/products/xv-q50/support/"})}}},
    };
    return map;
}

QString lookUp(const std::map<Model, EditionRow>& table, Model model, std::optional<Region> region,
               const QLocale& locale) {
    const auto row = table.find(model);
    if (row == table.end()) return {};
    auto entry = row->second.find(region.value_or(Region::common));
    if (entry == row->second.end()) entry = row->second.find(Region::common);
    if (entry == row->second.end()) return {};
    return entry->second(locale);
}
}  // namespace

QString ModelResources::firmwareDownloadUrl(Model model, const QLocale& locale) {
    const auto& table = firmwareMap();
    const auto entry = table.find(model);
    return entry == table.end() ? QString() : entry->second(locale);
}

QString ModelResources::faqUrl(Model model, std::optional<Region> region, const QLocale& locale) {
    return lookUp(faqMap(), model, region, locale);
}

QString ModelResources::instructionManualUrl(Model model, std::optional<Region> region,
                                             const QLocale& locale) {
    return lookUp(instructionManualMap(), model, region, locale);
}
