/*
 * Tests the mascot widget: its opacity curve, its message texts, and its behaviour on a virtual
 * clock. MascotBench gives the settings context a manual scheduler and the real vector-animation
 * loader, and puts the widget in a window that records every message shown or hidden.
 * NoAnimationLoader stands for a file that never loads; CountingLoader wraps the real loader in a
 * CountingComposition that counts rasterisations and the frames asked for and can hold each
 * picture over several frames. PaintRecorder keeps the region of each paint event. Tests that
 * replace the loader do so before make(), then drive runs by advancing the clock and read
 * visibility, the frame controller, pending timers, painted regions and grabbed pixels.
 */
#include "view/common/motion/plimb_animation_widget.h"

#include "app_context.h"
#include "core/snack_bar_host.h"
#include "host/rlottie_animation_loader.h"
#include "manual_scheduler.h"
#include "open_settings.h"
#include "paint_count.h"
#include "view_model/locale_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/plimb_animation_notifier.h"
#include "view_model/plimb_appearance_notifier.h"
#include "view_model/plimb_menu_highlight_notifier.h"
#include "view_model/setting_sub_display_notifier.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(PlimbAnimationOpacity, FadesInOverHalfASecondAndOutOverTheLastSecond) {
    struct Case {
        int elapsed;
        int total;
        double opacity;
    };
    // For a 2967 ms run the fade-out starts 1000 ms before the end, at 1967 ms: 2467 is 500 ms
    // before the end, hence 0.5, while 250 is half of the 500 ms fade-in. Times before 0 or past
    // the end give 0.
    const Case cases[] = {
        {0, 2967, 0.0},
        {250, 2967, 0.5},
        {500, 2967, 1.0},
        {501, 2967, 1.0},
        {1966, 2967, 1.0},
        {1967, 2967, 1.0},
        {2467, 2967, 0.5},
        {2967, 2967, 0.0},
        {3100, 2967, 0.0},
        {-20, 2967, 0.0},
        // A run shorter than 1.5 s: the fade-in rule wins up to 500 ms, then it fades out at once.
        {500, 1200, 1.0},
        {600, 1200, 0.6},
        {1200, 1200, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.elapsed) + " of " + std::to_string(c.total));
        // An exact double comparison: each expected opacity must come out without rounding error.
        EXPECT_DOUBLE_EQ(PlimbAnimationWidget::animationOpacity(std::chrono::milliseconds(c.elapsed),
                                                                std::chrono::milliseconds(c.total)),
                         c.opacity);
    }
}

