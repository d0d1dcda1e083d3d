/*
 * Checks the transfer animation in two parts. EqPainter turns a progress value and an action into
 * a list of circles: two faint origins, a six-dot trail per moving dot, the moving dot (two for a
 * swap), and pulses once progress passes 0.8. TransferDialog advances that progress on virtual
 * time, closes itself and calls its close callback. The painter test compares exact positions,
 * alphas and radii at fixed progress values. The dialog tests find the live panel through whether
 * its enclosing dialog has finished.
 */
#include "view/custom_eq/transfer_dialog.h"

#include "app_context.h"
#include "view/common/layout/screen_scaling.h"
#include "view/home/home_view_bench.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace {

const QColor kBase(0x2A, 0xD2, 0xC9);
// The left anchor sits at height 78, half of the 156-high area.
const QSizeF kArea(296, 156);

struct Expected {
    ActionType action;
    int dots;                  // travelling dots
    std::vector<bool> pulses;  // at the right anchor, at the left anchor (in drawing order)
};

}  // namespace

TEST(EqPainter, DotsTrailsAndPulsesFollowTheProgress) {
    AppContext context;
    const QPointF left = EqPainter::_defaultLeft(kArea);
    const QPointF right = EqPainter::_defaultRight(kArea);
    EXPECT_DOUBLE_EQ(left.x(), 111);
    EXPECT_DOUBLE_EQ(left.y(), 78);
    EXPECT_DOUBLE_EQ(right.x(), 222 - wMax(24));
    // Trail alphas and radii rise towards the dot, so the nearest trail dot is the brightest and
    // largest.
    const int alphas[] = {13, 25, 38, 51, 64, 77};
    const double radii[] = {7.43, 7.86, 8.29, 8.71, 9.14, 9.57};
    for (const ActionType action : {ActionType::copyToApp, ActionType::copyToDevice, ActionType::swap}) {
        const bool swap = action == ActionType::swap;
        const QPointF from = action == ActionType::copyToDevice ? right : left;
        const QPointF to = action == ActionType::copyToDevice ? left : right;
        for (const double t : {0.0, 0.4, 0.8, 0.9, 1.0}) {
            SCOPED_TRACE((actionTypeName(action) + QStringLiteral(" at %1").arg(t)).toStdString());
            const auto circles = EqPainter(t, action).circles(kArea, kBase);
            // A swap has two moving dots, so each trail step holds two circles.
            const int perStep = swap ? 2 : 1;
            const size_t pulses = t > 0.8 ? (swap ? 2 : 1) : 0;
            // Worked count: a copy at 0.9 gives 2 + 6 + 1 + 1 = 10 circles, and a swap at 0.9
            // gives 2 + 12 + 2 + 2 = 18.
            ASSERT_EQ(circles.size(), 2 + 6 * perStep + perStep + pulses);
            // Origins first, faint, at both anchors.
            EXPECT_EQ(circles[0].centre, left);
            EXPECT_EQ(circles[1].centre, right);
            EXPECT_EQ(circles[0].color.alpha(), 115);
            // The trail, farthest first; its alphas and radii do not depend on the progress.
            for (int i = 0; i < 6; ++i) {
                // Stepping by perStep reads the first dot's trail only.
                const auto& dot = circles[2 + i * perStep];
                EXPECT_EQ(dot.color.alpha(), alphas[i]);
                EXPECT_NEAR(dot.radius, radii[i], 0.005);
                EXPECT_EQ(dot.color.rgb(), kBase.rgb());
            }
            // The dot: on the start anchor at 0, on top of the arc half way, resting from 0.8 on.
            const auto& dot = circles[2 + 6 * perStep];
            EXPECT_EQ(dot.color.alpha(), 255);
            // At 0.4 the dot is half way across and a quarter of the height up, so y = 78 - 39 =
            // 39. From 0.8 on it sits on `to`.
            const QPointF expectedDot = t == 0.0   ? from
                                        : t == 0.4 ? QPointF((from.x() + to.x()) / 2, 78 - 156 * 0.25)
                                                   : to;
            EXPECT_NEAR(dot.centre.x(), expectedDot.x(), 1e-9);
            EXPECT_NEAR(dot.centre.y(), expectedDot.y(), 1e-9);
            if (swap) {
                const auto& other = circles[2 + 6 * perStep + 1];
                EXPECT_NEAR(other.centre.x(),
                            t == 0.0   ? right.x()
                            : t == 0.4 ? (left.x() + right.x()) / 2
                                       : left.x(),
                            1e-9);
                // The swap's other dot mirrors it below the line, at 78 + 39 = 117.
                EXPECT_NEAR(other.centre.y(), t == 0.4 ? 78 + 156 * 0.25 : 78, 1e-9)
                    << "B runs below the line";
            }
            if (t == 0.0) {
                for (int i = 0; i < 6; ++i)
                    EXPECT_EQ(circles[2 + i * perStep].centre, from) << "trail dot " << i;
            }
            if (t == 1.0) {
                // k = 6 lags to 0.96, which is 0.95 of the way (on the arc, still high); k = 1 to 5 have
                // arrived.
                EXPECT_NEAR(circles[2].centre.x(), from.x() + (to.x() - from.x()) * 0.95, 1e-9);
                for (int i = 1; i < 6; ++i)
                    EXPECT_EQ(circles[2 + i * perStep].centre, to) << "trail dot " << i;
            }
            // The pulse: only past 0.8, at the destination (both anchors for a swap, the right one first).
            std::vector<QPointF> anchors;
            for (size_t i = circles.size() - pulses; i < circles.size(); ++i) {
                anchors.push_back(circles[i].centre);
                // At 0.9 the pulse has radius 25.75 and alpha 0.1125. At 1.0 it has radius 28 and
                // alpha 0, having faded out.
                const double radius = t == 1.0 ? 28 : 10 + 18 * 0.875;
                EXPECT_NEAR(circles[i].radius, radius, 1e-9);
                EXPECT_NEAR(circles[i].color.alphaF(), t == 1.0 ? 0.0 : 0.9 * 0.125, 0.005);
            }
            if (pulses > 0) {
                const std::vector<QPointF> expected =
                    swap ? std::vector<QPointF>{right, left} : std::vector<QPointF>{to};
                EXPECT_EQ(anchors, expected);
            }
        }
    }
}

