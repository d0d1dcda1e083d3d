/*
 * Tests the portal, download and window-close parts of the firmware section through
 * FirmwareViewBench, plus one run in the whole application through AppBench. Portal tests pick
 * package files made by FirmwarePackageBuilder, each spoiled in one field, and check the path
 * field, Next, the refusal label in each language and the log line. Other portal tests check the
 * single picker request behind the loading veil. Download tests press Update now against the
 * bench's HTTP double and virtual clock, checking the three-second busy minimum, the failure
 * messages and which page follows success. The last tests cover loading dialog handles and the
 * single window-close dialog.
 */
#include "app_bench.h"
#include "firmware_package_builder.h"
#include "firmware_view_bench.h"
#include "log_capture.h"
#include "model/managers/tavrion_list_manager.h"
#include "services/model_resources.h"
#include "view/app/my_app.h"
#include "view/app/snack_bar_area.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/firmware/firmware_section_flags.h"
#include "view/firmware/firmware_update_download_screen.h"
#include "view/firmware/firmware_update_screen_portal.h"
#include "view/firmware/on_window_close_dialog.h"
#include "view_model/loading_notifier.h"
#include "view_model/navigation_notifier.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

// A package for XV-Q50 with a transmitter image newer than anything a set runs.
FirmwarePackageBuilder transmitterPackage() {
    // One transmitter image whose version is above the set's, so a picked copy is accepted unless
    // a test spoils it.
    FirmwarePackageBuilder builder(2);
    auto& image = builder.add(TargetType::txnxp, 300);
    image.version = QByteArrayLiteral("999");
    return builder;
}

TEST(FirmwareUpdateScreenPortal, EmptyPathClearsValidityAndAChosenPathKeepsNext) {
    FirmwareViewBench bench;
    // A downloaded package is loaded, but no file was chosen: Next is not offered.
    bench.controller.updateFirmwareFileIsValid(true);
    bench.open();
    auto* portal = bench.pageShown<FirmwareUpdateScreenPortal>();
    ASSERT_NE(portal, nullptr);
    EXPECT_FALSE(bench.controller.state().firmwareFileIsValid);
    EXPECT_FALSE(portal->nextButton()->isEnabled());

    // A chosen file fills the field and offers Next; coming back to the page keeps both.
    const QString path = bench.doubles.pick(transmitterPackage());
    bench.settle();
    EXPECT_EQ(portal->pathField()->text(), path);
    EXPECT_TRUE(portal->nextButton()->isEnabled());
    // After going to the download page and back, the portal is looked up anew; its path, Next and
    // validity must all survive the trip.
    bench.controller.setScreen(FirmwareUpdateScreenType::download);
    bench.controller.setScreen(FirmwareUpdateScreenType::top);
    bench.settle();
    portal = bench.pageShown<FirmwareUpdateScreenPortal>();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->pathField()->text(), path);
    EXPECT_TRUE(portal->nextButton()->isEnabled());
    EXPECT_TRUE(bench.controller.state().firmwareFileIsValid);
}