// Hint text by language, animation switch and whether the about page is open; off that page a last
// line is added that asks for a click.
TEST(PlimbTexts, HintAndSnackBarInBothLanguages) {
    struct Case {
        bool japanese;
        bool animationOn;
        bool onAboutPage;
        const char* text;
    };
    const Case cases[] = {
        {false, true, true,
         "You can set animation to still image display or hide Plimb with \nSetting>About this app\n."},
        {false, false, true,
         "Animation is OFF. You can turn animation ON with \n  Setting>About this app>Plimb animation\n."},
        {false, true, false,
         "You can set animation to still image display or hide Plimb with \nSetting>About this app\n.\n"
         "Click Plimb to switch to the settings screen."},
        {true, true, true,
         "設定>このアプリについて\nでアニメーションを静止画表示にしたり、プリンブを非表示にできます。"},
        {true, false, false,
         "アニメーションがOFFになっています。\n  設定>このアプリについて>プリンブのアニメーション\n"
         "でアニメーションをONにできます。\nプリンブをクリックすると設定画面に切り替わります。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The message is built once; text() picks the language by its flag.
        EXPECT_EQ(PlimbAnimationWidget::buildHintMessage(c.animationOn, c.onAboutPage).text(c.japanese),
                  QString::fromUtf8(c.text));
    }
    EXPECT_EQ(PlimbAnimationWidget::showSwitchOffMessage().text(false),
              QStringLiteral("To display Plimb, please turn on 'Show Plimb'."));
    EXPECT_EQ(PlimbAnimationWidget::showSwitchOffMessage().text(true),
              QStringLiteral("プリンブを表示するには、「プリンブの表示」をONにしてください。"));
}

// A window with a message area that records what it was asked to show.
class RecordingSnackBars final : public QWidget, public SnackBarHost {
public:
    // Keeps every text asked for, but only the last duration.
    void showSnackBar(const SnackBarContent& content, std::chrono::seconds duration) override {
        shown.append(content.text);
        lastDuration = duration;
    }
    // Only counts how often the current message was hidden.
    void hideCurrentSnackBar() override { ++hides; }

    QStringList shown;
    std::chrono::seconds lastDuration{0};
    int hides = 0;
};

class NoAnimationLoader final : public VectorAnimationLoader {
public:
    // Returns no composition, as a file that cannot be loaded would.
    std::shared_ptr<VectorComposition> load(const QString&) override { return nullptr; }
};

// The real mascot file, counting how often a frame is rasterised and which frames were asked for;
// with `holdFrames`, each picture is held over that many frames, as an animation's holds are.
class CountingComposition final : public VectorComposition {
public:
    CountingComposition(std::shared_ptr<VectorComposition> inner, int holdFrames)
        : inner_(std::move(inner)), holdFrames_(holdFrames) {}
    std::chrono::milliseconds duration() const override { return inner_->duration(); }
    QSize size() const override { return inner_->size(); }
    int frameCount() const override { return inner_->frameCount(); }
    // Counts the call, records the frame asked for, then renders the first frame of that frame's
    // hold group. With holdFrames 3 and 90 frames, frame 7 renders frame 6 at progress 6/89; with
    // holdFrames 1 each frame renders itself.
    QImage render(double progress, QSize size) override {
        ++renders;
        const int frame = frameAt(progress);
        frames.insert(frame);
        return inner_->render(double(frame - frame % holdFrames_) / (frameCount() - 1), size);
    }
    // Counted and recorded as render() is, but the progress is passed on unchanged, so holds apply
    // only to render().
    void renderInto(double progress, QImage& picture, QRect area) override {
        ++renders;
        frames.insert(frameAt(progress));
        inner_->renderInto(progress, picture, area);
    }

    int renders = 0;
    std::set<int> frames;

private:
    std::shared_ptr<VectorComposition> inner_;
    int holdFrames_;
};

// Records the regions painted on the widget it watches.
class PaintRecorder : public QObject {
public:
    // The filter is installed on construction and removed on destruction, so a recorder only sees
    // paints made while it is in scope.
    explicit PaintRecorder(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    ~PaintRecorder() override { widget_.removeEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // Returning false lets each paint event still reach the widget.
        return false;
    }

private:
    QWidget& widget_;
};

class CountingLoader final : public VectorAnimationLoader {
public:
    explicit CountingLoader(int holdFrames = 1) : holdFrames_(holdFrames) {}
    // A failed load passes on as null; otherwise the wrapper is kept in `composition` so a test
    // can read its counts after the widget loaded it.
    std::shared_ptr<VectorComposition> load(const QString& path) override {
        auto inner = RlottieAnimationLoader().load(path);
        if (!inner) return nullptr;
        composition = std::make_shared<CountingComposition>(inner, holdFrames_);
        return composition;
    }
    std::shared_ptr<CountingComposition> composition;

private:
    int holdFrames_;
};

// The mascot on virtual time with its stored switches and its real animation file played by rlottie.
class MascotBench : public ::testing::Test {
protected:
    // The clock and loader are provided before any widget exists; a test can still replace the
    // loader before calling make().
    MascotBench() {
        settings.context.provide<Scheduler>(clock);
        settings.context.provide<VectorAnimationLoader>(std::make_shared<RlottieAnimationLoader>());
        // The language holder stores the language it chose on its first turn; let that pass first.
        (void)localeProvider();
        clock->runDue();
    }

    // The switches are set before the widget is created, so it starts with them; a second call
    // replaces the earlier widget. Its size is at least 55×80 even when its hint is smaller, such
    // as the 0×0 of an absent mascot.
    PlimbAnimationWidget& make(bool shown, bool animated) {
        appearance.update(shown);
        animation.update(animated);
        widget = std::make_unique<PlimbAnimationWidget>();
        widget->setParent(&window);
        widget->resize(widget->sizeHint().expandedTo(QSize(55, 80)));
        return *widget;
    }
    // Lets the animation file load and the first run start.
    void settle() {
        clock->runDue();
        clock->runDue();
    }
    // Shows the window in one colour beneath the mascot and lets the first run start.
    void showOver(const QColor& colour) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, colour);
        window.setPalette(palette);
        window.resize(200, 200);
        window.show();
        settle();
    }
    // Dereferences the duration, which is empty until a file has loaded, so only call it after
    // settle().
    std::chrono::milliseconds runLength() const { return *widget->controller().duration(); }
    // The colour in the middle of the figure's body, as drawn now.
    QColor bodyPixel() {
        const QImage image = widget->grab().toImage();
        const QRect box = widget->mascotRect();
        // Samples the box's centre column three quarters of the way down.
        return image.pixelColor(box.center().x(), box.top() + box.height() * 3 / 4);
    }

    OpenSettings settings;
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    RecordingSnackBars window;
    PlimbAppearanceNotifier& appearance = plimbAppearanceNotifier();
    PlimbAnimationNotifier& animation = plimbAnimationNotifier();
    std::unique_ptr<PlimbAnimationWidget> widget;
};

