#pragma once

#include "platform/http_client.h"

#include <QStringList>

#include <vector>

// The network of an offline machine: it keeps every request and never answers by itself; a test may
// answer the kept callbacks.
class RecordingHttpClient final : public HttpClient {
public:
    void get(const QUrl& url, std::chrono::milliseconds, Callback done) override {
        requests << url.toString();
        pending.push_back(std::move(done));
    }
    void head(const QUrl& url, std::chrono::milliseconds, Callback done) override {
        requests << url.toString();
        pending.push_back(std::move(done));
    }
    void download(const QUrl& url, HttpTransferLimits, Callback done) override {
        requests << url.toString();
        pending.push_back(std::move(done));
    }

    QStringList requests;
    std::vector<Callback> pending;
};
