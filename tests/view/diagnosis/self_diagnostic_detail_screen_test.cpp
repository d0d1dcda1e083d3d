/*
 * Tests SelfDiagnosticDetailScreen, the page that walks the self-diagnostic fail list one failure
 * at a time. DetailBench starts an XV-Q50 application on a chosen input. It writes _failIdList and
 * _failIndex of the shared SelfDiagnosticModule directly, then pushes kDetail, so each test picks
 * the failure on show. openUnnamed instead pushes a page built for a single id, outside the list.
 * The tests cover how skip, run again, heard audio and Finish move along the list or close the
 * page. They also cover checklist ticks kept per failure, drawings, links, the firmware offer, and
 * the developer tools behind globalState().diagnosticDebugDisplay.
 */
#include "view/diagnosis/self_diagnostic_detail_screen.h"
#include "../setup/setup_app_bench.h"
#include "self_diagnostic_routes.h"
#include "services/global_state_manager.h"
#include "services/model_resources.h"
#include "view/common/controls/hdmi_diagram_toggle.h"
#include "view/common/controls/my_check_box.h"
#include "view/common/motion/animated_visibility.h"
#include "view/common/pictures/localized_svg_asset.h"
#include "view/diagnosis/fail_id_controller_dialog.h"
#include "view/diagnosis/remedies_checklist.h"
#include "view/diagnosis/self_diagnostic_illustration.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view_model/diagnosis/self_diagnostic_fail_list.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/navigation_notifier.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Id = SelfDiagnosticId;


// The application on home with an XV-Q50 on `selector` that reports no audio channel; `list` is the
// fail list the evaluation left, shown from its first entry.
struct DetailBench : SetupAppBench {
    // The selector is written into the emulated transmitter before start; the language is passed
    // to the bench options and is unset by default.
    explicit DetailBench(Selector selector = Selector::hdmi, std::optional<QString> language = std::nullopt)
        : SetupAppBench(
              Model::xvq50,
              [selector](EmulatedDevice& tx) { tx.settings.selector = static_cast<std::uint8_t>(selector); },
              {.language = language}) {}

    // List and index must be written before the push, because the page built for kDetail reads
    // them when it is made.
    void openWith(const QList<Id>& list, int index = 0) {
        module._failIdList = list;
        module._failIndex = index;
        push(kDetail);
    }
    // Opens the page of a check from the detailed results: an unnamed page over the one on show.
    SelfDiagnosticDetailScreen* openUnnamed(Id id) {
        // The empty RouteSettings make the route unnamed. runDue lets the push complete, so
        // screen() finds the new page on top.
        navigator().push(Route{RouteSettings{}, new SelfDiagnosticDetailScreen(id), RouteTransition::slideRight});
        clock.runDue();
        return screen();
    }
    [[nodiscard]] SelfDiagnosticDetailScreen* screen() const { return page<SelfDiagnosticDetailScreen>(); }
    // When no detail page is on top it returns hdmiMcuBoot instead of dereferencing null, so a
    // missing page fails the comparison.
    [[nodiscard]] Id shown() const { return screen() != nullptr ? screen()->shownId() : Id::hdmiMcuBoot; }
    // Dereferences the page, so a detail page must be on show.
    [[nodiscard]] QList<bool> ticks() const { return screen()->checklist()->checked(); }
    // Clicks the row's text rather than its box; both tick the row, as the ticks test shows.
    void tick(int row) { click(screen()->checklist()->text(row)); }

    // A reference to the application-wide module, which the tests read and write field by field.
    SelfDiagnosticModule& module = selfDiagnosticModule();
};

}  // namespace

