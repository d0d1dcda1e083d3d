/*
 * Implements the app bench. The constructor provides each host service to the context and stores
 * the window size, language and consents the options ask for. It then drives the program's
 * start-up on virtual time before placing the root application in the window. Each interaction
 * helper ends by running the timers that are due. Navigation, clicks, typing and advance also
 * first delete pages a page change released.
 */
#include "app_bench.h"

#include "app_main.h"
#include "host/qt_window_controller.h"
#include "host/rlottie_animation_loader.h"
#include "repositories/app_settings_repository.h"
#include "repositories/window_settings_repository.h"
#include "services/app_startup.h"
#include "view_model/locale_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The version text start-up sets, for a consent given to this very version.
QString thisVersion() {
    // Adjacent string literals join at compile time into the version followed by the build number
    // in parentheses.
    return QStringLiteral(TAVRION_VERSION "(" TAVRION_BUILD_NUMBER ")");
}

// Deletes the pages that a page change let go, as the event loop would before the next timer: a page
// that lingers keeps its own timers running.
void deleteReleasedWidgets() {
    // Only DeferredDelete events are delivered, to every object, so other posted events stay
    // queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

AppBench::AppBench(Options options) : ViewModelBench(std::move(options.settings), options.hidAccess) {
    context.provide<HttpClient>(http);
    context.provide<UrlLauncher>(browser);
    context.provide<DocumentsFolder>(documents);
    context.provide<AudioPlayerFactory>(players);
    context.provide<AudioRecorderFactory>(recorders);
    context.provide<FilePicker>(files);
    context.provide<Clipboard>(clipboard);
    context.provide<MobileBluetooth>(bluetooth);
    context.provide<VectorAnimationLoader>(std::make_shared<RlottieAnimationLoader>());
    window = std::make_shared<QtWindowController>(host);
    context.provide<WindowController>(window);

    // These values are written before start-up reads them, so they take effect as if an earlier
    // run had left them.
    const AppSettingsRepository& stored = AppSettingsRepository::instance();
    if (options.view) {
        WindowSettingsRepository::instance().setWindowWidth(options.view->width());
        WindowSettingsRepository::instance().setWindowHeight(options.view->height());
    }
    if (options.language) stored.setLanguage(*options.language);
    if (options.consented) {
        stored.setEulaAgreedVersion(thisVersion());
        stored.setPrivacyPolicyAgreement(true);
    }
    // Finishes those writes before start-up begins reading the store.
    settings->completeAll();

    bool started = false;
    QString error;
    // The callback may run only after store reads finish, so its outcome goes into locals that the
    // loop below watches.
    initializeApp(*window, defaultStartupSteps(), [&](bool ok, const QString& why) {
        started = ok;
        error = why;
    });
    // The list of sets and the consent check wait for the stores.
    for (int turn = 0; turn < 10 && !started && error.isEmpty(); ++turn) {
        // At most ten rounds. Each finishes pending store work and fires due timers, and the loop
        // stops early once start-up reports success or an error.
        settings->completeAll();
        secure->completeAll();
        clock.runDue();
    }
    // A failed start-up is recorded with its reason, but the bench still builds the root, so the
    // test goes on and reports why.
    EXPECT_TRUE(started) << "start-up failed: " << error.toStdString();
    // The bench owns the root through this raw pointer, which the destructor deletes.
    app = new MyApp(*window, options.services ? *options.services : defaultMyAppServices());
    window->setContent(app);
    // Pages appear at once, without sliding, so a picture never catches one half-way.
    app->navigator().setTransitionsEnabled(false);
    clock.runDue();
}

AppBench::~AppBench() {
    // The window lets go of the root first, so it never refers to a deleted widget.
    window->setContent(nullptr);
    delete app;
}

QString AppBench::route() const {
    // An unnamed route gives an empty string through value_or.
    return navigator().top()->settings.name.value_or(QString());
}

void AppBench::push(const QString& route) {
    navigator().pushNamed(route);
    deleteReleasedWidgets();
    clock.runDue();
}

void AppBench::replace(const QString& route) {
    navigator().pushReplacementNamed(route);
    deleteReleasedWidgets();
    clock.runDue();
}

void AppBench::click(QWidget* widget) {
    // A null widget, such as a failed page or shown lookup, is a non-fatal failure, and the click
    // is skipped.
    if (widget == nullptr) {
        ADD_FAILURE() << "nothing to click";
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
    deleteReleasedWidgets();
    // Store work the click started finishes before due timers run, all within this call.
    settings->completeAll();
    secure->completeAll();
    clock.runDue();
}

void AppBench::takeKeyboard() {
    host.show();
    QApplication::setActiveWindow(&host);
    settleWidgets();
}

void AppBench::type(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A null widget sends the key to whatever has focus, which takeKeyboard arranges.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    deleteReleasedWidgets();
    clock.runDue();
}

void AppBench::advance(std::chrono::milliseconds duration) {
    deleteReleasedWidgets();
    run(duration);
}

void AppBench::resize(QSize view) {
    // The view size leaves out the frame, so kFrameExtent is added to get the window's outer size.
    window->setSize(view + QtWindowController::kFrameExtent);
    clock.runDue();
}

void AppBench::setLanguage(const QString& code) {
    // completeAll finishes any store write the locale change caused before due timers run.
    localeProvider().update(QLocale(code));
    settings->completeAll();
    clock.runDue();
}

QImage AppBench::picture() {
    // Settling first lets posted layout work run, so the grab shows laid-out widgets.
    settleWidgets();
    return host.grab().toImage();
}

bool reachHomeWithASet(AppBench& app, Model model, Region region, bool notice) {
    using namespace std::chrono_literals;
    speakerSettingNoticeProvider().update(notice);
    app.emulator->plugSet(model, region);
    // Checks every 100 ms for up to 100 rounds, about 10 s of virtual time, until home shows.
    for (int i = 0; i < 100 && app.route() != QLatin1String("/home"); ++i) app.advance(100ms);
    // The result is read after this extra 5 s, so a route that left home during it gives false.
    app.advance(5s);
    return app.route() == QLatin1String("/home");
}

void settleWidgets() {
    // A fixed four rounds, not until the queue is empty, because handling one posted event can
    // post another.
    for (int round = 0; round < 4; ++round) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}
