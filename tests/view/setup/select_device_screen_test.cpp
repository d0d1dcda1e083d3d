/*
 * Tests the device list in both of its forms: the full page at /home/select_device and the
 * SelectDevice widget built on its own as an embedded list. ListBench starts with one XV-Q50 set
 * selected and registers two more. Rows then come in the order selected set, "gone-1", "taken-2".
 * Both forms show the same shared state: the selection in zebControlViewModelProvider and the
 * registrations in tavrionListManager. Removing a set always passes through a confirmation dialog,
 * answered with answerDialog.
 */
#include "view/setup/select_device_screen.h"

#include "model/managers/tavrion_list_manager.h"
#include "setup_app_bench.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/setup/device_list_view.h"
#include "view/setup/select_device.h"
#include "view/setup/unregister_button.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Builds the record with its uuid and name first, then sets the transmitter's connection state
// through copyWith.
TavrionModel knownSet(const char* uuid, const char* name, ZebConnectionState state) {
    return TavrionModel({.uuid = QString::fromLatin1(uuid), .name = QString::fromLatin1(name)})
        .copyWith({.transmitterConnectionState = state});
}

// Keeps the rows' order, so comparisons also check the order of the list.
QStringList uuidsOf(const DeviceListView& list) {
    QStringList out;
    for (const DeviceListRow* row : list.rows()) out << row->uuid();
    return out;
}

// One set plugged in and selected, and two more known: one disconnected, one whose control another
// host took.
struct ListBench : SetupAppBench {
    QString selected;

    explicit ListBench(QSize view = AppBench::desktop)
        : SetupAppBench(Model::xvq50, {}, Options{.view = view}) {
        // Read after the setup bench registered and selected its set, so this is the uuid the
        // other tests treat as the selected one.
        selected = zebControlViewModelProvider().state().uuid();
        tavrionListManager().registerModel(knownSet("gone-1", "Away", ZebConnectionState::disconnected), true);
        tavrionListManager().registerModel(knownSet("taken-2", "Taken", ZebConnectionState::controlTaken), true);
    }
    // Null when the full page is not the current page; row() needs it to be on top.
    [[nodiscard]] SelectDeviceScreen* screen() const { return page<SelectDeviceScreen>(); }
    // A linear search through the full page's rows; null when no row has this uuid.
    [[nodiscard]] DeviceListRow* row(const QString& uuid) const {
        for (DeviceListRow* r : screen()->list()->rows())
            if (r->uuid() == uuid) return r;
        return nullptr;
    }
    // Expects exactly one open dialog. Its left cell holds the remove button and its right cell
    // the cancel button. The 100 ms advance lets the dialog close and the list update before the
    // caller checks it.
    void answerDialog(bool remove) {
        auto shown = dialogs();
        ASSERT_EQ(shown.size(), 1u);
        auto* button = (remove ? shown.front()->leftCell() : shown.front()->rightCell())->findChild<QPushButton*>();
        click(button);
        advance(100ms);
    }
};

}  // namespace

// With no registered set, the full page shows the register text and a "Register device" button.
// The embedded list shows only the text.
TEST(SelectDeviceScreen, WithNoSetOnlyTheRegisterRowIsShownInBothForms) {
    AppBench app;
    app.replace(QStringLiteral("/home"));
    app.push(QStringLiteral("/home/select_device"));
    auto* screen = app.page<SelectDeviceScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->list()->rows().isEmpty());
    EXPECT_EQ(screen->list()->registerText()->text(),
              "To add a device to be operated, add the device using the Register device menu.");
    ASSERT_NE(screen->list()->registerButton(), nullptr);
    EXPECT_EQ(screen->list()->registerButton()->text(), "Register device");

    SelectDevice embedded;
    EXPECT_TRUE(embedded.list()->rows().isEmpty());
    EXPECT_EQ(embedded.list()->registerButton(), nullptr) << "embedded, the register row is the text alone";
}

// The selected set shows a link in both forms and the disconnected set in neither. The set whose
// control another host took shows a link only in the embedded list, as the full page counts it as
// broken.
TEST(SelectDeviceScreen, IconsFollowTheLinkAndTakenControlCountsAsBrokenOnlyOnTheFullPage) {
    ListBench bench;
    bench.push(QStringLiteral("/home/select_device"));
    SelectDevice embedded;
    struct Case {
        QString uuid;
        bool linkedFull;
        bool linkedEmbedded;
    };
    const Case cases[] = {{bench.selected, true, true}, {"gone-1", false, false}, {"taken-2", false, true}};
    ASSERT_EQ(uuidsOf(*bench.screen()->list()), QStringList({bench.selected, "gone-1", "taken-2"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uuid.toStdString());
        EXPECT_EQ(bench.row(c.uuid)->showsLink(), c.linkedFull);
        for (DeviceListRow* row : embedded.list()->rows()) {
            if (row->uuid() == c.uuid) {
                EXPECT_EQ(row->showsLink(), c.linkedEmbedded);
            }
        }
    }
    EXPECT_EQ(bench.row("gone-1")->name(), "Away");
}

// The selected set's row has no remove button at all. For another set, Cancel leaves the list
// unchanged, and confirming drops the set from both the list and the manager. The selection stays
// on the same set.
TEST(SelectDeviceScreen, RemovingGoesThroughTheDialogAndNeverTouchesTheSelectedSet) {
    ListBench bench;
    bench.push(QStringLiteral("/home/select_device"));
    EXPECT_TRUE(bench.row(bench.selected)->isSelectedSet());
    EXPECT_EQ(bench.row(bench.selected)->unregisterButton(), nullptr);
    ASSERT_NE(bench.row("gone-1")->unregisterButton(), nullptr);
    EXPECT_EQ(bench.row("gone-1")->unregisterButton()->tooltip()->message(), "Remove this registration.");

    bench.click(bench.row("gone-1")->unregisterButton());
    auto shown = bench.dialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->findChild<QLabel*>(QStringLiteral("message"))->text(),
              "Are you sure you want to remove \"Away\" from your app's registrations?\n\nYou can always "
              "re-register it from the \"Register device\" menu after removal. ");
    bench.answerDialog(false);
    EXPECT_EQ(uuidsOf(*bench.screen()->list()), QStringList({bench.selected, "gone-1", "taken-2"}))
        << "Cancel changes nothing";

    bench.click(bench.row("gone-1")->unregisterButton());
    bench.answerDialog(true);
    EXPECT_EQ(uuidsOf(*bench.screen()->list()), QStringList({bench.selected, "taken-2"}));
    EXPECT_FALSE(tavrionListManager().has("gone-1"));
    EXPECT_EQ(zebControlViewModelProvider().state().uuid(), bench.selected);
    EXPECT_TRUE(bench.row(bench.selected)->isSelectedSet()) << "the same set stays selected";
}

