/*
 * Tests the settings page. Most tests build it alone: SettingScreenBench plugs one emulated set
 * and runs the view model for 4 s so the set's state arrives. It then puts a SettingScreen under
 * /home of a Navigator whose other routes are bare labels named by their route, so top() reads
 * back any route the page pushes. Tests drive the page with real mouse events and read what
 * reached the set from the emulator's request log through sent and requestCount. The later tests
 * use a full AppBench to check how the section inside the application lays out, resizes and picks
 * its font faces. Bench time moves only through run or settle.
 */
#include "view/settings/setting_screen.h"

#include "app_bench.h"
#include "app_fonts_in_force.h"
#include "edition_sets.h"
#include "emulated_device.h"
#include "ink_bounds.h"
#include "localization/app_localizations.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/utils/neck_speaker_led_colors.h"
#include "platform/host_platform.h"
#include "recording_snack_bar_host.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_slider.h"
#include "view/common/controls/my_switch.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/text/auto_size_label.h"
#include "view/home/device_select_dropdown_button_menu.h"
#include "view/settings/expandable_setting_row.h"
#include "view/settings/setting_entry_row.h"
#include "view/settings/settings_screen_base.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/my_color_primary_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model_bench.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using namespace std::chrono_literals;
using Row = SettingScreen::Row;
using Entry = SettingScreen::Entry;

namespace {

// The phone size and a desktop size wide enough for the desktop layout, which
// DesktopEntriesChooseTheSidePageAndSettingsResetIt asserts.
constexpr QSize kPhone{414, 896};
constexpr QSize kDesktop{1280, 800};

// One set plugged in (its device state prepared first) and the settings page on "/home" of a window,
// in the phone or the desktop layout. Every other route is a plain page carrying its name.
struct SettingScreenBench : ViewModelBench {
    // Provided as the SnackBarHost, so every bar the page shows lands in shown and every host call
    // lands in calls.
    std::shared_ptr<RecordingSnackBarHost> messages = std::make_shared<RecordingSnackBarHost>();
    // The plugged set's emulated transmitter; its request log is what sent and requestCount read.
    std::shared_ptr<EmulatedDevice> transmitter;
    QWidget window;
    // Parented to window, which deletes it with the bench.
    Navigator* navigator = nullptr;
    SettingScreen* page = nullptr;

    explicit SettingScreenBench(Model model = Model::xvq50, Region region = Region::common, QSize view = kPhone,
                               const std::function<void(EmulatedDevice&)>& setUp = {}) {
        // Provided before start, so the recorder is in place before anything can show a message.
        context.provide<SnackBarHost>(messages);
        transmitter = emulator->plugSet(model, region);
        // setUp edits the device before start, so the first state the application reads already
        // includes it.
        if (setUp) setUp(*transmitter);
        start();
        // Four seconds of bench time let the connection and the first state exchange finish before
        // any widget is built.
        run(4000ms);
        // Scaling is configured for the view before the page exists, so the page's sizes follow
        // this view.
        ScreenScaling::instance().configure(QSizeF(view));
        window.resize(view);
        navigator = new Navigator(&window);
        navigator->setTransitionsEnabled(false);
        navigator->resize(view);
        // Every route other than /home becomes a QLabel showing its name, with no transition, so a
        // push made by the page is visible at once through top().
        navigator->setRouteGenerator([](const RouteSettings& settings) {
            return Route{settings, new QLabel(settings.name.value_or(QString())), RouteTransition::none};
        });
        auto* home = new QWidget;
        auto* column = new QVBoxLayout(home);
        page = new SettingScreen;
        column->addWidget(page);
        // The stretch takes the spare height below the page.
        column->addStretch(1);
        navigator->push(Route{{QStringLiteral("/home"), {}}, home, RouteTransition::none});
        window.show();
        settle();
    }
    // Restores English because one test switches the active locale, which is process-wide and
    // would otherwise reach the tests that follow.
    ~SettingScreenBench() { AppLocalizations::setActiveLocale(QLocale(QLocale::English)); }

