/*
 * Covers the phone-side Bluetooth pages: the route to each page, the Android and iOS pairing
 * guidance, the results of companion pairing, the pages asking to turn Bluetooth on, and the home
 * window's branch that shows a setup page in place of its own layout. PhoneBench fixes the host
 * platform and replaces the stack with home. Through bench.bluetooth a test sets the paired
 * devices and the adapter state, then calls resume to act as the app coming back from the phone's
 * settings; the pages react on the following advance. The fields opened, reads and pairingsStarted
 * record what the pages asked of Bluetooth, so the tests can check those calls.
 */
#include "app_bench.h"
#include "model/managers/tavrion_list_manager.h"
#include "platform/host_platform.h"
#include "view/app/app_routes.h"
#include "view/app/placeholder_page.h"
#include "view/app/snack_bar_area.h"
#include "view/common/controls/my_app_bar.h"
#include "view/dialogs/bluetooth_classic_not_connected_dialog.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/guidance_base_screen.h"
#include "view/home/home_bluetooth_branch.h"
#include "view/setup/add_device_top_screen.h"
#include "view/setup/bluetooth_activate_ios.h"
#include "view/setup/bluetooth_activate_ios2.h"
#include "view/setup/bluetooth_activation_screen.h"
#include "view/setup/bluetooth_add_device_screen.h"
#include "view/setup/bluetooth_android_pairing_complete_screen.h"
#include "view/setup/bluetooth_android_pairing_guidance_screen.h"
#include "view/setup/bluetooth_device_in_pairing_guidance_screen.h"
#include "view/setup/bluetooth_ios_pairing_guidance_screen.h"
#include "view/setup/bluetooth_progress.h"
#include "view/setup/usb_connect_guidance_screen.h"
#include "view_model/bluetooth_adapter_notifier.h"
#include "view_model/bluetooth_pairing_guidance_notifier.h"
#include "view_model/force_display_checking_for_ready_notifier.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The application on a phone of `platform`, on the home window, with no set known yet.
struct PhoneBench : AppBench {
    // The platform is set before home is built, so the home page is created knowing which phone it
    // runs on.
    explicit PhoneBench(HostPlatform platform, QSize view = AppBench::phone)
        : AppBench({.view = view, .language = QStringLiteral("en")}) {
        setHostPlatform(platform);
        replace(QStringLiteral("/home"));
    }
    // Gives -1 when the current page has no BluetoothProgress header.
    [[nodiscard]] int headerPosition() const {
        auto* header = navigator().currentPage()->findChild<BluetoothProgress*>();
        return header ? header->position() : -1;
    }
    [[nodiscard]] QString snackBarText() const { return app->snackBarArea()->text(); }
    // Looks only inside the current page, so it is null whenever home is not on top.
    [[nodiscard]] HomeBluetoothBranch* branch() const {
        return navigator().currentPage()->findChild<HomeBluetoothBranch*>();
    }
    // The page the home window shows in place of its own layout, when it is a T.
    template <class T>
    [[nodiscard]] T* branchPage() const {
        // A null branch, an empty branch, or a branch page of another type all give null.
        return branch() ? qobject_cast<T*>(branch()->page()) : nullptr;
    }
};

// The address is the key the list manager stores the set under; the registered name comes out as
// the name followed by the address in parentheses.
const PairedBluetoothDevice kPairedSet{QStringLiteral("XV-Q50"), QStringLiteral("02:5A:B1:00:00:01")};

}  // namespace

