/*
 * Drives whole firmware-update flows through FirmwareViewBench under virtual time: a banner click
 * that downloads a package, a picked package that updates a transmitter and then a neck speaker
 * over its own USB link, and an unplug during an update. Each test opens the section, clicks real
 * page widgets and advances the bench clock with run() and settle(). It checks both the controller
 * state and what the shown page draws. The emulated devices record each image they were given, so
 * the tests end by reading back targets, results and reboots.
 */
#include "firmware_package_builder.h"
#include "firmware_view_bench.h"
#include "view/firmware/firmware_update_download_screen.h"
#include "view/firmware/firmware_update_screen_portal.h"
#include "view/firmware/firmware_update_screen_transmitter.h"
#include "view/firmware/firmware_update_screen_updating.h"
#include "view/firmware/new_firmware_update_available_button.h"
#include "view_model/navigation_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace std::chrono_literals;

// Both parts newer than anything the emulated set runs.
FirmwarePackageBuilder newerPackage() {
    // Copies the transmitter-only builder and appends the neck speaker package's images, so one
    // file carries images for both parts; every other field stays as the transmitter builder set
    // it.
    FirmwarePackageBuilder builder = FirmwarePackageBuilder::newerTransmitterPackage();
    for (const auto& image : FirmwarePackageBuilder::newerNeckspeakerPackage().images)
        builder.images.push_back(image);
    return builder;
}

// From the banner to the updating page: the server knows newer transmitter firmware and sends the package.
void startFromTheBanner(FirmwareViewBench& bench) {
    // knowVersions(true, false) marks only the transmitter as behind the server; the banner flags,
    // the privacy policy agreement and the control section set up the state that the shouldShow()
    // assertion below checks.
    bench.knowVersions(true, false);
    bench.vm.updateNewFirmwareAvailable(true);
    bench.vm.updateNewFirmwareAvailableButtonVisible(true);
    privacyPolicyAgreementNotifier().update(true);
    navigationProvider().setState(NavigationSection::control);
    bench.open();
    NewFirmwareUpdateAvailableButton banner(bench.vm.state());
    ASSERT_TRUE(NewFirmwareUpdateAvailableButton::shouldShow(bench.vm.state()));
    // Clicking the banner must move navigation to the firmware update section, where the download
    // page is shown.
    banner.button()->click();
    bench.settle();
    EXPECT_EQ(navigationProvider().state(), NavigationSection::firmwareUpdate);
    auto* download = bench.pageShown<FirmwareUpdateDownloadScreen>();
    ASSERT_NE(download, nullptr);
    download->updateNowButton()->click();
    // The server answers with the transmitter-only package, which matches knowVersions above;
    // three seconds of virtual time cover the busy dialog's minimum before the page may change.
    bench.answer(200, FirmwarePackageBuilder::newerTransmitterPackage().build());
    bench.run(3000ms);
    bench.settle();
    // On failure the message prints the controller state and every HTTP request made, to show
    // where the flow stopped.
    ASSERT_EQ(bench.controller.state().updateScreen, FirmwareUpdateScreenType::updating)
        << bench.controller.state().toString().toStdString() << bench.http->requests.join(' ').toStdString();
}

TEST(FirmwareUpdateEndToEnd, BannerToCompleteWithTheCounterMovingThenCloseExits) {
    FirmwareViewBench bench;
    startFromTheBanner(bench);
    auto* page = bench.pageShown<FirmwareUpdateScreenUpdating>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(bench.controller.state().navigationLocked);
    // Each set keeps only distinct values, so its size after the loop counts how many different
    // texts or bar positions the page drew.
    std::set<QString> percents;
    std::set<QString> steps;
    std::set<int> bars;
    // Samples every 10 ms of virtual time until the controller stops updating; the two-minute cap
    // ends the loop if the run stalls, and the ASSERT_FALSE after it catches that case.
    for (auto passed = 0ms; bench.controller.updating() && passed < 2min; passed += 10ms) {
        bench.run(10ms);
        percents.insert(page->percentLabel()->text());
        steps.insert(page->stepLabel()->text());
        bars.insert(page->bar()->percent());
        if (bench.controller.updating()) {
            // The button is checked only while updating() still holds, because the tick just run
            // may have finished the transfer and brought the button in.
            EXPECT_EQ(page->button(), nullptr);
        }
    }
    ASSERT_FALSE(bench.controller.updating());
    // The page followed the transfer, not only its end.
    EXPECT_GT(percents.size(), 3u);
    EXPECT_GT(steps.size(), 2u);
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [](int p) { return p > 0 && p < 100; }));
    EXPECT_EQ(page->percentLabel()->text(), QStringLiteral("100%"));
    ASSERT_NE(page->button(), nullptr);
    EXPECT_EQ(page->button()->text(), QStringLiteral("Close this application"));
    page->button()->click();
    // Close ends the application with exit code 0, as recorded by the exit double.
    EXPECT_EQ(bench.doubles.exit->codes, std::vector<int>{0});
}

