#include "dialog_keyboard_checks.h"
#include "dialog_kinds.h"
#include "view/common/controls/hoverable_list_item.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/input/keyboard_focus_ring.h"
#include "view/frames/guidance_base_screen.h"
#include "view/home/device_select_dropdown_button_menu.h"
#include "view/notifications/notification_list_tile.h"
#include "view/settings/setting_entry_row.h"
#include "view/settings/setting_screen.h"
#include "view/setup/device_list_view.h"
#include "view/setup/unregister_button.h"
#include "view_model/navigation_notifier.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr QSize kNarrow{800, 600};
const QString kKnownSet = QStringLiteral("gone-1");

// Tab from where the focus is until `control` has it; false when a round never reaches it.
bool tabTo(AppBench& app, const QWidget* control, int most = 160) {
    for (int press = 0; press < most && QApplication::focusWidget() != control; ++press)
        app.type(Qt::Key_Tab);
    return control != nullptr && QApplication::focusWidget() == control;
}

void settle(AppBench& app, std::chrono::milliseconds time) {
    app.advance(time);
    settleWidgets();
    app.advance(10ms);
}

void showSection(AppBench& app, NavigationSection section) {
    navigationProvider().setState(section);
    settle(app, 500ms);
}

// The row of the list of sets shown for `uuid`.
DeviceListRow* setRow(const AppBench& app, const QString& uuid) {
    if (auto* list = app.shown<DeviceListView>())
        for (DeviceListRow* row : list->rows())
            if (row->uuid() == uuid) return row;
    return nullptr;
}

// The row of the other sets' list shown for the set of that name.
HoverableListItem* setOption(const AppBench& app, const QString& name) {
    for (auto* row : app.host.findChildren<HoverableListItem*>())
        if (row->isVisible() && row->options().title == name) return row;
    return nullptr;
}

// The row of the notice list shown with that title.
NotificationListTile* noticeRow(const AppBench& app, const QString& title) {
    for (auto* row : app.host.findChildren<NotificationListTile*>())
        if (row->isVisible() && row->title() == title) return row;
    return nullptr;
}

DisplayedNotification notice(const QString& id) {
    return {{"id", id},   {"title", "T" + id}, {"message", "M" + id},
            {"date", ""}, {"url", ""},         {"priority", "Info"}};
}

// Return on the back key of the page on top.
void back(AppBench& app) {
    QAbstractButton* key = nullptr;
    for (auto* bar : app.navigator().currentPage()->findChildren<MyAppBar*>())
        if (bar->isVisible() && bar->backButton() != nullptr && bar->backButton()->isVisible())
            key = bar->backButton();
    ASSERT_TRUE(tabTo(app, key)) << "the page has a back key Tab reaches";
    app.type(Qt::Key_Return);
}

// Return on a question's opening key's neighbour: the key that answers it.
void answerByKeys(AppBench& app) {
    settle(app, 500ms);
    app.type(Qt::Key_Tab);
    app.type(Qt::Key_Return);
}

struct LandingCase {
    const char* name;
    QSize view;
    // Sets the set up before it is plugged in; nothing when not given.
    std::function<void(EmulatedDevice&)> prepare;
    // Brings up the page and names the control the user tabs to.
    std::function<QWidget*(DialogKindBench&)> reach;
    // What the user does from there, by keys alone.
    std::function<void(DialogKindBench&)> act;
    // Where the focus is expected to land.
    std::function<QWidget*(DialogKindBench&)> landing;
};

