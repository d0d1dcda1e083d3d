/*
 * Tests the pairing guidance pages in the phone layout across host platforms. It checks which page
 * each route builds, and the walk from the top page through the neck speaker steps to the
 * transmitter list. It also checks the step-four lamp and blink timing, and how the transmitter
 * list picks the selected set. PhonePairingBench is a SetupAppBench in phone view whose host
 * platform is set right after construction. paragraphs and steps collect the label and guide-step
 * texts of a page body, so tests compare displayed text rather than layout.
 */
#include "view/pairing_guidance/pairing_guidance_android_top.h"

#include "../setup/setup_app_bench.h"
#include "platform/host_platform.h"
#include "view/app/snack_bar_area.h"
#include "view/frames/guidance_base_screen.h"
#include "view/pairing_guidance/pairing_guidance_neck_speaker_screen.h"
#include "view/pairing_guidance/pairing_guidance_neck_speaker_windows_screen.h"
#include "view/pairing_guidance/pairing_guidance_select_transmitter.h"
#include "view/pairing_guidance/pairing_guidance_top_screen.h"
#include "view/pairing_guidance/pairing_guidance_transmitter.h"
#include "view/pairing_guidance/pairing_wait.h"
#include "view/setup/guide_step.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The two phone platforms; tests that hold only for phones loop over these.
const HostPlatform kPhones[] = {HostPlatform::android, HostPlatform::ios};

// Used only to label traces; a value outside the listed enumerators yields an empty name.
const char* nameOf(HostPlatform platform) {
    switch (platform) {
        case HostPlatform::android:
            return "Android";
        case HostPlatform::ios:
            return "iOS";
        case HostPlatform::windows:
            return "Windows";
        case HostPlatform::macos:
            return "macOS";
        case HostPlatform::gnuLinux:
            return "Linux";
    }
    return "";
}

// One set of `model` on home in the phone layout, the platform `platform`.
struct PhonePairingBench : SetupAppBench {
    explicit PhonePairingBench(HostPlatform platform, Model model = Model::xvq50)
        : SetupAppBench(model, {}, {.view = AppBench::phone}) {
        // Set before any route is pushed, so every page the test builds sees this platform.
        setHostPlatform(platform);
    }

    // Jumps to the bottom and waits 50 ms, so the page can take note of the new scroll position.
    void scrollToEnd(GuidanceBaseScreen* frame) {
        QScrollBar* bar = frame->scrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        advance(50ms);
    }
    [[nodiscard]] QString hint() const {
        // Empty while no snack bar is showing, so a test can tell "no hint" from any shown text.
        return app->snackBarArea()->isShowing() ? app->snackBarArea()->text() : QString();
    }
};