    // Lets time pass and the layout follow (row animations end within it).
    void settle(std::chrono::milliseconds duration = 600ms) {
        // Runs bench time first and then Qt's queued and deferred-delete events, so widgets
        // replaced during the run are really gone before a test looks rows up again.
        run(duration);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    [[nodiscard]] QString top() const { return navigator->top()->settings.name.value_or(QString()); }
    void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        // A real click at the widget's centre goes through the widget's own mouse handling, as a
        // user's click would.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    [[nodiscard]] ExpandableSettingRow* expandable(Row row) const {
        // Null when the row is absent or is not expandable.
        return qobject_cast<ExpandableSettingRow*>(page->row(row));
    }
    void expand(Row row) {
        ExpandableSettingRow* found = expandable(row);
        ASSERT_NE(found, nullptr);
        // Requires the row to start collapsed, so a click that closed a row already open cannot
        // pass unnoticed.
        ASSERT_FALSE(found->isExpanded());
        click(found->header());
        settle();
    }
    // Drags the slider as the user does: pressed on its thumb, moved through `values`, let go on the last.
    void drag(MySlider* slider, std::initializer_list<double> values) {
        ASSERT_NE(slider, nullptr);
        ASSERT_GT(slider->width(), 0);
        const auto at = [slider](double value) {
            // Just past the value, so the position maps back to it and not a hair below.
            const double x = value <= slider->minimum() ? -2.0 : slider->positionOf(value) + 1e-4;
            return QPointF(x, slider->height() / 2.0);
        };
        const auto send = [slider](QEvent::Type type, QPointF point, Qt::MouseButtons buttons) {
            QMouseEvent event(type, point, slider->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(slider, &event);
        };
        // The press starts at the slider's current value, so it lands on the thumb. The release is
        // sent at the last value with no button held.
        send(QEvent::MouseButtonPress, at(slider->value()), Qt::LeftButton);
        for (double value : values) send(QEvent::MouseMove, at(value), Qt::LeftButton);
        // `values` must not be empty, because the release reads its last element.
        send(QEvent::MouseButtonRelease, at(*(values.end() - 1)), Qt::NoButton);
    }
    // The first payload byte of every request of that command, in order.
    [[nodiscard]] std::vector<int> sent(EnmCommand command) const {
        std::vector<int> values;
        for (const auto& request : transmitter->requests())
            if (request.command == commandId(command) && !request.payload.isEmpty())
                values.push_back(static_cast<std::uint8_t>(request.payload[0]));
        return values;
    }
    [[nodiscard]] int energyNotices() const {
        int count = 0;
        for (const auto& bar : messages->shown)
            if (bar.content.text.startsWith(QStringLiteral("Note: Energy consumption"))) ++count;
        return count;
    }
    [[nodiscard]] std::set<Row> rowsShown() const {
        std::set<Row> rows;
        // Tries every index below kRowCount as a Row, so only rows the page actually built are
        // counted.
        for (int i = 0; i < SettingScreen::kRowCount; ++i)
            if (page->row(static_cast<Row>(i)) != nullptr) rows.insert(static_cast<Row>(i));
        return rows;
    }
};

// A collaboration edition whose neck speaker firmware offers the lamp adjustment.
void recentNeckspeaker(EmulatedDevice& transmitter) {
    // Sets the receiver version text this set reports; the tests apply it wherever the lamp
    // adjustment row must be available.
    transmitter.receiverVersionText = QByteArrayLiteral("520220" "33000001");
}

// The settings section of a window with a set connected, `beside` shown next to it on the desktop.
void openSettingsSection(AppBench& app, SettingSubDisplay beside) {
    // The speaker guidance would stand over the section; it has its own tests.
    speakerSettingNoticeProvider().update(false);
    // The two halves are plugged one after the other, and 4 s lets them connect before the section
    // opens.
    app.emulator->plugTransmitter();
    app.emulator->plugReceiver();
    app.replace(QStringLiteral("/home"));
    app.advance(4s);
    // Navigation and the sub-display are set directly, and 1.5 s lets the section and the page
    // beside it finish building.
    navigationProvider().setState(NavigationSection::settings);
    settingSubDisplayProvider().setState(beside);
    app.advance(1500ms);
}

}  // namespace

TEST(SettingScreen, EachSetShowsTheRowsAndHelpEntriesItOffers) {
    struct Case {
        const char* name;
        Model model;
        Region region;
        std::set<Row> rows;
        bool selfDiagnostic;
        bool audioOutputCheck;
    };
    // Each model brings its own rows. The first model has autoOff and lighting only, while the
    // second generation has timedAutoOff instead of autoOff and several more. The self-diagnostic
    // entry is expected only for the second generation, and the audio output check for the second
    // generation and the collaboration edition.
    const Case cases[] = {
        {"first model", Model::xvq20, Region::common, {Row::autoOff, Row::lighting}, false, false},
        {"second generation",
         Model::xvq50,
         Region::common,
         {Row::timedAutoOff, Row::lighting, Row::selectorIndication, Row::notificationVolume, Row::audioDelay,
          Row::btAutoConnect, Row::chatSelector, Row::hdmiControl},
         true,
         true},
        {"collaboration edition, recent neck speaker",
         Model::xvq20s,
         Region::cindral,
         {Row::autoOff, Row::lighting, Row::startupSound, Row::notificationVolume, Row::lampAdjustment},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // recentNeckspeaker is applied in every case, so the lamp adjustment appearing only for
        // the collaboration edition comes from the model and not from the firmware.
        SettingScreenBench bench(c.model, c.region, kPhone, recentNeckspeaker);
        ASSERT_TRUE(bench.page->systemSection()->isShown());
        EXPECT_EQ(bench.rowsShown(), c.rows);
        EXPECT_EQ(bench.page->entry(Entry::selfDiagnostic)->isVisible(), c.selfDiagnostic);
        EXPECT_EQ(bench.page->entry(Entry::audioOutputCheck)->isVisible(), c.audioOutputCheck);
        EXPECT_TRUE(bench.page->entry(Entry::productInfo)->isVisible());

        // Without the neck speaker the set's own settings, product information and both checks go.
        bench.transmitter->connectNeckspeakers(0x00);
        bench.settle();
        EXPECT_FALSE(bench.page->systemSection()->isShown());
        EXPECT_FALSE(bench.page->entry(Entry::productInfo)->isVisible());
        EXPECT_FALSE(bench.page->entry(Entry::selfDiagnostic)->isVisible());
        EXPECT_FALSE(bench.page->entry(Entry::audioOutputCheck)->isVisible());
        // The help website entry stays, because it needs no set.
        EXPECT_TRUE(bench.page->entry(Entry::helpWebsite)->isVisible());
    }
}

TEST(SettingScreen, TheNotificationVolumeWaitsForTheTransmitterFirmware) {
    SettingScreenBench bench(Model::xvq50, Region::common, kPhone, [](EmulatedDevice& tx) {
        // With this transmitter version text, the notification volume row must not be built, while
        // selectorIndication shows that the set's other rows still are.
        tx.settings.transmitterVersionText = QByteArrayLiteral("560100200");
    });
    EXPECT_EQ(bench.page->row(Row::notificationVolume), nullptr);
    EXPECT_NE(bench.page->row(Row::selectorIndication), nullptr);
}

TEST(SettingScreen, TheSummariesFollowTheSet) {
    SettingScreenBench bench;
    bench.vm.updateHdmiAudioDelay(75);
    bench.vm.updateTvAudioDelay(150);
    bench.vm.updateUsbAudioDelay(0);
    bench.vm.updateChatInputSelector(ChatSelector::none);
    bench.vm.updateAutoOffDuration(2.4);
    bench.settle();
    // The 75 ms HDMI delay shows as 80, while 0 and 150 show unchanged. An auto-off duration of
    // 2.4 set without enabling it shows as OFF.
    EXPECT_EQ(bench.expandable(Row::audioDelay)->summaryLabel()->text(), "USB 0 ms : HDMI 80 ms : TV 150 ms");
    EXPECT_EQ(bench.expandable(Row::timedAutoOff)->summaryLabel()->text(), "OFF");
    // No choice is marked and the summary is empty while the set has no preferred chat input.
    bench.expand(Row::chatSelector);
    EXPECT_EQ(bench.expandable(Row::chatSelector)->summaryLabel()->text(), "");
    // Each choice holds a label named radio whose chosen property marks the selection.
    for (QWidget* choice : bench.page->chatChoices())
        EXPECT_FALSE(choice->findChild<QLabel*>(QStringLiteral("radio"))->property("chosen").toBool());
    // Choice 1 sends chat selector value 1 and the summary then reads Bluetooth.
    bench.click(bench.page->chatChoices().at(1));
    bench.settle();
    EXPECT_EQ(bench.sent(EnmCommand::setChatSelectorRequest).back(), 1);
    EXPECT_EQ(bench.expandable(Row::chatSelector)->summaryLabel()->text(), "Bluetooth");
    EXPECT_TRUE(bench.expandable(Row::chatSelector)->isExpanded()) << "the row stays open after a choice";
    EXPECT_TRUE(bench.page->chatChoices().at(1)->findChild<QLabel*>(QStringLiteral("radio"))->property("chosen").toBool());
}

TEST(SettingScreen, EachControlReachesTheSet) {
    SettingScreenBench bench;
    // A switch goes to the set at once, no time passing.
    const auto lightingBefore = bench.sent(EnmCommand::setLightingRequest).size();
    const bool lighting = bench.vm.state().lighting();
    bench.click(bench.page->switchRow(Row::lighting));
    ASSERT_EQ(bench.sent(EnmCommand::setLightingRequest).size(), lightingBefore + 1);
    // The request carries the new state, the opposite of the one read before the click: 1 when
    // turning on and 0 when turning off.
    EXPECT_EQ(bench.sent(EnmCommand::setLightingRequest).back(), lighting ? 0 : 1);
    bench.settle();
    EXPECT_EQ(bench.page->switchRow(Row::lighting)->switchControl()->value(), !lighting);

    const struct {
        Row row;
        EnmCommand command;
    } switches[] = {{Row::selectorIndication, EnmCommand::setPowerOnSpeakSelNameRequest},
                    {Row::btAutoConnect, EnmCommand::setBtAutoConnectRequest},
                    {Row::hdmiControl, EnmCommand::setHdmiControlRequest}};
    // The same rule is checked for each of the other plain switches, each through its own command.
    for (const auto& s : switches) {
        SCOPED_TRACE(static_cast<int>(s.row));
        const auto before = bench.sent(s.command).size();
        const bool on = bench.page->switchRow(s.row)->switchControl()->value();
        bench.click(bench.page->switchRow(s.row));
        ASSERT_EQ(bench.sent(s.command).size(), before + 1);
        EXPECT_EQ(bench.sent(s.command).back(), on ? 0 : 1);
    }

    // The timed auto-off sends what the drag passes and, at its end, the value rounded to 5 minutes.
    bench.vm.updateAutoOffDuration(5, true);
    bench.settle();
    bench.expand(Row::timedAutoOff);
    // Starting from 5, the drag ends at 7.3. Rounded to a multiple of 5 that is 5 (7.3 / 5 = 1.46,
    // rounded to 1), so the last request, the state and the label all give 5.
    bench.drag(bench.page->sliders(Row::timedAutoOff).at(0), {6.2, 7.3});
    bench.settle();
    ASSERT_FALSE(bench.sent(EnmCommand::setAutoPowerOffRequest).empty());
    EXPECT_EQ(bench.sent(EnmCommand::setAutoPowerOffRequest).back(), 5);
    EXPECT_EQ(bench.vm.state().autoOffDuration(), 5);
    EXPECT_EQ(bench.page->valueLabel(Row::timedAutoOff)->text(), "ON(5 min)");

    // A delay of 75 ms goes to the set as 80.
    bench.expand(Row::audioDelay);
    // The drag passes 4 and 40 and ends at 75 ms. The last request, the stored USB delay and the
    // first value label all read 80.
    bench.drag(bench.page->sliders(Row::audioDelay).at(0), {4, 40, 75});
    bench.settle();
    ASSERT_FALSE(bench.sent(EnmCommand::setAudioDelayRequest).empty());
    EXPECT_EQ(bench.sent(EnmCommand::setAudioDelayRequest).back(), 80);
    EXPECT_EQ(bench.vm.state().usbAudioDelay(), 80);
    EXPECT_EQ(bench.page->valueLabel(Row::audioDelay, 0)->text(), "80 ms");

    // The notification volume goes as a whole level.
    bench.expand(Row::notificationVolume);
    MySlider* level = bench.page->sliders(Row::notificationVolume).at(0);
    // The target is one level away, down when the value is 3 or more, so it stays in range. The
    // drag passes fractions such as 0.1 and 0.2 past a level, which must round back to whole
    // levels; from 2 it moves through 2.6 and 3.2 and sends 3.
    const double target = level->value() >= 3 ? level->value() - 1 : level->value() + 1;
    bench.drag(level, {(level->value() + target) / 2 + 0.1, target + 0.2});
    bench.settle();
    ASSERT_FALSE(bench.sent(EnmCommand::setOPSoundLevelRequest).empty());
    EXPECT_EQ(bench.sent(EnmCommand::setOPSoundLevelRequest).back(), std::lround(target));
    EXPECT_EQ(bench.page->valueLabel(Row::notificationVolume)->text(), QString::number(std::lround(target)));
}

TEST(SettingScreen, TheLeftLampSliderDrivesTheRightSideLamp) {
    SettingScreenBench bench(Model::xvq20s, Region::cindral, kPhone, recentNeckspeaker);
    bench.expand(Row::lampAdjustment);
    const auto sliders = bench.page->sliders(Row::lampAdjustment);
    ASSERT_EQ(sliders.size(), 2u);
    // The sliders are ordered left to right on screen. The left one drives the right-side lamp,
    // which is index 1 of the levels.
    ASSERT_LT(sliders[0]->x(), sliders[1]->x());
    const qint64 ledIndex = bench.vm.state().ledIndex();
    // The left-side lamp's level, index 0, for the current LED index; the drag must leave it
    // unchanged.
    const double left = bench.vm.state().primaryColorSettings().at(ledIndex).at(0);
    bench.drag(sliders[0], {sliders[0]->value() + 0.4, sliders[0]->value() + 1});
    bench.settle();
    const auto& levels = bench.vm.state().primaryColorSettings().at(ledIndex);
    EXPECT_EQ(levels.at(0), left) << "the left-side lamp keeps its level";
    // The right-side lamp, index 1, takes the final value of the left slider.
    EXPECT_EQ(levels.at(1), sliders[0]->value());
    EXPECT_GT(bench.transmitter->requestCount(EnmCommand::setPrimaryColorRequest), 0);
}

TEST(SettingScreen, ALampSliderSendsEachLevelOnceAndTheOtherLampKeepsItsColour) {
    // The set's lamps hold colours of their own, near but not equal to the table's level 2.
    SettingScreenBench bench(Model::xvq20s, Region::morvith, kDesktop, [](EmulatedDevice& t) {
        recentNeckspeaker(t);
        t.settings.leftColor = {0, 61, 11};
        t.settings.rightColor = {0, 100, 36};
    });
    bench.expand(Row::lampAdjustment);
    const auto sliders = bench.page->sliders(Row::lampAdjustment);
    ASSERT_EQ(sliders.size(), 2u);
    // Both sliders start at level 2 on LED index 0, and no colour frame has been sent yet.
    ASSERT_EQ(bench.vm.state().ledIndex(), 0);
    ASSERT_EQ(sliders[0]->value(), 2);
    ASSERT_EQ(sliders[1]->value(), 2);
    const auto frames = [&bench] {
        std::vector<QByteArray> payloads;
        for (const auto& request : bench.transmitter->requests())
            if (request.command == commandId(EnmCommand::setPrimaryColorRequest))
                payloads.push_back(request.payload);
        return payloads;
    };
    // Builds the expected three bytes for a side and a level: each table channel is scaled from
    // 0–255 to 0–100 by integer division, so 200 becomes 200 * 100 / 255 = 78.
    const auto percents = [](Side side, int level) {
        const ArgbColor c = NeckSpeakerLedColors::getColor(0, level, side, Model::xvq20s, Region::morvith);
        QByteArray channels;
        for (int channel : {c.red(), c.green(), c.blue()})
            channels.append(static_cast<char>(channel * 100 / 255));
        return channels;
    };
    ASSERT_TRUE(frames().empty());

    // The right-side lamp one level up, through the values between.
    bench.drag(sliders[0], {2.3, 2.6, 2.8, 3});
    bench.settle();
    // Passing 2.3, 2.6 and 2.8 on the way to 3 sends a single frame, the one for level 3.
    ASSERT_EQ(frames().size(), 1u) << "one level reached, one frame";
    // The frame is the left lamp's three bytes, then the right lamp's three percents, then two
    // zero bytes.
    EXPECT_EQ(
        frames()[0].toHex(),
        (QByteArray::fromHex("003d0b") + percents(Side::right, 3) + QByteArray::fromHex("0000")).toHex())
        << "the left lamp goes out exactly as the set reported it";

    // The left-side lamp two levels down: the right lamp keeps the colour it was just given.
    bench.drag(sliders[1], {1.6, 1.2, 1, 0.4, 0});
    bench.settle();
    // The drag passes 1.6, 1.2, 1, 0.4 and 0. Level 2, the start, is not sent again, and levels 1
    // and 0 are each sent once, which makes three frames in all.
    ASSERT_EQ(frames().size(), 3u) << "each level once";
    EXPECT_EQ(frames()[1].toHex(),
              (percents(Side::left, 1) + percents(Side::right, 3) + QByteArray::fromHex("0000")).toHex());
    EXPECT_EQ(frames()[2].toHex(),
              (percents(Side::left, 0) + percents(Side::right, 3) + QByteArray::fromHex("0000")).toHex());
    // The stored levels for LED index 0 end as left 0 and right 3.
    EXPECT_EQ(bench.vm.state().primaryColorSettings().at(0), (QList<double>{0, 3}));
}

TEST(SettingScreen, TheEnergyNoticeShowsOnceWhenAutoOffTurnsOff) {
    SettingScreenBench bench(Model::xvq20);
    // Auto-off is forced on first, so the click that follows is a real change to off.
    if (!bench.vm.state().autoOff()) bench.click(bench.page->switchRow(Row::autoOff));
    bench.settle();
    ASSERT_TRUE(bench.vm.state().autoOff());
    EXPECT_EQ(bench.energyNotices(), 0);
    bench.click(bench.page->switchRow(Row::autoOff));
    bench.settle();
    EXPECT_EQ(bench.energyNotices(), 1);
    // The notice asks to stay for 5 s.
    EXPECT_EQ(bench.messages->shown.back().duration, 5s);
    // A hide is recorded just before the last host call, so any bar on screen is dismissed before
    // the notice shows.
    EXPECT_STREQ(bench.messages->calls.at(bench.messages->calls.size() - 2), "hide");

    // Choosing another set whose automatic power-off is off is no change of this set.
    bench.click(bench.page->switchRow(Row::autoOff));
    bench.settle();
    tavrionListManager().registerModel(
        TavrionModel({.uuid = QStringLiteral("OTHER"), .name = QStringLiteral("Other"), .model = Model::xvq20, .autoOff = false}),
        true);
    // Selecting another set whose auto-off is already off is not a change of this set, so the
    // notice count stays at 1.
    bench.vm.selectTavrion(QStringLiteral("OTHER"));
    bench.settle();
    EXPECT_EQ(bench.vm.state().uuid(), "OTHER");
    EXPECT_EQ(bench.energyNotices(), 1);
}

TEST(SettingScreen, TheTimedAutoOffReachingZeroWarnsOnce) {
    SettingScreenBench bench;
    // Auto-off is enabled at 5 minutes. Dragging through 3 and 1 to 0 turns it off, sends 0 and
    // shows the notice once in total.
    bench.vm.updateAutoOffDuration(5, true);
    bench.settle();
    bench.expand(Row::timedAutoOff);
    bench.drag(bench.page->sliders(Row::timedAutoOff).at(0), {3, 1, 0});
    bench.settle();
    EXPECT_FALSE(bench.vm.state().autoOff());
    EXPECT_EQ(bench.sent(EnmCommand::setAutoPowerOffRequest).back(), 0);
    EXPECT_EQ(bench.energyNotices(), 1);
    EXPECT_EQ(bench.expandable(Row::timedAutoOff)->summaryLabel()->text(), "OFF");
}

TEST(SettingScreen, ALampSetChangeAsksForTheColoursOnlyWhileTheRowIsOpen) {
    SettingScreenBench bench(Model::xvq20s, Region::cindral, kPhone, recentNeckspeaker);
    const auto requests = [&bench] { return bench.transmitter->requestCount(EnmCommand::getPrimaryColorRequest); };
    const int atStart = requests();
    // With the row collapsed, a change of the LED index asks the set for nothing, even after 2 s.
    bench.vm.updateLedIndex(1);
    bench.settle(2s);
    EXPECT_EQ(requests(), atStart) << "collapsed: no request";

    bench.expand(Row::lampAdjustment);
    EXPECT_EQ(requests(), atStart + 1) << "opening the row asks at once";
    bench.vm.updateLedIndex(2);
    // The changes at 0 and 500 ms are merged into one request, sent 1 s after the later change:
    // none at 1499 ms and one at 1501 ms.
    bench.run(500ms);
    bench.vm.updateLedIndex(3);
    bench.run(999ms);
    EXPECT_EQ(requests(), atStart + 1);
    bench.run(2ms);
    EXPECT_EQ(requests(), atStart + 2) << "one request, 1 s after the second change";
    bench.run(3s);
    EXPECT_EQ(requests(), atStart + 2);

    // A page that goes away takes its pending request with it.
    bench.vm.updateLedIndex(0);
    delete bench.page;
    bench.run(2s);
    EXPECT_EQ(requests(), atStart + 2);
}

TEST(SettingScreen, OpenRowsStayOpenWhenThePageIsBuiltAgain) {
    SettingScreenBench bench;
    bench.expand(Row::audioDelay);
    bench.expand(Row::timedAutoOff);
    bench.expand(Row::chatSelector);
    QWidget* before = bench.page->row(Row::audioDelay);
    // Switching the locale and sending a LanguageChange event rebuilds the rows, which the changed
    // row pointer confirms.
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::Japanese)));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(bench.page, &change);
    bench.settle();
    ASSERT_NE(bench.page->row(Row::audioDelay), before);
    EXPECT_TRUE(bench.expandable(Row::audioDelay)->isExpanded());
    EXPECT_TRUE(bench.expandable(Row::timedAutoOff)->isExpanded());
    // notificationVolume was never opened, so it stays closed after the rebuild.
    EXPECT_FALSE(bench.expandable(Row::notificationVolume)->isExpanded());
    EXPECT_FALSE(bench.expandable(Row::chatSelector)->isExpanded()) << "this row keeps no flag";
    EXPECT_EQ(bench.expandable(Row::audioDelay)->title()->findChild<QLabel*>()->text(), "音声ディレイ");
}

