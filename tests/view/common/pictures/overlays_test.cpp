/*
 * Tests the two veils laid over a window: UsbBusResetOverlay, shown while under a USB bus reset,
 * and LoadingOverlay, driven by loadingProvider and loadingProgressProvider and drawn in the
 * colour from myColorPrimaryProvider. VeiledWindow builds the bench, a button under both veils,
 * and clickTheButtonsPlace clicks whatever childAt finds at the button's centre, so a visible veil
 * takes the click instead of the button. The bus-reset test drives its indicator's rotation with
 * the holders' clock. A last test checks that ExpandedSpacer shares free space by its flex.
 */
#include "view/common/layout/expanded_spacer.h"
#include "view/common/motion/rotating_indicator.h"
#include "view/common/pictures/loading_overlay.h"
#include "view/common/pictures/usb_bus_reset_overlay.h"

#include "holder_test_context.h"
#include "view_model/loading_notifier.h"
#include "view_model/loading_progress_notifier.h"
#include "view_model/my_color_primary_notifier.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with a button in its middle, the bus-reset veil and the loading veil laid over it as the
// shells lay them.
struct VeiledWindow {
    // Declared first, so it is built before the window and destroyed after it, since members are
    // destroyed in reverse order.
    HolderTestContext holders;
    QWidget window;
    QPushButton* button = nullptr;
    UsbBusResetOverlay* busReset = nullptr;
    LoadingOverlay* loading = nullptr;
    int clicks = 0;

    explicit VeiledWindow(bool underUsbBusReset) {
        window.resize(400, 300);
        button = new QPushButton(QStringLiteral("beneath"), &window);
        button->setGeometry(150, 120, 100, 60);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        // The veils are made after the button and in this order, so the loading veil stacks above
        // the bus-reset veil and both stack above the button.
        busReset = new UsbBusResetOverlay(underUsbBusReset, &window);
        loading = new LoadingOverlay(&window);
        // Showing the window is needed before isVisible and childAt can report anything.
        window.show();
    }
    // Clicks where the button lies, on whatever the user would hit there.
    void clickTheButtonsPlace() {
        const QPoint place = button->geometry().center();
        // childAt returns the topmost visible child, which is a veil whenever one is shown.
        QWidget* hit = window.childAt(place);
        ASSERT_NE(hit, nullptr);
        // The point is in window coordinates, so it is mapped into the hit widget's own
        // coordinates (about 200,150 for the button).
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, place));
    }
};

}  // namespace

