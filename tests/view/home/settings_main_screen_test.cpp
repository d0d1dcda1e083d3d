#include "view/home_tablet/settings_main_screen.h"

#include <QApplication>
#include "app_bench.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/home/home_tablet.h"
#include "view/home/settings_main_screen.h"
#include "view/settings/about_app.h"
#include "view/settings/expandable_setting_row.h"
#include "view/settings/setting_entry_row.h"
#include "view/settings/setting_screen.h"
#include "view/settings/settings_rows.h"
#include "view_model/home/home_navigation.h"
#include "view_model/locale_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model_bench.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct SettingsBench : ViewModelBench {
    std::unique_ptr<home_tablet::SettingsMainScreen> page;

    SettingsBench() {
        connect({QStringLiteral("TX0001"), QStringLiteral("TX0002")});
        ScreenScaling::instance().configure(QSizeF(1280, 800));
        page = std::make_unique<home_tablet::SettingsMainScreen>();
        page->resize(1225, 800);
        page->show();
        // A page long enough to scroll.
        page->scrollArea()->widget()->setMinimumHeight(3000);
        clock.advance(1ms);
    }
    void scrollTo(int offset) { page->scrollArea()->verticalScrollBar()->setValue(offset); }
};

// The settings section of the home window, once the set of `model` and `region` is linked.
home_tablet::SettingsMainScreen* settingsInTheWindow(AppBench& app, Model model, Region region) {
    app.emulator->plugSet(model, region);
    for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i)
        app.advance(std::chrono::milliseconds(100));
    if (app.route() != QLatin1String("/home")) return nullptr;
    app.advance(5s);
    chooseSection(NavigationSection::settings);
    app.advance(1s);
    settleWidgets();
    return qobject_cast<home_tablet::SettingsMainScreen*>(app.page<HomeTablet>()->sectionPage());
}

}  // namespace

TEST(SettingsMainScreen, TheSubPageFollowsTheScrolledPage) {
    SettingsBench bench;
    const int header = bench.page->header()->height();
    ASSERT_GT(header, 0);
    EXPECT_EQ(bench.page->headerHeight(), header) << "measured after the first frame";
    EXPECT_TRUE(bench.page->deviceDropdown()->isVisible());
    EXPECT_EQ(bench.page->subPage()->objectName(), "");
    bench.scrollTo(300);
    settingSubDisplayProvider().setState(SettingSubDisplay::productInfo);
    EXPECT_EQ(bench.page->subPage()->objectName(), "ProductInfo");
    EXPECT_EQ(bench.page->subPageOffset(), 300 - header);
    bench.scrollTo(200);
    EXPECT_EQ(bench.page->subPageOffset(), 200 - header);
    bench.scrollTo(400);
    EXPECT_EQ(bench.page->subPageOffset(), 200 - header);
    settingSubDisplayProvider().setState(SettingSubDisplay::selectDevice);
    EXPECT_EQ(bench.page->subPage()->objectName(), "SelectDevice");
    EXPECT_EQ(bench.page->subPageOffset(), 200 - header) << "the list of sets keeps the blank";
    bench.scrollTo(0);
    settingSubDisplayProvider().setState(SettingSubDisplay::aboutApp);
    EXPECT_EQ(bench.page->subPageOffset(), 0);
}

TEST(SettingsMainScreen, ASetChangeMeasuresTheHeaderAgainHalfASecondLater) {
    SettingsBench bench;
    const int before = bench.page->header()->height();
    bench.page->header()->setFixedHeight(before + 40);
    const TavrionModel other = tavrionListManager().list().at(1);
    ASSERT_NE(other.uuid(), bench.vm.state().uuid());
    bench.vm.selectTavrion(other.uuid());
    bench.clock.advance(499ms);
    EXPECT_EQ(bench.page->headerHeight(), before);
    bench.clock.advance(2ms);
    EXPECT_EQ(bench.page->headerHeight(), before + 40);
}

TEST(SettingsMainScreen, ThePhoneSectionShowsThePhoneSettingsPage) {
    SettingsBench bench;
    home::SettingsMainScreen phone;
    EXPECT_NE(phone.findChild<QWidget*>(QStringLiteral("SettingsScreenBase.buildPhoneSettingsScreen")),
              nullptr);
}

TEST(SettingsMainScreen, OpenRowsPushTheEntriesBelowDown) {
    SettingsBench bench;
    auto* settings = bench.page->findChild<SettingScreen*>();
    ASSERT_NE(settings, nullptr);
    for (auto row :
         {SettingScreen::Row::timedAutoOff, SettingScreen::Row::audioDelay, SettingScreen::Row::chatSelector})
        qobject_cast<ExpandableSettingRow*>(settings->row(row))->toggle();
    bench.run(std::chrono::milliseconds(700));
    // Each nested layout settles in a round of its own.
    for (int round = 0; round < 8; ++round) QApplication::processEvents();
    QWidget* last = settings->row(SettingScreen::Row::hdmiControl);
    QWidget* below = settings->entry(SettingScreen::Entry::selfDiagnostic);
    const int lastBottom = last->mapTo(settings, QPoint(0, last->height())).y();
    EXPECT_GE(below->mapTo(settings, QPoint(0, 0)).y(), lastBottom);
    EXPECT_GE(settings->systemSection()->height(), settings->systemSection()->sizeHint().height());
}