TEST(SettingScreen, DesktopEntriesChooseTheSidePageAndSettingsResetIt) {
    SettingScreenBench bench(Model::xvq50, Region::common, kDesktop);
    ASSERT_FALSE(isPhoneLayoutActive());
    const Entry panelEntries[] = {Entry::useAnotherDevice, Entry::helpWebsite, Entry::productInfo, Entry::aboutApp};
    const auto highlighted = [&] {
        std::vector<Entry> on;
        for (Entry e : panelEntries)
            if (bench.page->entry(e)->isSelected()) on.push_back(e);
        return on;
    };
    // On the desktop an entry selects the side page and highlights only itself, without pushing a
    // route.
    bench.click(bench.page->entry(Entry::productInfo));
    EXPECT_EQ(settingSubDisplayProvider().state(), SettingSubDisplay::productInfo);
    EXPECT_EQ(highlighted(), std::vector<Entry>{Entry::productInfo});
    EXPECT_EQ(bench.top(), "/home") << "the desktop opens no route for it";

    // A change to a setting, here the lighting switch, puts the side page back to init and clears
    // the highlight.
    bench.click(bench.page->switchRow(Row::lighting));
    EXPECT_EQ(settingSubDisplayProvider().state(), SettingSubDisplay::init);
    EXPECT_TRUE(highlighted().empty());

    // Opening and closing a row resets it; a slider or a choice does not.
    const struct {
        const char* name;
        std::function<void()> act;
        SettingSubDisplay after;
    } actions[] = {
        {"open a row", [&] { bench.click(bench.expandable(Row::notificationVolume)->header()); }, SettingSubDisplay::init},
        {"move a slider", [&] { bench.settle(); bench.drag(bench.page->sliders(Row::notificationVolume).at(0), {bench.page->sliders(Row::notificationVolume).at(0)->value() + 0.5}); }, SettingSubDisplay::aboutApp},
        {"close the row", [&] { bench.click(bench.expandable(Row::notificationVolume)->header()); }, SettingSubDisplay::init},
        {"open the chat row", [&] { bench.click(bench.expandable(Row::chatSelector)->header()); }, SettingSubDisplay::init},
        {"choose a chat input", [&] { bench.settle(); bench.click(bench.page->chatChoices().at(0)); }, SettingSubDisplay::aboutApp},
        {"use another device", [&] { bench.click(bench.page->entry(Entry::useAnotherDevice)); }, SettingSubDisplay::selectDevice},
        {"help website", [&] { bench.click(bench.page->entry(Entry::helpWebsite)); }, SettingSubDisplay::helpWebsite},
        {"about", [&] { bench.click(bench.page->entry(Entry::aboutApp)); }, SettingSubDisplay::aboutApp},
    };
    // Each action starts from aboutApp, so a reset to init can be seen. The slider and choice
    // actions settle first so the row they use is open.
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        settingSubDisplayProvider().setState(SettingSubDisplay::aboutApp);
        action.act();
        EXPECT_EQ(settingSubDisplayProvider().state(), action.after);
    }
}