// First checks that every route whose page name starts with "Bluetooth" has a real page factory
// rather than the placeholder. Then, on each phone platform, it pushes every route in turn and
// checks the class of the page built.
TEST(BluetoothPages, EveryBluetoothRouteLeadsToItsPageOnBothPhones) {
    struct Case {
        const char* route;
        const char* page;
    };
    const Case cases[] = {
        {"/home/add_device/ble_add_device", "BluetoothAddDeviceScreen"},
        {"/home/add_device/ready_for_device", "BluetoothDeviceInPairingGuidanceScreen"},
        {"/home/add_device/pairing_guide", "BluetoothiOSPairingGuidanceScreen"},
        {"/home/add_device/search_device", "BluetoothAndroidPairingGuidanceScreen"},
        {"/home/add_device/pairing_complete_ok", "BluetoothAndroidPairingCompleteScreen"},
        {"/home/add_device/pairing_complete_ng", "BluetoothAndroidPairingCompleteScreen"},
        {"/home/bluetooth_activation", "BluetoothActivateiOS"},
        {"/home/bluetooth_activation2", "BluetoothActivateiOS2"},
    };
    for (const AppRoute& route : appRoutes()) {
        if (route.pageName.startsWith(QLatin1String("Bluetooth"))) {
            EXPECT_TRUE(route.page != &placeholderPageFor) << qPrintable(route.name);
        }
    }
    for (const HostPlatform platform : {HostPlatform::android, HostPlatform::ios}) {
        SCOPED_TRACE(platform == HostPlatform::android ? "Android" : "iOS");
        PhoneBench bench(platform);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.route);
            bench.push(QString::fromLatin1(c.route));
            QWidget* page = bench.navigator().currentPage();
            ASSERT_NE(page, nullptr);
            EXPECT_STREQ(page->metaObject()->className(), c.page);
            EXPECT_EQ(qobject_cast<PlaceholderPage*>(page), nullptr);
            // The same page class serves both result routes; only the route ending in "_ok"
            // carries a true result.
            if (auto* complete = qobject_cast<BluetoothAndroidPairingCompleteScreen*>(page)) {
                EXPECT_EQ(complete->result(), QString::fromLatin1(c.route).endsWith(QLatin1String("_ok")));
            }
            bench.navigator().pop();
            // Lets the work queued by the pop run before the next route is pushed, so each push
            // starts from home.
            bench.advance(0ms);
        }
        // Adding a set starts with the Bluetooth pairing on a phone.
        bench.push(QStringLiteral("/home/add_device/top"));
        ASSERT_NE(bench.page<AddDeviceTopScreen>(), nullptr);
        EXPECT_NE(bench.page<AddDeviceTopScreen>()->bluetoothPage(), nullptr);
        EXPECT_EQ(bench.page<AddDeviceTopScreen>()->productPage(), nullptr);
    }
}

