/*
 * Tests the home-screen cards (a slider card with a rolling counter, a switch card, and a labelled
 * slider) by building them on a 414 by 896 view. The tests set values, drive mouse and keys, and
 * read back geometry and the recorded callback values. Values given through setValue are kept
 * apart from user edits: the tests expect setValue never to fire the change or toggle callbacks.
 * The cards show what their owner passes in, not what the user picks.
 */
#include "view/common/controls/home_cards.h"
#include "view/common/controls/home_switch_card.h"
#include "view/common/controls/labeled_my_slider.h"

#include "holder_test_context.h"
#include "view/common/controls/my_switch.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/rolling_counter.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Cards on a phone-sized view, their actions recorded.
struct CardBench {
    HolderTestContext holders;
    // Each vector records, in call order, the values the cards hand to their change, end and
    // toggle callbacks, so tests can check how many calls there were as well as their values.
    std::vector<double> changes;
    std::vector<double> ends;
    std::vector<bool> toggles;

    // Configured before any card is made, so every card in a test is sized against the same 414 by
    // 896 view that the wMaxPx heights below assume.
    CardBench() { ScreenScaling::instance().configure(QSizeF(414, 896)); }
    std::unique_ptr<SliderCard> sliderCard(double value, bool desktop) {
        auto card = std::make_unique<SliderCard>(
            QStringLiteral("Volume"), value, [this](double v) { changes.push_back(v); },
            [this](double v) { ends.push_back(v); }, new QLabel(QStringLiteral("icon")), desktop);
        // Only the width is forced; the card's own height is kept, because the tests compare it
        // with the style height.
        card->resize(360, card->height());
        return card;
    }
    // The card starts off (false); an empty tooltip is the case that must produce no information
    // icon.
    std::unique_ptr<SwitchCard> switchCard(bool desktop, const QString& tooltip) {
        auto card = std::make_unique<SwitchCard>(
            QStringLiteral("Virtual surround"), false, [this](bool on) { toggles.push_back(on); }, desktop,
            tooltip);
        card->resize(360, card->height());
        return card;
    }
};

}  // namespace

TEST(SliderCard, TheCounterShowsTheNearestWholeNumberAndTheCardKeepsItsStylesHeight) {
    struct Case {
        double value;
        int shown;
    };
    // Each pair is a value given and the whole number the counter must show: halves round up (7.5
    // to 8, 0.5 to 1) and anything below a half rounds down (7.49 to 7, 0.49 to 0).
    const Case cases[] = {{7.5, 8}, {7.49, 7}, {0.5, 1}, {16, 16}, {0.49, 0}};
    CardBench bench;
    for (const bool desktop : {false, true}) {
        auto card = bench.sliderCard(3, desktop);
        // The style heights are 120 on desktop and 68 on phone, passed through wMaxPx for the
        // configured view.
        EXPECT_EQ(card->height(), wMaxPx(desktop ? 120 : 68));
        EXPECT_EQ(card->slider()->minimum(), 0);
        EXPECT_EQ(card->slider()->maximum(), 16);
        EXPECT_EQ(card->slider()->divisions(), std::nullopt) << "continuous";
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (desktop ? "desktop " : "phone ") << c.value);
            // setValue both rounds the counter and moves the slider to the exact value (7.49 stays
            // 7.49 on the slider).
            card->setValue(c.value);
            EXPECT_EQ(card->counter()->value(), c.shown);
            EXPECT_EQ(card->slider()->value(), c.value) << "the slider moves smoothly";
            // A card built straight at the value, with no callbacks and no icon, must round the
            // same way, so the constructor and setValue agree.
            SliderCard fresh(QStringLiteral("Volume"), c.value, {}, {}, nullptr, desktop);
            EXPECT_EQ(fresh.counter()->value(), c.shown);
        }
    }
    // Across all ten setValue calls the change callback must never have fired.
    EXPECT_TRUE(bench.changes.empty()) << "values given to a card are not edits";
}