TEST(EqPainter, RepaintsOnlyWhenItsProgressOrActionChanged) {
    const EqPainter painter(0.5, ActionType::swap);
    EXPECT_FALSE(painter.shouldRepaint(EqPainter(0.5, ActionType::swap)));
    EXPECT_TRUE(painter.shouldRepaint(EqPainter(0.6, ActionType::swap)));
    EXPECT_TRUE(painter.shouldRepaint(EqPainter(0.5, ActionType::copyToApp)));
}

namespace {

struct TransferBench : HomeViewBench {
    int cancelled = 0;
    int closed = 0;

    TransferBench() {
        // The counters record which callback the dialog calls, and how often.
        showTransferDialog(
            page(), ActionType::copyToApp, [this] { ++cancelled; }, [this] { ++closed; });
    }
    // Only a panel whose dialog has not finished counts, so a closing panel reads as gone.
    [[nodiscard]] TransferDialog* panel() const {
        const auto panels = window.findChildren<TransferDialog*>();
        for (auto* panel : panels) {
            if (auto* dialog = MyDialog::of(panel); dialog && !dialog->isFinished()) return panel;
        }
        return nullptr;
    }
};

}  // namespace

// Worked timeline: still at 0.4 s, half way at 1.5 s, complete at 2.5 s, open at 2.98 s and closed
// by 3.02 s.
TEST(TransferDialog, RunsAfterHalfASecondAndClosesItselfAtThreeSeconds) {
    TransferBench bench;
    ASSERT_NE(bench.panel(), nullptr);
    bench.run(400ms);
    EXPECT_EQ(bench.panel()->progress(), 0.0) << "nothing moves in the first half second";
    bench.run(1100ms);  // 1.5 s: half of the run
    EXPECT_NEAR(bench.panel()->progress(), 0.5, 0.02);
    bench.run(1000ms);  // 2.5 s: the end picture
    EXPECT_EQ(bench.panel()->progress(), 1.0);
    bench.run(480ms);
    EXPECT_NE(bench.panel(), nullptr);
    bench.run(40ms);
    EXPECT_EQ(bench.panel(), nullptr);
    EXPECT_EQ(bench.closed, 1);
    EXPECT_EQ(bench.cancelled, 0);
}

TEST(TransferDialog, CancelInTheFirstHalfSecondUndoesAndNeverAnimates) {
    TransferBench bench;
    bench.run(300ms);
    TransferDialog* panel = bench.panel();
    ASSERT_NE(panel, nullptr);
    // The cancel at 0.3 s falls in the half second before any motion.
    QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(bench.cancelled, 1);
    bench.run(5000ms);
    EXPECT_EQ(bench.panel(), nullptr);
    EXPECT_EQ(bench.closed, 1) << "closed once, not again by its timer";
}

TEST(TransferDialog, ItsTimerClosesItsOwnDialogNotOneOpenedOverIt) {
    TransferBench bench;
    auto* over = new MySimpleDialog(QStringLiteral("Over"), QStringLiteral("on top"));
    // The second dialog opens above the transfer panel, so the panel's timer must close its own
    // dialog only.
    showModalDialog(bench.page(), over);
    bench.run(3100ms);
    EXPECT_EQ(bench.panel(), nullptr);
    // The dialog on top stays after the panel's timer has run.
    EXPECT_EQ(bench.dialogs<MySimpleDialog>().size(), 1u);
}
