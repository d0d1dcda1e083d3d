/*
 * Tests that runApplication starts the program inside a plain QWidget window that a
 * QtWindowController wraps. Host puts a manual clock and that controller into an AppContext, and
 * each test adds only the stores it wants. Startup is asynchronous, so the tests move it forward
 * by hand: the memory stores answer their pending requests and the clock advances. One test checks
 * a normal start, one a start that fails for lack of a settings store, and one uses FirstFrame to
 * check that the first frame on screen shows the page rather than the toolkit's empty ground.
 */
#include "app_main.h"
#include "app_context.h"
#include "dominant_colour.h"
#include "host/qt_window_controller.h"
#include "manual_scheduler.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "services/global_state_manager.h"
#include "services/license_registry.h"
#include "view/app/my_app.h"
#include "view/app/navigator.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so window already exists when the controller's
// initializer takes a reference to it.
struct Host {
    ManualScheduler clock;
    AppContext context;
    QWidget window;
    std::shared_ptr<QtWindowController> controller = std::make_shared<QtWindowController>(window);

    Host() {
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the
        // member clock but owns nothing, so the context never deletes it.
        context.provide<Scheduler>(std::shared_ptr<Scheduler>(std::shared_ptr<void>(), &clock));
        context.provide<WindowController>(controller);
    }
    // Runs before any member is destroyed, so the controller lets go of its content while the
    // window and context still exist.
    ~Host() { controller->setContent(nullptr); }
};

// The first frame of a window that reaches the screen: what the window holds once the first expose or
// update that painted any of its widgets has been handled (painted and flushed).
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& window) : widget_(window) {
        window_ = window.windowHandle();
        window_->installEventFilter(this);
        qApp->installEventFilter(this);
    }
    ~FirstFrame() override {
        qApp->removeEventFilter(this);
        window_->removeEventFilter(this);
    }
    QImage frame;

protected:
    // The filter is installed on the application, so it sees paints of every widget, and on the
    // window handle. Paint events of any widget inside widget_ set painted_. Once painted_ is set,
    // the first Expose or UpdateRequest on the handle is delivered here, before the grab, so the
    // paint and flush have already happened when the screen is read. After that, frame is no
    // longer null and every event passes through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &widget_)
            painted_ = true;
        if (watched != window_ || !frame.isNull()) return false;
        if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) return false;
        const bool handled = watched->event(event);
        // An expose that came before any widget painted takes no picture, so an empty window is
        // never recorded as the first frame.
        if (painted_) frame = window_->screen()->grabWindow(window_->winId()).toImage();
        return handled;
    }

private:
    QWidget& widget_;
    QWindow* window_ = nullptr;
    bool painted_ = false;
};

}  // namespace

TEST(RunApplication, StartsTheRootApplicationInTheWindow) {
    Host host;
    auto settings = std::make_shared<MemorySettingsStore>();
    host.context.provide<SettingsStore>(settings);
    auto secure = std::make_shared<MemorySecureStore>();
    host.context.provide<SecureStore>(secure);
    // Each turn answers every pending store request and moves the clock 10 ms. Five turns give the
    // startup steps time to run one after another.
    runApplication();
    for (int turn = 0; turn < 5; ++turn) {
        settings->completeAll();
        secure->completeAll();
        host.clock.advance(std::chrono::milliseconds(10));
    }
    auto* app = host.window.findChild<MyApp*>();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->navigator().top()->settings.name, "/");
    EXPECT_EQ(globalState().currentRouteName, "/");
    EXPECT_TRUE(host.window.isVisible());
    EXPECT_EQ(host.controller->size(), QSize(1040, 777));
    EXPECT_EQ(LicenseRegistry::instance().licenses().size(), 1u);
}

TEST(RunApplication, AFailedStartSaysSoInsteadOfShowingTheApplication) {
    // With no SettingsStore provided, the first startup step has nothing to read from, so the
    // window should show a single explanatory label instead of MyApp.
    Host host;  // no settings store: the first step fails
    runApplication();
    EXPECT_EQ(host.window.findChild<MyApp*>(), nullptr);
    const auto labels = host.window.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels.front()->text().startsWith("TAVRION Engine could not start."));
    EXPECT_TRUE(host.window.isVisible());
}

TEST(RunApplication, TheFirstFrameOnScreenHoldsThePageNeverAnEmptyWindow) {
    // A fresh process's look: the toolkit's own palette until the application applies its theme.
    qApp->setStyleSheet({});
    // Resetting the style sheet and palette makes the window ground the toolkit's standard colour,
    // which the pixel count below looks for.
    QApplication::setPalette(QApplication::style()->standardPalette());
    const QRgb toolkitGround = QApplication::palette().color(QPalette::Window).rgb();
    Host host;
    auto settings = std::make_shared<MemorySettingsStore>();
    host.context.provide<SettingsStore>(settings);
    auto secure = std::make_shared<MemorySecureStore>();
    host.context.provide<SecureStore>(secure);
    (void)host.window.winId();
    FirstFrame first(host.window);
    runApplication();
    // The event loop turns while the stores answer, as it does in the program.
    for (int turn = 0; turn < 5 && first.frame.isNull(); ++turn) {
        QApplication::processEvents();
        settings->completeAll();
        secure->completeAll();
        QApplication::processEvents();
        host.clock.advance(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(first.frame.isNull()) << "no frame reached the screen";
    const double ratio = host.window.devicePixelRatioF();
    // grabWindow works in device pixels, so the frame is the window's logical size times the
    // device pixel ratio.
    EXPECT_EQ(first.frame.size(), host.window.size() * ratio);
    int toolkitPixels = 0;
    for (int y = 0; y < first.frame.height(); ++y)
        for (int x = 0; x < first.frame.width(); ++x)
            if ((first.frame.pixel(x, y) & 0xFFFFFF) == (toolkitGround & 0xFFFFFF)) ++toolkitPixels;
    // A stray pixel of the title's anti-aliased edge may happen to match; a ground would cover the window.
    EXPECT_LT(toolkitPixels * 1000, first.frame.width() * first.frame.height())
        << "the toolkit's ground showed before the page";
    // The splash fills the page below the title bar in black.
    auto* app = host.window.findChild<MyApp*>();
    ASSERT_NE(app, nullptr);
    QWidget* page = app->navigator().currentPage();
    ASSERT_NE(page, nullptr);
    const QRect area(page->mapTo(&host.window, QPoint(0, 0)), page->size());
    ASSERT_FALSE(area.isEmpty());
    // The page rectangle is mapped into window coordinates and then scaled to device pixels, so it
    // covers the same pixels in the grabbed frame.
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    EXPECT_EQ(dominantColour(first.frame.copy(pixels)).rgb() & 0xFFFFFF, 0x000000u);
}
