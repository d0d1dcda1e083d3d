// Arbitrary bytes as the settings file. Opening it, every repository's reads, the stored notification
// cache and the control view model's application equalizers never crash. Besides: the equalizers
// read back equal after they are saved, and once the store has rewritten the file, every setting
// reads back as it was read before.
#include "app_context.h"
#include "fuzz_environment.h"
#include "host/qt_settings_store.h"
#include "manual_scheduler.h"
#include "memory_secure_store.h"
#include "repositories/app_settings_repository.h"
#include "repositories/device_settings_repository.h"
#include "repositories/preferences_service.h"
#include "repositories/ui_settings_repository.h"
#include "repositories/window_settings_repository.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

template <class T>
QString shown(const std::optional<T>& value) {
    if (!value) return QStringLiteral("none");
    if constexpr (std::is_same_v<T, bool>) return *value ? QStringLiteral("true") : QStringLiteral("false");
    if constexpr (std::is_same_v<T, double>) return QString::number(*value, 'g', 17);
    if constexpr (std::is_same_v<T, QString>) return QLatin1Char('"') + *value + QLatin1Char('"');
}

QString shown(const QStringList& values) {
    return QLatin1Char('[') + values.join(QLatin1Char('|')) + QLatin1Char(']');
}

// Every setting as the repositories read it.
QStringList settingsAsRead() {
    const auto& app = AppSettingsRepository::instance();
    const auto& device = DeviceSettingsRepository::instance();
    const auto& ui = UISettingsRepository::instance();
    const auto& window = WindowSettingsRepository::instance();
    return {shown(app.getPrivacyPolicyAgreement()),
            shown(app.getEulaAgreedVersion()),
            shown(std::optional(app.getTestServerMode())),
            shown(app.getLanguage()),
            shown(app.getPushNotifyCacheString()),
            shown(app.getSeenPushNotifyMessageIds()),
            shown(app.getConnectedModelHistory()),
            shown(app.getAppCustomEqsRaw()),
            shown(device.getSelectedDeviceUuid()),
            shown(device.getCindralModelConnected()),
            shown(device.getMorvithModelConnected()),
            shown(device.getExceptQ20Connected()),
            shown(ui.getSpeakerSettingNotice()),
            shown(ui.getAudioChannelTimeoutNotice()),
            shown(ui.getPlimbAppearance()),
            shown(ui.getPlimbAnimation()),
            shown(window.getWindowWidth()),
            shown(window.getWindowHeight())};
}

QStringList appEqualizers() {
    QStringList encoded;
    for (const CustomEqPtr& eq : ZebControlViewModel::instance().appCustomEqsStatic())
        encoded << QString::fromStdString(eq->toJson().dump());
    return encoded;
}

// A fresh application context on the settings file at `path`.
struct SettingsBench {
    explicit SettingsBench(const QString& path) : settings(std::make_shared<QtSettingsStore>(path)) {
        context.provide<SettingsStore>(settings);
        context.provide<SecureStore>(std::make_shared<MemorySecureStore>());
        context.provide<Scheduler>(std::make_shared<ManualScheduler>());
        FUZZ_CHECK(PreferencesService::init());
    }
    AppContext context;
    std::shared_ptr<QtSettingsStore> settings;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = writeFuzzFile(QStringLiteral("settings.json"), data, size);

    QStringList before;
    {
        SettingsBench bench(path);
        before = settingsAsRead();
        (void)PushNotifyCacheNotifier::decodeCache(
            AppSettingsRepository::instance().getPushNotifyCacheString());
        ZebControlViewModel& viewModel = ZebControlViewModel::instance();
        const QStringList loaded = appEqualizers();
        viewModel._saveAppCustomEqs();
        viewModel._loadAppCustomEqs();
        FUZZ_CHECK(appEqualizers() == loaded);
        // The save above is the one change, so the stored equalizers are what the file must hold now.
        before[7] = shown(AppSettingsRepository::instance().getAppCustomEqsRaw());
    }
    // The store wrote the file when it closed; a new one reads it back.
    SettingsBench reopened(path);
    FUZZ_CHECK(settingsAsRead() == before);
    return 0;
}