TEST(SelfDiagnosticDetailScreen, TheSkipOfACauseTakesTheChecksItRulesOutOffTheList) {
    struct Case {
        const char* what;
        QList<Id> list;
        QList<Id> after;
        Id next;
    };
    // In the first case, skipping D06 removes arcConnection, arcPcm and audioInputTV. The six
    // entries become three, and index 1 then shows hdmiAvIn.
    const Case cases[] = {
        {"\"A PC monitor is connected.\" on D06",
         {Id::tvHdmiLinkage, Id::arcConnection, Id::arcPcm, Id::audioInputTV, Id::hdmiAvIn, Id::success},
         {Id::tvHdmiLinkage, Id::hdmiAvIn, Id::success},
         Id::hdmiAvIn},
        {"the monitor on D07", {Id::arcConnection, Id::arcPcm, Id::tvTheaterMode, Id::audioInputTV, Id::success},
         {Id::arcConnection, Id::tvTheaterMode, Id::success}, Id::tvTheaterMode},
        {"nothing on AV IN, on D02", {Id::hdmiAvIn, Id::audioInputHDMI, Id::success}, {Id::hdmiAvIn, Id::success},
         Id::success},
        {"the monitor on D08 rules out nothing", {Id::arcPcm, Id::audioInputTV, Id::success},
         {Id::arcPcm, Id::audioInputTV, Id::success}, Id::audioInputTV},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DetailBench bench(Selector::tv);
        bench.openWith(c.list);
        // Each of these pages carries exactly one skip button.
        ASSERT_EQ(bench.screen()->skipButtons().size(), 1);
        EXPECT_EQ(bench.screen()->skipButtons()[0]->text(), "→ Skip this diagnostic");
        bench.click(bench.screen()->skipButtons()[0]);
        EXPECT_EQ(bench.module._failIdList, c.after);
        EXPECT_EQ(bench.module._failIndex, 1);
        EXPECT_EQ(bench.route(), kDetail);
        // A depth of 2 is home plus the detail page, so the skip replaced the page instead of
        // pushing a new one.
        EXPECT_EQ(bench.navigator().depth(), 2) << "the page replaced itself";
        EXPECT_EQ(bench.shown(), c.next);
        EXPECT_EQ(bench.screen()->showsSuccess(), c.next == Id::success);
    }
}

TEST(SelfDiagnosticDetailScreen, AnAudioCheckThatHearsAudioMovesOnOnceByItself) {
    struct Case {
        const char* what;
        Selector selector;
        Id audioCheck;
        bool audioBeforeOpening;
    };
    const Case cases[] = {
        {"D10 with audio already there", Selector::hdmi, Id::audioInputHDMI, true},
        {"D10 hearing audio while shown", Selector::hdmi, Id::audioInputHDMI, false},
        {"D11 with audio already there", Selector::tv, Id::audioInputTV, true},
        {"D11 hearing audio while shown", Selector::tv, Id::audioInputTV, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DetailBench bench(c.selector);
        // Audio reported before opening makes the left button read Next. Otherwise it reads Run
        // diagnostic again, and the first status below is what the page hears.
        if (c.audioBeforeOpening) bench.reportChannel();
        bench.module._failIdList = {c.audioCheck, Id::hdmiLogical, Id::hdmiTopology, Id::success};
        bench.module._failIndex = 0;
        bench.navigator().pushNamed(kDetail);
        auto* first = bench.screen();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->shownId(), c.audioCheck);
        if (c.audioBeforeOpening) {
            EXPECT_EQ(first->leftButton()->text(), "Next");
        } else {
            EXPECT_EQ(first->leftButton()->text(), "Run diagnostic again");
            bench.tx->sendStatus(StatusItemId::audioChannel, QByteArray(1, '\x01'));
        }
        // Several reports of the set before the move comes due rebuild the page again and again.
        bench.tx->sendStatus(StatusItemId::audioChannel, QByteArray(1, '\x02'));
        bench.tx->sendStatus(StatusItemId::audioChannel, QByteArray(1, '\x01'));
        bench.advance(200ms);
        EXPECT_EQ(bench.module._failIndex, 1) << "one step, not one per rebuild";
        EXPECT_EQ(bench.shown(), Id::hdmiLogical);
        EXPECT_EQ(bench.navigator().depth(), 2);
    }
}

