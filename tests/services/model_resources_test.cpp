/*
 * Checks the support web addresses that ModelResources builds from a model, an optional region and
 * a locale: which pages are shared, which are distinct and how unknown editions and languages fall
 * back. The functions are compared with each other rather than with literal addresses; only the
 * https prefix is checked as text.
 */
#include "services/model_resources.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The two languages with pages of their own; the fallback test builds other locales to show that
// the language alone picks the page.
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kJapanese(QLocale::Japanese, QLocale::Japan);
}  // namespace

// A region without a page of its own, and a missing region, give the same FAQ and manual addresses
// as the common edition, in both languages.
TEST(ModelResources, EditionWithoutItsOwnPageFallsBackToCommon) {
    struct Case {
        Model model;
        std::optional<Region> region;
        Model sameAsModel;
        std::optional<Region> sameAsRegion;
    };
    const Case cases[] = {
        {Model::xvq50, Region::morvith, Model::xvq50, Region::common},
        {Model::xvq50, std::nullopt, Model::xvq50, Region::common},
        {Model::xvq20, Region::cindral, Model::xvq20, Region::common},
        {Model::xvq20s, std::nullopt, Model::xvq20s, Region::common},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumText(c.model).toStdString());
        for (const QLocale& locale : {kEnglish, kJapanese}) {
            EXPECT_EQ(ModelResources::faqUrl(c.model, c.region, locale),
                      ModelResources::faqUrl(c.sameAsModel, c.sameAsRegion, locale));
            EXPECT_EQ(ModelResources::instructionManualUrl(c.model, c.region, locale),
                      ModelResources::instructionManualUrl(c.sameAsModel, c.sameAsRegion, locale));
        }
    }
}

TEST(ModelResources, EveryEditionAndLanguageHasItsOwnWebPage) {
    // FAQ: one page per model and edition, the same in both languages. Instructions: one page per model,
    // edition and language. Firmware: one page per model and language, shared by the editions.
    std::set<QString> faq, manuals, firmware;
    // All five pages that exist; every entry has a region, which the trace below reads with
    // *region.
    const std::pair<Model, std::optional<Region>> pages[] = {{Model::xvq20, Region::common},
                                                             {Model::xvq50, Region::common},
                                                             {Model::xvq20s, Region::common},
                                                             {Model::xvq20s, Region::morvith},
                                                             {Model::xvq20s, Region::cindral}};
    for (const auto& [model, region] : pages) {
        SCOPED_TRACE((enumText(model) + " " + enumText(*region)).toStdString());
        const QString faqEnglish = ModelResources::faqUrl(model, region, kEnglish);
        // The FAQ page does not change with the language, while the manual pages must.
        EXPECT_EQ(faqEnglish, ModelResources::faqUrl(model, region, kJapanese));
        faq.insert(faqEnglish);
        const QString manualEnglish = ModelResources::instructionManualUrl(model, region, kEnglish);
        const QString manualJapanese = ModelResources::instructionManualUrl(model, region, kJapanese);
        EXPECT_NE(manualEnglish, manualJapanese);
        manuals.insert(manualEnglish);
        manuals.insert(manualJapanese);
        for (const QLocale& locale : {kEnglish, kJapanese}) {
            const QString page = ModelResources::firmwareDownloadUrl(model, locale);
            firmware.insert(page);
            // Every address the functions build must start with https.
            for (const QString& address : {faqEnglish, manualEnglish, manualJapanese, page})
                EXPECT_TRUE(address.startsWith("https://")) << address.toStdString();
        }
    }
    // The set sizes prove distinctness: 5 FAQ pages for 5 entries, 10 manuals for 5 entries in 2
    // languages, and 6 firmware pages for 3 models in 2 languages, since editions share them.
    EXPECT_EQ(faq.size(), 5u);
    EXPECT_EQ(manuals.size(), 10u);
    EXPECT_EQ(firmware.size(), 6u);
}

// The language decides the page: English with a Japanese country reads the English page, and
// languages without a page of their own, German and French here, read English; the manual follows
// the same rule.
TEST(ModelResources, FirmwarePageFollowsTheLanguageAndUnknownLanguagesReadEnglish) {
    EXPECT_NE(ModelResources::firmwareDownloadUrl(Model::xvq20s, kEnglish),
              ModelResources::firmwareDownloadUrl(Model::xvq20s, kJapanese));
    EXPECT_EQ(ModelResources::firmwareDownloadUrl(Model::xvq20s, QLocale(QLocale::English, QLocale::Japan)),
              ModelResources::firmwareDownloadUrl(Model::xvq20s, kEnglish));
    EXPECT_EQ(ModelResources::firmwareDownloadUrl(Model::xvq50, QLocale(QLocale::German)),
              ModelResources::firmwareDownloadUrl(Model::xvq50, kEnglish));
    EXPECT_EQ(ModelResources::instructionManualUrl(Model::xvq50, std::nullopt, QLocale(QLocale::French)),
              ModelResources::instructionManualUrl(Model::xvq50, std::nullopt, kEnglish));
}
