/*
 * Builds the start-up steps this build runs, then runs start-up against the window controller the
 * host registered. When start-up ends, the window shows either a failure page with the error or
 * the root application.
 */
#include "app_main.h"

#include "app_context.h"
#include "core/logger.h"
#include "model/managers/tavrion_list_manager.h"
#include "platform/window_controller.h"
#include "services/firmware_download_info.h"
#include "services/wav_file_manager.h"
#include "view/app/my_app.h"
#include "view/app/start_failure_page.h"
#include "view/common/text/app_fonts.h"
#include "view/common/text/my_text_styles.h"

StartupSteps defaultStartupSteps() {
    StartupSteps steps;
    steps.startFirmwareDownload = [] { FirmwareDownloadInfo::download(); };
    // Completion is whenever the list manager's load calls `done`, so this step may finish
    // asynchronously.
    steps.loadDeviceList = [](std::function<void()> done) { tavrionListManager().load(std::move(done)); };
    // WAV initialisation runs synchronously here, so `done` is called as soon as `init()` returns.
    steps.initWavFiles = [](std::function<void()> done) {
        wavFileManager().init();
        done();
    };
    return steps;
}

void runApplication(const StartupSteps& steps) {
    WindowController& window = AppContext::current().service<WindowController>();
    // The callback keeps a reference to the service object held by the current context, so that
    // registration must outlive start-up.
    initializeApp(window, steps, [&window](bool ok, const QString& error) {
        if (!ok) {
            window.setContent(startFailurePage(error));
            window.show();
            return;
        }
        // Fonts are registered only on success, just before the root application is built; the
        // failure path skips this.
        registerAppFonts();
        window.setContent(new MyApp(window, defaultMyAppServices()));
    });
}
