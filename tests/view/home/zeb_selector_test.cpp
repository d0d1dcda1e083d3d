/*
 * Tests the home screen's selector bar: its four segments, the audio route diagram it opens, the
 * voice-chat line, and the chevron that scrolls on a timer. SelectorBench extends
 * HomeControlsBench by connecting an emulated set and placing one ZebSelector, and adds two
 * helpers: one reads the diagram's current picture bytes as text, the other lists which segments
 * carry the highlighted property. Time moves only through the bench's clock or run(), so each
 * assertion follows a fixed advance. View-model updates reach the bar through the bench's vm, and
 * device reports reach it through the emulated transmitter.
 */
#include "view/home/zeb_selector.h"

#include "home_controls_bench.h"
#include "localization/app_localizations.h"
#include "paint_count.h"
#include "view/common/controls/hdmi_diagram_toggle.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/pictures/localized_svg_asset.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct SelectorBench : HomeControlsBench {
    // Members are initialised in declaration order, so the set is connected and ready before the
    // selector below is constructed.
    std::shared_ptr<EmulatedDevice> tx = connectReadySet();
    ZebSelector* bar = place(new ZebSelector);

    [[nodiscard]] QString diagramText() const {
        // currentBytes gives something that tests false while the picture holds no bytes; the
        // helper then returns an empty QString, and every contains check on it fails.
        const auto& bytes = bar->diagram()->routePicture()->currentBytes();
        return bytes ? QString::fromUtf8(*bytes) : QString();
    }
    [[nodiscard]] QStringList highlightedSegments() const {
        QStringList out;
        // Segments are read in the order segments() gives them, so the list keeps that order; it
        // is empty when no segment is highlighted.
        for (QPushButton* segment : bar->segments())
            if (segment->property("highlighted").toBool()) out << segment->text();
        return out;
    }
};

}  // namespace

TEST(ZebSelector, OnlyAnotherSegmentSendsOneSelectorRequestAndMovesTheHighlight) {
    SelectorBench bench;
    // The count is asserted before any indexing: index 0 is the segment highlighted at start, USB,
    // and index 2 is TV.
    ASSERT_EQ(bench.bar->segments().size(), 4);
    EXPECT_EQ(bench.highlightedSegments(), QStringList{"USB"});

    // A click on the segment that is already highlighted must send nothing, checked after 50 ms so
    // any queued request would have gone out.
    QTest::mouseClick(bench.bar->segments()[0], Qt::LeftButton);
    bench.run(50ms);
    EXPECT_EQ(bench.tx->requestCount(EnmCommand::setSelectorRequest), 0) << "the highlighted segment";

    // The highlight moves synchronously on the click; the request is counted only after run lets
    // the bench deliver it, and the device then stores the clicked index, 2.
    QTest::mouseClick(bench.bar->segments()[2], Qt::LeftButton);
    EXPECT_EQ(bench.highlightedSegments(), QStringList{"TV"}) << "at once, before the device answers";
    bench.run(50ms);
    EXPECT_EQ(bench.tx->requestCount(EnmCommand::setSelectorRequest), 1);
    EXPECT_EQ(bench.tx->settings.selector, 2);
}

TEST(ZebSelector, TheDevicesOwnSelectorChangeMovesTheHighlightAndTheOpenDiagram) {
    SelectorBench bench;
    // The diagram is opened first, so the report must also redraw a picture that is already shown
    // and starts with the USB label.
    bench.bar->toggleAudioRouteDiagram();
    EXPECT_TRUE(bench.diagramText().contains(QStringLiteral(">USB<")));
    // The set reports that its input is now HDMI.
    bench.tx->sendReport(commandId(NotificationId::selector), QByteArray(1, '\x01'));
    bench.run(50ms);
    // The highlight follows the reported value without the user touching the bar.
    EXPECT_EQ(bench.highlightedSegments(), QStringList{"HDMI"});
    EXPECT_TRUE(bench.diagramText().contains(QStringLiteral(">HDMI<")));
    EXPECT_FALSE(bench.diagramText().contains(QStringLiteral("__AUDIO")));
    EXPECT_EQ(bench.tx->requestCount(EnmCommand::setSelectorRequest), 0) << "a report is not echoed";
}