// Walks the Android pairing flow from the top page. It covers the blinking light, the scroll gate
// on "Next" and the pause while the light is out of sight, and ends with the return from the
// phone's settings that registers the paired set.
TEST(BluetoothPages, AndroidPairingIsReadToTheEndThenRegistersThePhonesSetOnReturn) {
    PhoneBench bench(HostPlatform::android);
    ASSERT_TRUE(tavrionListManager().isEmpty());
    bench.push(QStringLiteral("/home/add_device/top"));
    EXPECT_EQ(bench.headerPosition(), 0);
    // Taken before the first step, so the later equal sizes prove each step replaced the page.
    const auto depth = bench.navigator().routes().size();
    bench.click(bench.page<AddDeviceTopScreen>()->bluetoothPage()->frame()->button());
    EXPECT_EQ(bench.route(), "/home/add_device/ready_for_device");
    EXPECT_EQ(bench.navigator().routes().size(), depth) << "each step replaces the one before";
    EXPECT_EQ(bench.headerPosition(), 1);

    auto* ready = bench.page<BluetoothDeviceInPairingGuidanceScreen>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->steps(),
              (QStringList{"1. Prepare the transmitter", "2. Turn on the neck speaker",
                           "3. Put the transmitter into pairing mode", "4. Check the transmitter light"}));
    // The blue light blinks every 500 ms over the transmitter.
    const bool lit = ready->lampLight()->isVisible();
    bench.advance(499ms);
    EXPECT_EQ(ready->lampLight()->isVisible(), lit);
    bench.advance(1ms);
    EXPECT_EQ(ready->lampLight()->isVisible(), !lit);
    bench.advance(500ms);
    EXPECT_EQ(ready->lampLight()->isVisible(), lit);

    // Four pictures do not fit a phone: "Next" waits for the end of the page.
    ASSERT_FALSE(ready->scrolledToEnd());
    // Pressing "Next" before the end is reached keeps the route and only shows the snack-bar
    // prompt.
    bench.click(ready->frame()->button());
    EXPECT_EQ(bench.route(), "/home/add_device/ready_for_device");
    EXPECT_EQ(bench.snackBarText(), "There is more to come. Please scroll down.");
    QScrollBar* bar = ready->frame()->scrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    // The short advance lets the page see the new scroll position before scrolledToEnd is read.
    bench.advance(10ms);
    ASSERT_TRUE(ready->scrolledToEnd());
    EXPECT_TRUE(ready->isBlinking());
    // Out of sight (the window hidden or minimised) the light rests, and it blinks again when shown.
    QWidget* window = ready->window();
    window->hide();
    EXPECT_FALSE(ready->isBlinking());
    // The light's state is noted while hidden, and must be unchanged after 2000 ms with the window
    // out of sight.
    const bool resting = ready->lampLight()->isHidden();
    bench.advance(2000ms);
    EXPECT_EQ(ready->lampLight()->isHidden(), resting);
    window->show();
    EXPECT_TRUE(ready->isBlinking());
    // A QPointer turns null once the widget is deleted, which shows the replaced page was
    // destroyed and not only hidden.
    QPointer<QWidget> readyPage(ready);
    bench.click(ready->frame()->button());
    EXPECT_EQ(bench.route(), "/home/add_device/pairing_guide");
    EXPECT_EQ(bench.headerPosition(), 3);
    EXPECT_TRUE(readyPage.isNull()) << "the page and its light went";

    auto* guide = bench.page<BluetoothiOSPairingGuidanceScreen>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->pictureName(), "images/604_bluetooth_pairing_android.png");
    EXPECT_EQ(guide->text(),
              "Open \"Bluetooth\" in the settings of your smartphone or tablet and select \"XV-Q50\" "
              "from the list of available devices. \n\nOnce pairing is complete, launch the app "
              "again. ");
    // The Android guide has no button; the user opens the phone's settings themselves.
    EXPECT_EQ(guide->frame()->button(), nullptr);

    // Back from the phone's settings with nothing paired: the page waits on.
    bench.bluetooth->resume();
    bench.advance(10ms);
    EXPECT_EQ(bench.route(), "/home/add_device/pairing_guide");
    EXPECT_FALSE(forceDisplayCheckingForReadyProvider().state());

    // With a paired device, the next return registers it, goes back to home and sets the flag that
    // makes home check the new set.
    bench.bluetooth->paired = QList<PairedBluetoothDevice>{kPairedSet};
    bench.bluetooth->resume();
    bench.advance(10ms);
    EXPECT_EQ(bench.route(), "/home") << "the flow was opened over the home window: it goes back there";
    ASSERT_TRUE(tavrionListManager().has(kPairedSet.address));
    EXPECT_EQ(tavrionListManager().get(kPairedSet.address)->name(), "XV-Q50(02:5A:B1:00:00:01)");
    EXPECT_TRUE(forceDisplayCheckingForReadyProvider().state()) << "the home window checks for the new set";
}

