/*
 * Checks the home page's equalizer rows against a set held by the shared home view bench: dragging
 * a custom band, tapping a preset band, records missing what the rows need, switching between one
 * combined row and separate front and rear rows, and the slider's thumb and track geometry.
 * EqBench picks a sound mode and the combined flag, gives the view model time to settle, and then
 * builds the desktop displays on the bench's page. Its at() and drag() turn band values into mouse
 * points, so each test is written in band values rather than pixels.
 */
#include "view/home/home_equalizer.h"

#include "home_view_bench.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/home/equalizer_displays.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace {

// The desktop equalizer on the home page of a ready set in `modeNo`, front and rear shown together or not.
struct EqBench : HomeViewBench {
    // The displays are parented to the bench's page, so Qt deletes them with the page; nothing
    // here deletes them directly.
    TabletEqualizerDisplays* displays = nullptr;

    // The mode and the combined flag are set and given 50 ms before the displays exist, so the
    // rows start from that state instead of catching up through a later change.
    EqBench(int modeNo, bool combined) {
        selectMode(modeNo);
        vm.updateDisplayBothFrontRearEq(combined);
        run(50ms);
        displays = new TabletEqualizerDisplays(page());
        displays->resize(displays->sizeHint());
        displays->show();
    }
    // The point of `slider` where it shows `value`.
    static QPoint at(MySlider* slider, double value) {
        // positionOf counts from the slider's bottom while widget y grows downwards, hence height
        // minus position, rounded to the nearest pixel; for a slider 300 high where positionOf
        // gives 280, the point's y is 20.
        return {slider->width() / 2, static_cast<int>(std::lround(slider->height() - slider->positionOf(value)))};
    }
    // Presses `slider` at `from`, moves through `path` and lets go at the last point.
    void drag(MySlider* slider, double from, std::initializer_list<double> path) {
        QTest::mousePress(slider, Qt::LeftButton, {}, at(slider, from));
        // The last point is tracked so the release happens where the pointer last was; with an
        // empty path the release falls on the press point.
        double last = from;
        for (double value : path) {
            QTest::mouseMove(slider, at(slider, value));
            last = value;
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at(slider, last));
        // Gives the view model and the set time to handle what the drag sent before the test reads
        // any results.
        run(50ms);
    }
};

}  // namespace