TEST_F(MascotBench, AnimatedMascotRunsThenIsGoneForThreeSecondsThenRunsAgain) {
    auto& mascot = make(true, true);
    EXPECT_TRUE(mascot.isMascotVisible());
    settle();
    ASSERT_EQ(runLength(), 2967ms) << "90 frames at 30 per second";
    EXPECT_TRUE(mascot.controller().isAnimating());
    EXPECT_DOUBLE_EQ(mascot.animationLayerOpacity(), 0.0);

    // 256 ms into the 500 ms fade-in gives 0.512, within the 0.04 allowed around half.
    clock->advance(256ms);
    EXPECT_NEAR(mascot.animationLayerOpacity(), 0.5, 0.04);
    // 1256 ms in: past the fade-in and before the last second of the 2967 ms run.
    clock->advance(1000ms);
    EXPECT_DOUBLE_EQ(mascot.animationLayerOpacity(), 1.0);
    EXPECT_GT(bodyPixel().alpha(), 200) << "the figure is drawn";
    EXPECT_GT(bodyPixel().blue(), bodyPixel().green()) << "in its plum colour";

    // The run ends on the first frame at or after its length.
    clock->advance(runLength() - 1256ms + FrameAnimationController::frameInterval);
    EXPECT_FALSE(mascot.isMascotVisible());
    EXPECT_TRUE(mascot.isNextRunPending());
    EXPECT_FALSE(mascot.controller().isAnimating()) << "no frame ticks while the mascot is gone";
    EXPECT_EQ(mascot.sizeHint(), QSize(0, 0)) << "an absent mascot takes no room";
    EXPECT_EQ(bodyPixel(), mascot.palette().color(QPalette::Window)) << "nothing drawn";

    // Counting from just after the end, 2990 ms is still inside the three-second pause; 20 ms more
    // passes it.
    clock->advance(2'990ms);
    EXPECT_FALSE(mascot.isMascotVisible());
    clock->advance(20ms);
    EXPECT_TRUE(mascot.isMascotVisible());
    EXPECT_TRUE(mascot.controller().isAnimating());
}

TEST_F(MascotBench, StillPictureShowsAtOnceWithoutAnyTimer) {
    auto& mascot = make(true, false);
    EXPECT_TRUE(mascot.isMascotVisible());
    EXPECT_EQ(mascot.currentStaticImage(), QStringLiteral("images/804_001_plimb.png"));
    // A still picture arms nothing on the clock.
    EXPECT_EQ(clock->pendingCount(), 0u);
    EXPECT_GT(bodyPixel().alpha(), 200);
}

TEST_F(MascotBench, HiddenAtCreationThenShownStartsTheCycle) {
    auto& mascot = make(false, true);
    settle();
    EXPECT_FALSE(mascot.isMascotVisible());
    EXPECT_FALSE(mascot.controller().isAnimating()) << "a hidden mascot does not run";
    appearance.update(true);
    EXPECT_TRUE(mascot.isMascotVisible());
    // Showing makes it visible at once; this pass lets the file load and the run start.
    clock->runDue();
    EXPECT_TRUE(mascot.controller().isAnimating()) << "runs as soon as its file has loaded";
    // First run, three-second pause and one tick later, a second run is going.
    clock->advance(runLength() + 3'000ms + FrameAnimationController::frameInterval);
    EXPECT_TRUE(mascot.controller().isAnimating()) << "the second run has started";
}

TEST_F(MascotBench, HidingAnAnimatedMascotFadesItOutOverEightHundredMilliseconds) {
    auto& mascot = make(true, true);
    settle();
    // Hidden mid-run, 600 ms in.
    clock->advance(600ms);
    appearance.update(false);
    clock->runDue();
    clock->advance(400ms);
    EXPECT_TRUE(mascot.isMascotVisible());
    // The fade-out lasts 800 ms, so 400 ms in it is near half.
    EXPECT_NEAR(mascot.fadeOpacity(), 0.5, 0.03);
    clock->advance(400ms);
    EXPECT_FALSE(mascot.isMascotVisible());
    // Once gone, the fade opacity reads 1.0 again and the run is back at its start.
    EXPECT_DOUBLE_EQ(mascot.fadeOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(mascot.controller().value(), 0.0);
    clock->advance(10'000ms);
    EXPECT_FALSE(mascot.isMascotVisible()) << "no further run while hidden";
}

TEST_F(MascotBench, HiddenBetweenTwoRunsItDoesNotComeBackForTheRunThatWasDue) {
    auto& mascot = make(true, true);
    settle();
    clock->advance(runLength() + FrameAnimationController::frameInterval);
    ASSERT_FALSE(mascot.isMascotVisible());
    ASSERT_TRUE(mascot.isNextRunPending());
    // Hidden one second into the pause: the pending run is dropped and nothing stays armed on the
    // clock.
    clock->advance(1'000ms);
    appearance.update(false);
    EXPECT_FALSE(mascot.isNextRunPending());
    clock->advance(10'000ms);
    EXPECT_FALSE(mascot.isMascotVisible());
    EXPECT_FALSE(mascot.controller().isAnimating());
    EXPECT_EQ(clock->pendingCount(), 0u) << "nothing left to tick";
}

TEST_F(MascotBench, HidingAStillMascotIsImmediate) {
    auto& mascot = make(true, false);
    appearance.update(false);
    EXPECT_FALSE(mascot.isMascotVisible());
    EXPECT_EQ(clock->pendingCount(), 0u);
}

TEST_F(MascotBench, AnimationSwitchWhileHiddenKeepsItHiddenAndExplainsWhy) {
    struct Case {
        bool from;
        bool to;
    };
    // Both directions of the switch while hidden: each hides the current message once and shows
    // the switch-off message for 5 seconds.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.to ? "switched on" : "switched off");
        // The window is shared across cases, so its records are cleared first.
        window.shown.clear();
        window.hides = 0;
        auto& mascot = make(false, c.from);
        settle();
        animation.update(c.to);
        settle();
        clock->advance(1'000ms);
        EXPECT_FALSE(mascot.isMascotVisible());
        EXPECT_EQ(window.hides, 1);
        EXPECT_EQ(window.shown,
                  QStringList{QStringLiteral("To display Plimb, please turn on 'Show Plimb'.")});
        EXPECT_EQ(window.lastDuration, 5s);
    }
}

TEST_F(MascotBench, AnimationSwitchedOffWhileShownStopsOnTheStillPicture) {
    auto& mascot = make(true, true);
    settle();
    clock->advance(1'000ms);
    // Stops at once on the still picture without showing any message; switching on again starts a
    // run with no wait.
    animation.update(false);
    EXPECT_TRUE(mascot.isMascotVisible());
    EXPECT_FALSE(mascot.controller().isAnimating());
    EXPECT_DOUBLE_EQ(mascot.controller().value(), 0.0);
    EXPECT_TRUE(window.shown.isEmpty());
    clock->advance(10'000ms);
    EXPECT_TRUE(mascot.isMascotVisible());
    animation.update(true);
    EXPECT_TRUE(mascot.controller().isAnimating()) << "switched back on, it runs at once";
}

TEST_F(MascotBench, AnimationThatNeverLoadsStartsNoRunAndArmsNoTimer) {
    // Replaces the real loader provided by the bench, before the widget is made.
    settings.context.provide<VectorAnimationLoader>(std::make_shared<NoAnimationLoader>());
    auto& mascot = make(true, true);
    settle();
    clock->advance(10'000ms);
    EXPECT_TRUE(mascot.isMascotVisible());
    EXPECT_FALSE(mascot.controller().duration().has_value());
    EXPECT_FALSE(mascot.controller().isAnimating());
    EXPECT_EQ(clock->pendingCount(), 0u);
}

TEST_F(MascotBench, TapOpensTheAboutPageAndHighlightsItsSwitchesForThreeSeconds) {
    auto& mascot = make(true, false);
    const QPoint centre = mascot.mascotRect().center();
    QTest::mouseClick(&mascot, Qt::LeftButton, {}, centre);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::settings);
    EXPECT_EQ(settingSubDisplayProvider().state(), SettingSubDisplay::aboutApp);
    EXPECT_TRUE(plimbMenuHighlightProvider().state());
    // The second tap comes 2 s after the first; 1 s later, 3 s after the first tap, the highlight
    // has ended.
    clock->advance(2'000ms);
    QTest::mouseClick(&mascot, Qt::LeftButton, {}, centre);
    clock->advance(1'000ms);
    EXPECT_FALSE(plimbMenuHighlightProvider().state()) << "a second tap does not lengthen the highlight";
}

TEST_F(MascotBench, HintLosesItsLastLineOnTheAboutPage) {
    auto& mascot = make(true, true);
    EXPECT_TRUE(
        mascot.hintMessage().endsWith(QStringLiteral("Click Plimb to switch to the settings screen.")));
    navigationProvider().setState(NavigationSection::settings);
    settingSubDisplayProvider().setState(SettingSubDisplay::aboutApp);
    // The English text with animation on holds two line breaks before its last line; on the about
    // page that last line is gone.
    EXPECT_EQ(mascot.hintMessage().count(QLatin1Char('\n')), 2);
    EXPECT_FALSE(mascot.hintMessage().contains(QStringLiteral("Click")));
}

TEST_F(MascotBench, HintAppearsAfterOneSecondOfHoveringAndFollowsTheAnimationSwitch) {
    auto& mascot = make(true, false);
    window.show();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&mascot, &enter);
    // 999 ms of hovering is not enough; the hint shows at 1000 ms.
    clock->advance(999ms);
    ASSERT_TRUE(mascot.hint());
    EXPECT_FALSE(mascot.hint()->isShowing());
    clock->advance(1ms);
    EXPECT_TRUE(mascot.hint()->isShowing());
    EXPECT_TRUE(mascot.hint()->message().startsWith(QStringLiteral("Animation is OFF.")));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&mascot, &leave);
    EXPECT_FALSE(mascot.hint()->isShowing());

    animation.update(true);
    // The hint's text follows the switch once pending tasks have run.
    clock->runDue();
    EXPECT_EQ(mascot.hint()->message(), mascot.hintMessage());
    EXPECT_TRUE(mascot.hint()->message().startsWith(QStringLiteral("You can set animation")));
}

TEST_F(MascotBench, EachFrameIsRasterisedOnceHoweverOftenTheFigureIsDrawn) {
    auto loader = std::make_shared<CountingLoader>();
    settings.context.provide<VectorAnimationLoader>(loader);
    auto& mascot = make(true, true);
    settle();
    ASSERT_TRUE(loader->composition);
    const int frameCount = loader->composition->frameCount();
    ASSERT_EQ(frameCount, 90);
    // Three runs with their pauses, drawn at every tick of the screen's clock.
    for (int run = 0; run < 3; ++run) {
        while (mascot.controller().isAnimating()) {
            (void)mascot.grab();
            clock->advance(FrameAnimationController::frameInterval);
        }
        clock->advance(PlimbTimerManager::pauseBetweenRuns + FrameAnimationController::frameInterval);
        ASSERT_TRUE(mascot.controller().isAnimating());
    }
    // Each render() call records one frame, so equal counts mean no frame was rasterised twice
    // over all three runs.
    EXPECT_EQ(loader->composition->renders, static_cast<int>(loader->composition->frames.size()))
        << "no frame is rasterised twice";
    // At most two of the 90 frames may be skipped by the 16 ms ticks.
    EXPECT_GE(static_cast<int>(loader->composition->frames.size()), frameCount - 2)
        << "yet the figure still shows (nearly) every frame of its run";

    // A new size draws anew, once per frame again.
    const int before = loader->composition->renders;
    mascot.resize(mascot.width() / 2, mascot.height() / 2);
    (void)mascot.grab();
    (void)mascot.grab();
    // Two grabs at the new size rasterise once: the second reuses the first's picture.
    EXPECT_EQ(loader->composition->renders, before + 1);
}

TEST_F(MascotBench, AFrameKeptPlacedLooksAsTheFigureDrawnInItsBox) {
    auto loader = std::make_shared<CountingLoader>();
    settings.context.provide<VectorAnimationLoader>(loader);
    auto& mascot = make(true, true);
    mascot.resize(61, 97);
    settle();
    while (!mascot.controller().isAnimating()) clock->advance(FrameAnimationController::frameInterval);
    clock->advance(1'000ms);
    ASSERT_TRUE(loader->composition);
    const QImage shown = mascot.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // The same frame drawn straight into the box, scaled and cropped, as the figure was drawn before
    // its frames were kept placed.
    VectorComposition& figure = *loader->composition;
    const QRect box = mascot.mascotRect();
    // The larger of the two ratios makes the figure cover the whole box; the clip below crops what
    // overflows.
    const double scale =
        std::max(box.width() / double(figure.size().width()), box.height() / double(figure.size().height()));
    const QSizeF size = QSizeF(figure.size()) * scale;
    const QPointF centre = QRectF(box).center();
    const QRectF target(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                        size.height());
    // The frame now showing, rendered by hand at the progress of its index over frameCount − 1.
    const int frame = figure.frameAt(mascot.controller().value());
    QImage expected(mascot.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(mascot.palette().color(QPalette::Window));
    QPainter painter(&expected);
    painter.setClipRect(box);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, figure.render(double(frame) / (figure.frameCount() - 1), size.toSize()));
    painter.end();

    // Largest difference in any colour channel over the whole widget; alpha is not compared.
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 1) << "the frame kept placed looks as the figure drawn in place";
}

TEST_F(MascotBench, RepaintsOnlyWhenTheFigureChangesAndNothingBeneathIt) {
    auto& mascot = make(true, true);
    showOver(QColor(200, 0, 200));
    QCoreApplication::processEvents();
    // The run moves on at the figure's own 30 frames a second, not at the screen's rate.
    EXPECT_EQ(mascot.controller().interval(), runLength() / 90);
    // Mid-run the layer is fully opaque: only the frames change what is drawn.
    while (!mascot.controller().isAnimating()) clock->advance(FrameAnimationController::frameInterval);
    clock->advance(600ms);
    // What was left to repaint before the run is drawn before the frames are counted.
    for (int tick = 0; tick < 4; ++tick) {
        clock->advance(FrameAnimationController::frameInterval);
        QCoreApplication::processEvents();
    }
    const PaintCount counter(&mascot, mascot.rect());
    // Counts repaints of the window inside the mascot's geometry.
    const PaintCount beneath(&window, mascot.geometry());
    for (int tick = 0; tick < 60; ++tick) {
        clock->advance(FrameAnimationController::frameInterval);
        QCoreApplication::processEvents();
    }
    EXPECT_GT(counter.paints, 20) << "the figure moves";
    // At 16 ms a tick, 60 ticks are 960 ms, which at 32 ms a frame is 30 frame steps; the bound
    // leaves one step of slack.
    EXPECT_LE(counter.paints, 31) << "60 ticks over 960 ms hold about 29 frames of 30 a second";
    EXPECT_EQ(beneath.paints, 0) << "the window beneath the mascot is not repainted with each frame";
    EXPECT_EQ(mascot.grab().toImage().pixelColor(0, 0), QColor(200, 0, 200))
        << "the figure is drawn over what the window shows there";

    // The run ends: the mascot is painted as any other widget again and holds no picture beneath.
    clock->advance(runLength());
    QCoreApplication::processEvents();
    EXPECT_FALSE(mascot.isMascotVisible());
    EXPECT_FALSE(mascot.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(MascotBench, AHeldPictureRepaintsNothing) {
    // Each picture is held over three frames, so about one frame in three changes what is drawn.
    auto loader = std::make_shared<CountingLoader>(3);
    settings.context.provide<VectorAnimationLoader>(loader);
    auto& mascot = make(true, true);
    window.resize(200, 200);
    window.show();
    settle();
    while (!mascot.controller().isAnimating()) clock->advance(FrameAnimationController::frameInterval);
    // Mid-run, fully opaque, and with what was left to repaint before drawn.
    clock->advance(600ms);
    QCoreApplication::processEvents();
    PaintRecorder painted(mascot);
    ASSERT_TRUE(loader->composition);
    std::set<int> frames;
    for (int tick = 0; tick < 30; ++tick) {
        // Advancing by the controller's own interval moves the run by about one frame at each
        // tick.
        clock->advance(mascot.controller().interval());
        frames.insert(loader->composition->frameAt(mascot.controller().value()));
        QCoreApplication::processEvents();
    }
    ASSERT_GE(frames.size(), 28u) << "the run moved on by a frame at each tick";
    // About ten new pictures among the thirty frames: only those are painted.
    EXPECT_GE(painted.regions.size(), 8u) << "the figure still moves";
    // Thirty frames held three at a time give about ten pictures; the bound leaves room for one
    // more.
    EXPECT_LE(painted.regions.size(), 11u) << "a frame that holds the last picture is not painted";
}

TEST_F(MascotBench, AFrameRepaintsOnlyWhereTheFigureChangesAndLeavesNothingStale) {
    auto& mascot = make(true, true);
    // Wider than the figure's box, as in the home's column.
    mascot.setGeometry(10, 10, 120, 100);
    showOver(QColor(200, 0, 200));
    while (!mascot.controller().isAnimating()) clock->advance(FrameAnimationController::frameInterval);
    clock->advance(100ms);
    QCoreApplication::processEvents();
    ASSERT_NE(window.backingStore(), nullptr);
    // The window's backing store is read as an image, so that what the frames left on screen can
    // be compared.
    auto* screen = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(screen, nullptr);
    const QRect area(mascot.mapTo(&window, QPoint()), mascot.size());
    const auto shown = [&] { return screen->copy(area); };

    int partial = 0;
    // Over the fade-in and into the run's fully opaque middle.
    for (int tick = 0; tick < 40; ++tick) {
        PaintRecorder painted(mascot);
        clock->advance(mascot.controller().interval());
        QCoreApplication::processEvents();
        // Only ticks with exactly one paint smaller than the whole widget are checked; others are
        // skipped.
        if (painted.regions.size() != 1 || painted.regions.front().boundingRect() == mascot.rect()) continue;
        ++partial;
        const QRect region = painted.regions.front().boundingRect();
        EXPECT_TRUE(mascot.mascotRect().contains(region)) << "nothing outside the figure's box is repainted";
        EXPECT_LT(region.width() * region.height(),
                  mascot.mascotRect().width() * mascot.mascotRect().height());
        // What the frames left on the screen is what the whole mascot draws now. (Painting it whole
        // lets go of the picture beneath: the next frame is painted whole again.)
        const QImage afterFrames = shown();
        // repaint() paints the whole mascot at once; the screen must not change.
        mascot.repaint();
        EXPECT_EQ(afterFrames, shown()) << "tick " << tick;
    }
    EXPECT_GE(partial, 10) << "frames that change part of the figure repaint only that part";
}

TEST_F(MascotBench, HiddenPageHoldsTheRunAndShowingItGoesOn) {
    auto& mascot = make(true, true);
    window.show();
    settle();
    clock->advance(1'000ms);
    const double value = mascot.controller().value();
    window.hide();
    EXPECT_FALSE(mascot.controller().isAnimating()) << "nothing ticks off screen";
    clock->advance(10'000ms);
    // The run holds its place while the page is hidden, however long the clock runs.
    EXPECT_DOUBLE_EQ(mascot.controller().value(), value);
    EXPECT_TRUE(mascot.isMascotVisible());
    window.show();
    EXPECT_TRUE(mascot.controller().isAnimating());
    // The run still had almost two seconds left when hidden, so a whole run length is enough to
    // end it.
    clock->advance(runLength());
    EXPECT_FALSE(mascot.isMascotVisible()) << "the run ends as before";
    EXPECT_TRUE(mascot.isNextRunPending());

    // The next run falls due while the page is hidden: it waits for the page instead of ticking unseen.
    window.hide();
    // Past the three-second pause, yet the due run waits until the page shows.
    clock->advance(3'010ms);
    EXPECT_FALSE(mascot.controller().isAnimating());
    window.show();
    EXPECT_TRUE(mascot.controller().isAnimating());
}

}  // namespace
