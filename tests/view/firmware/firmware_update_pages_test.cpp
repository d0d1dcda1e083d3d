#include "firmware_view_bench.h"
#include "view/common/auto_size_label.h"
#include "view/firmware/firmware_update_screen_transmitter.h"
#include "view/firmware/firmware_update_screen_updating.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(FirmwareConnectPages, StatusCardTurnsOnChangesIntoAndOutOfReady) {
    FirmwareViewBench bench;
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::disconnected);
    bench.controller.setScreen(FirmwareUpdateScreenType::transmitter);
    bench.open();
    auto* page = bench.pageShown<FirmwareUpdateScreenTransmitter>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->statusCard()->showsDetected());
    EXPECT_FALSE(page->startButton()->isEnabled());
    // Not ready, then still not ready: no turn.
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::connected);
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::controlTaken);
    EXPECT_EQ(page->statusCard()->turns(), 0);
    EXPECT_FALSE(page->startButton()->isEnabled());
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::ready);
    EXPECT_EQ(page->statusCard()->turns(), 1);
    EXPECT_TRUE(page->statusCard()->showsDetected());
    EXPECT_TRUE(page->startButton()->isEnabled());
    bench.controller.updatePath(QStringLiteral("x"));  // another change while ready
    EXPECT_EQ(page->statusCard()->turns(), 1);
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::disconnected);
    EXPECT_EQ(page->statusCard()->turns(), 2);
    EXPECT_FALSE(page->statusCard()->showsDetected());
    page->cancelButton()->click();
    EXPECT_EQ(bench.controller.state().updateScreen, FirmwareUpdateScreenType::top);
}

TEST(FirmwareConnectPages, OpenedReadyShowsDetectedWithoutTurningAndCancelFollowsTheTransmitterPart) {
    for (const bool includeTransmitter : {false, true}) {
        SCOPED_TRACE(includeTransmitter);
        FirmwareViewBench bench;
        bench.controller.updateNeckspeakerConnectionState(ZebConnectionState::ready);
        bench.controller.updateIncludeTransmitter(includeTransmitter);
        bench.controller.setScreen(FirmwareUpdateScreenType::neckspeaker);
        bench.open();
        auto* page = bench.pageShown<FirmwareUpdateScreenNeckspeaker>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->statusCard()->showsDetected());
        EXPECT_EQ(page->statusCard()->turns(), 0);
        EXPECT_TRUE(page->startButton()->isEnabled());
        EXPECT_EQ(page->cancelButton()->isVisible(), !includeTransmitter);
    }
}

TEST(FirmwareUpdateScreenUpdating, HeadlineHintAndButtonByPartAndCompletion) {
    struct Case {
        const char* label;
        ZebDeviceType part;
        bool complete;
        bool includeNeckspeaker;
        const char* headline;
        const char* hint;    // the start of it; empty for none
        const char* button;  // empty for none
    };
    const Case cases[] = {
        {"transmitter running", ZebDeviceType::transmitter, false, true, "Updating transmitter firmware.",
         "Please do not unplug", ""},
        {"transmitter done, neck speaker next", ZebDeviceType::transmitter, true, true,
         "Transmitter firmware update is complete.", "Next, update the firmware", "Next"},
        {"transmitter done alone", ZebDeviceType::transmitter, true, false, "Transmitter firmware update is complete.",
         "", "Close this application"},
        {"neck speaker running", ZebDeviceType::neckspeaker, false, false,
         "Updating the firmware of my wireless neck speaker.", "Please do not unplug", ""},
        {"neck speaker done", ZebDeviceType::neckspeaker, true, false,
         "Wireless neck speaker firmware update is complete.", "", "Close this application"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwareViewBench bench;
        bench.controller.updateDeviceType(c.part);
        bench.controller.updateIncludeNeckspeaker(c.includeNeckspeaker);
        bench.controller.setScreen(FirmwareUpdateScreenType::updating);
        bench.open();
        if (c.complete) {
            if (c.part == ZebDeviceType::transmitter)
                bench.controller.updateTransmitterUpdateCompleted();
            else
                bench.controller.updateNeckspeakerUpdateCompleted();
        }
        bench.settle();
        auto* page = bench.pageShown<FirmwareUpdateScreenUpdating>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->headline()->text(), QString::fromUtf8(c.headline));
        if (QByteArray(c.hint).isEmpty()) {
            EXPECT_TRUE(page->hint()->text().isEmpty());
        } else {
            EXPECT_TRUE(page->hint()->text().startsWith(QString::fromUtf8(c.hint)));
        }
        EXPECT_EQ(page->button() ? page->button()->text() : QString(), QString::fromUtf8(c.button));
        if (page->button()) {
            page->button()->click();
            const bool next = QByteArray(c.button) == "Next";
            EXPECT_EQ(bench.controller.state().updateScreen,
                      next ? FirmwareUpdateScreenType::neckspeaker : FirmwareUpdateScreenType::updating);
            EXPECT_EQ(bench.doubles.exit->codes, next ? std::vector<int>{} : std::vector<int>{0});
        }
    }
}