// A transmitter and a neck speaker on USB, a package for both picked on the top page. The neck speaker's
// Update Start is pressed at once after the transmitter's update, while the transmitter restarts; the
// neck speaker then writes each image for ten minutes without a word. Its images go over its own link
// and the run completes, the page telling the user to keep it connected meanwhile.
TEST(FirmwareUpdateEndToEnd, TheNeckSpeakerRightAfterTheTransmitterCompletesOverItsOwnLink) {
    FirmwareViewBench bench;
    // statusDelay holds back the receiver's firmware status for ten minutes, the silent writing
    // time described above; nextPoll and 500 ms let the bench see the plugged receiver before the
    // section opens.
    auto rx = bench.emulator->plugReceiver();
    rx->firmware.statusDelay = 10min;
    bench.nextPoll();
    bench.run(500ms);
    bench.open();
    (void)bench.doubles.pick(newerPackage());
    bench.settle();
    auto* portal = bench.pageShown<FirmwareUpdateScreenPortal>();
    ASSERT_NE(portal, nullptr);
    ASSERT_TRUE(portal->nextButton()->isEnabled());
    portal->nextButton()->click();
    bench.settle();
    auto* transmitterPage = bench.pageShown<FirmwareUpdateScreenTransmitter>();
    ASSERT_NE(transmitterPage, nullptr);
    ASSERT_TRUE(transmitterPage->startButton()->isEnabled());
    // Each run is timed on the bench clock and reported with RecordProperty, so its virtual
    // duration appears in the test output.
    const auto transmitterStart = bench.clock.now();
    transmitterPage->startButton()->click();
    bench.settle();
    while (bench.controller.updating() && bench.clock.now() - transmitterStart < 2min) bench.run(10ms);
    bench.settle();
    RecordProperty("transmitterRunMs", int((bench.clock.now() - transmitterStart).count()));
    auto* updating = bench.pageShown<FirmwareUpdateScreenUpdating>();
    ASSERT_NE(updating, nullptr);
    ASSERT_NE(updating->button(), nullptr);
    // Because the package also holds neck speaker images, the finished transmitter page offers
    // Next rather than Close.
    ASSERT_EQ(updating->button()->text(), QStringLiteral("Next"));
    updating->button()->click();
    bench.settle();

    auto* neckspeakerPage = bench.pageShown<FirmwareUpdateScreenNeckspeaker>();
    ASSERT_NE(neckspeakerPage, nullptr);
    // The receiver was plugged and polled before the section opened, so the neck speaker page
    // shows it as detected straight away.
    EXPECT_TRUE(neckspeakerPage->statusCard()->showsDetected());
    ASSERT_TRUE(neckspeakerPage->startButton()->isEnabled());
    const auto neckspeakerStart = bench.clock.now();
    neckspeakerPage->startButton()->click();
    bench.settle();
    updating = bench.pageShown<FirmwareUpdateScreenUpdating>();
    ASSERT_NE(updating, nullptr);
    int writingSeconds = 0;
    // Steps one second at a time for up to an hour of virtual time; only seconds in which the
    // controller reports flashing are counted, and in each of them the hint must speak of the neck
    // speaker writing.
    while (bench.controller.updating() && bench.clock.now() - neckspeakerStart < 1h) {
        bench.run(1s);
        if (!bench.controller.state().flashing) continue;
        ++writingSeconds;
        EXPECT_TRUE(
            updating->hint()->text().startsWith(QStringLiteral("The wireless neck speaker is writing")))
            << updating->hint()->text().toStdString();
    }
    bench.settle();
    RecordProperty("neckspeakerRunMs", int((bench.clock.now() - neckspeakerStart).count()));
    ASSERT_FALSE(bench.controller.updating());
    // Three images with ten minutes of status delay each come to about 1800 flashing seconds; 599
    // per image allows one second of slack for each.
    EXPECT_GE(writingSeconds, 3 * 599);
    EXPECT_TRUE(bench.controller.state().neckspeakerUpdateCompleted);
    // The same updating page widget must stay shown from the start to completion, not be replaced
    // by another.
    EXPECT_EQ(bench.pageShown<FirmwareUpdateScreenUpdating>(), updating);
    ASSERT_NE(updating->button(), nullptr);
    EXPECT_EQ(updating->button()->text(), QStringLiteral("Close this application"));

    std::vector<std::uint8_t> written;
    int chunks = 0;
    // Every receiver image must report result 1; its target bytes are collected in order and the
    // chunk total is reported.
    for (const auto& image : rx->firmware.images) {
        written.push_back(image.target);
        chunks += image.chunks;
        EXPECT_EQ(image.result, std::optional<std::uint8_t>(1));
    }
    RecordProperty("neckspeakerChunks", chunks);
    EXPECT_EQ(written, (std::vector<std::uint8_t>{2, 3, 4}));
    written.clear();
    chunks = 0;
    for (const auto& image : bench.tx->firmware.images) {
        written.push_back(image.target);
        chunks += image.chunks;
    }
    RecordProperty("transmitterChunks", chunks);
    // The transmitter received its own images in exactly this target order, and each device
    // rebooted once with the recorded value.
    EXPECT_EQ(written, (std::vector<std::uint8_t>{5, 1, 0, 6, 7}));
    EXPECT_EQ(rx->firmware.reboots, (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(bench.tx->firmware.reboots, (std::vector<std::uint8_t>{0}));
}

TEST(FirmwareUpdateEndToEnd, UnpluggingMidUpdateShowsTheErrorPageWithTheNavigationLocked) {
    FirmwareViewBench bench;
    // chunksBeforeStall is set to 3 so that 30 ms into the update the controller is still
    // updating, which the ASSERT below requires before the unplug.
    bench.tx->firmware.chunksBeforeStall = 3;
    startFromTheBanner(bench);
    bench.run(30ms);
    ASSERT_TRUE(bench.controller.updating());
    // Removing the transmitter and polling lets the bench notice the loss; the error page must
    // then show with navigation still locked and no dialog left over it.
    bench.tx->setPresent(false);
    bench.nextPoll();
    bench.run(100ms);
    bench.settle();
    EXPECT_NE(bench.pageShown<FirmwareUpdateScreenError>(), nullptr);
    EXPECT_TRUE(bench.controller.state().navigationLocked);
    EXPECT_TRUE(bench.dialogs().empty()) << "a dialog stayed over the error page";
}

}  // namespace
