/*
 * Exercises two parts of the firmware update flow through their public calls. The first test gives
 * UpdateProgressInfoBuilder two images from a built package in a chosen order, then steps through
 * the first image's percent and byte counts and the finished and remaining lists as nextUpdate
 * advances. The second test shows that EventWaitHandle delivers the waitOne callback only when the
 * clock runs due work, at most once, and never after the handle is destroyed.
 */
#include "services/firmware/update_progress_info_builder.h"
#include "firmware_package_builder.h"
#include "holder_test_context.h"
#include "log_capture.h"
#include "services/firmware/event_wait_handle.h"

#include <gtest/gtest.h>

TEST(UpdateProgressInfoBuilder, HandsOutImagesInOrderAndCountsTheRunningOnesBytes) {
    FirmwarePackageBuilder builder(2);
    builder.add(TargetType::txnxp, 300);
    builder.add(TargetType::rxmcu, 2, 1);
    const FirmwareFileResult package = FirmwareFile::parse(builder.build(), false);
    ASSERT_TRUE(package);
    const FirmwareImage* nxp = package.file->getImage(TargetType::txnxp);
    const FirmwareImage* mcu = package.file->getImage(TargetType::rxmcu);
    // The list order decides what runs, not the package order: mcu runs first even though nxp was
    // added to the package first.
    UpdateProgressInfoBuilder progress({mcu, nxp});

    EXPECT_EQ(progress.nextUpdate(), mcu);
    EXPECT_EQ(progress.runningImageTotalLength(), 3);
    struct Step {
        qint64 bytes;
        int percent;
    };
    // Rounded down, and never beyond the image.
    for (const Step step : {Step{1, 33}, Step{1, 66}, Step{5, 100}}) {
        // Positions add up against the 3-byte total: 1 of 3 gives 33, 2 of 3 gives 66 (66.6
        // rounded down), and 2 + 5 = 7 is held at 3, giving 100.
        progress.updatePosition(step.bytes);
        EXPECT_EQ(progress.getProgressPercent(), step.percent);
    }
    EXPECT_EQ(progress.runningImageTransferredLength(), 3);

    // Advancing moves mcu to the finished list and starts nxp with a fresh percent.
    EXPECT_EQ(progress.nextUpdate(), nxp);
    EXPECT_EQ(progress.getProgressPercent(), 0);
    EXPECT_EQ(progress.finishedImages(), (std::vector<const FirmwareImage*>{mcu}));
    EXPECT_TRUE(progress.remainingImages().empty());
    // With nothing left, nextUpdate returns null but still moves the last running image, nxp, to
    // the finished list.
    EXPECT_EQ(progress.nextUpdate(), nullptr);
    EXPECT_EQ(progress.finishedImages(), (std::vector<const FirmwareImage*>{mcu, nxp}));
    EXPECT_EQ(progress.runningImage(), nullptr);
}

TEST(EventWaitHandle, EndsOnceOnALaterTurnAndTellsNobodyOnceDestroyed) {
    HolderTestContext env;
    LogCapture log;
    std::vector<bool> ends;
    EventWaitHandle handle(*env.clock);
    handle.waitOne([&](bool signalled) { ends.push_back(signalled); });
    // Neither call reaches the callback at once, and once the handle is set the second set and the
    // later timeOut change nothing.
    handle.set();
    handle.set();
    handle.timeOut();
    EXPECT_TRUE(ends.empty());
    env.clock->runDue();
    EXPECT_EQ(ends, (std::vector<bool>{true}));
    EXPECT_FALSE(log.contains(QStringLiteral("Timeout occurred")));

    ends.clear();
    EventWaitHandle timedOut(*env.clock);
    timedOut.waitOne([&](bool signalled) { ends.push_back(signalled); });
    // Here the time-out comes first, so the later set is ignored, the single call reports false
    // and the time-out is logged.
    timedOut.timeOut();
    timedOut.set();
    env.clock->runDue();
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_TRUE(log.contains(QStringLiteral("Timeout occurred")));

    ends.clear();
    {
        // The handle is set but leaves scope before the clock runs, so its pending call is
        // dropped.
        EventWaitHandle dropped(*env.clock);
        dropped.waitOne([&](bool signalled) { ends.push_back(signalled); });
        dropped.set();
    }
    env.clock->runDue();
    EXPECT_TRUE(ends.empty());
}