// On iOS, setting the pairing-guidance state makes home show the add-a-set page in its branch,
// with one route on the stack and no back arrows. The flow ends back on home once a set is paired,
// clearing that state.
TEST(BluetoothPages, OnIosTheHomeWindowsGuidanceEndsOnTheHomeWindowOnceASetIsPaired) {
    PhoneBench bench(HostPlatform::ios);
    bluetoothPairingGuidanceProvider().setState(true);
    bench.advance(0ms);
    auto* add = bench.branchPage<BluetoothAddDeviceScreen>();
    ASSERT_NE(add, nullptr) << "the home window shows the Bluetooth add-a-set page";
    EXPECT_EQ(add->frame()->appBar()->backButton(), nullptr) << "nothing lies behind it";
    bench.click(add->frame()->button());
    EXPECT_EQ(bench.route(), "/home/add_device/ready_for_device");
    EXPECT_EQ(bench.navigator().routes().size(), 1u);
    auto* ready = bench.page<BluetoothDeviceInPairingGuidanceScreen>();
    EXPECT_EQ(ready->frame()->appBar()->backButton(), nullptr);
    // As on Android, "Next" on the ready page only acts once the page is scrolled to its end.
    QScrollBar* bar = ready->frame()->scrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    bench.advance(10ms);
    bench.click(ready->frame()->button());

    auto* guide = bench.page<BluetoothiOSPairingGuidanceScreen>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->pictureName(), "images/603_bluetooth_pairing_ios.png");
    EXPECT_TRUE(guide->text().contains(
        "Click the \"Open setting screen\" button below to open the settings screen."));
    ASSERT_NE(guide->frame()->button(), nullptr);
    EXPECT_EQ(guide->frame()->button()->text(), "Open setting screen");
    // The iOS guide's button asks for the "bluetooth" settings page, which the bench records in
    // opened.
    bench.click(guide->frame()->button());
    EXPECT_EQ(bench.bluetooth->opened, QStringList{"bluetooth"});

    bench.bluetooth->paired = QList<PairedBluetoothDevice>{kPairedSet};
    bench.bluetooth->resume();
    bench.advance(10ms);
    EXPECT_EQ(bench.route(), "/home");
    EXPECT_EQ(bench.navigator().routes().size(), 1u);
    // The guidance state is cleared, so the branch goes back to kind none and hides, and home
    // shows its own layout.
    EXPECT_FALSE(bluetoothPairingGuidanceProvider().state());
    ASSERT_NE(bench.branch(), nullptr);
    EXPECT_EQ(bench.branch()->kind(), HomeBluetoothBranch::Kind::none)
        << "the home window shows its own layout again";
    EXPECT_TRUE(bench.branch()->isHidden());
}

// Runs the search page under three outcomes of the phone's pairing dialog: accepted, refused, and
// never answered. The two failures give the same failure page.
TEST(BluetoothPages, CompanionPairingShowsItsResultAndGoingBackRegistersThePairedSets) {
    struct Case {
        const char* name;
        std::optional<bool> answer;  // none: the phone's dialog never answers
        const char* route;
        const char* text;
    };
    const Case cases[] = {
        {"paired", true, "/home/add_device/pairing_complete_ok",
         "Pairing is complete.\n\n(Note: This pairing function is not supported yet at this time, so please manually "
         "configure Bluetooth settings.)"},
        {"refused", false, "/home/add_device/pairing_complete_ng",
         "Pairing failed.\nPlease try again from the beginning."},
        {"no answer", std::nullopt, "/home/add_device/pairing_complete_ng",
         "Pairing failed.\nPlease try again from the beginning."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhoneBench bench(HostPlatform::android);
        bench.push(QStringLiteral("/home/add_device/search_device"));
        auto* search = bench.page<BluetoothAndroidPairingGuidanceScreen>();
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->frame()->button(), nullptr);
        EXPECT_NE(search->findChild<QLabel*>(QStringLiteral("looking")), nullptr);
        // The first advance starts pairing exactly once; it is not started by the push alone.
        bench.advance(0ms);
        EXPECT_EQ(bench.bluetooth->pairingsStarted, 1);
        if (c.answer) {
            bench.bluetooth->answerPairing(*c.answer);
            bench.advance(0ms);
        } else {
            // One millisecond short of kPairingWait the page still waits; the last millisecond
            // moves it to the failure page. For example, a wait of 10 s moves the page at exactly
            // 10 s.
            bench.advance(BluetoothAndroidPairingGuidanceScreen::kPairingWait - 1ms);
            EXPECT_EQ(bench.route(), "/home/add_device/search_device");
            bench.advance(1ms);
        }
        EXPECT_EQ(bench.route(), c.route);
        EXPECT_EQ(bench.headerPosition(), 4);
        auto* complete = bench.page<BluetoothAndroidPairingCompleteScreen>();
        ASSERT_NE(complete, nullptr);
        EXPECT_EQ(complete->text(), c.text);
        EXPECT_EQ(complete->frame()->button()->text(), "Back to setting screen");
        // The pairing is no longer awaited once the result page shows, so a late acceptance keeps
        // the route.
        bench.bluetooth->answerPairing(true);  // a dialog that answers after the wait changes nothing
        bench.advance(0ms);
        EXPECT_EQ(bench.route(), c.route);

        // The paired list is set before the click, and the single read taken on leaving registers
        // the set.
        bench.bluetooth->paired = QList<PairedBluetoothDevice>{kPairedSet};
        bench.click(complete->frame()->button());
        EXPECT_EQ(bench.route(), "/home");
        EXPECT_EQ(bench.bluetooth->reads, 1);
        EXPECT_TRUE(tavrionListManager().has(kPairedSet.address));
        EXPECT_TRUE(forceDisplayCheckingForReadyProvider().state());
    }
}