// A D10 page under the detailed results must not replace the page that covers it: it moves on once
// it is uncovered.
TEST(SelfDiagnosticDetailScreen, ACoveredAudioCheckWaitsUntilItIsShownAgain) {
    DetailBench bench(Selector::hdmi);
    bench.openWith({Id::audioInputHDMI, Id::hdmiLogical, Id::success});
    // The results page covers the D10 page, so the audio reported next must not move the list
    // while it is hidden.
    bench.push(kInitialResult);
    bench.reportChannel();
    EXPECT_EQ(bench.route(), kInitialResult);
    EXPECT_EQ(bench.navigator().depth(), 3);
    EXPECT_EQ(bench.module._failIndex, 0);

    // Once uncovered, 50 ms is enough for the waiting move to run.
    bench.navigator().pop();
    bench.advance(50ms);
    EXPECT_EQ(bench.module._failIndex, 1);
    EXPECT_EQ(bench.shown(), Id::hdmiLogical);
    EXPECT_EQ(bench.navigator().depth(), 2);
}

TEST(SelfDiagnosticDetailScreen, NextOnAHearingAudioCheckIsTheSameSingleStep) {
    DetailBench bench(Selector::hdmi);
    bench.reportChannel();
    bench.module._failIdList = {Id::audioInputHDMI, Id::hdmiLogical, Id::hdmiTopology, Id::success};
    bench.navigator().pushNamed(kDetail);
    // Clicking Next with audio already heard gives the same single step, seen after 100 ms.
    bench.click(bench.screen()->leftButton());
    bench.advance(100ms);
    EXPECT_EQ(bench.module._failIndex, 1);
    EXPECT_EQ(bench.shown(), Id::hdmiLogical);
}

TEST(SelfDiagnosticDetailScreen, APageOpenedWithAnIdClosesWhereTheListWouldMoveAndLeavesTheListAlone) {
    enum class Action { skip, runAgain, audioHeard };
    struct Case {
        const char* what;
        Id id;
        Action action;
    };
    const Case cases[] = {
        {"skip on D06", Id::tvHdmiLinkage, Action::skip},
        {"skip on D02", Id::hdmiAvIn, Action::skip},
        {"run again on D01", Id::hdmiAvOut, Action::runAgain},
        {"run again on D09", Id::tvTheaterMode, Action::runAgain},
        {"D10 hearing audio", Id::audioInputHDMI, Action::audioHeard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DetailBench bench(Selector::hdmi);
        // The flag is on so that the missing tools prove the unnamed page never offers them.
        globalState().diagnosticDebugDisplay = true;
        const QList<Id> list = {Id::tvHdmiLinkage, Id::arcConnection, Id::hdmiAvIn, Id::audioInputHDMI, Id::success};
        bench.openWith(list);
        // Each action below closes this page and returns to the list page: depth back to 2, route
        // kDetail, with list and index unchanged.
        SelfDiagnosticDetailScreen* page = bench.openUnnamed(c.id);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->shownId(), c.id);
        EXPECT_EQ(page->detailedResultsButton(), nullptr) << "no developer tools, whatever the flag";
        EXPECT_EQ(page->failIdEditorButton(), nullptr);
        switch (c.action) {
            case Action::skip: bench.click(page->skipButtons().value(0)); break;
            case Action::runAgain: bench.click(page->leftButton()); break;
            case Action::audioHeard: bench.reportChannel(); break;
        }
        EXPECT_EQ(bench.navigator().depth(), 2) << "the page closed";
        EXPECT_EQ(bench.route(), kDetail);
        EXPECT_EQ(bench.module._failIdList, list);
        EXPECT_EQ(bench.module._failIndex, 0);
    }
}

