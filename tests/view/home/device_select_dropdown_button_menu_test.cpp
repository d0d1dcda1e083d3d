#include "view/home/device_select_dropdown_button_menu.h"

#include "app_bench.h"
#include "app_fonts_in_force.h"
#include "device_emulator.h"
#include "dominant_colour.h"
#include "edition_sets.h"
#include "home_controls_bench.h"
#include "ink_bounds.h"
#include "view/common/theme/selected_row.h"
#include "view/home/select_sound_mode_menu.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Two plugged-in sets and one that is not, in this order in the list of sets.
struct DropdownBench : HomeControlsBench {
    std::vector<std::shared_ptr<EmulatedDevice>> transmitters =
        connect({QStringLiteral("TXA"), QStringLiteral("TXB")});
    QString unplugged = registerUnplugged(QStringLiteral("DESK"), QStringLiteral("Desk set"));
    DeviceSelectDropdownButtonMenu* menu = (run(10ms), place(new DeviceSelectDropdownButtonMenu));

    [[nodiscard]] QStringList values() const {
        QStringList out;
        for (int i = 0; i < menu->count(); ++i) out << menu->valueAt(i);
        return out;
    }
};

}  // namespace

TEST(DeviceSelectDropdownButtonMenu, ListsEverySetWithItsLinkThenADividerAndTheAddItem) {
    DropdownBench bench;
    const auto& sets = tavrionListManager().list();
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(bench.values(), (QStringList{sets[0].uuid(), sets[1].uuid(), QStringLiteral("DESK"), QString(),
                                           QStringLiteral("add_device")}));
    const QList<bool> linked{bench.menu->itemData(0, DeviceSelectDropdownButtonMenu::kLinkedRole).toBool(),
                             bench.menu->itemData(1, DeviceSelectDropdownButtonMenu::kLinkedRole).toBool(),
                             bench.menu->itemData(2, DeviceSelectDropdownButtonMenu::kLinkedRole).toBool()};
    EXPECT_EQ(linked, (QList<bool>{true, true, false}));
    EXPECT_EQ(bench.menu->itemText(2).trimmed(), QStringLiteral("Desk set"));
    EXPECT_EQ(bench.menu->itemText(4).trimmed(), QStringLiteral("Register device"));
    EXPECT_FALSE(bench.menu->model()->flags(bench.menu->model()->index(3, 0)) & Qt::ItemIsEnabled)
        << "the divider cannot be chosen";
    EXPECT_EQ(bench.menu->valueAt(bench.menu->currentIndex()), bench.vm.state().uuid());
}

TEST(DeviceSelectDropdownButtonMenu, RegisterDeviceOpensTheGuidanceAndKeepsTheSelection) {
    DropdownBench bench;
    const QString before = bench.vm.state().uuid();
    const int shown = bench.menu->currentIndex();
    bench.menu->choose(4);
    bench.run(10ms);
    EXPECT_EQ(bench.top(), QStringLiteral("/home/add_device/top"));
    EXPECT_EQ(bench.vm.state().uuid(), before);
    EXPECT_EQ(bench.menu->currentIndex(), shown);
}

TEST(DeviceSelectDropdownButtonMenu, ChoosingASetSelectsItAndTheClosedMenuFollows) {
    DropdownBench bench;
    for (const int index : {2, 0, 3}) {
        SCOPED_TRACE(index);
        const QString expected = index == 3 ? bench.vm.state().uuid() : bench.menu->valueAt(index);
        bench.menu->choose(index);
        bench.run(10ms);
        EXPECT_EQ(bench.vm.state().uuid(), expected);
        EXPECT_EQ(bench.menu->valueAt(bench.menu->currentIndex()), expected);
    }
}

TEST(DeviceSelectDropdownButtonMenu, KeepsItsItemsUntilWhatTheyShowChangesAndWhileItsMenuIsOpen) {
    DropdownBench bench;
    const int made = bench.menu->rebuildCount();
    // A change of the selected set that the items do not show (a volume step) leaves them as they are.
    bench.vm.updateVolume(bench.vm.state().volume() >= 10 ? 5 : 12);
    bench.run(10ms);
    EXPECT_EQ(bench.menu->rebuildCount(), made);

    // The second set unplugged while the menu is open: the open menu keeps its items under the pointer.
    bench.menu->showPopup();
    QApplication::processEvents();
    ASSERT_TRUE(bench.menu->view()->isVisible());
    bench.transmitters[1]->setPresent(false);
    // A vanished transmitter is noticed by the next presence check, within 1.1 s.
    bench.run(2s);
    EXPECT_EQ(bench.menu->rebuildCount(), made);
    EXPECT_TRUE(bench.menu->itemData(1, DeviceSelectDropdownButtonMenu::kLinkedRole).toBool());

    // Closed, it shows the change.
    bench.menu->hidePopup();
    QApplication::processEvents();
    bench.run(10ms);
    EXPECT_EQ(bench.menu->rebuildCount(), made + 1);
    EXPECT_FALSE(bench.menu->itemData(1, DeviceSelectDropdownButtonMenu::kLinkedRole).toBool());
    EXPECT_EQ(bench.menu->valueAt(bench.menu->currentIndex()), bench.vm.state().uuid());
}