// The rows of the full page, the selected one's tint with them, stand 24 in from both sides in either
// layout; embedded they reach the list's edges.
TEST(SelectDeviceScreen, TheRowsKeepTheFullPagesMarginAndFillTheEmbeddedList) {
    struct Case {
        const char* name;
        QSize view;
        bool full;
    };
    // The embedded list is built and shown at 500 by 500 in every case, but it is measured only in
    // the embedded case; the full-page cases measure the pushed page.
    for (const Case& c :
         {Case{"narrow page", AppBench::phone, true}, Case{"wide page", AppBench::desktop, true},
          Case{"embedded", AppBench::desktop, false}}) {
        SCOPED_TRACE(c.name);
        ListBench bench(c.view);
        SelectDevice embedded;
        embedded.resize(500, 500);
        embedded.show();
        if (c.full) bench.push(QStringLiteral("/home/select_device"));
        DeviceListView* list = c.full ? bench.screen()->list() : embedded.list();
        // Layout is settled before any geometry is read.
        settleWidgets();
        // The margin is 24 after screen scaling. For example, if wMaxPx(24) gives 24 and the list
        // is 400 wide, every row starts at x 24 and is 352 wide.
        const int margin = c.full ? wMaxPx(24) : 0;
        const int room = list->widget()->width();
        ASSERT_FALSE(list->rows().isEmpty());
        for (DeviceListRow* row : list->rows()) {
            SCOPED_TRACE(row->uuid().toStdString());
            EXPECT_EQ(row->x(), margin);
            EXPECT_EQ(row->width(), room - 2 * margin);
        }
        EXPECT_TRUE(list->rows().front()->isSelectedSet()) << "the tinted row is among them";
    }
}

// Flips the letter case of the selected uuid; the assertion ensures the uuid has letters, so the
// variant really differs.
TEST(SelectDeviceScreen, ACaseVariantOfTheSelectedSetIsMarkedSelectedAndCannotBeRemoved) {
    ListBench bench;
    const QString variant = bench.selected.toLower() == bench.selected ? bench.selected.toUpper()
                                                                        : bench.selected.toLower();
    ASSERT_NE(variant, bench.selected);
    // The stored record now spells the selected set's uuid in another letter case.
    TavrionModel record = *tavrionListManager().get(bench.selected);
    // Registering the copy replaces the stored record: the list afterwards shows the variant and
    // no longer the original spelling.
    tavrionListManager().registerModel(record.copyWith({.uuid = variant}), true);
    SelectDevice embedded;
    ASSERT_EQ(uuidsOf(*embedded.list()), QStringList({variant, "gone-1", "taken-2"}));
    DeviceListRow* row = embedded.list()->rows().front();
    EXPECT_TRUE(row->isSelectedSet());
    EXPECT_EQ(row->unregisterButton(), nullptr) << "removing it would take the selected set with it";
}

// A tap on the full page selects the set and closes the page back to home. A tap in the embedded
// list selects the set but navigates nowhere. The second tap picks the first selected set again,
// so the selection changes back.
TEST(SelectDeviceScreen, ATapSelectsTheSetAndClosesTheFullPageButNotTheEmbeddedList) {
    ListBench bench;
    bench.push(QStringLiteral("/home/select_device"));
    bench.click(bench.row("gone-1"));
    bench.advance(100ms);
    EXPECT_EQ(zebControlViewModelProvider().state().uuid(), "gone-1");
    EXPECT_EQ(bench.route(), "/home");

    SelectDevice embedded;
    embedded.resize(500, 500);
    DeviceListRow* row = nullptr;
    for (DeviceListRow* r : embedded.list()->rows())
        if (r->uuid() == bench.selected) row = r;
    ASSERT_NE(row, nullptr);
    row->click();
    bench.advance(100ms);
    EXPECT_EQ(zebControlViewModelProvider().state().uuid(), bench.selected);
    EXPECT_EQ(bench.route(), "/home");
}

// The register button replaces the list page with the flow's top page, so popping the flow returns
// to home, the page below the list.
TEST(SelectDeviceScreen, RegisterPutsTheAddFlowInThePagesPlace) {
    ListBench bench;
    bench.push(QStringLiteral("/home/select_device"));
    bench.click(bench.screen()->list()->registerButton());
    EXPECT_EQ(bench.route(), "/home/add_device/top");
    bench.navigator().pop();
    bench.advance(100ms);
    EXPECT_EQ(bench.route(), "/home") << "back from the flow returns below the list";
}
