#pragma once

#include "app_context.h"
#include "canned_http_client.h"
#include "memory_settings_store.h"
#include "repositories/preferences_service.h"

#include <memory>

// A fresh application context whose server documents come from canned answers: a fetch runs to its
// end inside `http->answerAll()`, on whatever thread calls it, without an event loop or a socket.
struct CannedServerBench {
    CannedServerBench() {
        context.provide<SettingsStore>(settings);
        context.provide<HttpClient>(http);
        if (!PreferencesService::init()) qFatal("The in-memory settings store does not open");
    }

    AppContext context;
    std::shared_ptr<MemorySettingsStore> settings = std::make_shared<MemorySettingsStore>();
    std::shared_ptr<CannedHttpClient> http = std::make_shared<CannedHttpClient>();
};
