/*
 * Tests the desktop sound-mode list on the home page and the controls that share its state: the
 * drop-down menu and the step button. ListBench builds the list over a set with twelve modes, sets
 * up two custom slots, and lays the list out so row geometries are valid. Tests drag rows, tap
 * titles and check buttons, and rename a custom slot. Each step is followed by a short run so
 * requests reach the emulated set, and the result is compared both at the set and in the rows.
 */
#include "view/home/sound_mode_reorderable_list.h"

#include "home_view_bench.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/controls/themed_buttons.h"
#include "view/dialogs/edit_custom_name_dialog.h"
#include "view/home/select_sound_mode_menu.h"
#include "view/home/sound_mode_button_widget.h"
#include "view/home/sound_mode_item.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The desktop list on the home page of a twelve-mode set whose first custom slot was registered from
// "Stereo".
struct ListBench : HomeViewBench {
    SoundModeReorderableList* list = nullptr;

    ListBench()
        : HomeViewBench([](EmulatedDevice& tx) {
              // The two custom slots get different base modes; the tooltips checked below show
              // these as Stereo for Custom1 and Cinema for Custom2.
              tx.settings.presets[0].baseModeNo = 5;
              tx.settings.presets[1].baseModeNo = 3;
          }) {
        list = new SoundModeReorderableList(page(), 10, 20, page());
        list->resize(600, 600);
        list->show();
        // Activating the layout now gives the rows real geometry, which drag() uses to work out
        // its drop points.
        list->layout()->activate();
    }
    SoundModeItem* row(int index) const { return list->rows().at(static_cast<size_t>(index)); }
    SoundModeItem* rowOf(qint64 modeNo) const {
        for (SoundModeItem* item : list->rows())
            if (item->mode()->modeNo() == modeNo) return item;
        return nullptr;
    }
    // Drags the handle of row `from` to the middle of the gap in front of row `before` and lets go.
    void drag(int from, int before) {
        QLabel* handle = row(from)->dragHandle();
        // Aiming 2px below a row's top drops in front of that row. When `before` is past the last
        // row, the point goes 4px below the last row's bottom, which drops at the end.
        const int y = before < static_cast<int>(list->rows().size()) ? row(before)->geometry().top() + 2
                                                                      : list->rows().back()->geometry().bottom() + 4;
        // The point keeps the handle's x and is mapped from list coordinates into the handle's
        // coordinates, because QTest places mouse events relative to the widget they target.
        const QPoint target = handle->mapFrom(list, QPoint(handle->mapTo(list, QPoint(0, 0)).x(), y));
        QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
        EXPECT_TRUE(list->isDragging()) << "a drag starts at once on the handle";
        QTest::mouseMove(handle, target);
        // The list must already report the gap under the pointer before release; otherwise the
        // drop would land somewhere else.
        EXPECT_EQ(list->dropBefore(), before);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, target);
        run(50ms);
    }
    // Only the first n entries of the set's order are compared, six by default, which covers every
    // row these cases move.
    [[nodiscard]] QByteArray orderAtSet(int n = 6) const { return tx->settings.soundModeOrder.left(n); }
};

}  // namespace