TEST(SettingScreen, EntriesThatOpenRoutes) {
    struct Case {
        Entry entry;
        const char* route;
        // Pushing a flow puts the desktop side page back to its prompt; a page of the side panel leaves it.
        bool resets;
    };
    const Case cases[] = {
        {Entry::registerDevice, "/home/add_device/top", true},
        {Entry::pairing, "/home/pairing_guidance/top", true},
        {Entry::selfDiagnostic, "/home/self_diagnostic/intro", true},
        {Entry::audioOutputCheck, "/home/usb_game_speaker_check/top", true},
        {Entry::useAnotherDevice, "/home/select_device", false},
        {Entry::helpWebsite, "/home/help_website", false},
        {Entry::productInfo, "/home/product_info", false},
        {Entry::aboutApp, "/home/about_app", false},
    };
    SettingScreenBench bench;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // Each case starts from aboutApp, so a reset to init can be told apart from no change.
        settingSubDisplayProvider().setState(SettingSubDisplay::aboutApp);
        bench.click(bench.page->entry(c.entry));
        EXPECT_EQ(bench.top(), c.route);
        EXPECT_EQ(settingSubDisplayProvider().state(), c.resets ? SettingSubDisplay::init : SettingSubDisplay::aboutApp);
        EXPECT_FALSE(bench.page->entry(c.entry)->isSelected()) << "the phone layout highlights nothing";
        // Pops back to /home, so the next entry is clicked on the page.
        bench.navigator->pop();
    }
}

