// Measures the running application on emulated sets in a real window on the wall clock: start to the
// home's first frame, resident memory, idle CPU over 30 s on the sound page of an XV-Q50 and of a
// Morvith set (mascot on), and the time from a volume slider step to the frame written to the set.
//
//   home_benchmark [IDLE_SECONDS [PICTURE.png]]
//
// With a picture path it also writes the window as it shows the XV-Q50's sound page.

#include "app_context.h"
#include "app_main.h"
#include "device_emulator.h"
#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "host/qt_scheduler.h"
#include "host/qt_window_controller.h"
#include "host/rlottie_animation_loader.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "model/managers/tavrion_list_manager.h"
#include "recording_http_client.h"
#include "recording_url_launcher.h"
#include "repositories/app_settings_repository.h"
#include "repositories/preferences_service.h"
#include "repositories/window_settings_repository.h"
#include "services/app_startup.h"
#include "temp_documents_folder.h"
#include "view/app/my_app.h"
#include "view/app/navigator.h"
#include "view/common/app_fonts.h"
#include "view/common/home_cards.h"
#include "view/home/home_tablet.h"
#include "view/home_tablet/control_screen.h"
#include "view_model/home/set_connection.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"
#include "core/logger.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Per cent of one core used while the application idles for `seconds`.
double idleCpu(int seconds) {
    const double before = cpuSeconds();
    const auto start = Clock::now();
    runFor(std::chrono::seconds(seconds));
    return 100.0 * (cpuSeconds() - before) / (msSince(start) / 1000.0);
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
    const auto processStart = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    logger().setConsoleEnabled(false);
    registerAppFonts();

    AppContext context;
    auto scheduler = std::make_shared<QtScheduler>();
    context.provide<Scheduler>(scheduler);
    auto settings = std::make_shared<MemorySettingsStore>();
    auto secure = std::make_shared<MemorySecureStore>();
    context.provide<SettingsStore>(settings);
    context.provide<SecureStore>(secure);
    // The stores answer soon after, as the real ones do; after the first frame a slower beat keeps the
    // harness out of the idle figure.
    QTimer storeAnswers;
    QObject::connect(&storeAnswers, &QTimer::timeout, [&] {
        settings->completeAll();
        secure->completeAll();
    });
    storeAnswers.start(5);
    auto emulator = std::make_shared<DeviceEmulator>(*scheduler);
    context.provide<HidApi>(emulator);
    context.provide<HttpClient>(std::make_shared<RecordingHttpClient>());
    context.provide<UrlLauncher>(std::make_shared<RecordingUrlLauncher>());
    context.provide<DocumentsFolder>(std::make_shared<TempDocumentsFolder>());
    context.provide<AudioPlayerFactory>(std::make_shared<FakeAudioPlayerFactory>());
    context.provide<AudioRecorderFactory>(std::make_shared<FakeAudioRecorderFactory>());
    context.provide<VectorAnimationLoader>(std::make_shared<RlottieAnimationLoader>());
    if (!PreferencesService::init()) return 1;
    const AppSettingsRepository& stored = AppSettingsRepository::instance();
    stored.setEulaAgreedVersion(QStringLiteral(TAVRION_VERSION "(" TAVRION_BUILD_NUMBER ")"));
    stored.setPrivacyPolicyAgreement(true);
    WindowSettingsRepository::instance().setWindowWidth(1280);
    WindowSettingsRepository::instance().setWindowHeight(800);
    settings->completeAll();
    // The speaker guidance would open over the page on each connection: the figures are the page's own.
    speakerSettingNoticeProvider().update(false);
    auto q50 = emulator->plugSet(Model::xvq50);
    q50->settings.volume = 7;

    QWidget host;
    auto window = std::make_shared<QtWindowController>(host);
    context.provide<WindowController>(window);
    bool started = false;
    initializeApp(*window, defaultStartupSteps(), [&](bool ok, const QString&) { started = ok; });
    if (!waitFor([&] { return started; }, std::chrono::seconds(5))) return 1;
    auto* app = new MyApp(*window, defaultMyAppServices());
    window->setContent(app);
    app->navigator().setTransitionsEnabled(false);
    app->navigator().pushReplacementNamed(QStringLiteral("/home"));
    host.show();
    // The first frame of the home: its paint has run once the posted paint events are handled.
    QApplication::processEvents();
    (void)app->grab();
    const double firstFrame = msSince(processStart);
    storeAnswers.setInterval(250);

    if (!waitFor([] { return isSetConnected(zebControlViewModelProvider().state()); }, std::chrono::seconds(10))) {
        std::fprintf(stderr, "home_benchmark: the XV-Q50 did not connect\n");
        return 1;
    }
    runFor(std::chrono::seconds(2));
    if (argc > 2) (void)host.grab().save(QString::fromLocal8Bit(argv[2]));
    const double resident = residentMegabytes();
    const double idleQ50 = idleCpu(idleSeconds);

    // A slider step: from the move of the pointer to the frame handed to the set.
    auto* home = qobject_cast<HomeTablet*>(app->navigator().currentPage());
    auto* page = home ? qobject_cast<home_tablet::ControlScreen*>(home->sectionPage()) : nullptr;
    if (page == nullptr || page->cards().volume == nullptr) return 1;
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

    // The Morvith set in place of the XV-Q50, its mascot on.
    q50->setPresent(false);
    runFor(std::chrono::seconds(3));
    emulator->plugSet(Model::xvq20s, Region::morvith);
    if (!waitFor([] { return selectConnected(Model::xvq20s, Region::morvith); }, std::chrono::seconds(10))) {
        std::fprintf(stderr, "home_benchmark: the Morvith set did not connect\n");
        return 1;
    }
    runFor(std::chrono::seconds(2));
    const double idleMorvith = idleCpu(idleSeconds);

    std::printf("start to the home's first frame: %.0f ms\n", firstFrame);
    std::printf("resident memory with a set linked: %.1f MB\n", resident);
    std::printf("idle CPU over %d s, XV-Q50 sound page: %.2f %% of one core\n", idleSeconds, idleQ50);
    std::printf("idle CPU over %d s, Morvith sound page with its mascot: %.2f %% of one core\n", idleSeconds, idleMorvith);
    if (!steps.empty())
        std::printf("volume slider step to frame written: median %.3f ms, worst %.3f ms (%zu steps)\n",
                    steps[steps.size() / 2], steps.back(), steps.size());
    if (!handled.empty())
        std::printf("volume slider step handled whole, every listener included: median %.3f ms, worst %.3f ms\n",
                    handled[handled.size() / 2], handled.back());
    window->setContent(nullptr);
    delete app;
    return 0;
}