// In the window: the page opened from the navigation strip measures its header once laid out, and a
// sub-page chosen while the page is scrolled down lands at the top of the visible part, below the
// 25-pixel gap that separates it from the header.
TEST(SettingsMainScreen, InTheWindowASubPageOpensAtTheTopOfTheVisiblePart) {
    AppBench app;
    auto* page = settingsInTheWindow(app, Model::xvq50, Region::common);
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->header()->height(), 0);
    EXPECT_EQ(page->headerHeight(), page->header()->height());
    QScrollBar* bar = page->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100) << "the settings list is longer than the window";
    bar->setValue(bar->maximum());
    settingSubDisplayProvider().setState(SettingSubDisplay::productInfo);
    app.advance(100ms);
    settleWidgets();
    const int top = page->subPage()->mapTo(page->scrollArea()->viewport(), QPoint(0, 0)).y();
    EXPECT_EQ(top, 25);
    bar->setValue(bar->value() - 40);
    settleWidgets();
    EXPECT_EQ(page->subPage()->mapTo(page->scrollArea()->viewport(), QPoint(0, 0)).y(), 25)
        << "scrolling up keeps the sub-page's top in view";
}

// The window grows to another scale while a sub-page shows and the page is scrolled: once the window
// keeps its size the page is made again for the new scale, with the same sub-page at the same place.
TEST(SettingsMainScreen, AResizeToAnotherScaleMakesThePageAgainWhereTheUserWas) {
    SettingsBench bench;
    bench.page->resize(1225, 300);
    bench.clock.advance(200ms);
    settleWidgets();
    settingSubDisplayProvider().setState(SettingSubDisplay::aboutApp);
    bench.scrollTo(150);
    QWidget* const before = bench.page->header();
    bench.page->resize(1230, 300);
    bench.clock.advance(200ms);
    EXPECT_EQ(bench.page->header(), before) << "the same scale keeps the page";

    ScreenScaling::instance().configure(QSizeF(1536, 400));
    bench.page->resize(1480, 300);
    bench.clock.advance(100ms);
    EXPECT_EQ(bench.page->header(), before) << "not while the window is still changing";
    bench.clock.advance(100ms);
    settleWidgets();
    ASSERT_NE(bench.page->header(), before);
    auto* title = bench.page->header()->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font().pixelSize(), wMaxPx(18));
    EXPECT_EQ(bench.page->subPage()->objectName(), "AboutApp");
    EXPECT_EQ(bench.page->scrollArea()->verticalScrollBar()->value(), 150);
    bench.clock.advance(1ms);
    EXPECT_EQ(bench.page->headerHeight(), bench.page->header()->height()) << "the header is measured anew";
}

// The Cindral edition's font is wide: its prompt takes the panel's width and shows every line it needs.
TEST(SettingsMainScreen, TheCindralPromptShowsWhole) {
    AppBench app;
    auto* page = settingsInTheWindow(app, Model::xvq20s, Region::cindral);
    ASSERT_NE(page, nullptr);
    auto* prompt = page->subPage()->findChild<QLabel*>(QStringLiteral("prompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_GE(prompt->height(), prompt->heightForWidth(prompt->width()))
        << "no line of the prompt is cut off";
    EXPECT_GE(prompt->width(), prompt->fontMetrics().horizontalAdvance(prompt->text()))
        << "the panel has room for it on one line";
}

// The page scrolled down to the about panel keeps its place when a language is chosen there, whichever
// language: the same scroll offset, and the panel where it was in the window (but for the header's title
// above it, whose letters are a little taller in Japanese).
TEST(SettingsMainScreen, ALanguageChosenOnTheScrolledPageKeepsThePlace) {
    AppBench app;
    auto* page = settingsInTheWindow(app, Model::xvq50, Region::common);
    ASSERT_NE(page, nullptr);
    QScrollBar* bar = page->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100) << "the settings list is longer than the window";
    bar->setValue(bar->maximum());
    settingSubDisplayProvider().setState(SettingSubDisplay::aboutApp);
    app.advance(100ms);
    settleWidgets();
    auto* about = page->findChild<AboutApp*>();
    ASSERT_NE(about, nullptr);
    app.click(about->languageRow());
    app.advance(500ms);
    settleWidgets();
    ASSERT_TRUE(about->languageExpanded());
    // Short of the end, which the page in the other language, a little shorter, may not reach.
    bar->setValue(bar->maximum() - 40);
    settleWidgets();
    const auto panelTop = [&] { return about->mapTo(page->scrollArea()->viewport(), QPoint(0, 0)).y(); };
    for (const char* code : {"ja", "en", "ja"}) {
        SCOPED_TRACE(code);
        const int scrolled = bar->value();
        const int top = panelTop();
        const int header = page->header()->height();
        app.click(about->languageOption(QLatin1String(code)));
        // The lists are made anew, then laid out over several rounds, as the event loop runs them.
        app.advance(10ms);
        settleWidgets();
        app.advance(1s);
        settleWidgets();
        ASSERT_EQ(localeProvider().languageCode(), QLatin1String(code));
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(panelTop() - top, page->header()->height() - header);
        ASSERT_NE(about->languageOption(QLatin1String(code)), nullptr) << "the options stay open";
    }
}
