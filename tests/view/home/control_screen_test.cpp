/*
 * Tests the phone and desktop control screens, which a HomePageBench builds over an emulated
 * device. They check that each screen shows the cards its model and region call for, follows state
 * changes and sends user edits back as device commands. Each test makes pages with bench.make at a
 * given window size, then changes the view model, the emulated transmitter or the mic test
 * service. It then runs the bench or advances its clock so queued work finishes before it reads
 * widgets and the requests recorded by bench.sent. Pages made from one bench answer the same vm
 * updates, so one change is checked on both layouts. Two helpers read a widget's tooltip text and
 * measure where a title sits inside its card.
 */
#include "view/home/control_screen.h"
#include "view/home_tablet/control_screen.h"

#include "home_page_bench.h"
#include "services/mic_test_service.h"
#include "view/common/controls/card_frame.h"
#include "view/common/controls/home_cards.h"
#include "view/common/controls/home_switch_card.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/controls/themed_buttons.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/rolling_counter.h"
#include "view/common/text/auto_size_label.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/home/audio_channel_badge.h"
#include "view/home/mic_test_card.h"
#include "view/home/mic_test_widgets.h"
#include "view/home/sound_mode_card.h"
#include "view/home/sound_slider_card.h"
#include "view/home/zeb_selector.h"
#include "view/home_tablet/sound_mode_card.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Returns the message of the first MyTooltip found among the widget's children, or an empty string
// when the widget is null or has no tooltip, so callers can compare text without their own null
// checks.
QString tooltipOf(QWidget* widget) {
    if (widget == nullptr) return {};
    auto* tooltip = widget->findChild<MyTooltip*>();
    return tooltip == nullptr ? QString() : tooltip->message();
}

// How far in from its card's left edge the shown text `title` starts; -1 when no card shows it.
int titleInsetOf(QWidget* page, const QString& title) {
    // Hidden widgets are skipped so only a title that is actually on screen is measured.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* fitted = qobject_cast<AutoSizeLabel*>(widget);
        // A title may be a plain QLabel or an AutoSizeLabel; qobject_cast gives null for the other
        // type, so one of the two tests is always false.
        if (!(label != nullptr && label->text() == title) && !(fitted != nullptr && fitted->text() == title))
            continue;
        // Climbs to the nearest CardFrame ancestor and measures from its cardRect's left edge
        // rather than the frame widget's own edge; a match with no CardFrame above it falls
        // through to the next widget.
        for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget())
            if (auto* card = qobject_cast<CardFrame*>(up))
                return widget->mapTo(card, QPoint(0, 0)).x() - card->cardRect().left();
    }
    // Reached when no visible label with that exact text sits inside a card.
    return -1;
}

}  // namespace

