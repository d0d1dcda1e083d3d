/*
 * Checks single firmware pages in isolation: the bench sets controller state directly, opens the
 * section and inspects the widgets of the page shown. The tests cover the connection status cards
 * of the transmitter and neck speaker pages, the updating page's texts and buttons by part and
 * completion, and the up-to-date and error pages. They also cover the sizing of paired keys in the
 * card's bottom bar and in the window-close dialog. Several tests call controller setters after
 * open(), so the pages must follow each publication live rather than only their opening state.
 */
#include "app_bench.h"
#include "firmware_view_bench.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/auto_size_label.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_parts.h"
#include "view/firmware/firmware_update_screen_transmitter.h"
#include "view/firmware/firmware_update_screen_updating.h"
#include "view/firmware/on_window_close_dialog.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(FirmwareConnectPages, StatusCardTurnsOnChangesIntoAndOutOfReady) {
    FirmwareViewBench bench;
    // The page opens disconnected, so it must show nothing detected and keep Start disabled.
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::disconnected);
    bench.controller.setScreen(FirmwareUpdateScreenType::transmitter);
    bench.open();
    auto* page = bench.pageShown<FirmwareUpdateScreenTransmitter>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->statusCard()->showsDetected());
    EXPECT_FALSE(page->startButton()->isEnabled());
    // The two keys of the bar stand equally high.
    bench.settle();
    EXPECT_EQ(page->cancelButton()->height(), page->startButton()->height());
    EXPECT_EQ(page->cancelButton()->mapTo(page, QPoint()).y(),
              page->startButton()->mapTo(page, QPoint()).y());
    // Not ready, then still not ready: no turn.
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::connected);
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::controlTaken);
    EXPECT_EQ(page->statusCard()->turns(), 0);
    EXPECT_FALSE(page->startButton()->isEnabled());
    // Reaching ready is the first turn; it shows detection and enables Start.
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::ready);
    EXPECT_EQ(page->statusCard()->turns(), 1);
    EXPECT_TRUE(page->statusCard()->showsDetected());
    EXPECT_TRUE(page->startButton()->isEnabled());
    // updatePath changes state unrelated to readiness, so the turn count must stay at 1.
    bench.controller.updatePath(QStringLiteral("x"));  // another change while ready
    EXPECT_EQ(page->statusCard()->turns(), 1);
    // Leaving ready is the second turn, and detection goes away again.
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::disconnected);
    EXPECT_EQ(page->statusCard()->turns(), 2);
    EXPECT_FALSE(page->statusCard()->showsDetected());
    page->cancelButton()->click();
    // Cancel takes the section back to the top page.
    EXPECT_EQ(bench.controller.state().updateScreen, FirmwareUpdateScreenType::top);
}

TEST(FirmwareConnectPages, OpenedReadyShowsDetectedWithoutTurningAndCancelFollowsTheTransmitterPart) {
    // Runs once without and once with the transmitter included; SCOPED_TRACE tags any failure with
    // the flag.
    for (const bool includeTransmitter : {false, true}) {
        SCOPED_TRACE(includeTransmitter);
        FirmwareViewBench bench;
        // Ready is published before open(), so the card must start as detected and count no turn.
        bench.controller.updateNeckspeakerConnectionState(ZebConnectionState::ready);
        bench.controller.updateIncludeTransmitter(includeTransmitter);
        bench.controller.setScreen(FirmwareUpdateScreenType::neckspeaker);
        bench.open();
        auto* page = bench.pageShown<FirmwareUpdateScreenNeckspeaker>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->statusCard()->showsDetected());
        EXPECT_EQ(page->statusCard()->turns(), 0);
        EXPECT_TRUE(page->startButton()->isEnabled());
        // Cancel is visible only when the transmitter is not part of this update.
        EXPECT_EQ(page->cancelButton()->isVisible(), !includeTransmitter);
    }
}