TEST(Overlays, EachVeilShowsForItsStateCoversTheWindowAndSwallowsClicks) {
    struct Case {
        const char* name;
        bool busReset;
        bool loading;
        int progress;
        bool busShown;
        bool loadingShown;
        std::optional<double> bar;
    };
    // A progress of -1 means no bar; 37 gives 0.37 and 0 still gives a bar of 0.0. In "nothing",
    // progress 37 shows no bar because loading is off.
    const Case cases[] = {
        {"nothing", false, false, 37, false, false, std::nullopt},
        {"bus reset", true, false, -1, true, false, std::nullopt},
        {"loading with progress 37", false, true, 37, false, true, 0.37},
        {"loading without progress", false, true, -1, false, true, std::nullopt},
        {"both, loading above", true, true, 0, true, true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new bench, built with the bus-reset state that case needs.
        VeiledWindow bench(c.busReset);
        // Loading is switched on only where the case asks, but progress is always pushed, to show
        // it has no effect while loading is off.
        if (c.loading) loadingProvider().update(true);
        loadingProgressProvider().update(c.progress);
        EXPECT_EQ(bench.busReset->isVisible(), c.busShown);
        EXPECT_EQ(bench.loading->isVisible(), c.loadingShown);
        EXPECT_EQ(bench.loading->barFill(), c.bar);
        if (c.busShown) {
            EXPECT_EQ(bench.busReset->geometry(), bench.window.rect());
        }
        if (c.loadingShown) {
            EXPECT_EQ(bench.loading->geometry(), bench.window.rect());
        }
        bench.clickTheButtonsPlace();
        EXPECT_EQ(bench.clicks, c.busShown || c.loadingShown ? 0 : 1) << "a veil lets no click through";
        if (c.busShown && c.loadingShown) {
            // The point 10,10 lies away from the button, in a part both veils cover.
            EXPECT_EQ(bench.window.childAt(10, 10), bench.loading) << "the loading veil lies above";
        }
    }
}

TEST(Overlays, TheLoadingBarFillsToTheProgressInThePrimaryColourAcrossTheMiddle) {
    VeiledWindow bench(false);
    myColorPrimaryProvider().setState(0xFFE0457B);
    loadingProvider().update(true);
    loadingProgressProvider().update(37);
    // The bar is 3 pixels tall, as wide as the 400-pixel window and centred on the window's middle
    // row (about 150).
    const QRect bar = bench.loading->barRect();
    EXPECT_EQ(bar.height(), 3);
    EXPECT_EQ(bar.width(), 400);
    EXPECT_NEAR(bar.center().y(), 150, 1);
    const QImage shot = bench.window.grab().toImage();
    // One row below the bar's top is its middle row of three.
    const int row = bar.top() + 1;
    // At 37% of 400, the fill ends near x 148, so x 140 (35%) is filled and x 156 (39%) is not.
    EXPECT_EQ(shot.pixelColor(140, row), QColor::fromRgba(0xFFE0457B));
    EXPECT_NE(shot.pixelColor(156, row), QColor::fromRgba(0xFFE0457B)) << "filled to 37 %, not beyond";
    // x 300 is on the unfilled track, which is compared with the veil 20 rows below it.
    EXPECT_GT(shot.pixelColor(300, row).lightness(), shot.pixelColor(300, row + 20).lightness())
        << "the track is a light line over the veil";
    // Switching loading on again clears the bar.
    loadingProvider().update(false);
    EXPECT_FALSE(bench.loading->isVisible());
    loadingProvider().update(true);
    // After loading is switched off and on again, no bar shows until new progress comes in.
    EXPECT_EQ(bench.loading->barFill(), std::nullopt);
}

TEST(Overlays, TheBusResetVeilTurnsTheNeckSpeakerAndGoesWhenTheResetIsOver) {
    VeiledWindow bench(true);
    NeckSpeakerRotatingIndicator* indicator = bench.busReset->indicator();
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_EQ(indicator->geometry().center(), bench.window.rect().center());
    EXPECT_EQ(indicator->asset(), "images/038_settings_rx.svg");
    const double before = indicator->angle();
    // Rotation follows the holders' clock, so advancing it by 500 ms must change the angle.
    bench.holders.clock->advance(std::chrono::milliseconds(500));
    EXPECT_NE(indicator->angle(), before);
    // It follows the window's size.
    bench.window.resize(600, 500);
    EXPECT_EQ(bench.busReset->geometry(), bench.window.rect());
    bench.busReset->setUnderUsbBusReset(false);
    EXPECT_FALSE(bench.busReset->isVisible());
    // Once the veil is hidden, the click reaches the button.
    bench.clickTheButtonsPlace();
    EXPECT_EQ(bench.clicks, 1);
}

TEST(ExpandedSpacer, SharesTheFreeSpaceByItsFlexAndClaimsNothingAcross) {
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        SCOPED_TRACE(orientation == Qt::Horizontal ? "row" : "column");
        QWidget frame;
        frame.resize(330, 330);
        // The outer layout runs across the line, so the line's thickness comes from its content,
        // and rest takes the space that is left over.
        auto* outer = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QVBoxLayout(&frame))
                                                    : static_cast<QBoxLayout*>(new QHBoxLayout(&frame));
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        auto* line = new QWidget(&frame);
        auto* layout = new QBoxLayout(
            orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* two = new ExpandedSpacer(2, line);
        auto* fixed = new QWidget(line);
        fixed->setFixedSize(30, 30);
        auto* one = new ExpandedSpacer(1, line);
        layout->addWidget(two);
        layout->addWidget(fixed);
        layout->addWidget(one);
        outer->addWidget(line);
        auto* rest = new QWidget(&frame);
        rest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        outer->addWidget(rest);
        frame.show();
        // Lets the layouts settle before sizes are read.
        QApplication::processEvents();
        const auto along = [&](QWidget* w) {
            return orientation == Qt::Horizontal ? w->width() : w->height();
        };
        const auto across = [&](QWidget* w) {
            return orientation == Qt::Horizontal ? w->height() : w->width();
        };
        EXPECT_EQ(one->flex(), 1);
        // The 330 pixels less the fixed 30 leave 300, which flexes 2 and 1 split into 200 and 100.
        EXPECT_EQ(along(two), 200);
        EXPECT_EQ(along(one), 100);
        EXPECT_EQ(across(line), 30) << "the line stays as thick as its content";
    }
}