TEST(ControlScreen, EachModelShowsItsCardsSurroundWordAndLicensorLine) {
    struct Case {
        Model model;
        Region region;
        bool chatVolume;
        const char* word;
        bool copyright;
        bool selector;
    };
    // Chat volume and volume balance are expected to be exclusive, as the two checks below show;
    // only the morvith region expects a licensor line, only xvq50 has a ZebSelector, and the
    // cindral case expects the surround tooltip to name Music mode alone.
    const Case cases[] = {
        {Model::xvq20, Region::common, true, "In Music/Stereo mode", false, false},
        {Model::xvq20s, Region::common, false, "In Music/Stereo mode", false, false},
        {Model::xvq20s, Region::cindral, false, "In Music mode", false, false},
        {Model::xvq20s, Region::morvith, false, "In Music/Stereo mode", true, false},
        {Model::xvq50, Region::common, false, "In Music/Stereo mode", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((enumName(c.model) + enumName(c.region)).toStdString());
        HomePageBench bench(c.model, c.region);
        auto desktop = bench.make<home_tablet::ControlScreen>({1225, 900});
        auto phone = bench.make<home::ControlScreen>({414, 896});
        // The same checks run on both layouts; the casts give the braced list one element type.
        for (ControlScreenBase* page : {static_cast<ControlScreenBase*>(desktop.get()), static_cast<ControlScreenBase*>(phone.get())}) {
            ASSERT_NE(page->mainContent(), nullptr);
            EXPECT_EQ(page->cards().chatVolume != nullptr, c.chatVolume);
            EXPECT_EQ(page->cards().volumeBalance != nullptr, !c.chatVolume);
            EXPECT_TRUE(tooltipOf(page->cards().virtualSurround).contains(QString::fromLatin1(c.word)));
            EXPECT_EQ(page->copyright() != nullptr, c.copyright);
            EXPECT_EQ(page->mainContent()->findChild<ZebSelector*>() != nullptr, c.selector);
            EXPECT_NE(page->micTestCard(), nullptr);
            EXPECT_TRUE(page->powerKey()->isVisible());
            EXPECT_TRUE(page->deviceDropdown()->isVisible());
            EXPECT_EQ(page->disconnectedScreen(), nullptr);
        }
        // Once the set is no longer connected the controls, the power key and the licensor's line go;
        // the disconnected screen takes their place and the drop-down stays.
        bench.transmitter->connectNeckspeakers(0x00);
        // Running the bench lets the disconnect reach both pages before the checks below.
        bench.run(100ms);
        for (ControlScreenBase* page : {static_cast<ControlScreenBase*>(desktop.get()), static_cast<ControlScreenBase*>(phone.get())}) {
            EXPECT_EQ(page->mainContent(), nullptr);
            EXPECT_EQ(page->copyright(), nullptr);
            ASSERT_NE(page->disconnectedScreen(), nullptr);
            EXPECT_TRUE(page->disconnectedScreen()->isVisible());
            EXPECT_FALSE(page->powerKey()->isVisible());
            EXPECT_TRUE(page->deviceDropdown()->isVisible());
        }
    }
}

TEST(ControlScreen, HeaderShowsTheChannelBadgeAndThePhoneBattery) {
    // These emulated values are set before any page is built, so the header shows them from the
    // start; channel 2 is expected to read as "Multi".
    HomePageBench bench(Model::xvq50, Region::common, [](EmulatedDevice& tx) {
        tx.audioChannel = 2;
        tx.batteryLevel = 15;
    });
    auto phone = bench.make<home::ControlScreen>({414, 896});
    auto desktop = bench.make<home_tablet::ControlScreen>({1225, 900});
    EXPECT_EQ(phone->badge()->text(), "Multi");
    EXPECT_TRUE(phone->badge()->isVisible());
    EXPECT_EQ(desktop->badge()->text(), "Multi");
    EXPECT_EQ(tooltipOf(desktop->badge()), "A multi-channel audio source is being played.");
    EXPECT_TRUE(phone->battery()->isVisible());
    EXPECT_GT(phone->battery()->pixmap().width(), phone->battery()->pixmap().height()) << "the battery lies on its side";

    // An unknown channel hides the badge but leaves the battery, which depends only on the
    // connection.
    bench.vm.updateCurrentAudioChannel(AudioChannel::unknown, bench.vm.state().uuid());
    EXPECT_FALSE(phone->badge()->isVisible());
    EXPECT_TRUE(phone->battery()->isVisible());
    // Taken before the disconnect, so hiding the battery can be checked not to shrink the header.
    const int headerHeight = phone->header()->height();
    bench.transmitter->connectNeckspeakers(0x00);
    bench.run(100ms);
    EXPECT_FALSE(phone->battery()->isVisible());
    EXPECT_EQ(phone->header()->height(), headerHeight) << "the header keeps its height";
}

TEST(ControlScreen, CardLabelsShowTheCurrentPositionOnly) {
    HomePageBench bench;
    auto desktop = bench.make<home_tablet::ControlScreen>({1225, 900});
    auto phone = bench.make<home::ControlScreen>({414, 896});
    struct Case {
        double speakerBalance;
        double volumeBalance;
        QStringList desktopBalance;
        QStringList phoneBalance;
        QStringList cuts;
    };
    // Volume balance cuts one side at a time: 3 gives "Chat -2" with sound untouched, 7 gives
    // "Sound -2" with chat untouched, and 12 falls back to both at 0.
    const Case cases[] = {
        {6, 0, {"+3"}, {"+3"}, {"Sound 0", "Chat -5"}},
        {3, 3, {"0"}, {"0"}, {"Sound 0", "Chat -2"}},
        {0, 7, {"+3"}, {"+3"}, {"Sound -2", "Chat 0"}},
        {9, 12, {"0"}, {"0"}, {"Sound 0", "Chat 0"}},  // outside the range: the middle, as the thumb
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speakerBalance);
        bench.vm.updateSpeakerBalance(c.speakerBalance);
        bench.vm.updateVolumeBalance(c.volumeBalance);
        EXPECT_EQ(desktop->cards().speakerBalance->visibleLabels(), c.desktopBalance);
        EXPECT_EQ(phone->cards().speakerBalance->visibleLabels(), c.phoneBalance);
        EXPECT_EQ(desktop->cards().volumeBalance->visibleLabels(), c.cuts);
        EXPECT_EQ(phone->cards().volumeBalance->visibleLabels(), c.cuts);
    }
    // At 6 the desktop row shows the right-hand "+3", in the last cell.
    bench.vm.updateSpeakerBalance(6);
    // Only labels carrying a "shown" property count as cells and advance the index; the expected
    // row is 7 cells with the shown one at index 6.
    const QList<QLabel*> row = desktop->cards().speakerBalance->findChildren<QLabel*>();
    int shownIndex = -1;
    int index = 0;
    for (QLabel* label : row) {
        if (!label->property("shown").isValid()) continue;
        if (label->property("shown").toBool()) shownIndex = index;
        ++index;
    }
    EXPECT_EQ(index, 7);
    EXPECT_EQ(shownIndex, 6);
}

