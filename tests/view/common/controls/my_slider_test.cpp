/*
 * Tests MySlider's gesture rule: a press near the thumb rounds to a whole value and then drags
 * freely. A press far from it moves one step toward the press, and the rest of that gesture is
 * ignored. It also covers how values outside the range are shown, keyboard stepping, the disabled
 * state, the upright orientation, the centre-filled track and the colour themes. SliderBench lays
 * the −24..24 range over 480 pixels, 10 pixels per unit, so each test can name points by value.
 */
#include "view/common/controls/my_slider.h"

#include "holder_test_context.h"
#include "view_model/my_color_primary_notifier.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// A slider 480 pixels wide from −24 to 24 (10 pixels per unit) whose owner passes every reported value
// back in, as a page does.
struct SliderBench {
    // Declared before the slider so the vectors exist before its callbacks can run and outlive it
    // when the bench is destroyed.
    std::vector<double> changes;
    std::vector<double> ends;
    MySlider slider;

    explicit SliderBench(double value)
        : slider(
              value, [this](double v) { changes.push_back(v); }, [this](double v) { ends.push_back(v); }, -24,
              24) {
        // 480 pixels over 48 units gives 10 per unit; a height of 32 puts the middle line at y 16.
        slider.resize(480, 32);
    }
    // Value to pixel: for example 0 maps to 240, 0.4 to 244 and −0.5 to 235.
    static int x(double value) { return static_cast<int>(std::lround((value + 24) * 10)); }
    void press(double value) { QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(x(value), 16)); }
    void move(double value) { QTest::mouseMove(&slider, QPoint(x(value), 16)); }
    void release(double value) { QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(x(value), 16)); }
};

}  // namespace