// The neck speaker shows as detected, and its update can start, only while its own link is open and
// it has told its versions, whichever set the controller holds meanwhile.
TEST(FirmwareConnectPages, TheNeckSpeakerPageFollowsTheNeckSpeakersOwnLink) {
    FirmwareViewBench bench;
    // A package with only a neck speaker image; after it is picked, onPressedNextOnPortal must
    // lead to the neck speaker page, which opens with no receiver plugged.
    FirmwarePackageBuilder package(2);
    package.add(TargetType::rxmcu, 300).version = QByteArrayLiteral("999");
    (void)bench.doubles.pick(package);
    bench.controller.onPressedNextOnPortal();
    bench.open();
    auto* page = bench.pageShown<FirmwareUpdateScreenNeckspeaker>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->statusCard()->showsDetected());
    EXPECT_FALSE(page->startButton()->isEnabled());

    // Plugging the receiver and polling must make its link and versions known within 500 ms of
    // virtual time.
    auto rx = bench.emulator->plugReceiver();
    bench.nextPoll();
    bench.run(500ms);
    EXPECT_TRUE(page->statusCard()->showsDetected());
    EXPECT_TRUE(page->startButton()->isEnabled());
    // The transmitter reports its versions: the state holds its set again, the neck speaker stays.
    bench.controller.onGetTransmitterVersionQ50ResponseReceived(bench.vm.state().uuid(), "607", "100", "200",
                                                                "00010203", "300", "");
    ASSERT_NE(bench.controller.state().tavrionModel->tavrionDevice(),
              bench.controller.usbNeckspeaker()->tavrionDevice());
    EXPECT_TRUE(page->startButton()->isEnabled());

    // Unplugging the receiver clears detection and disables Start; a click on the disabled button
    // must neither change the page nor send a start request to the transmitter.
    rx->setPresent(false);
    bench.nextPoll();
    bench.run(100ms);
    EXPECT_FALSE(page->statusCard()->showsDetected());
    EXPECT_FALSE(page->startButton()->isEnabled());
    page->startButton()->click();
    EXPECT_EQ(bench.controller.state().updateScreen, FirmwareUpdateScreenType::neckspeaker);
    EXPECT_EQ(bench.tx->requestCount(EnmCommand::startFirmwareUpdateRequest), 0);
}