TEST(SliderCard, AValueFromTheRecordDuringADragTakesItsPlaceWithoutBreakingTheDragOrComingBack) {
    CardBench bench;
    auto card = bench.sliderCard(8, true);
    card->show();
    MySlider* slider = card->slider();
    // Maps a slider value to a pixel on the slider's middle line, through the slider's own
    // positionOf, so the test does not depend on the card's layout.
    const auto at = [&](double v) {
        return QPoint(static_cast<int>(std::lround(slider->positionOf(v))), slider->height() / 2);
    };
    QTest::mousePress(slider, Qt::LeftButton, {}, at(8.2));
    ASSERT_EQ(bench.changes.size(), 1u);
    // A press at 8.2 lies close to the thumb at 8, so it is reported as the rounded value 8 and a
    // drag begins.
    EXPECT_EQ(bench.changes.back(), 8);
    card->setValue(8);  // the page passes the accepted value back in
    card->setValue(9);  // the device reports another value meanwhile
    // Values passed in mid-drag (the echo of 8, then 9) must add no change report.
    EXPECT_EQ(bench.changes.size(), 1u);
    EXPECT_EQ(card->slider(), slider) << "the same slider, never rebuilt";
    QTest::mouseMove(slider, at(11));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at(11));
    ASSERT_EQ(bench.changes.size(), 2u) << "the drag goes on";
    // NEAR rather than EQ because the point at 11 is a rounded pixel and maps back to a value only
    // close to 11.
    EXPECT_NEAR(bench.changes.back(), 11, 0.1);
    ASSERT_EQ(bench.ends.size(), 1u);
}

TEST(SliderCard, TheDesktopRowLiesInTheLowerTwoThirds) {
    CardBench bench;
    auto card = bench.sliderCard(8, true);
    card->show();
    // Lets the layout run so the geometry read below is final.
    QApplication::processEvents();
    const QRect sliderPlace(card->slider()->mapTo(card.get(), QPoint(0, 0)), card->slider()->size());
    EXPECT_GT(sliderPlace.top(), card->height() / 3);
    EXPECT_GT(card->slider()->width(), card->width() / 2);
    EXPECT_LT(card->titleLabel()->geometry().bottom(), sliderPlace.top());
}

TEST(SwitchCard, AnInformationIconOnlyWithATooltipTextAndTheSwitchShowsWhatItIsGiven) {
    struct Case {
        bool desktop;
        QString tooltip;
        bool icon;
    };
    const Case cases[] = {
        {false, QString(), false},
        {true, QString(), false},
        {false, QStringLiteral("Widens the sound."), true},
        {true, QStringLiteral("Widens the sound."), true},
    };
    CardBench bench;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.desktop ? "desktop" : "phone") << " tooltip " << c.icon);
        auto card = bench.switchCard(c.desktop, c.tooltip);
        card->show();
        QApplication::processEvents();
        // The switch card is 120 high on desktop and 80 on phone, against 68 for the phone slider
        // card.
        EXPECT_EQ(card->height(), wMaxPx(c.desktop ? 120 : 80));
        EXPECT_EQ(card->infoIcon() != nullptr, c.icon);
        const auto tooltips = card->findChildren<MyTooltip*>();
        EXPECT_EQ(tooltips.size(), c.icon ? 1 : 0);
        if (c.icon) {
            EXPECT_EQ(tooltips.front()->message(), c.tooltip);
            // The tooltip waits one second before it appears.
            EXPECT_EQ(tooltips.front()->wait(), std::chrono::seconds(1));
        }
        // The title keeps the left of the card, the switch the right.
        EXPECT_LT(card->titleWidget()->geometry().left(), card->width() / 4);
        EXPECT_GT(card->switchControl()->geometry().left(), card->width() / 2);
        bench.toggles.clear();
        card->switchControl()->toggle();
        EXPECT_EQ(bench.toggles, std::vector<bool>{true});
        // toggle only reports the wish (true) to the owner; the switch stays off until setValue
        // passes the new value back.
        EXPECT_FALSE(card->switchControl()->value()) << "flips only when given the new value";
        card->setValue(true);
        EXPECT_TRUE(card->switchControl()->value());
        EXPECT_EQ(bench.toggles.size(), 1u);
    }
}

TEST(LabeledMySlider, ACentreTrackFromMinus24To24WithAnOptionalLabelDisabledWithoutActions) {
    // The bench is kept for its scaling and holders even though none of its recorders are used
    // here.
    CardBench bench;
    std::vector<double> changes;
    // A range of −24 to 24 with 48 divisions gives one division per unit.
    LabeledMySlider labelled(QStringLiteral("Tilt"), 3, [&](double v) { changes.push_back(v); }, {});
    ASSERT_NE(labelled.label(), nullptr);
    EXPECT_EQ(labelled.label()->text(), "Tilt");
    EXPECT_TRUE(labelled.slider()->isEnabled());
    EXPECT_EQ(labelled.slider()->minimum(), -24);
    EXPECT_EQ(labelled.slider()->maximum(), 24);
    EXPECT_EQ(labelled.slider()->divisions(), 48);
    labelled.setValue(-5);
    EXPECT_EQ(labelled.slider()->value(), -5);
    EXPECT_TRUE(changes.empty());

    // With no label text no label widget is made, and with no change callback the slider is
    // disabled.
    LabeledMySlider bare(std::nullopt, 0, {}, {});
    EXPECT_EQ(bare.label(), nullptr);
    EXPECT_FALSE(bare.slider()->isEnabled());
}