// Two separate benches, one per platform; the block ends the Android bench before the iOS one is
// made. With the adapter off, home's branch shows the activation screen. The page only goes away
// on a return from settings with the adapter on.
TEST(BluetoothPages, WithBluetoothOffTheHomeWindowAsksForItAndTheActivationPagesLeaveOnReturnWithItOn) {
    {
        PhoneBench bench(HostPlatform::android);
        bench.bluetooth->adapterOn = false;
        bluetoothAdapterProvider().setState(false);
        bench.advance(0ms);
        auto* screen = bench.branchPage<BluetoothActivationScreen>();
        ASSERT_NE(screen, nullptr);
        auto* android = qobject_cast<AndroidScreen*>(screen->form());
        ASSERT_NE(android, nullptr);
        EXPECT_EQ(android->text(),
                  "This app uses Bluetooth functionality. \nPlease turn on your smartphone's "
                  "Bluetooth function to use the app.");
        // On Android the button opens the Bluetooth settings directly and pushes nothing, so home
        // stays the only page.
        bench.click(android->button());
        EXPECT_EQ(bench.bluetooth->opened, QStringList{"bluetooth"});
        EXPECT_EQ(bench.route(), "/home") << "the home window stays; nothing lies below it";

        bench.bluetooth->resume();
        bench.advance(0ms);
        // A return with the adapter still off keeps the activation screen.
        EXPECT_NE(bench.branchPage<BluetoothActivationScreen>(), nullptr) << "Bluetooth is still off";
        bench.bluetooth->adapterOn = true;
        bench.bluetooth->resume();
        bench.advance(0ms);
        EXPECT_TRUE(bluetoothAdapterProvider().state());
        EXPECT_EQ(bench.branch()->page(), nullptr) << "the home window shows its own layout";
        EXPECT_EQ(bench.route(), "/home");
    }
    PhoneBench bench(HostPlatform::ios);
    bench.bluetooth->adapterOn = false;
    bluetoothAdapterProvider().setState(false);
    // Both the adapter-off state and the pairing-guidance request are set: activation is shown
    // first, and the guidance follows once Bluetooth is on.
    bluetoothPairingGuidanceProvider().setState(true);
    bench.advance(0ms);
    auto* screen = bench.branchPage<BluetoothActivationScreen>();
    ASSERT_NE(screen, nullptr) << "Bluetooth off comes before the pairing guidance";
    auto* ios = qobject_cast<IosScreen*>(screen->form());
    ASSERT_NE(ios, nullptr);
    // On iOS the button pushes the first activation page; its link leads to the second, whose
    // button opens the access permission settings.
    bench.click(ios->button());
    EXPECT_EQ(bench.route(), "/home/bluetooth_activation");
    bench.click(bench.page<BluetoothActivateiOS>()->link());
    EXPECT_EQ(bench.route(), "/home/bluetooth_activation2");
    auto* allow = bench.page<BluetoothActivateiOS2>();
    ASSERT_NE(allow, nullptr);
    EXPECT_EQ(allow->frame()->button()->text(), "Access permission settings");
    bench.click(allow->frame()->button());
    EXPECT_EQ(bench.bluetooth->opened, QStringList{"access permission"});

    bench.bluetooth->resume();
    bench.advance(0ms);
    EXPECT_EQ(bench.route(), "/home/bluetooth_activation2") << "Bluetooth is still off";
    bench.bluetooth->adapterOn = true;
    bench.bluetooth->resume();
    bench.advance(0ms);
    // Once the adapter is on, the activation pages are left for home, whose branch now shows the
    // pairing guidance that was still requested.
    EXPECT_EQ(bench.route(), "/home");
    EXPECT_TRUE(bluetoothAdapterProvider().state());
    EXPECT_NE(bench.branchPage<BluetoothAddDeviceScreen>(), nullptr)
        << "then the pairing guidance it asked for";
}