// Every way a picked file can be refused tells the user why, in their language, until another file is
// picked; the log keeps the reader's own words. The bench's registered set is an XV-Q50.
TEST(FirmwareUpdateScreenPortal, ARefusedFileSaysWhyUntilAnotherIsPicked) {
    using Spoil = std::function<void(FirmwarePackageBuilder&)>;
    // Each case spoils one field of the good package and gives the expected English and Japanese
    // refusal text along with the reader's log message.
    struct Case {
        const char* label;
        Spoil spoil;  // of an XV-Q50 transmitter package
        const char* english;
        const char* japanese;
        const char* logged;
    };
    // Several cases share one message for the user while their log lines differ, so the log check
    // tells them apart.
    const auto notFirmware = "The selected file is not a firmware file.";
    const auto damaged = "The selected firmware file is damaged or incomplete. Please download it again.";
    const auto damagedJa =
        "選択したファームウェアファイルは壊れているか、不完全です。もう一度ダウンロードしてください。";
    const Case cases[] = {
        {"another magic byte", [](auto& p) { p.magic = 0x51; }, notFirmware,
         "ファームウェアファイルではありません", "Invalid Magic!"},
        {"an archive that begins with P", [](auto& p) { p.fileVersion = 'K'; }, notFirmware,
         "ファームウェアファイルではありません", "Unknown File Version!"},
        {"a later file version", [](auto& p) { p.fileVersion = 6; },
         "This application cannot read this version of firmware file. Please use the latest version of the "
         "application.",
         "このバージョンのファームウェアファイルは、このアプリケーションでは読み込めません。",
         "Unknown File Version!"},
        {"cut short", [](auto& p) { p.truncateBy = 40; }, damaged, damagedJa, "Data read error"},
        {"a wrong digest", [](auto& p) { p.images[0].wrongDigest = true; }, damaged, damagedJa,
         "MD5 mismatch"},
        {"another chip's image in the slot", [](auto& p) { p.images[0].typeByte = 5; }, damaged, damagedJa,
         "Type mismatch"},
        {"a length beyond the block", [](auto& p) { p.images[0].declaredLength = 5000; }, damaged, damagedJa,
         "Invalid length"},
        {"a size table beyond the file", [](auto& p) { p.images[0].slotSize = 9000; }, damaged, damagedJa,
         "Data read error"},
        {"XV-Q20", [](auto& p) { p.fileVersion = 1; },
         "The selected firmware file is made for another model or edition. Please select the firmware file for "
         "your product.",
         "選択したファームウェアファイルは、別のモデルまたはエディション用です。",
         "which none of the registered sets is"},
        {"XV-Q20S Morvith edition", [](auto& p) { p.fileVersion = 4; }, "made for another model or edition",
         "別のモデルまたはエディション用です", "XV-Q20S-MV"},
    };
    // Every case runs in both languages on a fresh bench; the locale is set before open() so the
    // page is built in that language.
    for (const auto& c : cases) {
        for (const bool japanese : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (japanese ? ", Japanese" : ", English"));
            FirmwareViewBench bench;
            AppLocalizations::setActiveLocale(QLocale(japanese ? QLocale::Japanese : QLocale::English));
            bench.open();
            auto* portal = bench.pageShown<FirmwareUpdateScreenPortal>();
            ASSERT_NE(portal, nullptr);
            // isVisibleTo checks visibility relative to the portal, so the result does not depend
            // on whether the window itself is shown.
            EXPECT_FALSE(portal->refusal()->isVisibleTo(portal));

            // The capture is started before the pick so that it holds the reader's message.
            LogCapture log;
            FirmwarePackageBuilder package = transmitterPackage();
            c.spoil(package);
            const QString path = bench.doubles.pick(package);
            bench.settle();
            EXPECT_EQ(portal->pathField()->text(), path);
            EXPECT_FALSE(portal->nextButton()->isEnabled());
            EXPECT_TRUE(portal->refusal()->isVisibleTo(portal));
            EXPECT_TRUE(
                portal->refusal()->text().contains(QString::fromUtf8(japanese ? c.japanese : c.english)))
                << portal->refusal()->text().toStdString();
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.logged))) << log.lines().join('\n').toStdString();
            // The reader's own words may appear only in the log, never in the refusal shown to the
            // user.
            EXPECT_FALSE(portal->refusal()->text().contains(QString::fromUtf8(c.logged)));
            // Whole, and a margin above the card's button bar.
            settleWidgets();
            QLabel* refusal = portal->refusal();
            // The label must be at least as tall as its text needs at its width, and its bottom
            // must sit at least 16 px above the bottom of its grandparent area.
            EXPECT_GE(refusal->height(), refusal->heightForWidth(refusal->width()));
            const QWidget* area = refusal->parentWidget()->parentWidget();
            EXPECT_GE(area->height() - refusal->mapTo(area, QPoint(0, refusal->height())).y(), 16);

            // A cancelled pick changes nothing; the next good file clears the reason.
            portal->selectButton()->click();
            bench.doubles.picker->answer(std::nullopt);
            bench.settle();
            EXPECT_TRUE(portal->refusal()->isVisibleTo(portal));
            (void)bench.doubles.pick(transmitterPackage(), QStringLiteral("good.bin"));
            bench.settle();
            EXPECT_FALSE(portal->refusal()->isVisibleTo(portal));
            EXPECT_TRUE(portal->nextButton()->isEnabled());
        }
    }
}

