#include "services/model_resources.h"

#include <functional>
#include <map>

namespace {
// Each entry is asked with the active locale, so a page can follow the language.
using Entry = std::function<QString(const QLocale&)>;
using EditionRow = std::map<Region, Entry>;

bool isJapanese(const QLocale& locale) {
    return locale.language() == QLocale::Japanese;
}

Entry byLanguage(QString japanese, QString english) {
    return [japanese = std::move(japanese), english = std::move(english)](const QLocale& locale) {
        return isJapanese(locale) ? japanese : english;
    };
}

Entry same(QString page) {
    return [page = std::move(page)](const QLocale&) { return page; };
}

const QString kSite = QStringLiteral("https://www.tavrion-companion.example");

const std::map<Model, Entry>& firmwareMap() {
    static const std::map<Model, Entry> map = {
        {Model::xvq20, byLanguage(kSite + "/ja/firmware/xv-q20/", kSite + "/en/firmware/xv-q20/")},
        {Model::xvq20s, byLanguage(kSite + "/ja/firmware/xv-q20s/", kSite + "/en/firmware/xv-q20s/")},
        {Model::xvq50, byLanguage(kSite + "/ja/firmware/xv-q50/", kSite + "/en/firmware/xv-q50/")},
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
    const QString ja = kSite + "/ja/products/";
    const QString en = QStringLiteral("https://manuals.tavrion-companion.example/en/");
    static const std::map<Model, EditionRow> map = {
        {Model::xvq20, {{Region::common, byLanguage(ja + "xv-q20/support/", en + "xv-q20/")}}},
        {Model::xvq20s,
         {{Region::common, byLanguage(ja + "xv-q20s/support/", en + "xv-q20s/")},
          {Region::morvith, byLanguage(ja + "xv-q20s-mv/support/", en + "xv-q20s-mv/")},
          {Region::cindral, byLanguage(ja + "xv-q20s-cn/support/", en + "xv-q20s-cn/")}}},
        {Model::xvq50, {{Region::common, byLanguage(ja + "xv-q50/support/", en + "xv-q50/")}}},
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
