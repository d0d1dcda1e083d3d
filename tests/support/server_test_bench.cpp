/*
 * Builds the bench in the order the parts depend on: the server listens first because its port and
 * URL go to AppConfig, and the clock and settings store are provided before
 * PreferencesService::init and before the HTTP client built on that clock. Any setup failure ends
 * the test run through qFatal.
 */
#include "server_test_bench.h"

#include "repositories/app_settings_repository.h"
#include "repositories/preferences_service.h"
#include "services/app_config.h"
#include "spin_until.h"

ServerTestBench::ServerTestBench() {
    if (!server.listen()) qFatal("The local HTTP server cannot listen on the loopback address");
    context.provide<Scheduler>(clock);
    context.provide<SettingsStore>(settings);
    if (!PreferencesService::init()) qFatal("The in-memory settings store does not open");
    http = std::make_shared<QtHttpClient>(clock);
    context.provide<HttpClient>(http);
    AppConfig::setTestServerPort(server.port());
    AppConfig::setSoftwareSupportPageUrl(server.url(QStringLiteral("/support/")));
    AppSettingsRepository::instance().setTestServerMode(true);
}

ServerTestBench::~ServerTestBench() = default;

bool ServerTestBench::waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return spinUntil(done, limit);
}

bool ServerTestBench::waitForRequests(qsizetype count) {
    // Counts every request since the server started, not only those after this call.
    return waitFor([this, count] { return server.requests().size() >= count; });
}
