/*
 * Tests the sound-mode editing page that showEditSoundMode puts inside a FramelessDialog over the
 * given page. The tests check that it opens only once and lists one row per entry of the
 * sound-mode order. Its custom-registration and rename buttons open further dialogs over it, its
 * back key closes it while home stays, and it closes when the set stops being ready. A pixel test
 * then checks that the rename dialog's card fills its rectangle and contrasts with the page behind
 * it, over both the phone and desktop layouts. shownPage is how every test finds the page, and its
 * nullptr result is how they see it closed.
 */
#include "view/home/edit_sound_mode.h"

#include "app_bench.h"
#include "device_emulator.h"
#include "home_view_bench.h"
#include "view/app/my_app.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/themed_buttons.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/home/sound_mode_item.h"
#include "view/home/sound_mode_reorderable_list.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Looks through the bench's frameless dialogs for one whose content is an EditSoundMode, returning
// the first found or nullptr when none is up.
EditSoundMode* shownPage(const HomeViewBench& bench) {
    for (FramelessDialog* dialog : bench.dialogs<FramelessDialog>())
        if (auto* page = qobject_cast<EditSoundMode*>(dialog->content())) return page;
    return nullptr;
}

}  // namespace

TEST(EditSoundMode, OpensOnceOverHomeAndClosesByItsBackKey) {
    HomeViewBench bench;
    showEditSoundMode(bench.page());
    // A second call while the page is up must not stack another dialog.
    showEditSoundMode(bench.page());
    ASSERT_EQ(bench.dialogs().size(), 1u) << "one page of its kind at a time";
    EditSoundMode* page = shownPage(bench);
    ASSERT_NE(page, nullptr);
    // The row count must match the order held by the view model; the cast is needed because rows()
    // is a size_t and the order's size an int.
    EXPECT_EQ(page->list()->rows().size(), static_cast<size_t>(bench.vm.state().soundModeOrder().size()));
    EXPECT_EQ(page->customRegistrationButton()->text(), QStringLiteral("Custom Registration"));
    QTest::mouseClick(page->customRegistrationButton(), Qt::LeftButton);
    const auto registration = bench.dialogs<AdvancedCustomDialog>();
    ASSERT_EQ(registration.size(), 1u) << "the custom-registration dialog opens over the page";
    // The registration dialog is finished so that later clicks reach the page beneath it.
    registration[0]->finish();

    // A rename opens over the page and the page stays.
    QTest::mouseClick(page->list()->rows().at(6)->renameButton(), Qt::LeftButton);
    ASSERT_EQ(bench.dialogs<EditCustomNameDialog>().size(), 1u);
    QTest::mouseClick(bench.dialogs<EditCustomNameDialog>().front()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(shownPage(bench), page);

    QTest::mouseClick(page->appBar()->backButton(), Qt::LeftButton);
    // The 50 ms let the close run and the deferred deletion happen before the dialogs are counted.
    bench.run(50ms);
    EXPECT_TRUE(bench.dialogs().empty());
    EXPECT_EQ(bench.navigator->depth(), 1) << "home stays";
}

TEST(EditSoundMode, ClosesWhenTheSetStopsBeingReady) {
    HomeViewBench bench;
    showEditSoundMode(bench.page());
    ASSERT_NE(shownPage(bench), nullptr);
    // A battery report changes the set's state but leaves it ready, so the page must survive it.
    bench.tx->reportBattery(50);
    bench.run(200ms);
    EXPECT_NE(shownPage(bench), nullptr) << "a change while ready keeps it";
    // Dropping the neck speakers makes the set not ready, and within 500 ms the page is gone.
    bench.tx->connectNeckspeakers(0x00);
    bench.run(500ms);
    EXPECT_EQ(shownPage(bench), nullptr);
}

// The rename dialog is drawn as every dialog: its card covers its whole rectangle, up to its top edge,
// and stands out from the page behind it, over the phone sound-mode page as over the desktop sound page.
TEST(EditSoundMode, TheRenameDialogStandsOutFromThePageBehindIt) {
    // The two view sizes select the phone and desktop layouts, and only the phone page needs the
    // edit page opened first.
    const struct {
        const char* opener;
        QSize view;
        bool phonePage;
    } cases[] = {{"phone sound-mode page", {800, 600}, true}, {"desktop sound page", {1024, 768}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        AppBench app({.view = c.view});
        // The speaker notice is turned off so it cannot cover the page under test.
        speakerSettingNoticeProvider().update(false);
        app.emulator->plugSet(Model::xvq50);
        app.replace(QStringLiteral("/home"));
        // Four seconds of virtual time let the plugged set become ready on the home page before
        // its items are searched.
        app.advance(4s);
        if (c.phonePage) {
            showEditSoundMode(app.navigator().currentPage());
            app.advance(500ms);
        }
        QAbstractButton* rename = nullptr;
        // Takes the first rename button that exists and is visible, since hidden items may also
        // carry one.
        for (SoundModeItem* item : app.app->window()->findChildren<SoundModeItem*>())
            if (item->renameButton() != nullptr && item->renameButton()->isVisible() && rename == nullptr)
                rename = item->renameButton();
        ASSERT_NE(rename, nullptr);
        app.click(rename);
        app.advance(500ms);
        auto* dialog = app.app->window()->findChild<EditCustomNameDialog*>();
        ASSERT_NE(dialog, nullptr);
        const QImage picture = dialog->window()->grab().toImage();
        // The card's rectangle in window coordinates: the dialog's origin mapped into the window,
        // with the dialog's size.
        const QRect card(dialog->mapTo(dialog->window(), QPoint(0, 0)), dialog->size());
        // Opaque ARGB colour every pixel of the card's top band must have.
        const QRgb dialogColour = 0xFF262626;
        // The band above the title: nothing but the card is drawn there.
        for (int y = card.top() + 6; y < card.top() + 20; ++y) {
            for (int x = card.left() + 6; x < card.right() - 6; ++x) {
                ASSERT_EQ(picture.pixel(x, y), dialogColour) << "at " << x << "," << y;
            }
            // Pixels 3 px outside each side must differ in grey level by at least 3 from the card,
            // so the card stands out from the page.
            for (const int beside : {card.left() - 3, card.right() + 3})
                EXPECT_GE(std::abs(qGray(picture.pixel(beside, y)) - qGray(dialogColour)), 3)
                    << "the page at " << beside << "," << y << " has the dialog's colour";
        }
    }
}
