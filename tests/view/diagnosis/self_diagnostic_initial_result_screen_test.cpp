/*
 * Tests the self-diagnosis initial result page on an application bench whose emulated set sits on
 * a chosen input, with or without a reported audio channel. ResultBench::open pushes the page's
 * route and returns the page. The tests read the page's thirteen results as a string of T, F and
 * ?, along with its selector, mode and log texts. They also exercise Copy Log with a clipboard
 * that accepts or refuses, and the Finish button. A capture finished before opening drives the
 * results through the shared capture provider and module, and the tests check that reopening
 * leaves the accumulated log unchanged. Line buttons open the detail page for their item, and the
 * last line opens the success page.
 */
#include "view/diagnosis/self_diagnostic_initial_result_screen.h"

#include "../setup/setup_app_bench.h"
#include "device_log_fixture.h"
#include "view/app/snack_bar_area.h"
#include "view/diagnosis/self_diagnostic_detail_screen.h"
#include "view/frames/guidance_base_screen.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/self_diagnostic_capture_notifier.h"

#include <QAbstractButton>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString kRoute = QStringLiteral("/home/self_diagnostic/initial_result");

// EXPECT rather than ASSERT: a missing fixture is reported, but the test goes on with the empty
// bytes.
QByteArray fixture(const char* name) {
    const QByteArray log = deviceLogFixture(name);
    EXPECT_FALSE(log.isEmpty()) << name;
    return log;
}

// An empty result becomes '?', a held true becomes 'T' and a held false becomes 'F'.
char mark(const CheckResult& r) {
    return r ? (*r ? 'T' : 'F') : '?';
}

// The thirteen results of the page's lines as T, F or ?.
std::string marks(const SelfDiagnosticInitialResultScreen& page) {
    // One character per item, in the page's order, so the character at index i is line i.
    std::string out;
    for (const auto& item : page.items()) out += mark(item.result);
    return out;
}

// The application on home with an XV-Q50 on `selector` that reports audio (or not).
struct ResultBench : SetupAppBench {
    // Audio is reported as channel 1 and its absence as channel 0. The selector is stored as its
    // underlying byte.
    explicit ResultBench(Selector selector, bool audio = false, Options options = {})
        : SetupAppBench(Model::xvq50,
                        [selector, audio](EmulatedDevice& tx) {
                            tx.settings.selector = static_cast<std::uint8_t>(selector);
                            tx.audioChannel = audio ? 1 : 0;
                        },
                        options) {}
    SelfDiagnosticInitialResultScreen* open() {
        push(kRoute);
        return page<SelfDiagnosticInitialResultScreen>();
    }
};

}  // namespace

TEST(SelfDiagnosticInitialResultScreen, BeforeAnyCaptureOnlyTheDefaultsAreKnown) {
    ResultBench app(Selector::hdmi, true);
    // The channel is reported only when the bench has not already made it known, so the page
    // always opens with audio present.
    if (app.vm.state().currentAudioChannel() == AudioChannel::unknown) app.reportChannel();
    auto* page = app.open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(app.route(), kRoute);
    // Only three lines are known before any capture: two true marks and one false mark.
    EXPECT_EQ(marks(*page), "????T???FT?T?");
    EXPECT_EQ(page->selectorText(), "HDMI");
    EXPECT_EQ(page->modeText(), "Mode: Unknown");
    EXPECT_FALSE(page->modeKnown());
    EXPECT_EQ(page->logBoxText(), "(empty)");
    EXPECT_EQ(page->frame()->button()->text(), "Finish");

    // Copy Log copies the empty log, never the "(empty)" the box shows.
    app.click(page->copyLogButton());
    // Exactly one clipboard write happens, and it writes an empty string.
    EXPECT_EQ(app.clipboard->written, QStringList{QString()});
    EXPECT_EQ(app.app->snackBarArea()->text(), "Copied log to clipboard");
    // Once refused, the next copy fails and the message area shows the failure text instead of the
    // success text.
    app.clipboard->refuse = true;
    app.click(page->copyLogButton());
    EXPECT_EQ(app.app->snackBarArea()->text(), "Copy failed");

    app.click(page->frame()->button());
    EXPECT_EQ(app.route(), "/home") << "Finish returns to the page that opened it";
}

