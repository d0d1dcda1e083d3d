#pragma once

#include "app_context.h"
#include "device_emulator.h"
#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "host/qt_scheduler.h"
#include "host/rlottie_animation_loader.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "recording_http_client.h"
#include "recording_url_launcher.h"
#include "repositories/app_settings_repository.h"
#include "repositories/preferences_service.h"
#include "temp_documents_folder.h"

#include <QObject>
#include <QTimer>

#include <memory>

// The services of a tool that runs the whole application on real time against the emulator (a live
// window, the benchmarks): in-memory stores that answer on a timer as the real ones do, no network,
// consent given. The stores' timer is open so a tool can slow it once the page stands.
struct LiveToolServices {
    AppContext context;
    std::shared_ptr<QtScheduler> scheduler = std::make_shared<QtScheduler>();
    std::shared_ptr<MemorySettingsStore> settings = std::make_shared<MemorySettingsStore>();
    std::shared_ptr<MemorySecureStore> secure = std::make_shared<MemorySecureStore>();
    std::shared_ptr<DeviceEmulator> emulator = std::make_shared<DeviceEmulator>(*scheduler);
    QTimer storeAnswers;

    explicit LiveToolServices(int storeAnswerMs) {
        context.provide<Scheduler>(scheduler);
        context.provide<SettingsStore>(settings);
        context.provide<SecureStore>(secure);
        QObject::connect(&storeAnswers, &QTimer::timeout, [this] {
            settings->completeAll();
            secure->completeAll();
        });
        storeAnswers.start(storeAnswerMs);
        context.provide<HidApi>(emulator);
        context.provide<HttpClient>(std::make_shared<RecordingHttpClient>());
        context.provide<UrlLauncher>(std::make_shared<RecordingUrlLauncher>());
        context.provide<DocumentsFolder>(std::make_shared<TempDocumentsFolder>());
        context.provide<AudioPlayerFactory>(std::make_shared<FakeAudioPlayerFactory>());
        context.provide<AudioRecorderFactory>(std::make_shared<FakeAudioRecorderFactory>());
        context.provide<VectorAnimationLoader>(std::make_shared<RlottieAnimationLoader>());
    }

    // Opens the settings store and stores the licence and privacy consent; false when the store fails.
    [[nodiscard]] bool initWithConsent() const {
        if (!PreferencesService::init()) return false;
        const AppSettingsRepository& stored = AppSettingsRepository::instance();
        stored.setEulaAgreedVersion(QStringLiteral(TAVRION_VERSION "(" TAVRION_BUILD_NUMBER ")"));
        stored.setPrivacyPolicyAgreement(true);
        return true;
    }
};