TEST(SoundModeList, ADraggedRowLandsInFrontOfTheRowItIsDroppedOn) {
    struct Case {
        const char* what;
        int from;
        int before;
        QByteArray order;
        int requests;
    };
    const Case cases[] = {
        {"1 down in front of 4", 1, 4, QByteArray::fromHex("000203010405"), 1},
        {"4 up in front of 1", 4, 1, QByteArray::fromHex("000401020305"), 1},
        {"in front of the next row: unchanged, nothing sent", 2, 3, QByteArray::fromHex("000102030405"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListBench bench;
        // Requests sent while the bench is set up are taken as a baseline, so only the drag's own
        // requests are counted.
        const int before = bench.tx->requestCount(EnmCommand::setSoundModeAdvancedRequest);
        bench.drag(c.from, c.before);
        EXPECT_EQ(bench.orderAtSet(), c.order);
        EXPECT_EQ(bench.tx->requestCount(EnmCommand::setSoundModeAdvancedRequest) - before, c.requests);
        QList<qint64> shown;
        for (SoundModeItem* row : bench.list->rows()) shown.append(row->mode()->modeNo());
        // The rows are rebuilt from the view model's order, so the first six mode numbers on
        // screen must match it after every case.
        EXPECT_EQ(shown.mid(0, 6), bench.vm.state().soundModeOrder().mid(0, 6)) << "the rows follow the set";
    }
}

TEST(SoundModeList, TapsSelectAModeAndCheckOrUncheckIt) {
    ListBench bench;
    ASSERT_TRUE(bench.row(0)->isCurrent());
    QTest::mouseClick(bench.rowOf(4)->title(), Qt::LeftButton);
    bench.run(50ms);
    EXPECT_EQ(bench.tx->settings.soundMode, 4);
    EXPECT_TRUE(bench.rowOf(4)->isCurrent());
    EXPECT_FALSE(bench.row(0)->isCurrent());

    ASSERT_TRUE(bench.rowOf(3)->isChecked());
    // The test keeps the starting flags so it can check that unchecking clears only mode 3's bit
    // and that checking it again restores the byte exactly.
    const std::uint8_t enableA = bench.tx->settings.soundModeEnableA;
    QTest::mouseClick(bench.rowOf(3)->checkButton(), Qt::LeftButton);
    bench.run(50ms);
    EXPECT_EQ(bench.tx->settings.soundModeEnableA, enableA & ~0x08) << "mode 3 unchecked at the set";
    EXPECT_FALSE(bench.rowOf(3)->isChecked());
    EXPECT_EQ(bench.tx->settings.soundMode, 4) << "a check tap selects nothing";
    QTest::mouseClick(bench.rowOf(3)->checkButton(), Qt::LeftButton);
    bench.run(50ms);
    EXPECT_EQ(bench.tx->settings.soundModeEnableA, enableA);

    // A flag list without mode 11 shows it unchecked.
    bench.vm.refreshScreen(bench.vm.state().copyWith({.soundModeEnable = QList<bool>(9, true)}), {});
    EXPECT_FALSE(bench.rowOf(11)->isChecked());
    EXPECT_TRUE(bench.rowOf(8)->isChecked());
}

TEST(SoundModeList, ASlotFromStereoIsMarkedInTheListAndTheDropDown) {
    ListBench bench;
    SelectSoundModeMenu menu(bench.page());
    const int custom1 = static_cast<int>(bench.vm.state().soundModeOrder().indexOf(6));
    EXPECT_EQ(bench.rowOf(6)->title()->text(), QStringLiteral("[Stereo] Custom1"));
    EXPECT_EQ(menu.itemText(custom1), QStringLiteral("[Stereo] Custom1"));
    EXPECT_EQ(bench.rowOf(7)->title()->text(), QStringLiteral("Custom2"));
    ASSERT_NE(bench.rowOf(6)->titleTooltip(), nullptr);
    EXPECT_EQ(bench.rowOf(6)->titleTooltip()->message(), QStringLiteral("Mode:Custom1\nSource:Stereo"));
    EXPECT_EQ(bench.rowOf(7)->titleTooltip()->message(), QStringLiteral("Mode:Custom2\nSource:Cinema"));
    EXPECT_EQ(bench.rowOf(3)->titleTooltip(), nullptr) << "presets have none";
    EXPECT_EQ(bench.rowOf(3)->renameButton(), nullptr);

    // The drop-down lists unchecked modes too, in the user's order, and choosing one makes it current.
    bench.vm.updateSoundModeEnable(2, false);
    bench.run(50ms);
    EXPECT_EQ(menu.modeNumbers(), bench.vm.state().soundModeOrder());
    // Emitting activated directly stands in for the user choosing that item; mode 2 is chosen even
    // though it was just unchecked.
    menu.activated(static_cast<int>(bench.vm.state().soundModeOrder().indexOf(2)));
    bench.run(50ms);
    EXPECT_EQ(bench.tx->settings.soundMode, 2);
    EXPECT_EQ(menu.currentData().toLongLong(), 2);
}

TEST(SoundModeList, TheRenameKeySendsAnAcceptedNameOnly) {
    struct Case {
        const char* what;
        QString typed;  // replaces the field's text; none leaves it untouched
        bool change;
        bool sent;
        QString name;
    };
    const Case cases[] = {
        {"untouched Change sends the name again", QString(), true, true, QStringLiteral("Custom2")},
        {"a new name", QStringLiteral("Night"), true, true, QStringLiteral("Night")},
        {"Cancel", QStringLiteral("Night"), false, false, QStringLiteral("Custom2")},
        {"an empty name is ignored", QStringLiteral(""), true, false, QStringLiteral("Custom2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListBench bench;
        const int before = bench.tx->requestCount(EnmCommand::setPresetNameRequest);
        QTest::mouseClick(bench.rowOf(7)->renameButton(), Qt::LeftButton);
        auto shown = bench.dialogs<EditCustomNameDialog>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front()->field()->text(), QStringLiteral("Custom2"));
        // A null typed string leaves the field alone, but an empty literal is not null, so the
        // empty-name case really clears the field before Change.
        if (!c.typed.isNull()) shown.front()->field()->setText(c.typed);
        QTest::mouseClick(c.change ? shown.front()->changeButton() : shown.front()->cancelButton(), Qt::LeftButton);
        bench.run(200ms);
        EXPECT_EQ(bench.tx->requestCount(EnmCommand::setPresetNameRequest) > before, c.sent);
        // The customEq entry at index 1 is the Custom2 slot, the same one as mode 7's row that was
        // renamed.
        EXPECT_EQ(bench.vm.state().customEq().at(1)->name(), c.name);
        // startsWith ignores any bytes the set keeps after the name.
        EXPECT_TRUE(bench.tx->settings.presetNames[1].startsWith(c.name.toUtf8()));
        EXPECT_EQ(bench.rowOf(7)->title()->text(), c.name);
    }
}

TEST(SoundModeButtonWidget, StepsToTheNextCheckedMode) {
    ListBench bench;
    // Row 0 is current when the bench starts. With mode 1 unchecked, one press should skip it and
    // select mode 2.
    bench.vm.updateSoundModeEnable(1, false);
    bench.run(50ms);
    SoundModeButtonWidget button(bench.page());
    QTest::mouseClick(button.button(), Qt::LeftButton);
    bench.run(50ms);
    EXPECT_EQ(bench.tx->settings.soundMode, 2) << "mode 1 is unchecked";
    EXPECT_EQ(button.tooltip()->message(),
              QStringLiteral("Switches the sound mode in order in the same way as the sound mode button on the main unit."));
}

TEST(SoundModeList, ANewStateDuringADragWaitsUntilTheDrop) {
    ListBench bench;
    const std::vector<SoundModeItem*> rows = bench.list->rows();
    QLabel* handle = bench.row(1)->dragHandle();
    // A press with no move or release leaves the list in the middle of a drag.
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
    // The order changes meanwhile: the rows stay as they are under the pointer.
    bench.vm.updateSoundModeOrder({5, 4, 3, 2, 1, 0, 6, 7, 8, 9, 10, 11});
    bench.run(50ms);
    // Comparing pointers shows the rows were not rebuilt, so the pressed handle still belongs to a
    // live row.
    EXPECT_EQ(bench.list->rows(), rows);
    const QPoint target = handle->mapFrom(bench.list, QPoint(handle->mapTo(bench.list, QPoint(0, 0)).x(),
                                                             bench.row(2)->geometry().top() + 1));
    QTest::mouseMove(handle, target);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, target);
    bench.run(50ms);
    // After the release, the list catches up with the order that arrived during the drag, which
    // starts with mode 5.
    EXPECT_EQ(bench.list->rows().front()->mode()->modeNo(), 5) << "the rows follow once the drag is over";
}
