#pragma once

#include "held_completions.h"
#include "platform/http_client.h"

#include <QMap>

// The HTTP client of runs without a network: each request gets the answer set for its path (404 when
// none is), held like a store's completion until the test or fuzz target releases it, so that a
// whole fetch runs to its end without an event loop.
class CannedHttpClient final : public HttpClient {
public:
    void answer(const QString& path, HttpResponse response) { answers_.insert(path, std::move(response)); }
    // A 200 answer with this body and content type.
    void serve(const QString& path, const QByteArray& body,
               const QByteArray& contentType = "application/json");

    void get(const QUrl& url, std::chrono::milliseconds timeout, Callback done) override;
    void head(const QUrl& url, std::chrono::milliseconds timeout, Callback done) override;
    void download(const QUrl& url, HttpTransferLimits limits, Callback done) override;

    // Delivers every held answer, including those of requests made meanwhile.
    void answerAll() { completions_.completeAll(); }
    [[nodiscard]] int requestCount() const { return requests_; }

private:
    void respond(const QUrl& url, Callback done);

    QMap<QString, HttpResponse> answers_;
    HeldCompletions completions_;
    int requests_ = 0;
};