TEST(HomeEqualizer, DraggingACustomBandReachesTheSetOncePerWholeStep) {
    struct Case {
        const char* what;
        int modeNo;
        bool combined;
        std::initializer_list<double> path;
        double front3;  // afterwards
        double rear3;
        int sent;
    };
    // In the combined row, band 3 also drives band 15, its rear copy twelve places on, so both end
    // at 15. The third case presses at 15 while the band shows 12: the first move jumps three
    // steps, yet only one step (to 13) is taken and sent, and the move to 16 adds nothing.
    const Case cases[] = {
        {"mode 7, separate: front band 3 alone", 7, false, {13, 14, 15}, 15, 12, 3},
        {"mode 6, combined: bands 3 and 15 together", 6, true, {13, 14, 15}, 15, 15, 3},
        {"a first move three steps away moves one step and the rest is dropped", 7, false, {15, 16}, 13, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EqBench bench(c.modeNo, c.combined);
        HomeEqualizer* row = c.combined ? bench.displays->combined() : bench.displays->front();
        ASSERT_TRUE(row->isVisibleTo(bench.displays));
        MySlider* band3 = row->sliders().at(3);
        ASSERT_TRUE(band3->isEnabled());
        // Custom modes 6 and 7 map to preset slots 0 and 1.
        const int slot = c.modeNo - 6;
        // Only requests after this index count, so traffic from building the bench is ignored.
        const size_t before = bench.tx->requests().size();
        const std::initializer_list<double> path = c.path;
        // sent == 1 singles out the third case, the only one pressed away from the value the band
        // shows; the others press on 12.
        if (c.sent == 1)
            bench.drag(band3, 15, path);  // pressed three steps above the value
        else
            bench.drag(band3, 12, path);
        EXPECT_EQ(bench.slotValues(slot).at(3), c.front3);
        EXPECT_EQ(bench.slotValues(slot).at(15), c.rear3);
        // One entry is expected per preset request since `before`, each naming this slot: three
        // whole steps give three requests.
        EXPECT_EQ(bench.presetSlotsSent(before), std::vector<int>(static_cast<size_t>(c.sent), slot))
            << "the end of the drag sends nothing more";
        // The emulated set's stored preset must agree with the view model, not only with the
        // screen.
        EXPECT_EQ(bench.tx->settings.presets[slot].bands[3], c.front3);
        EXPECT_EQ(bench.tx->settings.presets[slot].bands[15], c.rear3);
        EXPECT_EQ(band3->value(), c.front3) << "the slider shows the new value in place";
        // The same slider object is still in place, so the row was updated rather than rebuilt.
        EXPECT_EQ(row->sliders().at(3), band3);
    }
}

// Mode 4 is a preset: the front row shows values 0 to 11 of its curve and the rear row values 12
// to 23, all disabled.
TEST(HomeEqualizer, APresetShowsItsCurveAndATapOffersTheCustomRegistration) {
    EqBench bench(4, false);
    const SoundModePtr preset = bench.vm.state().soundMode();
    HomeEqualizer* front = bench.displays->front();
    HomeEqualizer* rear = bench.displays->rear();
    for (int band = 0; band < 12; ++band) {
        EXPECT_EQ(front->sliders().at(static_cast<size_t>(band))->value(), preset->eqvalue().at(band));
        EXPECT_EQ(rear->sliders().at(static_cast<size_t>(band))->value(), preset->eqvalue().at(band + 12));
        EXPECT_FALSE(front->sliders().at(static_cast<size_t>(band))->isEnabled());
    }
    const size_t before = bench.tx->requests().size();
    // A click on a disabled preset band sends nothing to the set; instead it raises a message bar
    // that names the preset and carries a registration action.
    QTest::mouseClick(rear->sliders().at(5), Qt::LeftButton, {}, EqBench::at(rear->sliders().at(5), 20));
    bench.run(50ms);
    EXPECT_EQ(bench.presetSlotsSent(before), std::vector<int>{});
    ASSERT_TRUE(bench.messages->current.has_value());
    const auto& bar = *bench.messages->current;
    EXPECT_EQ(bar.content.text, QStringLiteral("The equalizer can be adjusted in custom mode. Please register the "
                                               "current sound mode (%1) as custom and use it.")
                                    .arg(preset->name()));
    EXPECT_EQ(bar.duration, 5s);
    ASSERT_TRUE(bar.content.action.has_value());
    EXPECT_EQ(bar.content.action->label, QStringLiteral("Custom Registration"));
    const std::vector<std::string> calls(bench.messages->calls.begin(), bench.messages->calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "show"})) << "the bar shown before goes first";
    // Pressing the bar's action is what opens the dialog, which the bench then finds.
    bar.content.action->onPressed();
    EXPECT_EQ(bench.dialogs<AdvancedCustomDialog>().size(), 1u) << "the custom-registration dialog opens";
}

