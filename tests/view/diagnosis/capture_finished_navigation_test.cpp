/*
 * Tests how handleCaptureFinishedNavigate leaves the capture step. The log is judged as soon as
 * the capture finishes, but the page change waits for the next frame. It then replaces the capture
 * step with the module's _routeAfterCapture, or, when there is no log, closes back to home with a
 * snack-bar notice. The fixture builds a navigator whose pages are labels named after their route,
 * pushes home and the capture route, and records snack bars. Advancing the virtual clock by 1 ms
 * lets the frame pass.
 */
#include "view/diagnosis/capture_finished_navigation.h"
#include "view/app/navigator.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/self_diagnostic_capture_notifier.h"
#include "view_model_bench.h"
#include "self_diagnostic_routes.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {


// A capture step open over the home page, on virtual time, with the message area registered.
class CaptureFinished : public ::testing::Test {
protected:
    CaptureFinished() {
        // Notices go to the recording host, so their count and text can be checked.
        bench.context.provide<SnackBarHost>(snackBars);
        // Transitions are off, so every push and pop takes effect at once.
        navigator.setTransitionsEnabled(false);
        navigator.setRouteGenerator([](const RouteSettings& settings) {
            // A label named after its route lets topName report which page is on top.
            return Route{settings, new QLabel(settings.name.value_or(QString())), RouteTransition::none};
        });
        navigator.pushNamed(QStringLiteral("/home"));
        navigator.pushNamed(kRun);
        // The finish handler is given this page, so it must be updated whenever the capture step
        // is pushed again.
        capturePage = navigator.currentPage();
    }

    void finishCapture(const QByteArray& bytes,
                       MemoryDiagnosticEndReason reason = MemoryDiagnosticEndReason::success) {
        // Resetting before each finish keeps an earlier capture's result out of the next.
        selfDiagnosticCaptureProvider().reset();
        selfDiagnosticCaptureProvider().setFinished(bytes, reason);
        handleCaptureFinishedNavigate(capturePage);
    }
    [[nodiscard]] QString topName() const { return navigator.top()->settings.name.value_or(QString()); }

    ViewModelBench bench;
    std::shared_ptr<RecordingSnackBarHost> snackBars = std::make_shared<RecordingSnackBarHost>();
    SelfDiagnosticModule& module = selfDiagnosticModule();
    Navigator navigator;
    QWidget* capturePage = nullptr;
};

const QByteArray kLog = "00:00 STT: BYTE (0:99)\n00:00 BOOT STAT SUCCESS\n";

}  // namespace

TEST_F(CaptureFinished, TheChosenPageReplacesTheCaptureStepAfterTheFrame) {
    struct Case {
        const char* name;
        QString chosen;
    };
    for (const Case& c : {Case{"failure pages", kDetail}, Case{"output check", kOutputCheck}}) {
        SCOPED_TRACE(c.name);
        module._routeAfterCapture = c.chosen;
        finishCapture(kLog);
        // The judgement is read straight after the finish, before any clock advance.
        EXPECT_EQ(module._failIdList.last(), SelfDiagnosticId::success) << "judged at once";
        EXPECT_EQ(topName(), kRun) << "nothing moves before the frame is drawn";
        bench.clock.advance(std::chrono::milliseconds(1));
        EXPECT_EQ(topName(), c.chosen);
        EXPECT_EQ(navigator.depth(), 2);
        // After it is used, the chosen route falls back to kDetail for later captures.
        EXPECT_EQ(module._routeAfterCapture, kDetail);
        // A fresh capture step for the next case keeps the depth at two.
        navigator.pushReplacementNamed(kRun);
        capturePage = navigator.currentPage();
    }
    EXPECT_TRUE(snackBars->shown.empty());
}

TEST_F(CaptureFinished, APageClosedBeforeTheFrameKeepsTheChosenPageForTheNextCapture) {
    module._routeAfterCapture = kOutputCheck;
    finishCapture(kLog);
    // The capture page is closed before the frame is drawn, so there is nothing to replace.
    navigator.pop();
    bench.clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(topName(), QStringLiteral("/home"));
    EXPECT_EQ(module._routeAfterCapture, kOutputCheck);
}

TEST_F(CaptureFinished, NoLogAtAllTellsTheUserOnceAndClosesTheWizard) {
    // The capture step noticed the transmitter missing and told the user before ending the capture.
    module.showCaptureAbortedNotice(snackBars.get());
    finishCapture(QByteArray());
    bench.clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(topName(), QStringLiteral("/home"));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(snackBars->shown.size(), 1u) << "the notice shows once";

    // The next runs without a log, noticed by the evaluation alone, tell the user again, each why: a set
    // that ended its log with nothing in it is there, one that reported an error may not be.
    const struct {
        MemoryDiagnosticEndReason reason;
        const char* notice;
    } runs[] = {
        {MemoryDiagnosticEndReason::success, "No log to diagnose came from the transmitter."},
        {MemoryDiagnosticEndReason::deviceError, "The transmitter connection could not be confirmed."},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.notice);
        const size_t before = snackBars->shown.size();
        // The previous run closed back to home, so the capture step is pushed again.
        navigator.pushNamed(kRun);
        capturePage = navigator.currentPage();
        finishCapture(QByteArray(), run.reason);
        bench.clock.advance(std::chrono::milliseconds(1));
        EXPECT_EQ(navigator.depth(), 1);
        ASSERT_EQ(snackBars->shown.size(), before + 1);
        // The text is only checked at its start, so anything the notice adds after it is allowed.
        EXPECT_TRUE(snackBars->shown.back().content.text.startsWith(QLatin1String(run.notice)))
            << snackBars->shown.back().content.text.toStdString();
    }
}
