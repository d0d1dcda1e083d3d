/*
 * Tests the help-links page: which product leads it, the link titles for that product in each
 * language, the codes of the other products, the toggle that reveals them, the URLs opened in the
 * browser, and how the page follows a set selected later. HelpBench starts with no set plugged in.
 * It can register and select one and finish its pending settings writes, and only then pushes the
 * page route, so the page is built already knowing the selected set.
 */
#include "view/settings/help_website.h"

#include "app_bench.h"
#include "services/app_resources.h"
#include "services/model_resources.h"
#include "view/common/motion/animated_visibility.h"
#include "view/settings/help_website_screen.h"
#include "view/settings/settings_rows.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

// The application without any set plugged in, on the help-links page of the phone layout; `set`, when
// given, is registered and selected first.
struct HelpBench : AppBench {
    explicit HelpBench(const char* language, const std::optional<TavrionModel>& set = std::nullopt)
        : AppBench(Options{.view = AppBench::phone, .language = QString::fromLatin1(language)}) {
        if (set) {
            // Registering with true and then selecting the same uuid makes this record the current
            // set. completeAll finishes the pending settings writes before the page is pushed.
            tavrionListManager().registerModel(*set, true);
            vm.selectTavrion(set->uuid());
            settings->completeAll();
        }
        push(QStringLiteral("/home/help_website"));
    }
    [[nodiscard]] HelpWebsite* body() const { return page<HelpWebsiteScreen>()->body(); }
    // Taps the link row at `index`, in page order.
    void tapLink(int index) { click(body()->linkRows().at(static_cast<std::size_t>(index)).first); }
};

// Every set built here has the uuid HELP-1, which ThePageFollowsTheSelectedSet selects by that
// literal.
TavrionModel setOf(Model model, Region region = Region::common) {
    return TavrionModel({.uuid = QStringLiteral("HELP-1"), .model = model, .region = region});
}

}  // namespace

TEST(HelpWebsite, TheCurrentProductComesFirstAndTheOthersLeaveItOut) {
    const QStringList english{"Operating Instructions", "Firmware update information"};
    const QStringList japanese{"取扱説明書", "よくあるご質問", "ファームウェアアップデートの情報"};
    struct Case {
        const char* name;
        const char* language;
        std::optional<TavrionModel> set;
        const char* current;
        QStringList titles;
        QStringList others;
    };
    // English draws the other products from XV-Q50 and XV-Q20. Japanese draws them from XV-Q50,
    // XV-Q20S-MV, XV-Q20S-CN and XV-Q20. In both, the current product is left out, so a Japanese
    // XV-Q20S-CN leaves three codes. Japanese shows three link titles for the current product and
    // English shows two.
    const Case cases[] = {
        {"english, second generation", "en", setOf(Model::xvq50), "XV-Q50", english, {"XV-Q20"}},
        {"english, first model", "en", setOf(Model::xvq20), "XV-Q20", english, {"XV-Q50"}},
        {"japanese, cindral edition", "ja", setOf(Model::xvq20s, Region::cindral), "XV-Q20S-CN", japanese,
         {"XV-Q50", "XV-Q20S-MV", "XV-Q20"}},
        {"japanese, plain series", "ja", setOf(Model::xvq20s), "XV-Q20S", japanese,
         {"XV-Q50", "XV-Q20S-MV", "XV-Q20S-CN", "XV-Q20"}},
        // No set: the page leads with the second generation, so that is what the others leave out.
        {"english, no set", "en", std::nullopt, "XV-Q50", english, {"XV-Q20"}},
        {"japanese, no set", "ja", std::nullopt, "XV-Q50", japanese, {"XV-Q20S-MV", "XV-Q20S-CN", "XV-Q20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpBench bench(c.language, c.set);
        // Makes sure of the premise: the set list is empty exactly when the case gives no set.
        ASSERT_EQ(tavrionListManager().isEmpty(), !c.set.has_value());
        EXPECT_EQ(bench.body()->currentModelCode(), QString::fromLatin1(c.current));
        EXPECT_EQ(bench.body()->currentProductLinkTitles(), c.titles);
        EXPECT_EQ(bench.body()->otherModelCodes(), c.others);
    }
}

TEST(HelpWebsite, TheOtherProductsShowAndHideWithTheToggle) {
    HelpBench bench("en", setOf(Model::xvq50));
    auto* others = bench.body()->findChild<AnimatedVisibility*>();
    ASSERT_NE(others, nullptr);
    // The other products start hidden and the button says so. 600 ms is enough for the show
    // animation to reach a presence of 1.0.
    EXPECT_FALSE(others->isShown());
    EXPECT_EQ(bench.body()->showAllButton()->text(), "[Show all products]");
    bench.click(bench.body()->showAllButton());
    EXPECT_TRUE(others->isShown());
    EXPECT_EQ(bench.body()->showAllButton()->text(), "[Close all products]");
    bench.advance(600ms);
    EXPECT_EQ(others->presence(), 1.0);
    // Closing sets isShown to false at once, before any animation time passes.
    bench.click(bench.body()->showAllButton());
    EXPECT_FALSE(others->isShown());
    EXPECT_EQ(bench.body()->showAllButton()->text(), "[Show all products]");
}

TEST(HelpWebsite, LinksOpenTheirPagesInTheBrowser) {
    HelpBench bench("ja", setOf(Model::xvq20s, Region::morvith));
    const QLocale japanese(QStringLiteral("ja"));
    const auto& rows = bench.body()->linkRows();
    ASSERT_GE(rows.size(), 6u);
    // Rows 0, 2, 3 and 4 are tapped and row 1 is skipped. The browser must have opened exactly
    // these four URLs in tap order: how-to-use, news, then the manual and the FAQ for xvq20s with
    // the morvith region.
    bench.tapLink(0);
    bench.tapLink(2);
    bench.tapLink(3);
    bench.tapLink(4);
    EXPECT_EQ(bench.browser->opened,
              (QStringList{AppResources::howToUseUrl(japanese), AppResources::newsUrl(japanese),
                           ModelResources::instructionManualUrl(Model::xvq20s, Region::morvith, japanese),
                           ModelResources::faqUrl(Model::xvq20s, Region::morvith, japanese)}));
    // The locale reaches the URL: the Japanese how-to-use address has a /ja/ segment and the
    // English one does not.
    EXPECT_TRUE(AppResources::howToUseUrl(japanese).contains(QStringLiteral("/ja/")));
    EXPECT_FALSE(AppResources::howToUseUrl(QLocale(QStringLiteral("en"))).contains(QStringLiteral("/ja/")));
}

TEST(HelpWebsite, ThePageFollowsTheSelectedSet) {
    HelpBench bench("en");
    // With no set, the page leads with XV-Q50.
    EXPECT_EQ(bench.body()->currentModelCode(), "XV-Q50");
    // A set registered and selected while the page is open must replace the lead within 10 ms, and
    // the other list then leaves XV-Q20 out.
    tavrionListManager().registerModel(setOf(Model::xvq20), true);
    bench.vm.selectTavrion(QStringLiteral("HELP-1"));
    bench.advance(10ms);
    EXPECT_EQ(bench.body()->currentModelCode(), "XV-Q20");
    EXPECT_EQ(bench.body()->otherModelCodes(), QStringList{"XV-Q50"});
}
