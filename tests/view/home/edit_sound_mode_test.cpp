#include "view/home/edit_sound_mode.h"

#include "home_view_bench.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/common/my_app_bar.h"
#include "view/common/themed_buttons.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/home/sound_mode_item.h"
#include "view/home/sound_mode_reorderable_list.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

EditSoundMode* shownPage(const HomeViewBench& bench) {
    for (FramelessDialog* dialog : bench.dialogs<FramelessDialog>())
        if (auto* page = qobject_cast<EditSoundMode*>(dialog->content())) return page;
    return nullptr;
}

}  // namespace

TEST(EditSoundMode, OpensOnceOverHomeAndClosesByItsBackKey) {
    HomeViewBench bench;
    showEditSoundMode(bench.page());
    showEditSoundMode(bench.page());
    ASSERT_EQ(bench.dialogs().size(), 1u) << "one page of its kind at a time";
    EditSoundMode* page = shownPage(bench);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->list()->rows().size(), static_cast<size_t>(bench.vm.state().soundModeOrder().size()));
    EXPECT_EQ(page->customRegistrationButton()->text(), QStringLiteral("Custom Registration"));
    QTest::mouseClick(page->customRegistrationButton(), Qt::LeftButton);
    const auto registration = bench.dialogs<AdvancedCustomDialog>();
    ASSERT_EQ(registration.size(), 1u) << "the custom-registration dialog opens over the page";
    registration[0]->finish();

    // A rename opens over the page and the page stays.
    QTest::mouseClick(page->list()->rows().at(6)->renameButton(), Qt::LeftButton);
    ASSERT_EQ(bench.dialogs<EditCustomNameDialog>().size(), 1u);
    QTest::mouseClick(bench.dialogs<EditCustomNameDialog>().front()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(shownPage(bench), page);

    QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
    bench.run(50ms);
    EXPECT_TRUE(bench.dialogs().empty());
    EXPECT_EQ(bench.navigator->depth(), 1) << "home stays";
}

TEST(EditSoundMode, ClosesWhenTheSetStopsBeingReady) {
    HomeViewBench bench;
    showEditSoundMode(bench.page());
    ASSERT_NE(shownPage(bench), nullptr);
    bench.tx->reportBattery(50);
    bench.run(200ms);
    EXPECT_NE(shownPage(bench), nullptr) << "a change while ready keeps it";
    bench.tx->connectNeckspeakers(0x00);
    bench.run(500ms);
    EXPECT_EQ(shownPage(bench), nullptr);
}