TEST(SelfDiagnosticDetailScreen, RunAgainGoesThroughTheRestartOnlyWhereThePageAsksForIt) {
    // Run again goes to kRun for hdmiAvIn, tvTheaterMode and both audio checks, and to kHdmiSetup
    // for every other failure.
    const std::pair<Id, QString> cases[] = {
        {Id::hdmiAvOut, kHdmiSetup},     {Id::hdmiAvIn, kRun},         {Id::hdmiTopology, kHdmiSetup},
        {Id::hdmiLogical, kHdmiSetup},   {Id::cecComm, kHdmiSetup},    {Id::tvHdmiLinkage, kHdmiSetup},
        {Id::arcConnection, kHdmiSetup}, {Id::arcPcm, kHdmiSetup},     {Id::tvTheaterMode, kRun},
        {Id::audioInputHDMI, kRun},      {Id::audioInputTV, kRun},     {Id::recommendFirmwareUpdate, kHdmiSetup},
    };
    DetailBench bench(Selector::hdmi);
    for (const auto& [id, next] : cases) {
        SCOPED_TRACE(enumName(id).toStdString());
        bench.openWith({id, Id::success});
        ASSERT_EQ(bench.shown(), id);
        EXPECT_EQ(bench.screen()->leftButton()->text(), "Run diagnostic again");
        bench.click(bench.screen()->leftButton());
        EXPECT_EQ(bench.route(), next);
        EXPECT_EQ(bench.navigator().depth(), 2) << "the step replaced the page";
        // Popping back to home lets the next openWith start again from depth 1.
        bench.navigator().pop();
    }
}

TEST(SelfDiagnosticDetailScreen, EveryFailurePageShowsItsDrawingWithTheLabelsOfTheLanguage) {
    // With Japanese chosen, each editor id's drawing must be 200 high, have its placeholders
    // replaced, and contain the Japanese label for this unit.
    DetailBench bench(Selector::hdmi, QStringLiteral("ja"));
    for (Id id : failIdEditorIds()) {
        SCOPED_TRACE(enumName(id).toStdString());
        bench.openWith({id, Id::success});
        SelfDiagnosticIllustration* picture = bench.screen()->illustration();
        ASSERT_TRUE(picture->hasPicture());
        EXPECT_EQ(picture->height(), 200);
        const QString svg = QString::fromUtf8(*picture->picture()->currentBytes());
        EXPECT_TRUE(svg.contains(QStringLiteral("本機"))) << "this unit is labelled in Japanese";
        for (const char* placeholder : {"__THIS_UNIT__", "__TV__", "__GAME__"})
            EXPECT_FALSE(svg.contains(QLatin1String(placeholder))) << placeholder;
        bench.navigator().pop();
    }
}

TEST(SelfDiagnosticDetailScreen, FinishReturnsHomeFromAnyDepth) {
    DetailBench bench;
    bench.openWith({Id::hdmiAvOut, Id::success});
    bench.push(kInitialResult);
    SelfDiagnosticDetailScreen* page = bench.openUnnamed(Id::hdmiAvIn);
    // The stack is home, the list page, the results and the unnamed page; Finish pops all of them
    // back to home.
    ASSERT_EQ(bench.navigator().depth(), 4);
    bench.click(page->finishButton());
    EXPECT_EQ(bench.route(), kHome);
    EXPECT_EQ(bench.navigator().depth(), 1);
}

TEST(SelfDiagnosticDetailScreen, TheFirmwarePageOffersTheUpdateOnlyWhenNewerFirmwareIsKnown) {
    {
        SCOPED_TRACE("newer firmware known");
        DetailBench bench;
        // With newer firmware known, the page shows an update button instead of a link.
        bench.vm.updateNewFirmwareAvailable(true);
        bench.openWith({Id::recommendFirmwareUpdate, Id::success});
        SelfDiagnosticDetailScreen* page = bench.screen();
        ASSERT_NE(page->firmwareUpdateButton(), nullptr);
        EXPECT_EQ(page->firmwareLink(), nullptr);
        EXPECT_EQ(page->firmwareUpdateButton()->text(), "Update the firmware of this unit");
        const QString uuid = bench.vm.state().uuid();
        // The click returns home and sets the firmware service to its download screen for this
        // set's uuid, with navigation on firmwareUpdate.
        bench.click(page->firmwareUpdateButton());
        EXPECT_EQ(bench.route(), kHome);
        EXPECT_EQ(bench.navigator().depth(), 1);
        const FirmwareUpdateState& firmware = firmwareUpdateServiceProvider().state();
        EXPECT_EQ(firmware.updateScreen, FirmwareUpdateScreenType::download);
        ASSERT_NE(firmware.tavrionModel, nullptr);
        EXPECT_EQ(firmware.tavrionModel->uuid(), uuid);
        EXPECT_EQ(navigationProvider().state(), NavigationSection::firmwareUpdate);
    }
    {
        SCOPED_TRACE("no newer firmware");
        DetailBench bench;
        bench.openWith({Id::recommendFirmwareUpdate, Id::success});
        SelfDiagnosticDetailScreen* page = bench.screen();
        EXPECT_EQ(page->firmwareUpdateButton(), nullptr);
        ASSERT_NE(page->firmwareLink(), nullptr);
        // Without newer firmware, the link shows the English download address, opens it in the
        // bench browser and leaves the route on kDetail.
        const QString address = ModelResources::firmwareDownloadUrl(Model::xvq50, QLocale(QLocale::English));
        EXPECT_EQ(page->firmwareLink()->text(), address);
        bench.click(page->firmwareLink());
        EXPECT_EQ(bench.browser->opened, QStringList{address});
        EXPECT_EQ(bench.route(), kDetail);
    }
}