// In the open menu, "Register device" and its add icon stand on one line: the icon's ink is centred on
// the name's first letter, whatever face the edition and the language give the menu.
TEST(DeviceSelectDropdownButtonMenu, TheAddIconIsCentredOnItsName) {
    ASSERT_TRUE(AppFontsInForce::typewriterFaceFetched());
    const AppFontsInForce faces;
    for (const EditionSet& edition : kEditionSets) {
        for (const char* language : {"en", "ja"}) {
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(QLatin1String(edition.name), QLatin1String(language))
                             .toStdString());
            AppBench app({.view = QSize(800, 560), .language = QString::fromLatin1(language)});
            speakerSettingNoticeProvider().update(false);
            app.emulator->plugSet(edition.model, edition.region);
            app.replace(QStringLiteral("/home"));
            app.advance(4s);
            // The header, and its menu, is built again once the edition's theme is in force.
            app.advance(2s);
            QPointer<DeviceSelectDropdownButtonMenu> menu =
                app.app->findChild<DeviceSelectDropdownButtonMenu*>();
            ASSERT_NE(menu, nullptr);
            const int add = menu->count() - 1;
            ASSERT_EQ(menu->valueAt(add), QStringLiteral("add_device"));
            menu->showPopup();
            app.advance(500ms);
            ASSERT_NE(menu, nullptr);
            QAbstractItemView* list = menu->view();
            const QRect place = list->visualRect(list->model()->index(add, 0));
            const QImage picture = list->viewport()->grab(place).toImage();
            const QRgb background = picture.pixel(0, 0);
            const auto inked = [&](int x, int y) {
                return qGray(picture.pixel(x, y)) - qGray(background) > 100;
            };
            // The runs of columns holding ink, left to right: the icon, then the name's letters.
            std::vector<std::pair<int, int>> runs;
            for (int x = 0; x < picture.width(); ++x) {
                bool any = false;
                for (int y = 0; y < picture.height() && !any; ++y) any = inked(x, y);
                if (!any) continue;
                if (!runs.empty() && runs.back().second == x - 1)
                    runs.back().second = x;
                else
                    runs.emplace_back(x, x);
            }
            ASSERT_GE(runs.size(), 2u);
            const auto inkMiddle = [&](std::pair<int, int> columns) {
                const QRect ink = inkBounds(picture, background, 100,
                                            QRect(QPoint(columns.first, 0), QPoint(columns.second, picture.height() - 1)));
                return (ink.top() + ink.bottom()) / 2.0;
            };
            const double mark = inkMiddle(runs[0]);
            const double letter = inkMiddle(runs[1]);
            EXPECT_LE(std::abs(letter - mark), 1.0) << "letter at " << letter << ", icon at " << mark;
            menu->hidePopup();
        }
    }
}

// In either drop-down's open list, in the window with the application's own look, the entry under the
// pointer reads as well as the others: light text on its grey, not the dark text of a selection.
TEST(DeviceSelectDropdownButtonMenu, TheEntryUnderThePointerReadsInEitherDropDown) {
    AppBench app({.view = QSize(800, 560)});
    ASSERT_TRUE(reachHomeWithASet(app));
    for (QComboBox* menu : {static_cast<QComboBox*>(app.app->findChild<DeviceSelectDropdownButtonMenu*>()),
                            static_cast<QComboBox*>(app.app->findChild<SelectSoundModeMenu*>())}) {
        ASSERT_NE(menu, nullptr);
        SCOPED_TRACE(menu->metaObject()->className());
        menu->showPopup();
        app.advance(500ms);
        QAbstractItemView* list = menu->view();
        ASSERT_TRUE(list->isVisible());
        // The first entry: a set, or the first sound mode.
        const QModelIndex entry = list->model()->index(0, 0);
        const QRect place = list->visualRect(entry);
        ASSERT_FALSE(place.isEmpty());
        QTest::mouseMove(list->viewport(), place.center());
        list->setCurrentIndex(entry);
        app.advance(100ms);
        // The name, right of the room an icon takes.
        const int start = menu->iconSize().width() + 8;
        const QImage row =
            list->viewport()->grab(place.adjusted(start, 0, 0, 0)).toImage().convertToFormat(QImage::Format_RGB32);
        const QColor ground = dominantColour(row);
        double best = 1;
        for (int y = 0; y < row.height(); ++y)
            for (int x = 0; x < row.width(); ++x) best = std::max(best, contrastRatio(row.pixelColor(x, y), ground));
        EXPECT_GE(best, 4.5) << "on " << ground.name().toStdString();
        menu->hidePopup();
        app.advance(100ms);
    }
}
