// Measures the running application on emulated sets on the wall clock, in a real window when a display
// is present (offscreen otherwise): start to the program's first frame (its splash) and to the home's
// against a bare Qt window, and a bare window with one line of text against it, which shows what the
// system's font database costs any window with a word in it, and with the title bar's line in the
// program's own fonts, the floor of a first frame with the title in it (twenty pairs of fresh processes each,
// offscreen, in CPU time and on the wall clock), resident memory with a set linked,
// idle CPU and wake-ups over 60 s on the sound page of an XV-Q50 and of a Morvith set (mascot on), the time
// from a volume slider step to the frame written to the set, and the cost of one band-drag step in the open
// custom-registration dialog.
//
//   home_benchmark [IDLE_SECONDS [PICTURE.png]]
//
// With a picture path it also writes the window as it shows the XV-Q50's sound page. The idle figures
// and the start's CPU time are the processes' own, so the load of other programs on the machine does
// not change them; pin the benchmark to one core (taskset) for steady wall-clock figures.

#include "app_context.h"
#include "app_main.h"
#include "core/logger.h"
#include "device_emulator.h"
#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "host/qt_scheduler.h"
#include "host/qt_window_controller.h"
#include "host/rlottie_animation_loader.h"
#include "live_tool_services.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/state/sound_mode.h"
#include "recording_http_client.h"
#include "recording_url_launcher.h"
#include "repositories/app_settings_repository.h"
#include "repositories/preferences_service.h"
#include "repositories/window_settings_repository.h"
#include "services/app_startup.h"
#include "temp_documents_folder.h"
#include "view/app/my_app.h"
#include "view/app/navigator.h"
#include "view/common/controls/home_cards.h"
#include "view/common/controls/my_slider.h"
#include "view/common/text/app_fonts.h"
#include "view/common/text/my_text_styles.h"
#include "view/custom_eq/advanced_custom_dialog.h"
#include "view/custom_eq/advanced_eq_edit.h"
#include "view/home/home_equalizer.h"
#include "view/home/home_tablet.h"
#include "view/home_tablet/control_screen.h"
#include "view_model/home/set_connection.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// When main began: the start figures a process reports count from here.
Clock::time_point processStart;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void runFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Counts the timer events and paints the application handles, the harness's own timer left out.
class WakeCounter : public QObject {
public:
    explicit WakeCounter(const QObject* harness) : harness_(harness) { qApp->installEventFilter(this); }
    int timers = 0;
    int paints = 0;

    // The receivers, by class, most frequent first: what to look at when a figure is too high.
    void print(const char* title) const {
        std::vector<std::pair<int, QString>> sorted;
        for (auto it = byClass_.begin(); it != byClass_.end(); ++it)
            sorted.emplace_back(it.value(), it.key());
        std::sort(sorted.rbegin(), sorted.rend());
        std::fprintf(stderr, "%s:\n", title);
        for (std::size_t i = 0; i < std::min<std::size_t>(sorted.size(), 12); ++i)
            std::fprintf(stderr, "  %6d %s\n", sorted[i].first, qPrintable(sorted[i].second));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && watched != harness_) {
            ++timers;
            const QObject* owner = watched->parent() != nullptr ? watched->parent() : watched;
            ++byClass_[QStringLiteral("timer ") + QLatin1String(watched->metaObject()->className()) +
                       QStringLiteral(" of ") + QLatin1String(owner->metaObject()->className())];
        }
        if (event->type() == QEvent::Paint) {
            ++paints;
            ++byClass_[QStringLiteral("paint ") + QLatin1String(watched->metaObject()->className()) +
                       QStringLiteral(" ") + watched->objectName()];
        }
        return false;
    }

private:
    const QObject* harness_;
    QHash<QString, int> byClass_;
};