TEST(SelfDiagnosticDetailScreen, LinksOpenTheManualAndTheDiagramToggles) {
    DetailBench bench;
    bench.openWith({Id::hdmiAvOut, Id::success});
    SelfDiagnosticDetailScreen* page = bench.screen();
    // The manual link opens the instruction manual address for the common region in English.
    bench.click(page->manualLink());
    EXPECT_EQ(bench.browser->opened,
              QStringList{ModelResources::instructionManualUrl(Model::xvq50, Region::common, QLocale(QLocale::English))});
    // The diagram starts hidden and the causes start shown; each toggle's text names the action it
    // will take next.
    EXPECT_FALSE(page->diagramToggle()->pictureShown());
    bench.click(page->diagramToggle()->key());
    EXPECT_TRUE(page->diagramToggle()->pictureShown());
    EXPECT_EQ(page->diagramToggle()->key()->text(), "[Hide HDMI connection diagram]");
    EXPECT_EQ(page->causesToggle()->text(), "[Hide]");
    bench.click(page->causesToggle());
    EXPECT_FALSE(page->causes()->isShown());
    EXPECT_EQ(page->causesToggle()->text(), "[Show]");
}

TEST(SelfDiagnosticDetailScreen, TicksFollowTheFailureAndComeBackOnARerun) {
    DetailBench bench;
    bench.openWith({Id::hdmiAvOut, Id::hdmiAvIn, Id::hdmiTopology, Id::hdmiLogical, Id::success});
    ASSERT_EQ(bench.shown(), Id::hdmiAvOut);
    // D01 has four remedies. One is ticked through its text and one through its box, and the
    // ticked text is struck out.
    EXPECT_EQ(bench.ticks(), QList<bool>({false, false, false, false}));
    bench.tick(0);
    bench.click(bench.screen()->checklist()->box(2));
    EXPECT_EQ(bench.ticks(), QList<bool>({true, false, true, false}));
    EXPECT_TRUE(bench.screen()->checklist()->text(0)->font().strikeOut());

    // D02 has as many remedies, yet its own ticks.
    bench.module._failIndex = 1;
    bench.replace(kDetail);
    ASSERT_EQ(bench.shown(), Id::hdmiAvIn);
    EXPECT_EQ(bench.ticks(), QList<bool>({false, false, false, false}));
    // D03, then D04, both of two remedies.
    bench.module._failIndex = 2;
    bench.replace(kDetail);
    bench.tick(1);
    bench.module._failIndex = 3;
    bench.replace(kDetail);
    ASSERT_EQ(bench.shown(), Id::hdmiLogical);
    EXPECT_EQ(bench.ticks(), QList<bool>({false, false}));

    // Run again, and D01 is found once more.
    bench.click(bench.screen()->leftButton());
    bench.module._failIdList = {Id::hdmiAvOut, Id::hdmiTopology, Id::success};
    bench.module._failIndex = 0;
    bench.replace(kDetail);
    EXPECT_EQ(bench.ticks(), QList<bool>({true, false, true, false}));
    bench.module._failIndex = 1;
    bench.replace(kDetail);
    EXPECT_EQ(bench.ticks(), QList<bool>({false, true}));

    // The same failure opened from the detailed results starts clear and keeps nothing.
    bench.openUnnamed(Id::hdmiAvOut);
    EXPECT_TRUE(bench.screen()->checklist()->screenKey().isEmpty());
    EXPECT_EQ(bench.ticks(), QList<bool>({false, false, false, false}));
    bench.tick(3);
    bench.navigator().pop();
    bench.openUnnamed(Id::hdmiAvOut);
    EXPECT_EQ(bench.ticks(), QList<bool>({false, false, false, false}));
    bench.navigator().pop();
    bench.module._failIndex = 0;
    bench.replace(kDetail);
    EXPECT_EQ(bench.ticks(), QList<bool>({true, false, true, false}));
}