TEST(ControlScreen, DraggingTheVolumeSendsEachWholeStepOnceAndTheReleaseNothing) {
    HomePageBench bench(Model::xvq50, Region::common, [](EmulatedDevice& tx) { tx.settings.volume = 7; });
    auto page = bench.make<home_tablet::ControlScreen>({1225, 900});
    SliderCard* card = page->cards().volume;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->counter()->value(), 7);
    MySlider* slider = card->slider();
    QPointer<MySlider> before(slider);
    // Maps a value to the slider's pixel at that value, rounded, at mid height, so presses and
    // moves land where the slider would place that value.
    const auto at = [&](double value) { return QPoint(static_cast<int>(std::round(slider->positionOf(value))), slider->height() / 2); };
    QTest::mousePress(slider, Qt::LeftButton, {}, at(7));
    // The drag crosses 8 and 9 once each; the view model follows the fractional position while
    // only each whole step crossed becomes a setVolumeRequest.
    for (double value : {7.6, 8.2, 8.8, 9.4}) QTest::mouseMove(slider, at(value));
    bench.run(50ms);
    EXPECT_NEAR(bench.vm.state().volume(), 9.4, 0.1);
    EXPECT_EQ(card->counter()->value(), 9);
    EXPECT_EQ(bench.sent(EnmCommand::setVolumeRequest), (std::vector<int>{8, 9}));
    // On release the state settles on the whole value 9, and the sent list stays at 8 and 9, so
    // the release adds no request.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at(9.4));
    bench.run(50ms);
    EXPECT_EQ(bench.vm.state().volume(), 9);
    EXPECT_EQ(bench.sent(EnmCommand::setVolumeRequest), (std::vector<int>{8, 9}));
    // The QPointer goes null if the old slider is deleted, so a card rebuilt during the drag would
    // fail this comparison.
    EXPECT_EQ(page->cards().volume->slider(), before.data()) << "no card was made again under the drag";
}

TEST(ControlScreen, EveryControlReachesTheDevice) {
    HomePageBench bench(Model::xvq20);
    auto page = bench.make<home::ControlScreen>({414, 896});
    struct Case {
        const char* what;
        SoundSliderCard* card;
        EnmCommand command;
    };
    // Each case is a slider card with the command its edits must produce; all three cards exist on
    // the xvq20 phone page.
    const Case cases[] = {
        {"speaker balance", page->cards().speakerBalance, EnmCommand::setRearSpeakerVolumeRequest},
        {"bass level", page->cards().bassLevel, EnmCommand::setBassLevelRequest},
        {"chat volume", page->cards().chatVolume, EnmCommand::setChatVolumeRequest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.card, nullptr);
        MySlider* slider = c.card->slider();
        // A tap one step below the thumb moves the value by that step.
        const double target = slider->value() - 1;
        QTest::mouseClick(slider, Qt::LeftButton, {},
                          QPoint(static_cast<int>(std::round(slider->positionOf(target))), slider->height() / 2));
        bench.run(50ms);
        ASSERT_FALSE(bench.sent(c.command).empty());
        // The last request of that command carries the integer target, so a tap sends the whole
        // step value.
        EXPECT_EQ(bench.sent(c.command).back(), static_cast<int>(target));
        EXPECT_EQ(slider->value(), target);
    }
    const bool surround = bench.vm.state().virtualSurround();
    QTest::mouseClick(page->cards().virtualSurround->switchControl(), Qt::LeftButton);
    bench.run(50ms);
    ASSERT_FALSE(bench.sent(EnmCommand::setVirtualSurroundRequest).empty());
    // The switch sends 0 to turn surround off and 1 to turn it on, the opposite of the state read
    // before the click.
    EXPECT_EQ(bench.sent(EnmCommand::setVirtualSurroundRequest).back(), surround ? 0 : 1);
    EXPECT_EQ(bench.vm.state().virtualSurround(), !surround);

    // A value the device reports moves the control without coming back as an edit.
    const auto requests = bench.transmitter->requests().size();
    // This is the path a device notification takes; the request count taken above must not grow,
    // or the report would have echoed back as an edit.
    bench.vm.onNotifyBassLevelReceived(bench.vm.state().uuid(), 5);
    bench.run(50ms);
    EXPECT_EQ(page->cards().bassLevel->slider()->value(), 5);
    EXPECT_EQ(page->cards().bassLevel->visibleLabels(), QStringList{"5"});
    EXPECT_EQ(bench.transmitter->requests().size(), requests);
}