// The peak resident memory of this process in kB (the figure of getrusage would carry the parent's
// peak over into a started process).
long peakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The times the main thread went to sleep and woke again.
long mainThreadSwitches() {
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(gettid()));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    long total = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.contains("ctxt_switches:")) total += line.split(':').last().trimmed().toLong();
    return total;
}

struct Idle {
    double cpu = 0;      // per cent of one core
    double wakeups = 0;  // main-thread wake-ups a second
    double timers = 0;   // timer events a second
    double paints = 0;   // widget paints a second
};

// What the application costs while it idles for `seconds`. The harness's store answers wait meanwhile:
// the real stores run no clock of their own, so that beat is not the application's cost.
Idle idleCost(int seconds, QTimer& harness) {
    harness.stop();
    WakeCounter counter(&harness);
    const long switches = mainThreadSwitches();
    const double before = cpuSeconds();
    const auto start = Clock::now();
    runFor(std::chrono::seconds(seconds));
    const double wall = msSince(start) / 1000.0;
    if (qEnvironmentVariableIsSet("HOME_BENCHMARK_TRACE")) counter.print("idle wake-ups by receiver");
    harness.start();
    return {100.0 * (cpuSeconds() - before) / wall, (mainThreadSwitches() - switches) / wall,
            counter.timers / wall, counter.paints / wall};
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What a fresh process of this program took to its first frame: the wall clock from the parent's
// start of it, and the CPU time it spent itself (all its threads), which the load of other programs
// on the machine does not stretch.
struct StartCost {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMb = 0;
    // From main to the window's first frame on screen, and to the frame with the awaited page in it.
    double windowFrameMs = 0;
    double pageFrameMs = 0;
    // The window's first frame on screen was the page: nothing of another look came before it.
    bool firstFrameHeldPage = false;
};

// A fresh process of this program in `mode` (offscreen, on the core the benchmark runs on), timed
// from its start to the line it prints once its first frame is painted; the line carries its CPU
// time and its peak resident memory.
bool timeStart(const QString& mode, StartCost& cost) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(20'000)) return false;
    }
    cost.wallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const QList<QByteArray> fields = child.readLine().trimmed().split(' ');
    if (fields.size() < 2) return false;
    cost.cpuMs = fields[0].toDouble();
    cost.peakMb = fields[1].toDouble() / 1024.0;
    if (fields.size() >= 5) {
        cost.windowFrameMs = fields[2].toDouble();
        cost.pageFrameMs = fields[3].toDouble();
        cost.firstFrameHeldPage = fields[4] == "1";
    }
    child.waitForFinished(20'000);
    return true;
}

// The CPU time of this process so far, all threads, in milliseconds.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Tells the parent the page's first frame is painted, with the CPU time so far, the peak resident
// memory, the times from main to the window's first frame and to this one, and whether they were one
// frame; then leaves at once.
[[noreturn]] void reportFirstFrame(double windowFrameMs, bool firstFrameHeldPage) {
    std::printf("%.3f %ld %.3f %.3f %d\n", processCpuMs(), peakResidentKilobytes(), windowFrameMs,
                msSince(processStart), firstFrameHeldPage ? 1 : 0);
    std::fflush(stdout);
    _exit(0);
}

// Watches the frames of `top`'s window from its creation on: each expose or update of the window in
// which any of its widgets painted is a frame on screen. `wait` handles events until the awaited page
// has been painted once: its first frame, as the window shows it (a grab would paint it a second time,
// and lay out and polish what is not shown besides). With `report`, the process reports and leaves as
// soon as the window event that painted the page has been handled (the whole window painted and
// flushed), before the event loop goes on to, say, an animation's next frame.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& top, QWidget* page = nullptr, bool report = false)
        : top_(&top), page_(page), report_(report) {
        (void)top.winId();  // the native window, so that its events can be watched from the start
        window_ = top.windowHandle();
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    // The page whose first paint `wait` waits for; it may come after the window's first frame.
    void await(QWidget& page) {
        page_ = &page;
        painted_ = false;
    }

    void wait() {
        QElapsedTimer clock;
        clock.start();
        while (!painted_ && clock.elapsed() < 20'000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            if (widget == page_) painted_ = true;
            if (widget->window() == top_) framePainted_ = true;
        }
        const bool paintsWindow = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if ((watched != window_ && watched != top_) || !paintsWindow) return false;
        // The window handles the event here and now, so that its end is known.
        const bool handled = watched->event(event);
        if (std::exchange(framePainted_, false) && ++frames_ == 1) windowFrameMs_ = msSince(processStart);
        if (report_ && painted_) reportFirstFrame(windowFrameMs_, frames_ == 1);
        return handled;
    }

private:
    QPointer<QWidget> top_;
    QPointer<QWidget> page_;
    QPointer<QWindow> window_;
    bool report_ = false;
    bool painted_ = false;
    bool framePainted_ = false;
    int frames_ = 0;
    double windowFrameMs_ = 0;
};

// What a bare window shows: nothing, one line in the system's default face (which loads the system's
// font database, as any window with a word in it does), or the title bar's line in the application's
// own fonts, set up as the program sets them up (the floor of a first frame with the program's title).
enum class BareText { none, systemFace, titleFace };

// A bare Qt window of the home's size to its first frame, with `text` in it.
int bareWindow(int argc, char** argv, BareText text) {
    QApplication application(argc, argv);
    AppContext context;  // the styles read the theme in force from it, as in the program
    QWidget window;
    window.resize(1280, 800);
    if (text != BareText::none) {
        auto* line = new QLabel(QStringLiteral("TAVRION Engine"), &window);
        line->move(16, 8);
        if (text == BareText::titleFace) {
            registerAppFonts();
            MyTextStyles::titleBarTitle().applyTo(*line);
        }
    }
    FirstPaint painted(window, &window, true);
    window.show();
    painted.wait();
    std::fprintf(stderr, "home_benchmark: the bare window was never painted\n");
    _exit(1);
}

// Waits on the wall clock until `done` holds, for `limit` at most.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto start = Clock::now();
    while (!done()) {
        if (Clock::now() - start > limit) return false;
        runFor(std::chrono::milliseconds(20));
    }
    return true;
}

