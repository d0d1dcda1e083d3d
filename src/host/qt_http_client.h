#pragma once

#include "platform/http_client.h"
#include "platform/scheduler.h"

#include <QNetworkAccessManager>

#include <memory>
#include <optional>
#include <unordered_map>

class QNetworkReply;

// HTTP on QNetworkAccessManager. The time-out of each request is a timer of the given scheduler that
// aborts the reply; destroying the client aborts what is pending without calling back. The client
// keeps its scheduler alive, whatever order the application context drops its services in.
class QtHttpClient final : public HttpClient {
public:
    explicit QtHttpClient(std::shared_ptr<Scheduler> scheduler);
    ~QtHttpClient() override;
    QtHttpClient(const QtHttpClient&) = delete;
    QtHttpClient& operator=(const QtHttpClient&) = delete;

    void get(const QUrl& url, std::chrono::milliseconds timeout, Callback done) override;
    void head(const QUrl& url, std::chrono::milliseconds timeout, Callback done) override;
    void download(const QUrl& url, HttpTransferLimits limits, Callback done) override;

private:
    struct Pending {
        Callback done;
        TimerId timeout = kNoTimer;
        std::chrono::milliseconds limit{0};
        bool timedOut = false;
        // Downloads only: the time-out counts from the last byte, and the body has a ceiling.
        std::optional<HttpTransferLimits> transfer;
        std::chrono::milliseconds lastProgress{0};
        bool tooLarge = false;
    };

    void track(QNetworkReply* reply, std::chrono::milliseconds timeout, Callback done);
    void finish(QNetworkReply* reply);
    // The time-out of a request: a fixed one fires, a download's waits for the silence to last.
    void onTimeout(QNetworkReply* reply);
    void onProgress(QNetworkReply* reply, qint64 received, qint64 total);
    // A request that cannot even be sent still answers through the event loop, never inside the call.
    void failLater(const QString& error, Callback done);

    std::shared_ptr<Scheduler> scheduler_;
    QNetworkAccessManager manager_;
    std::unordered_map<QNetworkReply*, Pending> pending_;
};