TEST(SettingScreen, TheSystemSectionComesBackWithTheNeckSpeaker) {
    SettingScreenBench bench;
    // The section's full height with the neck speaker connected, over 100 px, is what it must come
    // back to.
    const int full = bench.page->systemSection()->height();
    ASSERT_GT(full, 100);
    bench.transmitter->connectNeckspeakers(0x00);
    bench.settle();
    // Without the neck speaker the section collapses to zero height.
    EXPECT_EQ(bench.page->systemSection()->height(), 0);
    bench.transmitter->connectNeckspeakers(0x01);
    bench.settle(2s);
    // Extra event rounds let the layout finish growing after the animation.
    for (int round = 0; round < 8; ++round) QApplication::processEvents();
    EXPECT_TRUE(bench.page->systemSection()->isShown());
    EXPECT_EQ(bench.page->systemSection()->height(), full);
    EXPECT_TRUE(bench.page->row(Row::lighting)->isVisible());
}

TEST(SettingScreen, AnotherSetsRowsTakeTheirRoom) {
    SettingScreenBench bench;
    // The first set goes and a collaboration edition arrives. Its section must take its own size
    // hint height rather than keep the old one.
    bench.transmitter->setPresent(false);
    bench.settle(3s);
    auto cindral = bench.emulator->plugSet(Model::xvq20s, Region::cindral, QStringLiteral("HSCN"));
    recentNeckspeaker(*cindral);
    bench.settle(6s);
    // The collaboration record is found by its region and selected.
    for (const TavrionModel& record : tavrionListManager().list())
        if (record.region() == Region::cindral) bench.vm.selectTavrion(record.uuid());
    bench.settle(1s);
    for (int round = 0; round < 8; ++round) QApplication::processEvents();
    ASSERT_NE(bench.page->row(Row::lampAdjustment), nullptr);
    EXPECT_TRUE(bench.page->systemSection()->isShown());
    EXPECT_GT(bench.page->systemSection()->height(), 100);
    EXPECT_EQ(bench.page->systemSection()->height(), bench.page->systemSection()->sizeHint().height());
    EXPECT_TRUE(bench.page->row(Row::lampAdjustment)->isVisible());
}