TEST(MySlider, AFarTapOrFirstMoveGoesOneStepAndTheRestOfTheGestureIsIgnored) {
    struct Case {
        const char* name;
        double start;
        std::vector<double> path;  // press at the first, move through the rest, release at the last
        std::vector<double> changes;
        std::vector<double> ends;
    };
    // A single-point path is a tap. Worked cases: from 0, a press at 10 is far, so only one step
    // (1) is reported and there is no end. A press at 0.4 is near, so it reports the rounded 0 and
    // then the exact 3 and 7.5. A press a whole unit away (1) still counts as near.
    const Case cases[] = {
        {"tap at 10 from 0", 0, {10}, {1}, {}},
        {"tap at -10 from 0", 0, {-10}, {-1}, {}},
        {"far press then drag back near", 0, {10, 5, 0.5}, {1}, {}},
        {"start at 0.4 drags freely", 0, {0.4, 3, 7.5}, {0, 3, 7.5}, {7.5}},
        {"start at 1 (one step) is accepted", 0, {1, 2}, {1, 2}, {2}},
        {"start at -0.5 rounds away from zero", 0, {-0.5, -4}, {-1, -4}, {-4}},
        {"far tap from the top end", 24, {-24}, {23}, {}},
        // A value outside the range is drawn in the middle; a drag from the thumb seen there moves it.
        {"from the middle shown for a value outside", 30, {0.4, 3}, {0, 3}, {3}},
        {"far tap from the middle shown for a value outside", 30, {10}, {1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderBench bench(c.start);
        bench.press(c.path.front());
        // The press already used the first point, so moves start from the second.
        for (std::size_t i = 1; i < c.path.size(); ++i) bench.move(c.path[i]);
        bench.release(c.path.back());
        // A far tap reports one change and no end; only a drag that is followed through reports an
        // end.
        EXPECT_EQ(bench.changes, c.changes);
        EXPECT_EQ(bench.ends, c.ends);
    }
}

// The far tap sends 1 and the owner passes 1 back. The next press at 1.5 is then near the new
// thumb and rounds away from zero to 2, drags to 4 and ends at 4, so nothing of the ignored first
// gesture carries over.
TEST(MySlider, TheNextGestureIsJudgedAfresh) {
    SliderBench bench(0);
    bench.press(10);
    bench.release(10);
    bench.slider.setValue(1);
    bench.press(1.5);
    bench.move(4);
    bench.release(4);
    EXPECT_EQ(bench.changes, (std::vector<double>{1, 2, 4}));
    EXPECT_EQ(bench.ends, (std::vector<double>{4}));
}

TEST(MySlider, OutOfRangeValuesShowTheMiddleAndDiscreteSlidersCountDivisions) {
    struct Case {
        double value, min, max;
        bool discrete;
        double shown;
        std::optional<int> divisions;
    };
    // An out-of-range value is shown at the middle of the range: 20 in 0..16 shows 8, and 30 in
    // −24..24 shows 0. A discrete slider counts one division per unit (48 for −24..24, 9 for
    // 0..9). A continuous one has none.
    const Case cases[] = {
        {20, 0, 16, false, 8, std::nullopt}, {30, -24, 24, true, 0, 48}, {-3, -24, 24, true, -3, 48},
        {5, 0, 9, false, 5, std::nullopt},   {12, 0, 9, true, 5, 9},  // 4.5 rounds away from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.min << ".." << c.max);
        MySlider slider(
            c.value, [](double) {}, {}, c.min, c.max, 1, c.discrete);
        EXPECT_EQ(slider.displayedValue(), c.shown);
        EXPECT_EQ(slider.divisions(), c.divisions);
    }
}

// Each key reports, once, what one step of a drag reports: the change, then the end; nothing at an end.
TEST(MySlider, KeysMoveItByAStepALargerStepOrToAnEnd) {
    struct Case {
        const char* name;
        double min, max;
        int step;
        double start;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<double> sent;
    };
    // Page keys move a fifth of the range in whole steps, at least two steps: over −24..24 a fifth
    // is 9.6, sent as 10 (0 to 10, 3 to −7). On 0..20 with a step of 5, and on 0..4 with a step of
    // 1, a page is two steps.
    const Case cases[] = {
        {"Right", -24, 24, 1, 0, Qt::Key_Right, {}, 1},
        {"Up", -24, 24, 1, 0, Qt::Key_Up, {}, 1},
        {"Left", -24, 24, 1, 0, Qt::Key_Left, {}, -1},
        {"Down", -24, 24, 1, 0, Qt::Key_Down, {}, -1},
        {"Page Up: a fifth of the range", -24, 24, 1, 0, Qt::Key_PageUp, {}, 10},
        {"Page Down: a fifth of the range", -24, 24, 1, 3, Qt::Key_PageDown, {}, -7},
        {"Home", -24, 24, 1, 5, Qt::Key_Home, {}, -24},
        {"End", -24, 24, 1, 5, Qt::Key_End, {}, 24},
        {"Page Up stops at the end", -24, 24, 1, 20, Qt::Key_PageUp, {}, 24},
        {"Right at the end sends nothing", -24, 24, 1, 24, Qt::Key_Right, {}, std::nullopt},
        {"Home at the start sends nothing", -24, 24, 1, -24, Qt::Key_Home, {}, std::nullopt},
        {"a value outside the range steps from the middle shown", -24, 24, 1, 30, Qt::Key_Right, {}, 1},
        {"a step of five", 0, 20, 5, 10, Qt::Key_Right, {}, 15},
        {"Page Up on a short range: two steps", 0, 20, 5, 5, Qt::Key_PageUp, {}, 15},
        {"Page Down on four steps: two steps", 0, 4, 1, 4, Qt::Key_PageDown, {}, 2},
        {"a key held with Control is not the slider's", -24, 24, 1, 0, Qt::Key_Right, Qt::ControlModifier,
         std::nullopt},
        {"Tab is not the slider's", -24, 24, 1, 0, Qt::Key_Tab, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> changes, ends;
        MySlider slider(
            c.start, [&](double v) { changes.push_back(v); }, [&](double v) { ends.push_back(v); }, c.min, c.max,
            c.step);
        slider.resize(480, 32);
        EXPECT_EQ(slider.focusPolicy(), Qt::StrongFocus);
        QTest::keyClick(&slider, c.key, c.modifiers);
        // A key that moves the slider sends its one value to both the change and the end callback;
        // a key that does nothing sends nothing to either.
        const std::vector<double> expected = c.sent ? std::vector<double>{*c.sent} : std::vector<double>{};
        EXPECT_EQ(changes, expected);
        EXPECT_EQ(ends, expected);
    }
}

// The value shown is the owner's: a second key steps on from the value the owner passed back.
TEST(MySlider, EachKeyStepsFromTheValueTheOwnerPassedBack) {
    std::vector<double> ends;
    MySlider* shown = nullptr;
    // The change callback passes each value straight back through the pointer, which is set before
    // any key is pressed.
    MySlider slider(
        3, [&](double v) { shown->setValue(v); }, [&](double v) { ends.push_back(v); }, 0, 6);
    shown = &slider;
    for (int i = 0; i < 4; ++i) QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Left);
    // 3 steps to 4, 5 and 6. The fourth Right at the maximum sends nothing, and Left then steps
    // from 6 to 5.
    EXPECT_EQ(ends, (std::vector<double>{4, 5, 6, 5}));
}

TEST(MySlider, WithoutAChangeCallbackItIsDisabledAndReportsNothing) {
    std::vector<double> ends;
    MySlider slider(
        0, {}, [&](double v) { ends.push_back(v); }, -24, 24);
    slider.resize(480, 32);
    EXPECT_FALSE(slider.isEnabled());
    // x 245 is the value 0.5, right at the thumb, yet the disabled slider reports nothing.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(245, 16));
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_TRUE(ends.empty());
}

TEST(MySlider, AnUprightSliderHasItsMinimumAtTheBottomAndKeepsTheFirstChangeRule) {
    // 0 to 24 over 240 pixels: 10 pixels per unit, counted from the bottom edge.
    struct Case {
        const char* name;
        double start;
        std::vector<double> path;
        std::vector<double> changes;
        std::vector<double> ends;
    };
    // Upright, 0..24 over 240 pixels. From 12, a press at 20 is far above, so one step up gives
    // 13. A press at 2 is far below, giving 11, and the moves back to 11 and 12 are ignored.
    const Case cases[] = {
        {"near press rounds, then drags freely", 12, {12.4, 15, 18.5}, {12, 15, 18.5}, {18.5}},
        {"a press high above goes one step up", 12, {20}, {13}, {}},
        {"a press far below goes one step down and the drag is ignored", 12, {2, 11, 12}, {11}, {}},
        {"the bottom edge is the minimum", 1, {0, 0.2}, {0, 0.2}, {0.2}},
    };
    HolderTestContext holders;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> changes, ends;
        MySlider slider(
            c.start, [&](double v) { changes.push_back(v); }, [&](double v) { ends.push_back(v); }, 0, 24);
        slider.setOrientation(Qt::Vertical);
        slider.resize(32, 240);
        const auto at = [](double value) {
            // y counts down from the bottom edge: 0 maps to 240 and 24 maps to 0.
            return QPoint(16, 240 - static_cast<int>(std::lround(value * 10)));
        };
        QTest::mousePress(&slider, Qt::LeftButton, {}, at(c.path.front()));
        for (std::size_t i = 1; i < c.path.size(); ++i) QTest::mouseMove(&slider, at(c.path[i]));
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, at(c.path.back()));
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(ends, c.ends);
        // positionOf measures from the minimum end (6 units times 10 pixels gives 60), not as a y
        // coordinate, which would be 180.
        EXPECT_EQ(slider.positionOf(6), 60);
        EXPECT_LT(slider.sizeHint().width(), slider.sizeHint().height());
    }
}

