#pragma once

#include "app_context.h"
#include "host/qt_http_client.h"
#include "local_http_server.h"
#include "manual_scheduler.h"
#include "memory_settings_store.h"

#include <chrono>
#include <functional>
#include <memory>

// A fresh application context whose HTTP client talks over loopback to a local server, with the
// test-server switch stored on and the server base pointed at that server's free port. Request
// time-outs run on virtual time: they fire only when a test advances `clock`.
class ServerTestBench {
public:
    ServerTestBench();
    ~ServerTestBench();
    ServerTestBench(const ServerTestBench&) = delete;
    ServerTestBench& operator=(const ServerTestBench&) = delete;

    // Runs the event loop until `done` holds or `limit` of real time has passed; false on the latter.
    [[nodiscard]] bool waitFor(const std::function<bool()>& done,
                               std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Waits until the server has received `count` requests in all.
    [[nodiscard]] bool waitForRequests(qsizetype count);

    AppContext context;
    std::shared_ptr<MemorySettingsStore> settings = std::make_shared<MemorySettingsStore>();
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    LocalHttpServer server;
    std::shared_ptr<QtHttpClient> http;
};