TEST(FirmwareUpdateScreenPortal, PackagesThatTheSetsCanTakeAreNotRefused) {
    // clearList empties the registered set list before the page opens.
    struct Case {
        const char* label;
        std::function<FirmwarePackageBuilder()> package;
        bool clearList;
    };
    const Case cases[] = {
        // The header checksum is reported, never enforced.
        {"a wrong header checksum",
         [] {
             auto p = transmitterPackage();
             p.wrongHeaderChecksum = true;
             return p;
         },
         false},
        // Neck speakers of every model take the same images.
        {"neck speaker images of XV-Q20",
         [] {
             FirmwarePackageBuilder p(1);
             p.add(TargetType::rxmcu, 200).version = QByteArrayLiteral("999");
             return p;
         },
         false},
        // With no set registered, the transmitter page waits for one.
        {"XV-Q20 before any set is registered",
         [] {
             FirmwarePackageBuilder p(1);
             p.add(TargetType::txnxp, 200).version = QByteArrayLiteral("999");
             return p;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwareViewBench bench;
        // Clearing the list and running 100 ms lets the section see that no set is registered.
        if (c.clearList) {
            tavrionListManager().clear();
            bench.run(100ms);
        }
        bench.open();
        auto* portal = bench.pageShown<FirmwareUpdateScreenPortal>();
        (void)bench.doubles.pick(c.package());
        bench.settle();
        EXPECT_TRUE(portal->nextButton()->isEnabled());
        EXPECT_FALSE(portal->refusal()->isVisibleTo(portal));
        // In each case the controller's fileRefusal must stay none.
        EXPECT_EQ(bench.controller.state().fileRefusal, FirmwareFileRefusal::none);
    }
}

TEST(FirmwareUpdateScreenPortal, OnePickAtATimeUnderTheVeil) {
    FirmwareViewBench bench;
    bench.open();
    auto* portal = bench.pageShown<FirmwareUpdateScreenPortal>();
    // A second click while the first pick is pending must not open another picker, and the loading
    // state stays on until the answer.
    portal->selectButton()->click();
    portal->selectButton()->click();
    EXPECT_EQ(bench.doubles.picker->requests.size(), 1);
    EXPECT_TRUE(loadingProvider().state());
    bench.doubles.picker->answer(std::nullopt);
    EXPECT_FALSE(loadingProvider().state());
    // Cancelling clears both the loading state and the section's picking flag, so the next click
    // opens a new picker request.
    EXPECT_FALSE(FirmwareSectionFlags::instance().picking);
    portal->selectButton()->click();
    EXPECT_EQ(bench.doubles.picker->requests.size(), 2);
    bench.doubles.picker->answer(std::nullopt);
}

TEST(FirmwareUpdateScreenPortal, LinkWithoutARegisteredSetIsTheSecondGenerationPage) {
    FirmwareViewBench bench;
    const QLocale english(QLocale::English);
    // While a set is registered, the link asked for one model is that model's own; with the list
    // emptied, the same request must return the other model's link.
    ASSERT_FALSE(tavrionListManager().isEmpty());
    EXPECT_EQ(getFirmwareDownloadUrl(Model::xvq20),
              ModelResources::firmwareDownloadUrl(Model::xvq20, english));
    tavrionListManager().clear();
    bench.run(100ms);
    ASSERT_TRUE(tavrionListManager().isEmpty());
    EXPECT_EQ(getFirmwareDownloadUrl(Model::xvq20),
              ModelResources::firmwareDownloadUrl(Model::xvq50, english));
}

// Update now under virtual time: the busy dialog stays up three seconds at least from the press.
TEST(FirmwareUpdateDownloadScreen, FailureKeepsTheDialogTheMinimumThenDisablesUpdateNow) {
    // failAfter is how long after the press the 404 arrives; stillUpUntil is how much longer the
    // dialog must stay up after it, zero when no further wait is checked.
    struct Case {
        std::chrono::milliseconds failAfter;
        std::chrono::milliseconds stillUpUntil;  // after the failure
    };
    // In the first case the dialog must still be up 2900 ms after a failure at 500 ms, with Update
    // now enabled, and gone 200 ms later; in the second the failure comes at 5000 ms and the
    // dialog must close without further waiting.
    for (const Case c : {Case{500ms, 2900ms}, Case{5000ms, 0ms}}) {
        SCOPED_TRACE(c.failAfter.count());
        FirmwareViewBench bench;
        bench.knowVersions(true, true);
        bench.controller.setScreen(FirmwareUpdateScreenType::download);
        bench.open();
        auto* page = bench.pageShown<FirmwareUpdateDownloadScreen>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->updateNowButton()->isEnabled());
        page->updateNowButton()->click();
        // The click must send exactly one request and open exactly one dialog.
        ASSERT_EQ(bench.http->requests.size(), 1);
        EXPECT_EQ(bench.dialogs().size(), 1u);
        bench.run(c.failAfter);
        bench.answer(404);
        // The failure message must appear as soon as the 404 is answered, before the dialog
        // closes.
        EXPECT_TRUE(bench.messaged(QStringLiteral("Failed to download the firmware.")));
        if (c.stillUpUntil > 0ms) {
            bench.run(c.stillUpUntil);
            bench.settle();
            EXPECT_EQ(bench.dialogs().size(), 1u) << "the dialog closed before three seconds";
            EXPECT_TRUE(page->updateNowButton()->isEnabled());
            bench.run(200ms);
        }
        bench.settle();
        EXPECT_TRUE(bench.dialogs().empty());
        EXPECT_FALSE(page->updateNowButton()->isEnabled());
        EXPECT_EQ(bench.controller.state().updateScreen, FirmwareUpdateScreenType::download);
    }
}

// In the running application the failure is told over the loading dialog while that is up, and stays
// its whole time.
TEST(FirmwareUpdateDownloadScreen, TheFailureIsSeenOverTheLoadingDialog) {
    AppBench app;
    // The application must reach its home page with a registered set before the download page is
    // opened on that set.
    ASSERT_TRUE(reachHomeWithASet(app));
    firmwareUpdateServiceProvider().openDownloadPage(app.vm.state());
    app.advance(1s);
    auto* page = app.app->findChild<FirmwareUpdateDownloadScreen*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->updateNowButton()->isEnabled());
    // The server's version information never came: the download fails at once.
    app.click(page->updateNowButton());
    SnackBarArea* area = app.app->snackBarArea();
    QWidget* window = app.app->window();
    // seen() settles the widgets, then checks that the snack bar shows the failure and is the
    // topmost widget at its own centre, so neither the dialog nor its backdrop covers it.
    const auto seen = [&] {
        settleWidgets();
        QWidget* top = window->childAt(area->mapTo(window, area->rect().center()));
        return area->isVisible() &&
               area->text().startsWith(QStringLiteral("Failed to download the firmware.")) &&
               top != nullptr && (top == area || area->isAncestorOf(top));
    };
    // Checked every 250 ms over kSnackBarDuration; during the first three seconds the dialog's
    // backdrop must also be present.
    for (auto passed = 0ms; passed < FirmwareUpdateDownloadScreen::kSnackBarDuration; passed += 250ms) {
        SCOPED_TRACE(passed.count());
        if (passed < 3s) {
            EXPECT_FALSE(window->findChildren<DialogBackdrop*>().isEmpty()) << "the dialog is up";
        }
        EXPECT_TRUE(seen());
        app.advance(250ms);
    }
    // Once the duration has passed, the snack bar must be hidden and no backdrop must remain.
    EXPECT_FALSE(area->isShowing());
    EXPECT_TRUE(window->findChildren<DialogBackdrop*>().isEmpty());
}

