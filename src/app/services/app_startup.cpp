/*
 * Runs the application's start-up as a chain of steps. The settings store must open first. Then
 * the window is set up, the version text is stored in the application context and the firmware
 * download may start. After that the optional steps from StartupSteps run as continuations, each
 * calling the next. The licence-agreement check reads the version text that setAppVersion stored
 * earlier in the same call, so that order matters. Only the last continuation reports success,
 * while a settings store that will not open ends start-up at once with done(false, reason).
 */
#include "services/app_startup.h"

#include "app_context.h"
#include "platform/window_controller.h"
#include "repositories/app_settings_repository.h"
#include "repositories/preferences_service.h"
#include "repositories/window_settings_repository.h"
#include "services/license_registry.h"
#include "core/logger.h"

#include <QFile>
#include <QSize>

#include <cmath>
#include <exception>
#include <memory>

namespace {

// Held as the context's single instance, so the text lasts as long as the application context and
// every caller of appVersion sees the same value.
struct AppVersionText {
    QString value;
};

constexpr double kDefaultWidth = 1024;
constexpr double kDefaultHeight = 768;
constexpr double kMinimumWidth = 320;
constexpr double kMinimumHeight = 480;
// What a window frame adds around the application's view.
constexpr QSize kFrameAddition{16, 9};

// Must run before checkEulaVersion, which compares the stored agreed version against this text.
void setAppVersion() {
    AppContext::current().single<AppVersionText>().value =
        QStringLiteral(TAVRION_VERSION) + QLatin1Char('(') + QStringLiteral(TAVRION_BUILD_NUMBER) +
        QLatin1Char(')');
}

void checkPrivacyAndFirmware(const StartupSteps& steps) {
    // A missing agreement counts the same as a refused one, because value_or(false) turns "never
    // asked" into no download.
    if (AppSettingsRepository::instance().getPrivacyPolicyAgreement().value_or(false) != true) return;
    if (steps.startFirmwareDownload)
        steps.startFirmwareDownload();
    else
        logger().warning(QStringLiteral("Start-up: no firmware version download in this build"));
}

// After every change of version the user goes through both consent pages again.
void checkEulaVersion(const std::function<void()>& next) {
    const std::optional<QString> agreed = AppSettingsRepository::instance().getEulaAgreedVersion();
    // A version that was never stored (nullopt) differs from every version text, so a first run
    // also clears the privacy agreement.
    if (agreed == appVersion()) {
        next();
        return;
    }
    // Start-up goes on whether or not the removal succeeded; a failure is only logged.
    AppSettingsRepository::instance().removePrivacyPolicyAgreement([next](const StoreResult& result) {
        if (!result.ok)
            logger().warning(QStringLiteral("Could not remove the privacy agreement: ") + result.error);
        next();
    });
}

void runOptional(const std::function<void(std::function<void()>)>& step, const char* what,
                 std::function<void()> next) {
    if (!step) {
        logger().warning(QStringLiteral("Start-up: step not available: ") + QLatin1String(what));
        next();
        return;
    }
    // A step that calls back twice must not run the rest of start-up twice.
    auto once = std::make_shared<bool>(false);
    step([once, next = std::move(next)] {
        if (*once) return;
        *once = true;
        next();
    });
}

}  // namespace

QString appVersion() {
    if (!AppContext::exists()) return {};
    return AppContext::current().single<AppVersionText>().value;
}

void initWindowManager(WindowController& window, const std::function<void()>& done) {
    try {
        window.waitUntilReadyToShow([&window] {
            double width = WindowSettingsRepository::instance().getWindowWidth().value_or(kDefaultWidth);
            double height = WindowSettingsRepository::instance().getWindowHeight().value_or(kDefaultHeight);
            // A broken write can leave a size too small to use; each dimension falls back on its own.
            if (!(width >= kMinimumWidth) || !std::isfinite(width)) width = kDefaultWidth;
            if (!(height >= kMinimumHeight) || !std::isfinite(height)) height = kDefaultHeight;
            window.setTitleBarHidden(true);
            window.setTitle(QStringLiteral("TAVRION Engine"));
            window.setSize(
                QSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))) +
                kFrameAddition);
            window.setMinimumSize(QSize(static_cast<int>(kMinimumWidth), static_cast<int>(kMinimumHeight)) +
                                  kFrameAddition);
            window.show();
            window.focus();
        });
    } catch (const std::exception& error) {
        logger().warning(QStringLiteral("Window set-up failed: ") + QString::fromUtf8(error.what()));
    }
    // Runs once waitUntilReadyToShow has returned or thrown, without waiting for the sizing
    // callback itself.
    if (done) done();
}

void registerFontLicenses() {
    QFile file(QStringLiteral(":/licenses/ofl_1_1.txt"));
    QString text;
    // A missing text is logged, and the fonts are still registered with an empty licence text.
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    else
        logger().error(QStringLiteral("The font licence text is missing"));
    LicenseRegistry::instance().addLicense(
        {{QStringLiteral("Noto Sans JP"), QStringLiteral("Noto Serif JP"), QStringLiteral("Special Elite")},
         {text}});
}

void initializeApp(WindowController& window, const StartupSteps& steps,
                   std::function<void(bool ok, const QString& error)> done) {
    if (!PreferencesService::init()) {
        const QString why = QStringLiteral("The settings could not be opened.");
        logger().error(why);
        if (done) done(false, why);
        return;
    }
    // Called without a completion, so the rest of start-up does not wait for the window.
    initWindowManager(window);
    setAppVersion();
    // The download starts on the strength of the consent given before any version change.
    checkPrivacyAndFirmware(steps);
    // The steps and the completion are captured by copy, so the caller's StartupSteps need not
    // outlive this call. Each nested level runs only after the step before it called back.
    runOptional(steps.loadDeviceList, "list of sets", [steps, done] {
        checkEulaVersion([steps, done] {
            runOptional(steps.initWavFiles, "temporary WAV file", [done] {
                registerFontLicenses();
                if (done) done(true, {});
            });
        });
    });
}