TEST(SelfDiagnosticDetailScreen, TheEditorRewritesTheListAtOnce) {
    DetailBench bench;
    globalState().diagnosticDebugDisplay = true;
    // Index 2 puts cecComm on show under the editor.
    bench.openWith({Id::hdmiAvOut, Id::hdmiTopology, Id::cecComm, Id::success}, 2);
    SelfDiagnosticDetailScreen* page = bench.screen();
    ASSERT_NE(page->failIdEditorButton(), nullptr);
    EXPECT_EQ(page->failIdEditorButton()->text(), "[NG項目 設定]");
    bench.click(page->failIdEditorButton());
    ASSERT_EQ(bench.dialogs<FailIdControllerDialog>().size(), 1u);
    FailIdControllerDialog* editor = bench.dialogs<FailIdControllerDialog>().front();
    // The editor's boxes start ticked for the ids in the list, without success.
    EXPECT_EQ(editor->checkedIds(), QSet<Id>({Id::hdmiAvOut, Id::hdmiTopology, Id::cecComm}));
    EXPECT_TRUE(editor->box(Id::cecComm)->isChecked());
    // A second tap on the tool opens no second editor.
    bench.click(page->failIdEditorButton());
    EXPECT_EQ(bench.dialogs<FailIdControllerDialog>().size(), 1u);

    // All on writes every editor id plus success and keeps index 2; all off leaves only success
    // and resets the index to 0.
    bench.click(editor->allOnButton());
    QList<Id> all = failIdEditorIds();
    all << Id::success;
    EXPECT_EQ(bench.module._failIdList, all);
    EXPECT_EQ(bench.module._failIndex, 2);
    EXPECT_TRUE(editor->box(Id::recommendFirmwareUpdate)->isChecked());

    bench.click(editor->allOffButton());
    EXPECT_EQ(bench.module._failIdList, QList<Id>{Id::success});
    EXPECT_EQ(bench.module._failIndex, 0);
    EXPECT_FALSE(editor->box(Id::hdmiAvOut)->isChecked());

    // A label ticks like its box. The list follows the editor's order, not the click order: arcPcm
    // was ticked first, yet hdmiAvIn comes before it. A second click on a label unticks it.
    bench.click(editor->label(Id::arcPcm));
    bench.click(editor->box(Id::hdmiAvIn));
    EXPECT_EQ(editor->lastTicked(), Id::hdmiAvIn);
    EXPECT_EQ(bench.module._failIdList, QList<Id>({Id::hdmiAvIn, Id::arcPcm, Id::success}));
    bench.click(editor->label(Id::hdmiAvIn));
    EXPECT_EQ(bench.module._failIdList, QList<Id>({Id::arcPcm, Id::success}));

    // The page keeps cecComm until it is rebuilt; a view-model update such as a volume change
    // rebuilds it at index 0, which is arcPcm.
    EXPECT_EQ(page->shownId(), Id::cecComm) << "the page under the dialog waits for its next build";
    bench.click(editor->okButton());
    EXPECT_TRUE(bench.dialogs<FailIdControllerDialog>().empty());
    bench.vm.updateVolume(3, false, QString());
    EXPECT_EQ(page->shownId(), Id::arcPcm);
}

