// Runs the application in a real window on one emulated set and the wall clock, to be looked at and
// used by hand (or by xdotool under Xvfb): resizing, switching the language, opening pages.
//
//   live_window [SET [WIDTHxHEIGHT [LANGUAGE [guidance|first-run]]]]
//
// SET is q20, q20s, q20s-cn, q20s-mv or q50 (the default); the size is the view's (default 1024x768);
// LANGUAGE is en or ja (default en); "guidance" leaves the PC speaker guidance on, so it opens over the
// sound page once the set is connected; "first-run" stores no consent and starts at the splash, which
// leads through the licence agreement and the privacy policy. The window closes the program.
//
// Lines on standard input act on the emulated transmitter: "unplug", "plug", "replug" (pulled and put
// back at once, between two polls of the device list), "log NAME" (it serves the device log NAME of
// tests/support/device_logs), "delay MS" (its replies take MS milliseconds) and "state" (what the set
// holds, on standard error), so a walk can unplug a set at a chosen moment and compare the page with
// the set. "firmware" puts the program in test-server mode against a server inside the tool that offers
// newer transmitter firmware for the set, and opens the download page; the server holds the package's
// request until "package" (the package) or "package 404" answers it. "package-file" writes that package
// into a folder of the tool and prints its path, for the file dialog behind "Select files". "notice
// PRIORITY LANGUAGE LENGTH" adds a notice (Info, Important or Urgent) whose title is LENGTH characters of
// English (en) or Japanese (ja) without a blank to the notifications, as if the server had sent it.
// "known NAME" stores a second set of that name, not plugged in, so that the list of sets holds two.

#include "app_context.h"
#include "app_main.h"
#include "core/logger.h"
#include "device_emulator.h"
#include "device_log_fixture.h"
#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "firmware_package_builder.h"
#include "host/qt_file_picker.h"
#include "host/qt_http_client.h"
#include "host/qt_scheduler.h"
#include "host/qt_window_controller.h"
#include "host/rlottie_animation_loader.h"
#include "model/managers/tavrion_list_manager.h"
#include "live_tool_services.h"
#include "local_http_server.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "recording_http_client.h"
#include "recording_url_launcher.h"
#include "repositories/app_settings_repository.h"
#include "repositories/preferences_service.h"
#include "repositories/window_settings_repository.h"
#include "services/app_config.h"
#include "services/app_startup.h"
#include "services/firmware_download_info.h"
#include "signed_firmware_documents.h"
#include "temp_documents_folder.h"
#include "view/app/my_app.h"
#include "view/app/navigator.h"
#include "view/common/text/app_fonts.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>

