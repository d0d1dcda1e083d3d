/*
 * Tests which view DisconnectedScreen shows for the selected set's state, and what it lists. The
 * views covered are the forced checking view, the disconnected view with its guidance points, the
 * neck-speaker view and the control-taken view with its reconnect button. Each test builds a fresh
 * HomeControlsBench and registers or connects sets through tavrionListManager and the view model.
 * It selects one before placing the screen on the home page, so the screen's first view already
 * reflects that selection. Timeouts are driven on virtual time with bench.clock.advance or
 * bench.run, so a duration such as thirty seconds costs no real waiting.
 */
#include "view/home/disconnected_screen.h"

#include "home_controls_bench.h"
#include "view/common/controls/hoverable_list_item.h"
#include "view_model/force_display_checking_for_ready_notifier.h"
#include "view_model/loading_notifier.h"

#include <QPushButton>

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Expected as a point only when no set is known, since the screen cannot tell the model and so
// qualifies the adapter advice.
const QString kAcIfQ50 = QStringLiteral("(XV-Q50 only) Please connect the AC adapter to the transmitter.");
// The same advice without the qualifier, expected once a set of a model that needs the adapter is
// selected.
const QString kAc = QStringLiteral("Please connect the AC adapter to the transmitter.");
// Expected for every case whose link is USB, and absent for the wireless case.
const QString kCable = QStringLiteral(
    "Please connect the transmitter to this computer using the included USB cable for the transmitter "
    "(approximately 1 meter).");
// Replaces the cable point when the selected set's link is bluetooth.
const QString kApproach = QStringLiteral("Please approach the transmitter.");
// Title for a USB link and for the no-set case; the wireless title is given inline in its case.
const QString kUsbTitle = QStringLiteral("Transmitter is not connected.");

}  // namespace