TEST(FirmwareUpdateScreenUpdating, HeadlineHintAndButtonByPartAndCompletion) {
    // Each case sets the part, whether the neck speaker follows, whether it is flashing and
    // whether it completed, and gives the expected headline, hint start and button text.
    struct Case {
        const char* label;
        ZebDeviceType part;
        bool complete;
        bool includeNeckspeaker;
        const char* headline;
        const char* hint;    // the start of it; empty for none
        const char* button;  // empty for none
        // Defaults to false, so only the two writing cases set it.
        bool flashing = false;
    };
    const Case cases[] = {
        {"transmitter writing an image", ZebDeviceType::transmitter, false, true,
         "Updating transmitter firmware.",
         "The transmitter is writing the firmware. This may take a while.\nKeep the transmitter connected",
         "", true},
        {"neck speaker writing an image", ZebDeviceType::neckspeaker, false, false,
         "Updating the firmware of my wireless neck speaker.",
         "The wireless neck speaker is writing the firmware. This may take a while.\nKeep the wireless neck speaker "
         "connected",
         "", true},
        {"transmitter running", ZebDeviceType::transmitter, false, true, "Updating transmitter firmware.",
         "Please do not unplug", ""},
        {"transmitter done, neck speaker next", ZebDeviceType::transmitter, true, true,
         "Transmitter firmware update is complete.", "Next, update the firmware", "Next"},
        {"transmitter done alone", ZebDeviceType::transmitter, true, false,
         "Transmitter firmware update is complete.", "", "Close this application"},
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
        bench.controller.updateFlashing(c.flashing);
        bench.controller.setScreen(FirmwareUpdateScreenType::updating);
        bench.open();
        // Completion is published after open(), so the page must react to the change, not only to
        // its opening state.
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
        // An empty hint in the case means the label must be empty; otherwise only the start of its
        // text is compared.
        if (QByteArray(c.hint).isEmpty()) {
            EXPECT_TRUE(page->hint()->text().isEmpty());
        } else {
            EXPECT_TRUE(page->hint()->text().startsWith(QString::fromUtf8(c.hint)));
        }
        // A missing button compares as an empty string, which matches the cases with no button.
        EXPECT_EQ(page->button() ? page->button()->text() : QString(), QString::fromUtf8(c.button));
        if (page->button()) {
            // Next must move to the neck speaker page without exiting; any other button must exit
            // with code 0 while the screen type stays updating.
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
    // With a total of 3, updateCurrentUpdateNumber followed by one increase must show step 1 of 3
    // as "1/3:", and 37 percent appears in both the label and the bar.
    bench.controller.updateTotalUpdateNumber(3);
    bench.controller.updateCurrentUpdateNumber();
    bench.controller.updateCurrentUpdateNumberIncrease();
    bench.controller.updateProgressPercent(37);
    EXPECT_EQ(page->stepLabel()->text(), QStringLiteral("1/3:"));
    EXPECT_EQ(page->percentLabel()->text(), QStringLiteral("37%"));
    EXPECT_EQ(page->bar()->percent(), 37);
    // A later publication of 100 must replace both the label and the bar value.
    bench.controller.updateProgressPercent(100);
    EXPECT_EQ(page->percentLabel()->text(), QStringLiteral("100%"));
    EXPECT_EQ(page->bar()->percent(), 100);
}

TEST(FirmwareUpdateScreenUpToDate, ButtonsFollowThePartAndAnEarlierTransmitterUpdate) {
    // Gives the expected button per part, with an empty text for no button; the neck speaker page
    // offers Close only after an earlier transmitter update.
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
        // The headline must begin with "Transmitter" exactly when the part is the transmitter.
        EXPECT_EQ(page->headline()->text().startsWith(QStringLiteral("Transmitter")),
                  c.part == ZebDeviceType::transmitter);
    }
}

TEST(FirmwareUpdateScreenError, TextFollowsTheModelAndCloseEndsTheApplication) {
    struct Case {
        Model model;
        const char* check;
    };
    // The error text names what to check by model: the first model's text mentions the AC adapter,
    // the other two the USB cable.
    for (const auto& c : {Case{Model::xvq50, "AC adapter"}, Case{Model::xvq20, "USB cable"},
                          Case{Model::xvq20s, "USB cable"}}) {
        SCOPED_TRACE(enumText(c.model).toStdString());
        FirmwareViewBench bench;
        // Copies the bench's registered model record, changes only its model and publishes it
        // before the error page opens.
        TavrionModel record = bench.vm.state();
        record = record.copyWith({.model = c.model});
        bench.controller.updateTavrionModel(record);
        bench.controller.setScreen(FirmwareUpdateScreenType::error);
        bench.open();
        auto* page = bench.pageShown<FirmwareUpdateScreenError>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->text()->text().contains(QString::fromLatin1(c.check)));
        // The error page keeps navigation locked, and Close exits with code 0.
        EXPECT_TRUE(bench.controller.state().navigationLocked);
        page->closeButton()->click();
        EXPECT_EQ(bench.doubles.exit->codes, std::vector<int>{0});
    }
}

}  // namespace