TEST(HomeEqualizer, ARecordWithoutEverythingItShowsLiesFlatAndSaysNothing) {
    struct Case {
        const char* what;
        std::function<TavrionModel(const TavrionModel&)> change;
    };
    // Each case breaks one thing the row needs: no sound mode, fewer custom slots, or a preset of
    // 11 values where the rows read 24.
    const Case cases[] = {
        {"no current mode", [](const TavrionModel& r) { return r.copyWith({.soundMode = SoundModePtr()}); }},
        {"two custom slots",
         [](const TavrionModel& r) { return r.updateCustomEq(r.customEq().mid(0, 2)); }},
        {"a preset of eleven values",
         [](const TavrionModel& r) {
             return r.copyWith({.soundMode = SoundMode::preset(QStringLiteral("Short"), QList<int>(11, 20), 2)});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EqBench bench(7, false);
        // The broken record is fed straight to the screen in mode 7, a custom mode whose bands
        // would otherwise be enabled.
        bench.vm.refreshScreen(c.change(bench.vm.state()), {});
        for (MySlider* slider : bench.displays->front()->sliders()) {
            // 12 is the middle of the 0 to 24 range the sliders cover, so every band lies on the
            // flat line.
            EXPECT_EQ(slider->value(), 12);
            EXPECT_FALSE(slider->isEnabled());
        }
        QTest::mouseClick(bench.displays->front()->sliders().at(2), Qt::LeftButton);
        // Unlike the preset case, no message bar is hidden or shown.
        EXPECT_TRUE(bench.messages->calls.empty());
    }
}

TEST(EqualizerDisplays, TheRowsFollowTheCombinedDisplay) {
    EqBench bench(7, true);
    MobileEqualizerDisplays phone(bench.page());
    // Built combined, the desktop shows only the combined row, while the phone shows it as its
    // front row titled for both, with the rear row hidden.
    EXPECT_TRUE(bench.displays->combined()->isVisibleTo(bench.displays));
    EXPECT_FALSE(bench.displays->front()->isVisibleTo(bench.displays));
    EXPECT_EQ(phone.front()->titleLabel()->text(), QStringLiteral("Front EQ・Rear EQ"));
    EXPECT_TRUE(phone.front()->options().useFrontRearMethod);
    EXPECT_FALSE(phone.rearVisibility()->isShown());

    bench.vm.updateDisplayBothFrontRearEq(false);
    // 600 ms lets the rows' show and hide animations finish before visibility is checked.
    bench.run(600ms);
    EXPECT_FALSE(bench.displays->combined()->isVisibleTo(bench.displays));
    EXPECT_TRUE(bench.displays->front()->isVisibleTo(bench.displays));
    EXPECT_TRUE(bench.displays->rear()->isVisibleTo(bench.displays));
    EXPECT_EQ(phone.front()->titleLabel()->text(), QStringLiteral("Front EQ"));
    EXPECT_FALSE(phone.front()->options().useFrontRearMethod);
    EXPECT_TRUE(phone.rearVisibility()->isShown());
    // Once separated, the phone's rear row carries the twelve rear bands.
    EXPECT_EQ(phone.rear()->sliders().size(), 12u);
}

TEST(HomeEqualizer, ABandAtEitherEndShowsItsWholeThumbOverTheSameTrack) {
    EqBench bench(7, true);
    MobileEqualizerDisplays phone(bench.page());
    for (HomeEqualizer* row : {bench.displays->combined(), bench.displays->front(), phone.front()}) {
        // The three rows differ in slider width, so the geometry is checked for each of them.
        SCOPED_TRACE(row->options().sliderWidth);
        MySlider* slider = row->sliders().at(0);
        const double half = slider->theme().thumbSize.width() / 2;
        // The thumb's half beyond the track's end lies inside the slider, at 0 and at 24 alike.
        EXPECT_GE(slider->positionOf(0) - half, 0);
        EXPECT_LE(slider->positionOf(24) + half, slider->height());
        // The track itself keeps the arrangement's length, where the grid picture draws its scale.
        const double scale = row->options().scale * wMax(1);
        EXPECT_NEAR(slider->positionOf(24) - slider->positionOf(0), row->options().sliderWidth * scale, 1.0);
        // A press at the track's top end still gives 24.
        EXPECT_EQ(slider->valueAt(slider->positionOf(24)), 24);
        // Positions past the track's top end clamp to 24, and the slider's bottom edge gives 0.
        EXPECT_EQ(slider->valueAt(slider->height()), 24);
        EXPECT_EQ(slider->valueAt(0), 0);
    }
}