TEST(SelfDiagnosticDetailScreen, DeveloperToolsShowOnlyWithTheDebugFlag) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug on" : "debug off");
        DetailBench bench;
        globalState().diagnosticDebugDisplay = debug;
        bench.openWith({Id::hdmiAvOut, Id::success});
        EXPECT_EQ(bench.screen()->detailedResultsButton() != nullptr, debug);
        EXPECT_EQ(bench.screen()->failIdEditorButton() != nullptr, debug);
        bench.module._failIndex = 1;
        bench.replace(kDetail);
        ASSERT_TRUE(bench.screen()->showsSuccess());
        EXPECT_EQ(bench.screen()->detailedResultsButton() != nullptr, debug);
        // With the flag off, the absent buttons are all there is to check.
        if (!debug) continue;
        EXPECT_EQ(bench.screen()->detailedResultsButton()->text(), "[Show detailed results]");
        // The results are pushed over the success page, giving depth 3.
        bench.click(bench.screen()->detailedResultsButton());
        EXPECT_EQ(bench.route(), kInitialResult);
        EXPECT_EQ(bench.navigator().depth(), 3);
    }
}

TEST(SelfDiagnosticDetailScreen, TheSuccessPageEndsTheWalkAndTheSuccessIdShowsIt) {
    DetailBench bench;
    globalState().diagnosticDebugDisplay = true;
    bench.openWith({Id::success});
    SelfDiagnosticDetailScreen* page = bench.screen();
    ASSERT_TRUE(page->showsSuccess());
    // Finish sits in the guard frame's button, not among the page's own buttons.
    QPushButton* finish = page->guard()->frame()->button();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->text(), "Finish");

    // The "No issues found" line of the detailed results: the success page, with no tools.
    SelfDiagnosticDetailScreen* fromResults = bench.openUnnamed(Id::success);
    ASSERT_TRUE(fromResults->showsSuccess());
    EXPECT_EQ(fromResults->detailedResultsButton(), nullptr);
    EXPECT_EQ(fromResults->failIdEditorButton(), nullptr);
    // Finish on the page opened from the results closes only that page; Finish on the list's
    // success page then goes home.
    bench.click(fromResults->guard()->frame()->button());
    EXPECT_EQ(bench.screen(), page) << "Finish closed only the page from the results";

    bench.click(page->guard()->frame()->button());
    EXPECT_EQ(bench.route(), kHome);
}

TEST(SelfDiagnosticIllustration, DrawsTheLabelsOfTheLanguageAndNothingWithoutADrawing) {
    ViewModelBench bench;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ill.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A minimal drawing holding the three placeholders, written to a temporary file so the asset
    // path can point to it.
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"150\">"
               "<text>__THIS_UNIT__</text><text>__TV__</text><text>__GAME__</text></svg>");
    file.close();

    SelfDiagnosticTemplate item;
    item.id = Id::hdmiAvOut;
    item.illustrationAsset = path;
    SelfDiagnosticIllustration drawn(item);
    drawn.resize(400, 200);
    drawn.show();
    EXPECT_TRUE(drawn.hasPicture());
    EXPECT_EQ(drawn.height(), 200);
    const QString svg = QString::fromUtf8(*drawn.picture()->currentBytes());
    // In English the placeholders become This Unit, TV and Game consoles, and the picture is
    // fitted to the whole 400 by 200 box.
    EXPECT_TRUE(svg.contains("<text>This Unit</text><text>TV</text><text>Game consoles</text>")) << svg.toStdString();
    EXPECT_EQ(drawn.picture()->geometry(), QRect(0, 0, 400, 200)) << "fitted and centred in the box";

    // A missing file and an unset asset both leave the widget without a picture and with a height
    // of 0.
    item.illustrationAsset = folder.filePath(QStringLiteral("missing.svg"));
    SelfDiagnosticIllustration missing(item);
    EXPECT_FALSE(missing.hasPicture());
    EXPECT_EQ(missing.height(), 0);
    item.illustrationAsset.reset();
    SelfDiagnosticIllustration none(item);
    EXPECT_FALSE(none.hasPicture());
    EXPECT_EQ(none.height(), 0);
}