TEST(FirmwareUpdateScreenUpdating, StepAndPercentFollowEveryPublication) {
    FirmwareViewBench bench;
    bench.controller.setScreen(FirmwareUpdateScreenType::updating);
    bench.open();
    auto* page = bench.pageShown<FirmwareUpdateScreenUpdating>();
    bench.controller.updateTotalUpdateNumber(3);
    bench.controller.updateCurrentUpdateNumber();
    bench.controller.updateCurrentUpdateNumberIncrease();
    bench.controller.updateProgressPercent(37);
    EXPECT_EQ(page->stepLabel()->text(), QStringLiteral("1/3:"));
    EXPECT_EQ(page->percentLabel()->text(), QStringLiteral("37%"));
    EXPECT_EQ(page->bar()->percent(), 37);
    bench.controller.updateProgressPercent(100);
    EXPECT_EQ(page->percentLabel()->text(), QStringLiteral("100%"));
    EXPECT_EQ(page->bar()->percent(), 100);
}

TEST(FirmwareUpdateScreenUpToDate, ButtonsFollowThePartAndAnEarlierTransmitterUpdate) {
    struct Case {
        const char* label;
        ZebDeviceType part;
        bool includeNeckspeaker;
        bool transmitterDone;
        const char* button;
    };
    const Case cases[] = {
        {"transmitter, neck speaker next", ZebDeviceType::transmitter, true, false, "Next"},
        {"transmitter alone", ZebDeviceType::transmitter, false, false, ""},
        {"neck speaker after a transmitter update", ZebDeviceType::neckspeaker, false, true,
         "Close this application"},
        {"neck speaker alone", ZebDeviceType::neckspeaker, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwareViewBench bench;
        bench.controller.updateDeviceType(c.part);
        bench.controller.updateIncludeNeckspeaker(c.includeNeckspeaker);
        if (c.transmitterDone) bench.controller.updateTransmitterUpdateCompleted();
        bench.controller.setScreen(FirmwareUpdateScreenType::upToDate);
        bench.open();
        auto* page = bench.pageShown<FirmwareUpdateScreenUpToDate>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->button() ? page->button()->text() : QString(), QString::fromUtf8(c.button));
        EXPECT_EQ(page->headline()->text().startsWith(QStringLiteral("Transmitter")),
                  c.part == ZebDeviceType::transmitter);
    }
}

TEST(FirmwareUpdateScreenError, TextFollowsTheModelAndCloseEndsTheApplication) {
    struct Case {
        Model model;
        const char* check;
    };
    for (const auto& c : {Case{Model::xvq50, "AC adapter"}, Case{Model::xvq20, "USB cable"},
                          Case{Model::xvq20s, "USB cable"}}) {
        SCOPED_TRACE(enumText(c.model).toStdString());
        FirmwareViewBench bench;
        TavrionModel record = bench.vm.state();
        record = record.copyWith({.model = c.model});
        bench.controller.updateTavrionModel(record);
        bench.controller.setScreen(FirmwareUpdateScreenType::error);
        bench.open();
        auto* page = bench.pageShown<FirmwareUpdateScreenError>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->text()->text().contains(QString::fromLatin1(c.check)));
        EXPECT_TRUE(bench.controller.state().navigationLocked);
        page->closeButton()->click();
        EXPECT_EQ(bench.doubles.exit->codes, std::vector<int>{0});
    }
}

}  // namespace