// Runs on both layouts with no host platform set. Home's branch starts hidden. Once pairing
// guidance is requested, the branch covers the whole home window, and a setup page pushed over it
// loses its back arrow.
TEST(BluetoothPages, TheDesktopHomeShowsItsOwnLayoutAndTheGuidanceHidesTheBackArrows) {
    for (const QSize view : {AppBench::phone, AppBench::desktop}) {
        SCOPED_TRACE(view.width());
        AppBench bench({.view = view, .language = QStringLiteral("en")});
        bench.replace(QStringLiteral("/home"));
        auto* branch = bench.navigator().currentPage()->findChild<HomeBluetoothBranch*>();
        ASSERT_NE(branch, nullptr);
        EXPECT_EQ(branch->kind(), HomeBluetoothBranch::Kind::none);
        EXPECT_TRUE(branch->isHidden());

        bench.push(QStringLiteral("/home/add_device/usb_connect"));
        EXPECT_NE(bench.page<USBConnectGuidanceScreen>()->frame()->appBar()->backButton(), nullptr);
        bench.navigator().pop();
        bluetoothPairingGuidanceProvider().setState(true);
        bench.advance(0ms);
        EXPECT_EQ(branch->kind(), HomeBluetoothBranch::Kind::addDevice);
        EXPECT_FALSE(branch->isHidden());
        // Comparing to the parent's rect checks that the branch fills the window exactly and is
        // not laid out inside home's own layout.
        EXPECT_EQ(branch->geometry(), branch->parentWidget()->rect()) << "in place of the whole window";
        bench.push(QStringLiteral("/home/add_device/usb_connect"));
        EXPECT_EQ(bench.page<USBConnectGuidanceScreen>()->frame()->appBar()->backButton(), nullptr);
    }
}

// The dialog's body is a fixed sentence about the Bluetooth connection followed by the reason it
// is given. Its OK button reports true through the callback.
TEST(BluetoothPages, TheBluetoothNotConnectedDialogTellsWhyAndItsOkAnswersTrue) {
    PhoneBench bench(HostPlatform::android);
    auto* dialog =
        new BluetoothClassicNotConnectedDialog(QStringLiteral("Please connect via Bluetooth to record."));
    DialogResult answer;
    showCenteredModalDialogWithBackdrop(bench.navigator().currentPage(), dialog,
                                        [&](const DialogResult& result) { answer = result; });
    // Advances time after showing the dialog, before its body is read and its OK button is
    // clicked.
    bench.advance(300ms);
    EXPECT_EQ(dialog->body(),
              "You are not connected to Bluetooth, or you are connected to another device.\nPlease "
              "connect via Bluetooth to record.");
    bench.click(dialog->okButton());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, QVariant(true));
}