namespace {

// A notice as the "notice" line asks for: its priority, and a title of a length without a blank.
void addUnbrokenNotice(const QStringList& words) {
    if (words.size() != 4) return;
    const QString piece = words[2] == QLatin1String("ja")
                              ? QStringLiteral(u"重要なお知らせ今週の日曜日午前中はメンテナンス")
                              : QStringLiteral("Importantannouncement");
    QString title;
    while (title.size() < words[3].toInt()) title += piece;
    title.truncate(words[3].toInt());
    QList<DisplayedNotification> notices = pushNotifyCacheProvider().state();
    notices.append({{"id", QStringLiteral("live%1").arg(notices.size())},
                    {"title", title},
                    {"message", "The message.\nIts second line."},
                    {"date", "2025-03-01"},
                    {"url", ""},
                    {"priority", words[1]}});
    pushNotifyCacheProvider().setState(notices);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString set = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("q50");
    const QStringList size =
        (argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1024x768")).split('x');
    const QString language = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("en");
    const bool guidance = argc > 4 && QString::fromLocal8Bit(argv[4]) == QLatin1String("guidance");
    const bool firstRun = argc > 4 && QString::fromLocal8Bit(argv[4]) == QLatin1String("first-run");
    struct LiveSet {
        Model model;
        Region region;
        // The file version of its firmware packages.
        int packageVersion;
    };
    const std::map<QString, LiveSet> sets{
        {QStringLiteral("q20"), {Model::xvq20, Region::common, 1}},
        {QStringLiteral("q20s"), {Model::xvq20s, Region::common, 3}},
        {QStringLiteral("q20s-cn"), {Model::xvq20s, Region::cindral, 5}},
        {QStringLiteral("q20s-mv"), {Model::xvq20s, Region::morvith, 4}},
        {QStringLiteral("q50"), {Model::xvq50, Region::common, 2}},
    };
    const auto chosen = sets.find(set);
    if (chosen == sets.end() || size.size() != 2) {
        std::fprintf(
            stderr,
            "usage: live_window [q20|q20s|q20s-cn|q20s-mv|q50 [WIDTHxHEIGHT [en|ja [guidance|first-run]]]]\n");
        return 2;
    }
    registerAppFonts();

    LiveToolServices services(50);
    auto& settings = services.settings;
    auto& emulator = services.emulator;
    AppContext& context = services.context;
    if (!(firstRun ? PreferencesService::init() : services.initWithConsent())) return 1;
    const AppSettingsRepository& stored = AppSettingsRepository::instance();
    stored.setLanguage(language);
    WindowSettingsRepository::instance().setWindowWidth(size[0].toInt());
    WindowSettingsRepository::instance().setWindowHeight(size[1].toInt());
    settings->completeAll();
    speakerSettingNoticeProvider().update(guidance);
    const LiveSet& live = chosen->second;
    const auto transmitter = emulator->plugSet(live.model, live.region);
    const FirmwarePackageBuilder newerPackage =
        FirmwarePackageBuilder::newerTransmitterPackage(live.packageVersion);
    const QString packagePath = QStringLiteral("/package.bin");
    LocalHttpServer firmwareServer;
    const auto serveFirmware = [&] {
        if (!firmwareServer.isListening() && !firmwareServer.listen()) return;
        context.provide<HttpClient>(std::make_shared<QtHttpClient>(services.scheduler));
        AppConfig::setTestServerPort(firmwareServer.port());
        AppSettingsRepository::instance().setTestServerMode(true);
        const TavrionModel& state = zebControlViewModelProvider().state();
        firmwareServer.serveJson(
            signed_documents::versionDocumentPathFor(state),
            signed_documents::versionDocumentFor(state, true, false, firmwareServer.url(packagePath)));
        LocalHttpServer::Reply held;
        held.stall = true;
        firmwareServer.serve(packagePath, held);
        FirmwareDownloadInfo::download(true, [] {
            firmwareUpdateServiceProvider().openDownloadPage(zebControlViewModelProvider().state());
        });
    };
    const auto answerPackage = [&](const QString& status) {
        LocalHttpServer::Reply reply = newerPackage.reply();
        if (status == QLatin1String("404")) reply = {.status = 404, .body = "Not found"};
        std::fprintf(stderr, "live_window: %d held requests answered\n",
                     static_cast<int>(firmwareServer.answerStalled(packagePath, reply)));
    };
    QTemporaryDir packageFolder;
    const auto writePackageFile = [&] {
        std::fprintf(stderr, "live_window: package file %s\n",
                     qPrintable(newerPackage.writeTo(packageFolder.path(), QStringLiteral("package.bin"))));
    };
    // A set stored earlier that is not plugged in: the list of sets then holds two.
    const auto rememberAwaySet = [](const QString& name) {
        tavrionListManager().registerModel(
            TavrionModel({.uuid = QStringLiteral("known-") + name, .name = name})
                .copyWith({.transmitterConnectionState = ZebConnectionState::disconnected}),
            true);
    };
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&, transmitter] {
        std::array<char, 256> line{};
        const ssize_t n = ::read(STDIN_FILENO, line.data(), line.size() - 1);
        if (n <= 0) {
            commands.setEnabled(false);  // standard input closed
            return;
        }
        // One read may bring several lines.
        for (const QString& text : QString::fromLocal8Bit(line.data(), n).split(QLatin1Char('\n'))) {
            const QString command = text.trimmed();
            if (command.isEmpty()) continue;
            const QString argument = command.section(QLatin1Char(' '), 1);
            if (command == QLatin1String("unplug")) transmitter->setPresent(false);
            if (command == QLatin1String("plug")) transmitter->setPresent(true);
            if (command == QLatin1String("replug")) transmitter->replug();
            if (command.startsWith(QLatin1String("log ")))
                transmitter->deviceLog.bytes = deviceLogFixture(argument.toLocal8Bit().constData());
            if (command == QLatin1String("firmware")) serveFirmware();
            if (command == QLatin1String("package-file"))
                writePackageFile();
            else if (command.startsWith(QLatin1String("package")))
                answerPackage(argument);
            if (command.startsWith(QLatin1String("notice ")))
                addUnbrokenNotice(command.split(QLatin1Char(' ')));
            if (command.startsWith(QLatin1String("delay ")))
                transmitter->faults.replyDelay = std::chrono::milliseconds(argument.toInt());
            if (command.startsWith(QLatin1String("known "))) rememberAwaySet(argument);
            std::fprintf(
                stderr,
                "live_window: %s; the set holds sound mode %d, volume %d, a log of %d bytes; %d opens, "
                "%d open now\n",
                qPrintable(command), transmitter->settings.soundMode, transmitter->settings.volume,
                static_cast<int>(transmitter->deviceLog.bytes.size()), transmitter->openCount(),
                transmitter->openEndpoints());
        }
    });

    QWidget host;
    auto window = std::make_shared<QtWindowController>(host);
    context.provide<WindowController>(window);
    context.provide<FilePicker>(std::make_shared<QtFilePicker>(host));
    bool started = false;
    initializeApp(*window, defaultStartupSteps(), [&](bool ok, const QString&) { started = ok; });
    QEventLoop waiting;
    for (int turn = 0; turn < 100 && !started; ++turn) {
        QTimer::singleShot(50, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
    if (!started) return 1;
    auto* app = new MyApp(*window, defaultMyAppServices());
    window->setContent(app);
    app->navigator().pushReplacementNamed(firstRun ? QStringLiteral("/") : QStringLiteral("/home"));
    host.show();
    const int result = QApplication::exec();
    window->setContent(nullptr);
    delete app;
    return result;
}
