/*
 * Drives MySlider with simulated mouse gestures and checks what it reports through its change and
 * end callbacks. SliderBench records both callbacks and turns slider values into pixel positions,
 * so each case is written in slider units. The cases cover far and near presses, out-of-range
 * values, division counts of discrete sliders, and the disabled state without a change callback.
 */
#include "view/common/my_slider.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A slider 480 pixels wide from −24 to 24 (10 pixels per unit) whose owner passes every reported value
// back in, as a page does.
struct SliderBench {
    std::vector<double> changes;
    std::vector<double> ends;
    // Declared after the two vectors, so both are constructed before the slider's callbacks can
    // push into them.
    MySlider slider;

    explicit SliderBench(double value)
        : slider(
              value, [this](double v) { changes.push_back(v); }, [this](double v) { ends.push_back(v); }, -24,
              24) {
        slider.resize(480, 32);
    }
    // Maps a value to a pixel at 10 pixels per unit from the left edge: 10 gives (10 + 24) * 10 =
    // 340, and -24 gives 0.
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
    // A press more than one step away reports a single step toward it. A press within one step
    // reports its value rounded to a step (0.4 gives 0, -0.5 gives -1), and the moves after it
    // report their values unrounded.
    const Case cases[] = {
        {"tap at 10 from 0", 0, {10}, {1}, {}},
        {"tap at -10 from 0", 0, {-10}, {-1}, {}},
        {"far press then drag back near", 0, {10, 5, 0.5}, {1}, {}},
        {"start at 0.4 drags freely", 0, {0.4, 3, 7.5}, {0, 3, 7.5}, {7.5}},
        {"start at 1 (one step) is accepted", 0, {1, 2}, {1, 2}, {2}},
        {"start at -0.5 rounds away from zero", 0, {-0.5, -4}, {-1, -4}, {-4}},
        {"far tap from the top end", 24, {-24}, {23}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderBench bench(c.start);
        bench.press(c.path.front());
        for (std::size_t i = 1; i < c.path.size(); ++i) bench.move(c.path[i]);
        bench.release(c.path.back());
        EXPECT_EQ(bench.changes, c.changes);
        EXPECT_EQ(bench.ends, c.ends);
    }
}

TEST(MySlider, TheNextGestureIsJudgedAfresh) {
    SliderBench bench(0);
    bench.press(10);
    bench.release(10);
    // Passes the reported value back as an owner would, so the press at 1.5 lies within one step
    // and rounds to 2, which gives the trace 1, 2, 4.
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
    // Out of range, a continuous 0..16 slider shows 8 and a discrete -24..24 one shows 0. A
    // discrete 0..9 slider shows 4.5 rounded to 5 and has 9 divisions.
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

TEST(MySlider, WithoutAChangeCallbackItIsDisabledAndReportsNothing) {
    std::vector<double> ends;
    MySlider slider(
        0, {}, [&](double v) { ends.push_back(v); }, -24, 24);
    slider.resize(480, 32);
    EXPECT_FALSE(slider.isEnabled());
    // 245 pixels is the value 0.5, within one step of 0, so this is a near press.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(245, 16));
    EXPECT_TRUE(ends.empty());
}