TEST(MySlider, TheCentreTrackFillsOnlyBetweenTheMiddleAndTheThumbInThePrimaryColour) {
    HolderTestContext holders;
    myColorPrimaryProvider().setState(0xFFE0457B);
    const QColor primary = QColor::fromRgba(0xFFE0457B);
    struct Case {
        const char* name;
        Qt::Orientation orientation;
        double value;
    };
    const Case cases[] = {
        {"across, right of the middle", Qt::Horizontal, 10},
        {"across, left of the middle", Qt::Horizontal, -12},
        {"upright, above the middle", Qt::Vertical, 10},
        {"upright, below the middle", Qt::Vertical, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MySlider slider(
            c.value, [](double) {}, {}, -24, 24, 1, true);
        slider.setTrackShape(MySlider::TrackShape::centre);
        slider.setOrientation(c.orientation);
        slider.resize(c.orientation == Qt::Horizontal ? QSize(480, 32) : QSize(32, 480));
        const QImage shot = slider.grab().toImage();
        // A point of the track's centre line `v` units from the minimum end.
        const auto colourAt = [&](double v) {
            // Horizontal pixel is (v + 24) * 10; upright, the same distance is taken up from the
            // bottom, 480 − along.
            const int along = static_cast<int>(std::lround((v + 24) * 10));
            return c.orientation == Qt::Horizontal ? shot.pixelColor(along, 15)
                                                   : shot.pixelColor(15, 480 - along);
        };
        // The fill must lie strictly between 0 and the value: for the value 10, points 2 to 7 are
        // primary, and negative points are not.
        const double low = std::min(0.0, c.value), high = std::max(0.0, c.value);
        for (double v = -22; v <= 22; v += 1) {
            // Skip the thumb and the centre mark, which lie over the track.
            if (std::abs(v - c.value) < 2 || std::abs(v) < 1) continue;
            SCOPED_TRACE(v);
            const bool inside = v > low && v < high;
            EXPECT_EQ(colourAt(v) == primary, inside);
        }
    }
}

TEST(MySlider, ItsLookFollowsThePrimaryColour) {
    HolderTestContext holders;
    MySlider slider(
        12, [](double) {}, {}, 0, 24);
    slider.setLook(tabletEqSliderThemeData);
    slider.resize(240, 32);
    EXPECT_EQ(slider.theme().thumbSize, QSizeF(6, 25));
    // x 60 is the value 6, between the minimum and the thumb at 12, so the active track is drawn
    // in the current primary colour.
    EXPECT_EQ(slider.grab().toImage().pixelColor(60, 15), QColor::fromRgba(myColorPrimaryProvider().state()));
    myColorPrimaryProvider().setState(0xFF3D7BE0);
    // After the primary colour changes, the next grab shows the new colour without any call to the
    // slider.
    EXPECT_EQ(slider.grab().toImage().pixelColor(60, 15), QColor::fromRgba(0xFF3D7BE0));
    slider.setLook(phoneEqSliderThemeData);
    EXPECT_EQ(slider.theme().thumbSize, QSizeF(4, 16));
    const QImage phone = slider.grab().toImage();
    // x 200 is the value 20, past the thumb, so with no inactive track it matches the background
    // at y 2.
    EXPECT_EQ(phone.pixelColor(200, 15), phone.pixelColor(200, 2)) << "the phone look has no inactive track";
}