TEST(SettingsScreenBase, ThePhoneHeaderShowsTheBatteryWhileConnectedAndKeepsItsPlace) {
    SettingScreenBench bench;
    // The unique_ptr owns the returned screen and deletes it at the end of the test.
    std::unique_ptr<QWidget> phone(SettingsScreenBase::buildPhoneSettingsScreen());
    phone->resize(kPhone);
    phone->show();
    bench.settle();
    auto* battery = phone->findChild<QLabel*>(QStringLiteral("battery"));
    auto* dropdown = phone->findChild<DeviceSelectDropdownButtonMenu*>();
    ASSERT_NE(battery, nullptr);
    ASSERT_NE(dropdown, nullptr);
    EXPECT_TRUE(battery->isVisible());
    EXPECT_TRUE(dropdown->isVisible());
    // The settings page's top edge inside the phone screen, kept to check that hiding the battery
    // does not move it.
    const int settingsTop = phone->findChild<SettingScreen*>()->mapTo(phone.get(), QPoint(0, 0)).y();
    bench.transmitter->connectNeckspeakers(0x00);
    bench.settle();
    EXPECT_FALSE(battery->isVisible());
    EXPECT_TRUE(dropdown->isVisible()) << "the set is still known";
    EXPECT_EQ(phone->findChild<SettingScreen*>()->mapTo(phone.get(), QPoint(0, 0)).y(), settingsTop);
}

