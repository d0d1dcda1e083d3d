#include "view/home_tablet/settings_main_screen.h"

#include "view/common/screen_scaling.h"
#include "view/home/settings_main_screen.h"
#include "view/settings/expandable_setting_row.h"
#include "view/settings/setting_entry_row.h"
#include "view/settings/setting_screen.h"
#include "view/common/animated_visibility.h"
#include <QApplication>
#include "view_model/setting_sub_display_notifier.h"
#include "view_model_bench.h"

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
    EXPECT_NE(phone.findChild<QWidget*>(QStringLiteral("SettingsScreenBase.buildPhoneSettingsScreen")), nullptr);
}

TEST(SettingsMainScreen, OpenRowsPushTheEntriesBelowDown) {
    SettingsBench bench;
    auto* settings = bench.page->findChild<SettingScreen*>();
    ASSERT_NE(settings, nullptr);
    for (auto row : {SettingScreen::Row::timedAutoOff, SettingScreen::Row::audioDelay, SettingScreen::Row::chatSelector})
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