// A start timed against a bare window, pair by pair, so a busy moment of the machine weighs on both;
// the order changes with each pair, so neither side always runs on a warmer cache.
struct StartFigure {
    std::vector<double> wallRatios;
    std::vector<double> cpuRatios;
    std::vector<StartCost> appStarts;
    std::vector<StartCost> bareStarts;

    void print(const char* what) const {
        if (cpuRatios.empty()) return;
        const auto medianOf = [](const std::vector<StartCost>& costs, double StartCost::*field) {
            std::vector<double> values;
            for (const StartCost& cost : costs) values.push_back(cost.*field);
            return median(values);
        };
        std::printf(
            "%s / a bare Qt window, offscreen, median of %zu pairs: %.2fx in CPU time (%.0f ms vs %.0f ms), "
            "%.2fx on the wall clock (%.0f ms vs %.0f ms), peak %.1f MiB vs %.1f MiB\n",
            what, cpuRatios.size(), median(cpuRatios), medianOf(appStarts, &StartCost::cpuMs),
            medianOf(bareStarts, &StartCost::cpuMs), median(wallRatios),
            medianOf(appStarts, &StartCost::wallMs), medianOf(bareStarts, &StartCost::wallMs),
            medianOf(appStarts, &StartCost::peakMb), medianOf(bareStarts, &StartCost::peakMb));
        const auto held = std::count_if(appStarts.begin(), appStarts.end(),
                                        [](const StartCost& cost) { return cost.firstFrameHeldPage; });
        std::printf(
            "  from main: the window's first frame at %.0f ms, the page's at %.0f ms (a bare window's at "
            "%.0f ms); the first frame on screen was the page in %lld of %zu starts\n",
            medianOf(appStarts, &StartCost::windowFrameMs), medianOf(appStarts, &StartCost::pageFrameMs),
            medianOf(bareStarts, &StartCost::pageFrameMs), static_cast<long long>(held), appStarts.size());
    }
};