std::vector<LandingCase> landingCases() {
    std::vector<LandingCase> cases;
    const auto powerKey = [](DialogKindBench& app) -> QWidget* {
        for (auto* key : app.host.findChildren<QAbstractButton*>(QStringLiteral("powerOffButton")))
            if (key->isVisible()) return key;
        return nullptr;
    };
    const auto setDropDown = [](DialogKindBench& app) -> QWidget* {
        return app.shown<DeviceSelectDropdownButtonMenu>();
    };
    for (const QSize view : {AppBench::desktop, kNarrow}) {
        const bool desktop = view == AppBench::desktop;
        cases.push_back({"removing a set: the neighbouring row",
                         view,
                         {},
                         [desktop](DialogKindBench& app) -> QWidget* {
                             if (desktop) {
                                 showSection(app, NavigationSection::settings);
                                 settingSubDisplayProvider().setState(SettingSubDisplay::selectDevice);
                             } else {
                                 app.push(QStringLiteral("/home/select_device"));
                             }
                             settle(app, 500ms);
                             DeviceListRow* row = setRow(app, kKnownSet);
                             return row != nullptr ? row->unregisterButton() : nullptr;
                         },
                         [](DialogKindBench& app) {
                             app.type(Qt::Key_Return);
                             answerByKeys(app);
                             settle(app, 1s);
                         },
                         [](DialogKindBench& app) -> QWidget* {
                             return setRow(app, zebControlViewModelProvider().state().uuid());
                         }});
        cases.push_back({"picking a set from the operable sets: the sound page's first control",
                         view,
                         {},
                         [](DialogKindBench& app) -> QWidget* {
                             zebControlViewModelProvider().selectTavrion(kKnownSet);
                             settle(app, 1s);
                             for (auto* row : app.host.findChildren<HoverableListItem*>())
                                 if (row->isVisible() && !row->options().selected) return row;
                             return nullptr;
                         },
                         [](DialogKindBench& app) {
                             app.type(Qt::Key_Return);
                             settle(app, 1s);
                         },
                         setDropDown});
        cases.push_back({"picking another set that is away too: its row in the list made anew",
                         view,
                         {},
                         [](DialogKindBench& app) -> QWidget* {
                             zebControlViewModelProvider().updateTransmitterConnectionState(
                                 ZebConnectionState::disconnected, true);
                             settle(app, 6s);
                             return setOption(app, QStringLiteral("Away"));
                         },
                         [](DialogKindBench& app) {
                             app.type(Qt::Key_Return);
                             settle(app, 1s);
                         },
                         [](DialogKindBench& app) -> QWidget* {
                             HoverableListItem* row = setOption(app, QStringLiteral("Away"));
                             return row != nullptr && row->options().selected ? row : nullptr;
                         }});
        cases.push_back({"OK on power off: the page's first control",
                         view,
                         {},
                         powerKey,
                         [](DialogKindBench& app) {
                             app.type(Qt::Key_Return);
                             answerByKeys(app);
                             // The indicator stands while the neck speaker turns off.
                             settle(app, 6s);
                         },
                         setDropDown});
        cases.push_back(
            {"leaving the HDMI self-diagnosis while the set restarts: the next entry that shows", view,
             [](EmulatedDevice& tx) {
                 tx.settings.selector = 1;
                 tx.settings.hdmiControl = 1;
                 tx.audioChannel = 0;
             },
             [](DialogKindBench& app) -> QWidget* {
                 showSection(app, NavigationSection::settings);
                 auto* screen = app.shown<SettingScreen>();
                 return screen != nullptr ? screen->entry(SettingScreen::Entry::selfDiagnostic) : nullptr;
             },
             [](DialogKindBench& app) {
                 app.type(Qt::Key_Return);
                 settle(app, 1s);
                 QPushButton* next = nullptr;
                 for (auto* key : app.page()->findChildren<QPushButton*>(QStringLiteral("guidanceButton")))
                     if (key->isVisible()) next = key;
                 ASSERT_TRUE(tabTo(app, next));
                 app.type(Qt::Key_Return);
                 // The transmitter restarts a second after the page showed.
                 settle(app, 1500ms);
                 ASSERT_EQ(app.route(), QStringLiteral("/home/self_diagnostic/hdmi_setup"));
                 ASSERT_FALSE(zebControlViewModelProvider().state().neckspeakerConnected());
                 back(app);
                 settle(app, 500ms);
             },
             [](DialogKindBench& app) -> QWidget* {
                 auto* screen = app.shown<SettingScreen>();
                 // The entry hides while the set is away, and so does the audio check after it.
                 return screen != nullptr ? screen->entry(SettingScreen::Entry::helpWebsite) : nullptr;
             }});
        cases.push_back({desktop ? "narrowing the window across 1024: the sound page's first control"
                                 : "widening the window across 1024: the sound page's first control",
                         view,
                         {},
                         powerKey,
                         [view](DialogKindBench& app) {
                             app.resize(acrossTheLayoutBoundary(view));
                             settle(app, 1s);
                         },
                         setDropDown});
    }
    // The detail page of a notice is the narrow layout's; the desktop shows it beside the list.
    const auto secondNotice = [](DialogKindBench& app) -> QWidget* {
        return noticeRow(app, QStringLiteral("Tb"));
    };
    const auto listOfThree = [secondNotice](DialogKindBench& app) -> QWidget* {
        pushNotifyCacheProvider().setState({notice("a"), notice("b"), notice("c")});
        showSection(app, NavigationSection::notifications);
        return secondNotice(app);
    };
    // Opens the notice, lets `meanwhile` happen while its page shows, and goes back.
    const auto openAndBack = [](std::function<void(DialogKindBench&)> meanwhile) {
        return [meanwhile](DialogKindBench& app) {
            app.type(Qt::Key_Return);
            settle(app, 1s);
            if (meanwhile) meanwhile(app);
            back(app);
            settle(app, 500ms);
        };
    };
    cases.push_back({"back from a notice: its row", kNarrow, {}, listOfThree, openAndBack({}), secondNotice});
    cases.push_back(
        {"back from a notice whose list was rebuilt meanwhile: its row in the new list",
         kNarrow,
         {},
         listOfThree,
         openAndBack([](DialogKindBench& app) {
             // A new notice comes first: the one opened stands a row lower now.
             pushNotifyCacheProvider().setState({notice("z"), notice("a"), notice("b"), notice("c")});
             settle(app, 500ms);
         }),
         secondNotice});
    return cases;
}

}  // namespace

// When the control with the keyboard goes away (its row removed, its page replaced or rebuilt by a
// layout switch, a closed page's opener gone) the focus lands on the nearest control that remains, with
// the ring, rather than on nothing or on a control made earlier elsewhere.
TEST(FocusLanding, TheFocusLandsOnTheNearestControlThatRemainsWithTheRing) {
    for (const LandingCase& c : landingCases()) {
        SCOPED_TRACE(std::string(c.name) + (c.view == kNarrow ? ", narrow" : ", desktop"));
        DialogKindBench app(c.view, c.prepare);
        ASSERT_TRUE(app.ready);
        app.takeKeyboard();
        QWidget* control = c.reach(app);
        ASSERT_TRUE(tabTo(app, control)) << describe(control);
        c.act(app);
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(app.openDialogClasses(), QString()) << "a dialog is still open";
        QWidget* expected = c.landing(app);
        ASSERT_NE(expected, nullptr);
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused, expected) << describe(focused) << " has the focus instead of "
                                     << describe(expected);
        EXPECT_TRUE(ringStandsAround(app, expected)) << describe(expected) << " shows no ring";
    }
}