TEST(SettingScreen, TheCheckForTheSilentInputStandsOutInThePrimaryColour) {
    SettingScreenBench bench;
    const QColor primary = QColor::fromRgba(myColorPrimaryProvider().state());
    const auto colourOf = [&bench](Entry entry) {
        return bench.page->entry(entry)->titleLabel()->palette().color(QPalette::WindowText);
    };
    const struct {
        Selector selector;
        bool hdmiCheck;
        bool usbCheck;
    } cases[] = {{Selector::hdmi, true, false}, {Selector::tv, true, false}, {Selector::usb, false, true},
                 {Selector::bluetooth, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.selector));
        bench.vm.updateSelector(c.selector);
        AudioInputTrackerState silent;
        // Marks only the selected input of this set as silent.
        silent.devices[bench.vm.state().uuid()][c.selector] = AudioInputState::none;
        audioInputTrackerProvider().setState(silent);
        EXPECT_EQ(colourOf(Entry::selfDiagnostic) == primary, c.hdmiCheck);
        EXPECT_EQ(colourOf(Entry::audioOutputCheck) == primary, c.usbCheck);
        // Sound on the input: neither stands out.
        AudioInputTrackerState sounding;
        sounding.devices[bench.vm.state().uuid()][c.selector] = AudioInputState::present;
        audioInputTrackerProvider().setState(sounding);
        EXPECT_NE(colourOf(Entry::selfDiagnostic), primary);
        EXPECT_NE(colourOf(Entry::audioOutputCheck), primary);
    }
}

TEST(SettingScreen, TheAudioOutputCheckIsOfferedOnlyOnAComputer) {
    SettingScreenBench bench;
    // A new page is built after each platform change.
    for (const HostPlatform platform : {HostPlatform::windows, HostPlatform::macos, HostPlatform::gnuLinux,
                                        HostPlatform::android, HostPlatform::ios}) {
        SCOPED_TRACE(static_cast<int>(platform));
        setHostPlatform(platform);
        SettingScreen page;
        // isHidden is used because the page is never shown, and isVisible would be false for every
        // entry.
        EXPECT_EQ(!page.entry(Entry::audioOutputCheck)->isHidden(), isDesktopPlatform(platform));
        EXPECT_FALSE(page.entry(Entry::selfDiagnostic)->isHidden());
    }
}

// The settings section, left open (on the desktop beside each of its pages) while the window widens
// twice, ends as the same section opened at the last size: the rows' insets, heights and icons and the
// page beside them follow the window's scale, not the one they were built at.
TEST(SettingScreenResize, TheSectionEndsAsOneOpenedAtTheLastSize) {
    // In the faces the user sees: the test fallback face hides a title that keeps its old measure.
    const AppFontsInForce faces;
    struct Run {
        const char* name;
        QSize opened;
        std::vector<QSize> sizes;
        std::vector<SettingSubDisplay> beside;
    };
    const Run runs[] = {
        {"phone", AppBench::phone, {{500, 896}, {600, 896}}, {SettingSubDisplay::init}},
        {"desktop",
         AppBench::desktop,
         {{1366, 700}, {1590, 990}},
         {SettingSubDisplay::selectDevice, SettingSubDisplay::productInfo, SettingSubDisplay::aboutApp,
          SettingSubDisplay::helpWebsite}},
        // Through the phone layout and back: the desktop section is built again at the last size.
        {"through the phone layout",
         AppBench::desktop,
         {{1366, 700}, {1590, 990}, {800, 600}, {1024, 768}},
         {SettingSubDisplay::init}},
    };
    // When this variable names a directory, each mismatching pair of pictures is saved there as
    // _resized and _opened PNG files.
    const QString keep = qEnvironmentVariable("ROUTE_RESIZE_PICTURES");
    for (const Run& run : runs) {
        for (const SettingSubDisplay beside : run.beside) {
            const QString runName = QString::fromLatin1(run.name).replace(QLatin1Char(' '), QLatin1Char('_'));
            const QString name = QStringLiteral("settings_%1_%2").arg(runName).arg(static_cast<int>(beside));
            SCOPED_TRACE(name.toStdString());
            QImage opened;
            {
                // The reference application lives in its own scope, so it is destroyed before the
                // resized one starts. It waits 500 ms per size, the same total as the resizes,
                // which is 1 s for two sizes.
                AppBench app({.view = run.sizes.back()});
                openSettingsSection(app, beside);
                app.advance(500ms * static_cast<int>(run.sizes.size()));
                opened = app.picture();
            }
            AppBench app({.view = run.opened});
            openSettingsSection(app, beside);
            for (const QSize& size : run.sizes) {
                app.resize(size);
                app.advance(500ms);
            }
            const QImage resized = app.picture();
            // The two pictures must match pixel for pixel.
            EXPECT_TRUE(resized == opened);
            if (resized != opened && !keep.isEmpty()) {
                resized.save(QDir(keep).filePath(name + QStringLiteral("_resized.png")));
                opened.save(QDir(keep).filePath(name + QStringLiteral("_opened.png")));
            }
        }
    }
}