StartFigure startAgainstBare(const QString& mode) {
    constexpr int kStartPairs = 20;
    StartFigure figure;
    for (int i = 0; i < kStartPairs; ++i) {
        StartCost app;
        StartCost bare;
        const QString bareMode = QStringLiteral("--bare");
        const bool ok = i % 2 == 0 ? timeStart(bareMode, bare) && timeStart(mode, app)
                                   : timeStart(mode, app) && timeStart(bareMode, bare);
        if (!ok) break;
        figure.wallRatios.push_back(app.wallMs / bare.wallMs);
        figure.cpuRatios.push_back(app.cpuMs / bare.cpuMs);
        figure.appStarts.push_back(app);
        figure.bareStarts.push_back(bare);
    }
    return figure;
}

bool selectConnected(Model model, Region region) {
    for (const TavrionModel& record : tavrionListManager().list()) {
        if (record.model() != model || record.region() != region || !isSetConnected(record)) continue;
        zebControlViewModelProvider().selectTavrion(record.uuid());
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    processStart = Clock::now();
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const bool bareText = argc > 1 && std::strcmp(argv[1], "--bare-text") == 0;
    const bool bareTitle = argc > 1 && std::strcmp(argv[1], "--bare-title") == 0;
    const bool firstFrameOnly = argc > 1 && std::strcmp(argv[1], "--first-frame") == 0;
    const bool splashFrameOnly = argc > 1 && std::strcmp(argv[1], "--splash-frame") == 0;
    // A real window where there is a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (bare || bareText || bareTitle)
        return bareWindow(argc, argv,
                          bareTitle  ? BareText::titleFace
                          : bareText ? BareText::systemFace
                                     : BareText::none);
    QApplication application(argc, argv);
    const int idleSeconds =
        argc > 1 && !firstFrameOnly && !splashFrameOnly ? std::max(1, std::atoi(argv[1])) : 60;
    logger().setConsoleEnabled(false);
    registerAppFonts();

    // The stores answer soon after, as the real ones do; after the first frame a slower beat keeps the
    // harness out of the idle figure.
    LiveToolServices services(5);
    auto& settings = services.settings;
    auto& emulator = services.emulator;
    QTimer& storeAnswers = services.storeAnswers;
    AppContext& context = services.context;
    if (!services.initWithConsent()) {
        std::fprintf(stderr, "home_benchmark: the stores did not start\n");
        return 1;
    }
    WindowSettingsRepository::instance().setWindowWidth(1280);
    WindowSettingsRepository::instance().setWindowHeight(800);
    settings->completeAll();
    // The speaker guidance would open over the page on each connection: the figures are the page's own.
    speakerSettingNoticeProvider().update(false);
    auto q50 = emulator->plugSet(Model::xvq50);
    q50->settings.volume = 7;

    QWidget host;
    // Every frame of the window counts, from before start-up shows it.
    auto frames = std::make_unique<FirstPaint>(host, nullptr, splashFrameOnly || firstFrameOnly);
    auto window = std::make_shared<QtWindowController>(host);
    context.provide<WindowController>(window);
    bool started = false;
    initializeApp(*window, defaultStartupSteps(), [&](bool ok, const QString&) { started = ok; });
    if (!waitFor([&] { return started; }, std::chrono::seconds(5))) {
        std::fprintf(stderr, "home_benchmark: the start-up steps did not end\n");
        return 1;
    }
    auto* app = new MyApp(*window, defaultMyAppServices());
    window->setContent(app);
    if (splashFrameOnly) {
        // The program's own first frame: the splash it opens with, the home still to come.
        frames->await(*app->navigator().currentPage());
        host.show();
        frames->wait();
        std::fprintf(stderr, "home_benchmark: the splash was never painted\n");
        return 1;
    }
    app->navigator().setTransitionsEnabled(false);
    app->navigator().pushReplacementNamed(QStringLiteral("/home"));
    // The first frame of the home: the home page itself painted in the window.
    frames->await(*app->navigator().currentPage());
    host.show();
    frames->wait();
    const double firstFrame = msSince(processStart);
    if (firstFrameOnly) {
        std::fprintf(stderr, "home_benchmark: the home was never painted\n");
        return 1;
    }
    frames.reset();
    storeAnswers.setInterval(250);

    if (!waitFor([] { return isSetConnected(zebControlViewModelProvider().state()); },
                 std::chrono::seconds(10))) {
        std::fprintf(stderr, "home_benchmark: the XV-Q50 did not connect\n");
        return 1;
    }
    runFor(std::chrono::seconds(2));
    if (argc > 2) (void)host.grab().save(QString::fromLocal8Bit(argv[2]));
    const double resident = residentMegabytes();
    const Idle idleQ50 = idleCost(idleSeconds, storeAnswers);

    // A slider step: from the move of the pointer to the frame handed to the set.
    auto* home = qobject_cast<HomeTablet*>(app->navigator().currentPage());
    auto* page = home ? qobject_cast<home_tablet::ControlScreen*>(home->sectionPage()) : nullptr;
    if (page == nullptr || page->cards().volume == nullptr) {
        std::fprintf(stderr, "home_benchmark: the sound page shows no volume card\n");
        return 1;
    }
    MySlider* slider = page->cards().volume->slider();
    const auto at = [&](double value) {
        return QPoint(static_cast<int>(std::round(slider->positionOf(value))), slider->height() / 2);
    };
    std::vector<double> steps;
    std::vector<double> handled;
    for (int i = 0; i < 100; ++i) {
        // A drag of one whole step, up and then down again.
        const double from = std::round(slider->value());
        const double to = from >= 15 ? from - 1 : from + 1;
        QTest::mousePress(slider, Qt::LeftButton, {}, at(from));
        const int before = q50->requestCount(EnmCommand::setVolumeRequest);
        const auto start = Clock::now();
        QTest::mouseMove(slider, at(to));
        if (q50->requestCount(EnmCommand::setVolumeRequest) > before) {
            // The time the frame reached the set, not the end of the move: the page's own redrawing
            // after the frame is on its way does not delay the set.
            const auto& requests = q50->requests();
            const auto sent = std::find_if(requests.rbegin(), requests.rend(), [](const auto& request) {
                return request.command == commandId(EnmCommand::setVolumeRequest);
            });
            steps.push_back(std::chrono::duration<double, std::milli>(sent->receivedAt - start).count());
            handled.push_back(msSince(start));
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at(to));
        runFor(std::chrono::milliseconds(5));
    }
    std::sort(steps.begin(), steps.end());
    std::sort(handled.begin(), handled.end());

    // A band drag in the open custom-registration dialog: the set in its first custom mode, the
    // dialog on its equalizer tab, one band moved a step at a time; each step timed until the window
    // has handled everything it posted (layouts, repaints, rows given up).
    zebControlViewModelProvider().updateSoundMode(
        SoundMode::custom(SoundMode::firstCustomModeNo, QStringLiteral("Custom 1")), true);
    runFor(std::chrono::seconds(1));
    openAdvancedCustomDialog(page);
    runFor(std::chrono::milliseconds(500));
    std::vector<double> drag;
    const auto dialogs = host.findChildren<AdvancedCustomDialog*>();
    if (!dialogs.empty()) {
        AdvancedCustomDialog* dialog = dialogs.back();
        dialog->tabletTabs()->setCurrentIndex(1);
        runFor(std::chrono::milliseconds(500));
        const auto equalizers =
            dialog->eqEditor() ? dialog->eqEditor()->equalizers() : std::vector<HomeEqualizer*>{};
        if (!equalizers.empty() && equalizers.front()->sliders().size() > 3) {
            MySlider* band = equalizers.front()->sliders()[3];
            const auto bandAt = [&](double value) {
                return QPoint(band->width() / 2, static_cast<int>(std::round(band->positionOf(value))));
            };
            const double from = std::round(band->value());
            QTest::mousePress(band, Qt::LeftButton, {}, bandAt(from));
            double value = from;
            for (int i = 0; i < 60; ++i) {
                // Up and down the band's middle range, one step a move.
                value += (i / 6) % 2 == 0 ? 1 : -1;
                const auto start = Clock::now();
                QTest::mouseMove(band, bandAt(value));
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QApplication::processEvents();
                drag.push_back(msSince(start));
                runFor(std::chrono::milliseconds(30));
            }
            QTest::mouseRelease(band, Qt::LeftButton, {}, bandAt(value));
        }
        dialog->finish();
    }
    runFor(std::chrono::seconds(1));
    if (drag.empty())
        std::fprintf(stderr,
                     "home_benchmark: no band to drag in the custom-registration dialog (%lld open)\n",
                     static_cast<long long>(dialogs.size()));

    // The Morvith set in place of the XV-Q50, its mascot on.
    q50->setPresent(false);
    runFor(std::chrono::seconds(3));
    emulator->plugSet(Model::xvq20s, Region::morvith);
    if (!waitFor([] { return selectConnected(Model::xvq20s, Region::morvith); }, std::chrono::seconds(10))) {
        std::fprintf(stderr, "home_benchmark: the Morvith set did not connect\n");
        return 1;
    }
    runFor(std::chrono::seconds(2));
    const Idle idleMorvith = idleCost(idleSeconds, storeAnswers);

    const StartFigure splashStart = startAgainstBare(QStringLiteral("--splash-frame"));
    const StartFigure homeStart = startAgainstBare(QStringLiteral("--first-frame"));
    const StartFigure textStart = startAgainstBare(QStringLiteral("--bare-text"));
    const StartFigure titleStart = startAgainstBare(QStringLiteral("--bare-title"));

    std::printf("window: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("start to the home's first frame: %.0f ms\n", firstFrame);
    splashStart.print("start to the program's first frame (its splash)");
    homeStart.print("start to the home's first frame (the splash skipped)");
    textStart.print("start of a bare Qt window with one line of text");
    titleStart.print("start of a bare Qt window with the title bar's line in the program's fonts");
    std::printf("resident memory with a set linked: %.1f MB\n", resident);
    for (const auto& [name, idle] : {std::pair{"XV-Q50 sound page", idleQ50},
                                     std::pair{"Morvith sound page with its mascot", idleMorvith}}) {
        std::printf(
            "idle over %d s, %s: %.2f %% of one core; %.1f wake-ups/s of the main thread, "
            "%.1f timer events/s, %.1f paints/s\n",
            idleSeconds, name, idle.cpu, idle.wakeups, idle.timers, idle.paints);
    }
    if (!drag.empty())
        std::printf(
            "band-drag step in the custom-registration dialog: median %.3f ms, worst %.3f ms (%zu steps)\n",
            median(drag), *std::max_element(drag.begin(), drag.end()), drag.size());
    if (!steps.empty())
        std::printf("volume slider step to frame written: median %.3f ms, worst %.3f ms (%zu steps)\n",
                    steps[steps.size() / 2], steps.back(), steps.size());
    if (!handled.empty())
        std::printf(
            "volume slider step handled whole, every listener included: median %.3f ms, worst %.3f ms\n",
            handled[handled.size() / 2], handled.back());
    window->setContent(nullptr);
    delete app;
    return 0;
}