TEST(FirmwarePages, KeysSideBySideInTheBarHaveOneTextSize) {
    // Pages that carry two keys side by side in the card's bar; includeTransmitter is cleared,
    // which on the neck speaker page keeps Cancel visible.
    const FirmwareUpdateScreenType pages[] = {
        FirmwareUpdateScreenType::transmitter, FirmwareUpdateScreenType::neckspeaker,
        FirmwareUpdateScreenType::download, FirmwareUpdateScreenType::transmitterSelect};
    for (const auto kind : pages) {
        SCOPED_TRACE(static_cast<int>(kind));
        FirmwareViewBench bench;
        bench.controller.updateIncludeTransmitter(false);
        bench.controller.setScreen(kind);
        FirmwareUpdateScreen& section = bench.open();
        // The card is found by its object name; a key counts as in the bar when it is visible and
        // placed within wMaxPx(80) of the card's bottom, and exactly two must qualify.
        QWidget* card = section.findChild<QWidget*>(QStringLiteral("firmwareCard"));
        ASSERT_NE(card, nullptr);
        QList<QPushButton*> keys;
        for (auto* key : card->findChildren<QPushButton*>())
            if (key->isVisible() && key->mapTo(card, QPoint()).y() > card->height() - wMaxPx(80)) keys << key;
        ASSERT_EQ(keys.size(), 2);
        // QFontInfo gives the pixel size actually resolved, so the keys compare by what is drawn,
        // however each font was specified.
        EXPECT_EQ(QFontInfo(keys.at(0)->font()).pixelSize(), QFontInfo(keys.at(1)->font()).pixelSize())
            << keys.at(0)->text().toStdString() << " / " << keys.at(1)->text().toStdString();
    }
    // The question asked when the window closes during an update, in a narrow window where the longer
    // key's label does not fit one line: it takes two, whole, in a key grown to hold them, rather than
    // shrink to half its size; the shorter one beside it takes the same size and height.
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        // Builds an application with a 420 by 800 view in each language; three seconds bring it to
        // a page before the dialog is shown over the navigator's current page.
        AppBench app({.view = QSize(420, 800), .language = QString::fromLatin1(language)});
        app.advance(3s);
        auto* dialog = new OnWindowCloseDialog;
        showCenteredModalDialogWithBackdrop(app.navigator().currentPage(), dialog);
        app.advance(500ms);
        ASSERT_TRUE(dialog->isVisible());
        // dialogKeyLabelFont is the font the label is drawn in, which can be smaller than the
        // button's own font; both keys must draw at the same size.
        const int shown = QFontInfo(dialogKeyLabelFont(*dialog->returnButton())).pixelSize();
        EXPECT_EQ(shown, QFontInfo(dialogKeyLabelFont(*dialog->closeButton())).pixelSize());
        // shown * 4 >= font * 3 means the drawn size is at least three quarters of the button
        // font; for example, a 16 px font allows no less than 12 px.
        EXPECT_GE(shown * 4, QFontInfo(dialog->returnButton()->font()).pixelSize() * 3)
            << "drawn at " << shown << " px: the keys have room for a second line";
        // The return key's label must wrap to exactly two lines, and both keys must share one
        // height.
        EXPECT_EQ(dialogKeyLabelLines(*dialog->returnButton()).size(), 2);
        EXPECT_EQ(dialog->returnButton()->height(), dialog->closeButton()->height());
        for (QPushButton* key : {dialog->returnButton(), dialog->closeButton()}) {
            SCOPED_TRACE(key->text().toStdString());
            const QStringList lines = dialogKeyLabelLines(*key);
            const QFontMetrics metrics(dialogKeyLabelFont(*key));
            // Spaces are removed on both sides because wrapping may drop a space at a line break;
            // the joined lines must still hold the whole label.
            EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')), QString(key->text()).remove(QLatin1Char(' ')))
                << "the label is whole";
            // The key must be tall enough for every line at the drawn font's line spacing, each
            // line must fit the key's width less 2 * wMaxPx(16), and the key must lie inside the
            // host.
            EXPECT_GE(key->height(), static_cast<int>(lines.size()) * metrics.lineSpacing()) << "its lines fit";
            for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), key->width() - 2 * wMaxPx(16));
            const QRect place(key->mapTo(&app.host, QPoint()), key->size());
            EXPECT_TRUE(app.host.rect().contains(place));
        }
        // finish() closes the dialog, and half a second passes before the next language is tried.
        dialog->finish();
        app.advance(500ms);
    }
}