TEST(FirmwareUpdateDownloadScreen, WithoutAnImageAddressTakesTheFailurePath) {
    // An empty address and a malformed one must both skip the HTTP request and take the failure
    // path: the message, no dialog after three seconds and Update now disabled.
    for (const char* address : {"", "not an address"}) {
        SCOPED_TRACE(address);
        FirmwareViewBench bench;
        bench.knowVersions(true, true, QString::fromLatin1(address));
        bench.controller.setScreen(FirmwareUpdateScreenType::download);
        bench.open();
        auto* page = bench.pageShown<FirmwareUpdateDownloadScreen>();
        page->updateNowButton()->click();
        EXPECT_TRUE(bench.http->requests.isEmpty());
        EXPECT_TRUE(bench.messaged(QStringLiteral("Failed to download the firmware.")));
        bench.run(3000ms);
        bench.settle();
        EXPECT_TRUE(bench.dialogs().empty());
        EXPECT_FALSE(page->updateNowButton()->isEnabled());
    }
}

TEST(FirmwareUpdateDownloadScreen, SuccessLeadsToThePartThatHasNewFirmware) {
    struct Case {
        const char* label;
        bool transmitterNewer;
        bool neckspeakerNewer;
        const char* imageVersion;  // of the package's transmitter image
        FirmwareUpdateScreenType next;
        // Set only by the case in which a second neck speaker reports older versions.
        bool secondNeckspeakerOlder = false;
    };
    // The second case shows that the package's own image version decides: the server marks the
    // transmitter newer, but its image "000" is not, so the result is the up-to-date page.
    const Case cases[] = {
        {"transmitter new", true, false, "999", FirmwareUpdateScreenType::updating},
        {"transmitter new on the server, not in the package", true, false, "000",
         FirmwareUpdateScreenType::upToDate},
        {"nothing new", false, false, "999", FirmwareUpdateScreenType::upToDate},
        {"neck speaker only, on USB", false, true, "999", FirmwareUpdateScreenType::neckspeaker},
        {"only the second neck speaker behind", false, false, "999", FirmwareUpdateScreenType::neckspeaker,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwareViewBench bench;
        ASSERT_EQ(bench.vm.state().model(), Model::xvq50);
        bench.knowVersions(c.transmitterNewer, c.neckspeakerNewer);
        if (c.secondNeckspeakerOlder) {
            // Reports older versions for a second neck speaker of the same set, which alone must
            // send the flow to the neck speaker page.
            bench.vm.updateNeckspeakerVersion(QStringLiteral("100"), QStringLiteral("200"),
                                              QStringLiteral("10000000"), bench.vm.state().uuid(), 1);
        }
        // deviceType starts as neck speaker; when nothing needs an update, it must stay that way.
        bench.controller.updateDeviceType(ZebDeviceType::neckspeaker);
        bench.controller.setScreen(FirmwareUpdateScreenType::download);
        bench.open();
        bench.pageShown<FirmwareUpdateDownloadScreen>()->updateNowButton()->click();
        FirmwarePackageBuilder package(2);
        package.add(TargetType::txnxp, 300).version = QByteArray(c.imageVersion);
        package.add(TargetType::rxmcu, 200).version = QByteArrayLiteral("999");
        bench.answer(200, package.build());
        // Right after the answer the page must not have changed yet; it changes only once the
        // three-second busy minimum has passed.
        EXPECT_EQ(bench.controller.state().updateScreen, FirmwareUpdateScreenType::download)
            << "the page changed before the busy minimum";
        bench.run(3000ms);
        bench.settle();
        EXPECT_EQ(bench.controller.state().updateScreen, c.next);
        // includeTransmitter must equal the server's verdict on the transmitter, and
        // includeNeckspeaker must be set when either neck speaker is behind; the path must be
        // cleared and no dialog left.
        EXPECT_EQ(bench.controller.state().includeTransmitter, c.transmitterNewer);
        EXPECT_EQ(bench.controller.state().includeNeckspeaker,
                  c.neckspeakerNewer || c.secondNeckspeakerOlder);
        EXPECT_TRUE(bench.controller.state().path.isEmpty());
        if (!c.transmitterNewer && !c.neckspeakerNewer && !c.secondNeckspeakerOlder) {
            EXPECT_EQ(bench.controller.state().deviceType, ZebDeviceType::neckspeaker);
        }
        EXPECT_TRUE(bench.dialogs().empty());
    }
}

TEST(FirmwareUpdateDownloadScreen, UpdateNowWaitsForAReadyTransmitter) {
    FirmwareViewBench bench;
    bench.controller.setScreen(FirmwareUpdateScreenType::download);
    bench.open();
    auto* page = bench.pageShown<FirmwareUpdateDownloadScreen>();
    // Every state short of ready must keep Update now disabled.
    for (const auto state : {ZebConnectionState::disconnected, ZebConnectionState::connected,
                             ZebConnectionState::controlTaken}) {
        bench.controller.updateTransmitterConnectionState(state);
        EXPECT_FALSE(page->updateNowButton()->isEnabled());
    }
    bench.controller.updateTransmitterConnectionState(ZebConnectionState::ready);
    EXPECT_TRUE(page->updateNowButton()->isEnabled());
    // Later must take the section back to the top page.
    page->laterButton()->click();
    EXPECT_EQ(bench.controller.state().updateScreen, FirmwareUpdateScreenType::top);
}

TEST(FirmwareUpdateDownloadScreen, LoadingDialogClosesByItsHandleOnly) {
    FirmwareViewBench bench;
    bench.open();
    // closeDialogLoading must close only the dialog behind its handle; the second call with the
    // same handle must leave the other dialog, opened after it, in place.
    auto loading = showDialogLoading(bench.section);
    ASSERT_FALSE(loading.isNull());
    auto* other = new OnWindowCloseDialog;
    showCenteredModalDialogWithBackdrop(bench.section, other);
    closeDialogLoading(loading);
    closeDialogLoading(loading);
    bench.settle();
    ASSERT_EQ(bench.dialogs().size(), 1u);
    EXPECT_EQ(bench.dialogs().front(), other);
}

TEST(OnWindowCloseDialog, OneAtATimeAndAgainAfterReturn) {
    FirmwareViewBench bench;
    bench.open();
    // Two window-close requests must open a single dialog; after Return closes it, a new request
    // opens it again, and its Close button exits with code 0.
    bench.section->onWindowClose();
    bench.section->onWindowClose();
    auto open = bench.dialogs<OnWindowCloseDialog>();
    ASSERT_EQ(open.size(), 1u);
    open.front()->returnButton()->click();
    bench.settle();
    EXPECT_TRUE(bench.dialogs().empty());
    bench.section->onWindowClose();
    open = bench.dialogs<OnWindowCloseDialog>();
    ASSERT_EQ(open.size(), 1u);
    open.front()->closeButton()->click();
    EXPECT_EQ(bench.doubles.exit->codes, std::vector<int>{0});
}

}  // namespace