QStringList paragraphs(QWidget* body) {
    QStringList texts;
    // findChildren searches recursively, so labels nested inside the body's sub-widgets are
    // collected too.
    for (const QLabel* label : body->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

QStringList steps(QWidget* body) {
    QStringList texts;
    for (const GuideStep* step : body->findChildren<GuideStep*>()) texts << step->text();
    return texts;
}

}  // namespace

TEST(PhonePairingGuidance, EachRouteShowsItsPageAndTheFirstPageFollowsThePlatform) {
    struct Case {
        HostPlatform platform;
        const char* route;
        const char* page;
    };
    // The "first" route depends on the platform: both phones get the Android top page and every
    // computer gets the Windows neck speaker page. The other two routes build the same page on
    // every listed platform.
    const Case cases[] = {
        {HostPlatform::android, "/home/pairing_guidance/first", "PairingGuidanceAndroidTop"},
        {HostPlatform::ios, "/home/pairing_guidance/first", "PairingGuidanceAndroidTop"},
        {HostPlatform::windows, "/home/pairing_guidance/first", "PairingGuidanceNeckSpeakerWindowsScreen"},
        {HostPlatform::macos, "/home/pairing_guidance/first", "PairingGuidanceNeckSpeakerWindowsScreen"},
        {HostPlatform::gnuLinux, "/home/pairing_guidance/first", "PairingGuidanceNeckSpeakerWindowsScreen"},
        {HostPlatform::android, "/home/pairing_guidance/android_top", "PairingGuidanceAndroidTop"},
        {HostPlatform::ios, "/home/pairing_guidance/android_top", "PairingGuidanceAndroidTop"},
        {HostPlatform::android, "/home/pairing_guidance/neckspeaker", "PairingGuidanceNeckSpeakerScreen"},
        {HostPlatform::ios, "/home/pairing_guidance/neckspeaker", "PairingGuidanceNeckSpeakerScreen"},
        {HostPlatform::windows, "/home/pairing_guidance/neckspeaker", "PairingGuidanceNeckSpeakerScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.platform)) + " " + c.route);
        PhonePairingBench bench(c.platform);
        bench.push(QString::fromLatin1(c.route));
        ASSERT_NE(bench.page(), nullptr);
        // Compares the concrete class name from Qt's meta-object, so the page must be that exact
        // class.
        EXPECT_STREQ(bench.page()->metaObject()->className(), c.page);
    }
}

TEST(PhonePairingGuidance, FromTheTopPageThroughTheNeckSpeakerKeysToTheTransmitter) {
    for (HostPlatform platform : kPhones) {
        SCOPED_TRACE(nameOf(platform));
        PhonePairingBench bench(platform);
        bench.push(QStringLiteral("/home/pairing_guidance/top"));
        auto* top = bench.page<PairingGuidanceTopScreen>();
        ASSERT_NE(top, nullptr);
        const QStringList topTexts = paragraphs(top->frame()->body());
        // Phones get the footnote that mentions a computer; the computer footnote must not appear.
        EXPECT_TRUE(
            topTexts.contains("※ For XV-Q20, it may be necessary to update the firmware using a computer."));
        EXPECT_FALSE(topTexts.contains("※ The XV-Q20 may require a firmware update."));
        bench.click(top->frame()->button());

        auto* first = bench.page<PairingGuidanceAndroidTop>();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(
            paragraphs(first->frame()->body())
                .contains(
                    "To pair the transmitter and neck speaker, operations on a computer (Windows or Mac) "
                    "are required.\nSearch for 'TAVRION Engine' on your computer, download, install, and "
                    "set it up again from the 'Enjoy music simultaneously with two neck speakers' menu."));
        bench.click(first->frame()->button());
        EXPECT_EQ(bench.route(), "/home/pairing_guidance/neckspeaker");

        auto* neck = bench.page<PairingGuidanceNeckSpeakerScreen>();
        ASSERT_NE(neck, nullptr);
        // Four guide steps, one picture each, which is more than a phone screen holds.
        EXPECT_EQ(steps(neck->frame()->body()).size(), 4);
        bench.advance(100ms);
        ASSERT_FALSE(neck->scrolledToEnd()) << "four pictures do not fit a phone";
        // Next before the end is reached keeps the route and shows the scroll hint instead of
        // moving on.
        bench.click(neck->frame()->button());
        EXPECT_EQ(bench.route(), "/home/pairing_guidance/neckspeaker");
        EXPECT_EQ(bench.hint(), "There is more to come. Please scroll down.");
        bench.scrollToEnd(neck->frame());
        // The page only counts as scrolled to the end after the bar reaches its maximum.
        EXPECT_TRUE(neck->scrolledToEnd());
        bench.click(neck->frame()->button());
        EXPECT_EQ(bench.route(), "/home/pairing_guidance/select_transmitter");

        // The bench has one set, so choosing the XV-Q50 leads to a transmitter page with a single
        // row.
        bench.click(bench.page<PairingGuidanceSelectTransmitter>()->q50Button());
        auto* transmitter = bench.page<PairingGuidanceTransmitter>();
        ASSERT_NE(transmitter, nullptr);
        EXPECT_EQ(transmitter->setRows().size(), 1);
        // Home plus the current step, because each step replaced the one before.
        EXPECT_EQ(bench.navigator().routes().size(), 2u) << "each step replaces the one before";
    }
}

TEST(PhonePairingGuidance, TheStepFourLampFlashesTwiceInEveryCycleOfOnePointEightSeconds) {
    PhonePairingBench bench(HostPlatform::android);
    bench.push(QStringLiteral("/home/pairing_guidance/neckspeaker"));
    auto* page = bench.page<PairingGuidanceNeckSpeakerScreen>();
    ASSERT_NE(page, nullptr);
    // Read halfway between ticks, over two whole cycles and then some: off until 200 ms, then on 200,
    // off 200, on 200, off 1200.
    std::string lamp;
    std::string blink;
    bench.advance(100ms);
    for (int sample = 0; sample < 22; ++sample) {
        lamp += page->lamp() ? '#' : '.';
        blink += page->blink() ? '#' : '.';
        bench.advance(200ms);
    }
    EXPECT_EQ(lamp, ".#.#......#.#......#.#");
    EXPECT_EQ(blink, ".#.#.#.#.#.#.#.#.#.#.#");
    // Two labels named "lit": the first shows while blink is on, the second while the lamp is on.
    const auto lit = page->findChildren<QLabel*>(QStringLiteral("lit"));
    ASSERT_EQ(lit.size(), 2);
    EXPECT_EQ(lit[0]->isVisible(), page->blink());
    EXPECT_EQ(lit[1]->isVisible(), page->lamp());
}

TEST(PhonePairingGuidance, TheTransmitterListChoosesTheSetAndSaysWhenItIsNotConnected) {
    for (HostPlatform platform : kPhones) {
        SCOPED_TRACE(nameOf(platform));
        PhonePairingBench bench(platform, Model::xvq20s);
        const QString first = bench.vm.state().uuid();
        // A second set of another model joins the first; 4000 ms lets both be detected.
        auto second = bench.emulator->plugSet(Model::xvq50, Region::common, QStringLiteral("TX0002"));
        bench.advance(4000ms);
        bench.vm.selectTavrion(first);
        // Unplugging the second set after selecting the first gives one connected row and one
        // disconnected row.
        second->setPresent(false);
        bench.advance(2500ms);

        bench.push(QStringLiteral("/home/pairing_guidance/transmitter"));
        auto* page = bench.page<PairingGuidanceTransmitter>();
        ASSERT_NE(page, nullptr);
        // Both sets are listed although the second is unplugged, and the selected first one is
        // checked.
        ASSERT_EQ(page->setRows().size(), 2);
        EXPECT_TRUE(page->setRows()[0]->isChecked());
        EXPECT_FALSE(page->setRows()[1]->isChecked());
        EXPECT_TRUE(page->isReady());
        EXPECT_EQ(steps(page->frame()->body()).last(),
                  "2. Press the 'Next' button to start pairing with the neck speaker.");

        // Each row's object name is the uuid of its set.
        const QString secondUuid = page->setRows()[1]->objectName();
        // Choosing a row selects that set in the view model too, not only on the page.
        bench.click(page->setRows()[1]);
        EXPECT_EQ(page->selectedUuid(), secondUuid);
        EXPECT_EQ(bench.vm.state().uuid(), secondUuid);
        ASSERT_EQ(page->setRows().size(), 2);
        EXPECT_FALSE(page->setRows()[0]->isChecked());
        EXPECT_TRUE(page->setRows()[1]->isChecked());
        // The newly selected set is not connected, so the page is not ready and its last step
        // explains why.
        EXPECT_FALSE(page->isReady());
        EXPECT_EQ(
            steps(page->frame()->body()).last(),
            "2. The selected transmitter is not connected.\nPlease check if the transmitter and computer are "
            "connected via USB cable.\nPlease check if the AC adapter is connected to the transmitter. (XV-Q50)");
        bench.click(page->frame()->button());
        // Next on a page that is not ready starts no wait.
        EXPECT_FALSE(page->wait().isRunning()) << "Next waits for a ready transmitter";
    }
}

// On a computer the top page shows the computer footnote and the transmitter page lists no set
// rows; its steps open with the USB connection.
TEST(PhonePairingGuidance, AComputerKeepsItsOwnTransmitterPageAndFootnote) {
    PhonePairingBench bench(HostPlatform::windows);
    bench.push(QStringLiteral("/home/pairing_guidance/top"));
    EXPECT_TRUE(paragraphs(bench.page<PairingGuidanceTopScreen>()->frame()->body())
                    .contains("※ The XV-Q20 may require a firmware update."));
    // Replaces the top page rather than stacking over it.
    bench.replace(QStringLiteral("/home/pairing_guidance/transmitter"));
    auto* page = bench.page<PairingGuidanceTransmitter>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->setRows().isEmpty());
    EXPECT_EQ(steps(page->frame()->body()).first(),
              "1. Connect the original transmitter to the computer with a USB cable.");
}