TEST(SelfDiagnosticInitialResultScreen, OnUsbTheAudioLinesAreUnknownAndJapaneseReads) {
    ResultBench app(Selector::usb, true, {.language = QStringLiteral("ja")});
    auto* page = app.open();
    ASSERT_NE(page, nullptr);
    // Compared with the HDMI case, only the tenth mark changes, from T to ?, because the set is on
    // USB.
    EXPECT_EQ(marks(*page), "????T???F??T?");
    EXPECT_EQ(page->selectorText(), "USB");
    // The mode text is shown in the application language.
    EXPECT_EQ(page->modeText(), "モード: 不定");
    EXPECT_EQ(page->items().front().label, "D01:HDMI出力端子[AV OUT(ARC)] 接続 診断");
    EXPECT_EQ(page->frame()->button()->text(), "終了");
    app.clipboard->refuse = true;
    app.click(page->copyLogButton());
    EXPECT_EQ(app.app->snackBarArea()->text(), "コピーに失敗しました");
}

TEST(SelfDiagnosticInitialResultScreen, AFixtureLogShowsItsOwnResultsAndOpeningTwiceKeepsIt) {
    ResultBench app(Selector::tv);
    // The capture is marked finished with a fixture before the page opens, so the page starts from
    // that log rather than from the defaults.
    selfDiagnosticCaptureProvider().setFinished(fixture("cables_reversed.log"), MemoryDiagnosticEndReason::success);
    auto* page = app.open();
    ASSERT_NE(page, nullptr);
    // D01 link, D02 broken, D03 cross, D04 unknown, D05 and D12 check, D06 check, D07-D08 unknown,
    // D09 cross (mode unknown), D10 unknown off HDMI, D11 cross: the TV input is silent.
    EXPECT_EQ(marks(*page), "TFF?TT??F?FT?");
    const QString log = page->logBoxText();
    EXPECT_NE(log, "(empty)");
    // The box shows the module's accumulated log as it is, not a copy that was processed
    // separately.
    EXPECT_EQ(log, selfDiagnosticModule()._accumulatedLog);

    // Popping and pushing again makes the page join the same finished capture a second time.
    ASSERT_TRUE(app.navigator().pop());
    page = app.open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->logBoxText(), log) << "joining the same capture again does not double the log";
    EXPECT_EQ(selfDiagnosticModule()._accumulatedLog, log);
    app.click(page->copyLogButton());
    // With a real log, Copy Log writes exactly the text the box shows.
    EXPECT_EQ(app.clipboard->text(), log);
}

TEST(SelfDiagnosticInitialResultScreen, ALineOpensItsFailurePageAndTheLastTheSuccessPage) {
    ResultBench app(Selector::hdmi);
    auto* page = app.open();
    ASSERT_NE(page, nullptr);
    // Depth is taken before the click so the detail page can be shown to add exactly one entry to
    // the stack.
    const int depth = app.navigator().depth();
    // Index 2 is the third line, and the detail page shows that line's id.
    app.click(page->lineButton(2));
    auto* detail = app.page<SelfDiagnosticDetailScreen>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->id(), SelfDiagnosticId::hdmiTopology);
    EXPECT_EQ(detail->shownId(), SelfDiagnosticId::hdmiTopology);
    EXPECT_EQ(app.route(), QString()) << "an unnamed page";
    EXPECT_EQ(app.navigator().depth(), depth + 1);

    ASSERT_TRUE(app.navigator().pop());
    page = app.page<SelfDiagnosticInitialResultScreen>();
    ASSERT_NE(page, nullptr);
    // Index 12 is the last of the thirteen lines; it opens the success page rather than a failure.
    app.click(page->lineButton(12));
    detail = app.page<SelfDiagnosticDetailScreen>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->id(), SelfDiagnosticId::success);
    EXPECT_TRUE(detail->showsSuccess());
}