// The voice-chat row's value stands on its arrow's line, just before the arrow, as every other row has
// its value and arrow on one line; in the phone layout that line lies under the title.
TEST(SettingScreen, TheVoiceChatValueStandsOnItsArrowsLine) {
    const struct {
        QSize view;
        const char* language;
        bool underTheTitle;
    } cases[] = {{{800, 600}, "en", true}, {{800, 600}, "ja", true},   {{900, 700}, "en", true},
                 {{900, 700}, "ja", true}, {{1024, 768}, "en", false}, {{1024, 768}, "ja", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 %3")
                         .arg(c.view.width())
                         .arg(c.view.height())
                         .arg(c.language)
                         .toStdString());
        AppBench app({.view = c.view, .language = QString::fromLatin1(c.language)});
        openSettingsSection(app, SettingSubDisplay::init);
        auto* page = app.app->findChild<SettingScreen*>();
        ASSERT_NE(page, nullptr);
        auto* row = qobject_cast<ExpandableSettingRow*>(page->row(Row::chatSelector));
        ASSERT_NE(row, nullptr);
        QWidget* header = row->header();
        // All three rectangles are mapped into the header's coordinates so they can be compared.
        const QRect value(row->summaryLabel()->mapTo(header, QPoint(0, 0)), row->summaryLabel()->size());
        const QRect arrow(row->arrow()->mapTo(header, QPoint(0, 0)), row->arrow()->size());
        const QRect title(row->title()->mapTo(header, QPoint(0, 0)), row->title()->size());
        ASSERT_TRUE(row->summaryLabel()->isVisible());
        EXPECT_EQ(row->summaryLabel()->text(), "USB(Chat)");
        // Centres within 1 px count as being on one line.
        EXPECT_LE(std::abs(value.center().y() - arrow.center().y()), 1)
            << "value at " << value.center().y() << ", arrow at " << arrow.center().y();
        EXPECT_LE(value.right(), arrow.left()) << "the value stands before the arrow";
        EXPECT_EQ(title.bottom() < value.top(), c.underTheTitle);
    }
}

// "Register device" and its add icon stand on one line: the icon's ink is centred on the title's first
// letter, whatever face the edition and the language give the title.
TEST(SettingScreen, TheAddIconIsCentredOnTheRegisterTitle) {
    const AppFontsInForce faces;
    // Every edition in both languages at three sizes, each with a fresh application.
    for (const EditionSet& edition : kEditionSets) {
        for (const char* language : {"en", "ja"}) {
            for (const QSize view : {QSize(800, 600), QSize(800, 560), QSize(1024, 768)}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3x%4")
                                 .arg(QLatin1String(edition.name), QLatin1String(language))
                                 .arg(view.width())
                                 .arg(view.height())
                                 .toStdString());
                AppBench app({.view = view, .language = QString::fromLatin1(language)});
                speakerSettingNoticeProvider().update(false);
                app.emulator->plugSet(edition.model, edition.region);
                app.replace(QStringLiteral("/home"));
                app.advance(4s);
                navigationProvider().setState(NavigationSection::settings);
                app.advance(1500ms);
                auto* page = app.app->findChild<SettingScreen*>();
                ASSERT_NE(page, nullptr);
                SettingEntryRow* row = page->entry(Entry::registerDevice);
                QLabel* title = row->titleLabel();
                QLabel* icon = nullptr;
                // The icon is taken as a label left of the title; if there are several, the last
                // one found wins.
                for (QLabel* label : row->findChildren<QLabel*>())
                    if (label != title && label->x() < title->x()) icon = label;
                ASSERT_NE(icon, nullptr);
                const QImage picture = row->grab().toImage();
                // The corner pixel gives the background colour for the ink search.
                const QRgb background = picture.pixel(1, 1);
                // The advance of the title's first character, so only that letter's ink is
                // measured.
                const int letter = title->fontMetrics().horizontalAdvance(title->text().left(1));
                const QRect word = inkBounds(picture, background, 100,
                                             QRect(title->x(), title->y(), letter, title->height()));
                const QRect mark = inkBounds(picture, background, 100, icon->geometry());
                ASSERT_FALSE(word.isEmpty() || mark.isEmpty()) << "the letter and the icon are drawn";
                // The vertical middles of the two ink boxes must lie within 1 px of each other.
                const double wordMiddle = (word.top() + word.bottom()) / 2.0;
                const double markMiddle = (mark.top() + mark.bottom()) / 2.0;
                EXPECT_LE(std::abs(wordMiddle - markMiddle), 1.0) << "letter at " << wordMiddle << ", icon at " << markMiddle;
            }
        }
    }
}

// Rows built while one edition's set was shown take the face of the next set's edition once its theme
// arrives, as the sound page does: switching from a common set to a Cindral one leaves no row in the
// common face.
TEST(SettingScreen, TheNextSetsEditionBringsItsFaceToEveryRow) {
    // The face must have been fetched before the families can be compared.
    ASSERT_TRUE(AppFontsInForce::typewriterFaceFetched());
    const AppFontsInForce faces;
    AppBench app;
    speakerSettingNoticeProvider().update(false);
    auto common = app.emulator->plugSet(Model::xvq50, Region::common);
    app.replace(QStringLiteral("/home"));
    app.advance(4s);
    navigationProvider().setState(NavigationSection::settings);
    app.advance(1500ms);
    // The common set goes and a Cindral one is plugged and selected, while the settings section
    // stays open.
    common->setPresent(false);
    app.advance(3s);
    app.emulator->plugSet(Model::xvq20s, Region::cindral, QStringLiteral("CN01"));
    app.advance(6s);
    for (const TavrionModel& record : tavrionListManager().list())
        if (record.region() == Region::cindral) app.vm.selectTavrion(record.uuid());
    app.advance(2s);
    auto* page = app.app->findChild<SettingScreen*>();
    ASSERT_NE(page, nullptr);
    // Every text of the section, the rows' titles, values and entries among them.
    int texts = 0;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // Hidden labels, empty labels and any text containing '<' are skipped.
        if (!label->isVisible() || label->text().isEmpty() || label->text().contains(QLatin1Char('<'))) continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(QFontInfo(label->font()).family().toStdString(), "Special Elite");
        ++texts;
    }
    // At least 8 labels must be checked, so the test cannot pass on a section with almost no text.
    EXPECT_GE(texts, 8);
}