TEST(ZebSelector, ChatLineAndDiagramFollowTheVoiceChatInputInBothLanguages) {
    struct Case {
        const char* language;
        ChatSelector chat;
        const char* line;
        const char* diagramChat;
    };
    // Each case pairs a language and chat input with the exact line text and a fragment of the
    // diagram; for none, the fragment is a centred text element with nothing inside it, not a
    // label.
    const Case cases[] = {
        {"en", ChatSelector::usbChat, "Selector for voice chat: USB(Chat)", ">USB(Chat)<"},
        {"en", ChatSelector::bluetooth, "Selector for voice chat: Bluetooth", ">Bluetooth<"},
        {"en", ChatSelector::none, "Selector for voice chat: not connected",
         "text-anchor=\"middle\"></text>"},
        {"ja", ChatSelector::none, "音声チャットセレクター：未接続", "text-anchor=\"middle\"></text>"},
        {"ja", ChatSelector::usbChat, "音声チャットセレクター：USB(Chat)", ">送信機<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.line);
        SelectorBench bench;
        // The language is switched after the bench is built, so the bar must take texts for a
        // language set while it already exists.
        HomeControlsBench::useLanguage(c.language);
        // A different chat input first, so the chosen one is a change the bar must follow.
        bench.vm.updateCurrentChatSelector(c.chat == ChatSelector::none ? ChatSelector::bluetooth
                                                                        : ChatSelector::none);
        bench.vm.updateCurrentChatSelector(c.chat);
        // No clock advance follows the update, so the chat line and the diagram change
        // synchronously.
        EXPECT_EQ(bench.bar->chatLine()->text(), QString::fromUtf8(c.line));
        EXPECT_TRUE(bench.diagramText().contains(QString::fromUtf8(c.diagramChat)))
            << qPrintable(bench.diagramText());
    }
}

TEST(ZebSelector, DiagramShrinksToTheLeftBelowItsDesignWidthAndCentresAboveIt) {
    HomeControlsBench bench;
    const double d = AudioRouteDiagram::designWidth();
    ASSERT_DOUBLE_EQ(d, 560) << "at the design window size nothing is scaled";
    struct Case {
        double offered;
        double scale;
        double left;
    };
    // Below 560 the scale is offered/560 and the left edge is 0, e.g. 280 gives 0.5; from 560 up
    // the scale stays 1 and the spare width is split evenly, e.g. 760 leaves 200 and puts the left
    // edge at 100; an offered width of 0 gives scale 0 and left 0.
    const Case cases[] = {
        {280, 0.5, 0}, {559, 559 / 560.0, 0}, {560, 1, 0}, {760, 1, 100}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        const auto placement = AudioRouteDiagram::place(c.offered);
        EXPECT_DOUBLE_EQ(placement.scale, c.scale);
        EXPECT_DOUBLE_EQ(placement.left, c.left);
    }
    // The drawn pictures follow the placement.
    AudioRouteDiagram diagram;
    diagram.show();
    // Only 280 and 760 are drawn: one scaled case and one centred case.
    for (const Case& c : {cases[0], cases[3]}) {
        diagram.resize(static_cast<int>(c.offered), 300);
        // processEvents lets the resize reach the layout before the geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(diagram.routePicture()->geometry().left(), static_cast<int>(c.left));
        // At 280 the route picture is 400 × 0.5 = 200 px wide and the speaker rect 130 × 0.5 = 65
        // px; at 760 they keep 400 and 130, offset by 100.
        EXPECT_EQ(diagram.routePicture()->width(), static_cast<int>(400 * c.scale));
        EXPECT_EQ(diagram.neckSpeakerRect().width(), static_cast<int>(130 * c.scale));
    }
}

TEST(ZebSelector, ChevronScrollsEveryThirtySecondsOnlyWhileTheDiagramIsClosed) {
    SelectorBench bench;
    // Pending timers at rest form the baseline; after a slide the count must return to it, so the
    // frame timer has stopped.
    const auto restingPending = bench.clock.pendingCount();
    // It rests for about 28 s: nothing but its one timer waits meanwhile.
    bench.clock.advance(28'000ms);
    EXPECT_FALSE(bench.bar->scroll().isSliding());
    EXPECT_DOUBLE_EQ(bench.bar->scroll().value(), ChevronScroll::kRestValue);
    // Between 28 s and 29 s the slide has started.
    bench.clock.advance(1'000ms);
    EXPECT_TRUE(bench.bar->scroll().isSliding());
    // Just over a second later the slide has finished and the value is back at rest.
    bench.clock.advance(1'020ms);
    EXPECT_FALSE(bench.bar->scroll().isSliding()) << "the slide ends with the cycle";
    EXPECT_DOUBLE_EQ(bench.bar->scroll().value(), ChevronScroll::kRestValue);
    EXPECT_EQ(bench.clock.pendingCount(), restingPending) << "resting again costs no frames";

    // Opening stops the scroll with the chevron turned up.
    bench.clock.advance(28'480ms);
    ASSERT_TRUE(bench.bar->scroll().isSliding());
    bench.bar->toggleAudioRouteDiagram();
    // 600 ms lets the opening finish, leaving the chevron half a turn round.
    bench.clock.advance(600ms);
    EXPECT_FALSE(bench.bar->scroll().isSliding());
    EXPECT_DOUBLE_EQ(bench.bar->scroll().value(), ChevronScroll::kRestValue);
    EXPECT_DOUBLE_EQ(bench.bar->iconTurns(), 0.5);
    EXPECT_TRUE(bench.bar->diagramVisibility()->isShown());
    bench.clock.advance(60'000ms);
    EXPECT_FALSE(bench.bar->scroll().isSliding()) << "no scroll while the diagram shows";

    // Closing turns it back; the next scroll comes about 28 s later.
    QTest::mouseClick(bench.bar->chatLine(), Qt::LeftButton);
    bench.clock.advance(320ms);
    EXPECT_DOUBLE_EQ(bench.bar->iconTurns(), 0.0);
    EXPECT_FALSE(bench.bar->diagramShown());
    // 320 + 27'680 = 28'000 ms after the close there is still no slide; 200 ms later it has begun,
    // so the rest period restarts from the close.
    bench.clock.advance(27'680ms);
    EXPECT_FALSE(bench.bar->scroll().isSliding());
    bench.clock.advance(200ms);
    EXPECT_TRUE(bench.bar->scroll().isSliding());
}

TEST(ZebSelector, AChevronOffScreenLeavesItsSlideOutAndRestsOn) {
    SelectorBench bench;
    const auto restingPending = bench.clock.pendingCount();
    // Hiding must stop the frame ticks; otherwise 29 s would reach into a slide.
    bench.window.hide();
    bench.clock.advance(29'000ms);
    EXPECT_FALSE(bench.bar->scroll().isSliding()) << "nothing ticks while the window is hidden";
    EXPECT_EQ(bench.clock.pendingCount(), restingPending) << "only the wait for the next cycle";
    bench.window.show();
    QApplication::processEvents();
    // The cycle left out is not made up for: the next slide comes a whole rest later.
    bench.clock.advance(27'000ms);
    EXPECT_FALSE(bench.bar->scroll().isSliding());
    bench.clock.advance(1'500ms);
    EXPECT_TRUE(bench.bar->scroll().isSliding());
}

TEST(HdmiDiagramToggle, TheKeyShowsThePictureAndNamesWhatItWillDoNext) {
    HomeControlsBench bench;
    // The first string is the key's label while the picture is hidden, the second while it shows.
    auto* toggle = bench.place(new HdmiDiagramToggle(QStringLiteral("[Show]"), QStringLiteral("[Hide]")));
    EXPECT_FALSE(toggle->pictureShown());
    // Hidden means zero height, not only invisible.
    EXPECT_EQ(toggle->pictureVisibility()->height(), 0);
    QTest::mouseClick(toggle->key(), Qt::LeftButton);
    // 600 ms lets the reveal run to its end before the text and height are read.
    bench.clock.advance(600ms);
    EXPECT_EQ(toggle->key()->text(), QStringLiteral("[Hide]"));
    EXPECT_GT(toggle->pictureVisibility()->height(), 0);
    QTest::mouseClick(toggle->key(), Qt::LeftButton);
    bench.clock.advance(600ms);
    EXPECT_EQ(toggle->key()->text(), QStringLiteral("[Show]"));
    EXPECT_EQ(toggle->pictureVisibility()->height(), 0);
}

TEST(ZebSelector, ASlidingChevronRepaintsItselfAloneOverTheBackgroundBeneathIt) {
    SelectorBench bench;
    QPalette palette = bench.window.palette();
    // A saturated window colour makes it plain whether the chevron's corner shows the real
    // background.
    palette.setColor(QPalette::Window, QColor(200, 0, 200));
    bench.window.setPalette(palette);
    QApplication::processEvents();
    QWidget* chevron = bench.bar->chevronKey();
    // corner grabs the chevron alone, so its pixel at (0,0) is what the chevron painted as its own
    // background.
    const auto corner = [&] { return chevron->grab().toImage().pixelColor(0, 0); };

    // 28'200 ms puts the clock inside the first slide.
    bench.clock.advance(28'200ms);
    ASSERT_TRUE(bench.bar->scroll().isSliding());
    // The first frame takes the picture beneath; the frames after it are counted.
    bench.clock.advance(FrameAnimationController::frameInterval);
    QApplication::processEvents();
    std::vector<std::unique_ptr<PaintCount>> beneath;
    // Every ancestor up to the top-level window gets a paint counter; a repaint of any of them
    // during the slide fails the test.
    for (QWidget* widget = chevron->parentWidget(); widget != nullptr; widget = widget->parentWidget())
        beneath.push_back(std::make_unique<PaintCount>(widget));
    PaintCount key(chevron);
    // Thirty frames are run at the frame interval; requiring 25 paints leaves room for frames that
    // coalesce.
    for (int frame = 0; frame < 30; ++frame) {
        bench.clock.advance(FrameAnimationController::frameInterval);
        QApplication::processEvents();
    }
    EXPECT_GE(key.paints, 25) << "the chevron moves";
    for (const auto& widget : beneath) EXPECT_EQ(widget->paints, 0) << "nothing beneath it is repainted";
    EXPECT_EQ(corner(), QColor(200, 0, 200)) << "over what the window shows there";

    // What lies beneath changes mid-slide: the frames after it show the new background.
    palette.setColor(QPalette::Window, QColor(0, 120, 0));
    bench.window.setPalette(palette);
    QApplication::processEvents();
    bench.clock.advance(FrameAnimationController::frameInterval);
    QApplication::processEvents();
    EXPECT_EQ(corner(), QColor(0, 120, 0));
    // So does a window of another size, which moves the chevron.
    bench.window.resize(900, 700);
    QApplication::processEvents();
    bench.clock.advance(FrameAnimationController::frameInterval);
    QApplication::processEvents();
    EXPECT_EQ(corner(), QColor(0, 120, 0));
    // The whole window is grabbed at the chevron's top-left to check the composed picture, not
    // only the chevron's own grab.
    EXPECT_EQ(bench.window.grab().toImage().pixelColor(chevron->mapTo(&bench.window, QPoint(0, 0))),
              QColor(0, 120, 0));

    // At rest the chevron is painted as any other widget again.
    bench.clock.advance(2'000ms);
    ASSERT_FALSE(bench.bar->scroll().isSliding());
    QApplication::processEvents();
    // At rest the chevron no longer claims to paint every pixel itself, so the widgets beneath
    // draw under it again.
    EXPECT_FALSE(chevron->testAttribute(Qt::WA_OpaquePaintEvent));
}