TEST(ControlScreen, ThePhoneSoundModeRowSlidesWithTheCombinedDisplay) {
    HomePageBench bench;
    bench.vm.updateDisplayBothFrontRearEq(true);
    auto page = bench.make<home::ControlScreen>({414, 896});
    home::SoundModeCard* card = page->soundModeCard();
    ASSERT_NE(card, nullptr);
    // With the combined front/rear display on, the row starts at the combined top; turning it off
    // animates the row toward the separate top.
    EXPECT_EQ(card->rowTop(), wMaxPx(home::SoundModeCard::kRowTopCombined));
    bench.vm.updateDisplayBothFrontRearEq(false);
    // Part way through, the row is between the two tops (175 to 310 before scaling); after 220 ms
    // in total it has reached the separate top.
    bench.clock.advance(100ms);
    EXPECT_GT(card->rowTop(), wMaxPx(175));
    EXPECT_LT(card->rowTop(), wMaxPx(310));
    bench.clock.advance(120ms);
    EXPECT_EQ(card->rowTop(), wMaxPx(home::SoundModeCard::kRowTopSeparate));
    EXPECT_EQ(page->soundModeCard(), card) << "the card stays; only the row moves";
}

TEST(ControlScreen, TheDesktopCustomRegistrationKeyOpensTheDialog) {
    HomePageBench bench;
    auto page = bench.make<home_tablet::ControlScreen>({1225, 900});
    ASSERT_NE(page->soundModeCard(), nullptr);
    // The dialog is looked up among the window's children, so the tap must create it under the
    // page's window.
    bench.tap(page->soundModeCard()->customRegistrationButton());
    EXPECT_FALSE(page->window()->findChildren<AdvancedCustomDialog*>().isEmpty());
}

TEST(ControlScreen, MicrophoneKeysFollowTheTestStage) {
    HomePageBench bench;
    auto page = bench.make<home_tablet::ControlScreen>({1225, 900});
    auto* card = qobject_cast<MicTestCard*>(page->micTestCard());
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->recordButton()->key()->isEnabled());
    EXPECT_FALSE(card->playStopButton()->key()->isEnabled()) << "nothing recorded yet";
    // The mic test service is set directly: while recording, record is disabled, play/stop is
    // enabled and the progress shows 300; on stop, both keys are enabled.
    micTestServiceProvider().setState(MicTestState(ProcessingState::recording, 300));
    EXPECT_FALSE(card->recordButton()->key()->isEnabled());
    EXPECT_TRUE(card->playStopButton()->key()->isEnabled());
    EXPECT_EQ(card->progress()->progress(), 300);
    micTestServiceProvider().setState(MicTestState(ProcessingState::stop, 10000));
    EXPECT_TRUE(card->recordButton()->key()->isEnabled());
    EXPECT_TRUE(card->playStopButton()->key()->isEnabled());
}

// The cards of a page line their titles up: each stands in from its card's edge by the setting cards'
// inner inset of the layout, the volume card in its desktop style on a tablet-sized window among them.
TEST(ControlScreen, EveryCardTitleStandsAtTheSameInset) {
    struct Case {
        QSize window;
        bool desktop;
        double inset;
        const char* soundModeTitle;
    };
    // Phone layouts, including an 800 by 600 window, expect a 7.5 inset and call the sound mode
    // card "Equalizer"; the 1024 by 768 desktop layout expects 16 and "Sound Mode".
    const Case cases[] = {
        {{414, 896}, false, 7.5, "Equalizer"},
        {{800, 600}, false, 7.5, "Equalizer"},
        {{1024, 768}, true, 16, "Sound Mode"},
    };
    // One bench serves every case; each page is a fresh unique_ptr released at the end of its
    // iteration.
    HomePageBench bench;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width());
        std::unique_ptr<ControlScreenBase> page;
        if (c.desktop)
            page = bench.make<home_tablet::ControlScreen>(c.window);
        else
            page = bench.make<home::ControlScreen>(c.window);
        // Pending layout events run first, so the positions that mapTo reads are final before any
        // title is measured.
        QApplication::processEvents();
        for (const char* title : {c.soundModeTitle, "Volume", "Speaker Balance", "Bass Level",
                                  "Virtual Surround", "Volume balance", "Microphone Test"}) {
            SCOPED_TRACE(title);
            EXPECT_EQ(titleInsetOf(page.get(), QString::fromLatin1(title)), wMaxPx(c.inset));
        }
    }
}
