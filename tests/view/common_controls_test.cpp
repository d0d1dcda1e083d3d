/*
 * Drives each shared control's animation with the test clock from HolderTestContext and checks its
 * value at chosen instants: a row blink's alpha and colour, a collapsing box's height, the
 * spinner's angle and the switch's knob. A last test checks where a list item puts its title. Time
 * moves only when a test advances the clock, so every expectation is a fixed point on a curve, not
 * a sample of real time.
 */
#include "view/common/animated_blink.h"
#include "view/common/animated_visibility.h"
#include "view/common/hoverable_list_item.h"
#include "view/common/my_switch.h"
#include "view/common/rotating_indicator.h"
#include "view/common/screen_scaling.h"

#include "holder_test_context.h"
#include "view_model/color_roles.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using std::chrono::milliseconds;

TEST(AnimatedBlink, PulsesToThePrimaryColourAtOneFifthAndStopsAtZero) {
    HolderTestContext holders;
    AnimatedBlink blink(new QLabel(QStringLiteral("row")), true);
    // Each step advances `at` ms past the one before, so the checks fall at 250, 500, 750, 1000
    // and 1500 ms. The alpha peaks at 51 (one fifth of 255) at 500 ms, is half that on either
    // side, and is 0 again at 1000 ms. A pulse therefore lasts one second and then repeats.
    const struct {
        int at;
        double alpha;
    } steps[] = {{250, 25.5}, {250, 51}, {250, 25.5}, {250, 0}, {500, 51}};
    for (const auto& step : steps) {
        holders.clock->advance(milliseconds(step.at));
        SCOPED_TRACE(holders.clock->now().count());
        EXPECT_NEAR(blink.backgroundColor().alphaF() * 255, step.alpha, 3.5);
        EXPECT_EQ(blink.backgroundColor().rgb(), QColor::fromRgba(myColorPrimary()).rgb());
    }
    blink.setBlinking(false);
    EXPECT_EQ(blink.backgroundColor().alpha(), 0);
    EXPECT_FALSE(blink.animation().isRunning()) << "a still background needs no frames";
}

TEST(AnimatedVisibility, GrowsFromNothingAndShrinksBackOverHalfASecond) {
    HolderTestContext holders;
    auto* child = new QLabel(QStringLiteral("details"));
    child->setFixedHeight(40);
    AnimatedVisibility box(false, child);
    EXPECT_EQ(box.sizeHint().height(), 0);
    box.setShown(true);
    holders.clock->advance(milliseconds(250));
    // At half time a linear curve would give 0.5, so a presence above 0.8 shows an ease-out.
    EXPECT_GT(box.presence(), 0.8) << "ease-out: most of the way at half time";
    EXPECT_LT(box.presence(), 1.0);
    // 550 ms in all, past the 500 ms run, so the box now asks for the child's full 40 px.
    holders.clock->advance(milliseconds(300));
    EXPECT_EQ(box.sizeHint().height(), 40);
    box.setShown(false);
    holders.clock->advance(milliseconds(250));
    EXPECT_GT(box.presence(), 0.8) << "ease-in: slow to start going";
    holders.clock->advance(milliseconds(300));
    EXPECT_EQ(box.sizeHint().height(), 0);
}

TEST(RotatingIndicator, TurnsOnceEveryTwoSecondsEasedWithinEachTurn) {
    HolderTestContext holders;
    NeckSpeakerRotatingIndicator indicator(80);
    // Cumulative times are 1000, 1500, 2000 and 3000 ms. The spinner is half a turn round at half
    // time and 337.5° round at three quarters, where a linear turn would be at 270°. It is back at
    // 0 after two seconds. The tolerance is 12°.
    const struct {
        int at;
        double angle;
    } steps[] = {{1000, 180}, {500, 337.5}, {500, 0}, {1000, 180}};
    for (const auto& step : steps) {
        holders.clock->advance(milliseconds(step.at));
        SCOPED_TRACE(holders.clock->now().count());
        EXPECT_NEAR(indicator.angle(), step.angle, 12);
    }
}

TEST(MySwitch, ATapAsksForTheOppositeAndTheKnobSlidesOver200Milliseconds) {
    HolderTestContext holders;
    std::vector<bool> asked;
    MySwitch control(false, [&](bool value) { asked.push_back(value); });
    EXPECT_EQ(MySwitch::switchWidth, wMaxPx(44));
    control.show();
    QTest::mouseClick(&control, Qt::LeftButton);
    EXPECT_EQ(asked, std::vector<bool>{true});
    // The tap only reports the wish through the callback. The test then sets the value, as the
    // control's owner would, and that starts the slide.
    control.setValue(true);
    holders.clock->advance(milliseconds(100));
    EXPECT_GT(control.knobPosition(), 0.3);
    EXPECT_LT(control.knobPosition(), 0.7);
    // 220 ms in all, past the 200 ms slide, so the knob rests at exactly 1.0.
    holders.clock->advance(milliseconds(120));
    EXPECT_EQ(control.knobPosition(), 1.0);
}

TEST(HoverableListItem, TitlesLineUpWhetherOrNotTheNeckSpeakerShows) {
    HolderTestContext holders;
    // The two items differ in their flags, yet their titles must start at the same x.
    HoverableListItem with({false, false, true, true, QStringLiteral("Living room"), {}});
    HoverableListItem without({false, true, false, false, QStringLiteral("Desk"), {}});
    with.resize(400, 48);
    without.resize(400, 48);
    with.show();
    without.show();
    EXPECT_EQ(with.titleLabel()->x(), without.titleLabel()->x());
}