// The forced flag is set only after the screen is placed, so the switch to checking happens on a
// live screen. The thirty seconds are counted from that update.
TEST(DisconnectedScreen, TheForcedCheckingViewFallsBackToTheDisconnectedViewAfterThirtySeconds) {
    using V = DisconnectedView;
    HomeControlsBench bench;
    bench.vm.selectTavrion(HomeControlsBench::registerUnplugged(QStringLiteral("A"), QStringLiteral("A")));
    auto* screen = bench.place(new DisconnectedScreen(true));
    forceDisplayCheckingForReadyProvider().update(true);
    EXPECT_EQ(screen->currentView(), V::checking);
    EXPECT_TRUE(HomeControlsBench::texts(screen).contains(
        QStringLiteral("Checking the connection with the transmitter...")));
    // Boundary trace: at 29,999 ms the view is still checking, and one more millisecond makes it
    // 30,000 ms and the disconnected view. The timeout is therefore exactly thirty seconds, not
    // thirty-one.
    bench.clock.advance(29'999ms);
    EXPECT_EQ(screen->currentView(), V::checking);
    bench.clock.advance(1ms);
    EXPECT_EQ(screen->currentView(), V::disconnected);
}

TEST(DisconnectedScreen, PointsSayWhatToCheckForTheSelectedSet) {
    struct Case {
        const char* name;
        // Each case registers at most one set, so the other-sets list must stay empty.
        std::optional<Model> model;  // none: no set known at all
        CommunicationType link;
        QString title;
        QStringList points;
    };
    const Case cases[] = {
        {"no set", std::nullopt, CommunicationType::usb, kUsbTitle, {kAcIfQ50, kCable}},
        {"one xvq50", Model::xvq50, CommunicationType::usb, kUsbTitle, {kAc, kCable}},
        {"a USB xvq20s", Model::xvq20s, CommunicationType::usb, kUsbTitle, {kCable}},
        {"a wireless xvq50", Model::xvq50, CommunicationType::bluetooth, QStringLiteral("No transmitter found."),
         {kAc, kApproach}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeControlsBench bench;
        // A case without a model selects nothing, which is how the no-set points are reached.
        if (c.model) bench.vm.selectTavrion(HomeControlsBench::registerUnplugged(QStringLiteral("S"), QStringLiteral("S"), *c.model, c.link));
        auto* screen = bench.place(new DisconnectedScreen(false));
        EXPECT_EQ(screen->currentView(), DisconnectedView::disconnected);
        const QStringList texts = HomeControlsBench::texts(screen);
        QStringList points;
        // The bullet labels and the title are dropped, leaving only the point texts in creation
        // order for an exact ordered comparison.
        for (const QString& text : texts)
            if (text != QStringLiteral("・") && text != c.title) points << text;
        EXPECT_TRUE(texts.contains(c.title));
        EXPECT_EQ(points, c.points);
        EXPECT_TRUE(screen->otherSetRows().isEmpty()) << "fewer than two sets";
    }
}

// One ready set plus one unplugged set makes two, the count from which the other-sets list
// appears.
TEST(DisconnectedScreen, OtherSetsAreListedFromTwoOnWithTheSelectedOneCheckedAndATapSelects) {
    HomeControlsBench bench;
    auto tx = bench.connectReadySet();
    const QString ready = bench.vm.state().uuid();
    bench.vm.selectTavrion(HomeControlsBench::registerUnplugged(QStringLiteral("DESK"), QStringLiteral("Desk set")));
    // Lets the selection change settle before the screen is built, so it opens on the unplugged
    // set.
    bench.run(10ms);
    auto* screen = bench.place(new DisconnectedScreen(true));
    ASSERT_EQ(screen->currentView(), DisconnectedView::disconnected);
    const auto rows = screen->otherSetRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(HomeControlsBench::texts(screen).contains(QStringLiteral("Next operable devices")));
    // Row order follows tavrionListManager's list, so the connected set registered first is row 0.
    EXPECT_EQ(rows[0]->titleLabel()->text(), tavrionListManager().list()[0].name());
    EXPECT_EQ(rows[1]->titleLabel()->text(), QStringLiteral("Desk set"));
    EXPECT_FALSE(rows[0]->options().selected);
    EXPECT_TRUE(rows[1]->options().selected);
    EXPECT_TRUE(rows[0]->options().transmitterConnected);
    EXPECT_FALSE(rows[1]->options().transmitterConnected);

    // Tapping a row selects that set in the view model and moves the checkmark to it.
    QTest::mouseClick(rows[0], Qt::LeftButton);
    bench.run(10ms);
    EXPECT_EQ(bench.vm.state().uuid(), ready);
    EXPECT_TRUE(screen->otherSetRows()[0]->options().selected);

    // Its neck speaker goes: the neck-speaker view with its three points and the list.
    tx->connectNeckspeakers(0x00);
    // Four seconds of virtual time let the dropped neck speaker reach the view model before the
    // view is checked. The list keeps both rows in that view too.
    bench.run(4'000ms);
    EXPECT_EQ(screen->currentView(), DisconnectedView::noConnect);
    EXPECT_TRUE(HomeControlsBench::texts(screen).contains(QStringLiteral("Could not find the wireless neck speaker.")));
    EXPECT_EQ(screen->otherSetRows().size(), 2);
}

TEST(DisconnectedScreen, ReconnectShowsTheLoadingVeilForTenSeconds) {
    HomeControlsBench bench;
    // Registering with controlTaken makes the screen open on the control-taken view, the only one
    // checked here to carry a reconnect button.
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("T"),
                                                     .transmitterConnectionState = ZebConnectionState::controlTaken}),
                                       true);
    bench.vm.selectTavrion(QStringLiteral("T"));
    auto* screen = bench.place(new DisconnectedScreen(false));
    ASSERT_EQ(screen->currentView(), DisconnectedView::controlTaken);
    ASSERT_NE(screen->reconnectButton(), nullptr);
    QTest::mouseClick(screen->reconnectButton(), Qt::LeftButton);
    EXPECT_TRUE(loadingProvider().state());
    // The veil is checked again only after the full ten seconds, so its exact end is not pinned
    // down here.
    bench.clock.advance(10'000ms);
    EXPECT_FALSE(loadingProvider().state());
}
