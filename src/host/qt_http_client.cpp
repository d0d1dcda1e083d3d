/*
 * Sends GET, HEAD and download requests through one `QNetworkAccessManager`. Each reply is kept in
 * `pending_` with its callback, timer and flags. `finish` is the one place that answers a request,
 * and it removes the entry first. Time-outs and size limits only set a flag and abort the reply.
 * The abort makes Qt emit `finished`, and `finish` then builds the response from the flags.
 * Invalid addresses are answered through `failLater`, so a callback never runs inside the call
 * that made the request.
 */
#include "host/qt_http_client.h"

#include "core/logger.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

QtHttpClient::QtHttpClient(std::shared_ptr<Scheduler> scheduler) : scheduler_(std::move(scheduler)) {
    // Redirects are followed only where they do not lower the transport security.
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QtHttpClient::~QtHttpClient() {
    // Moves the map out first so that no lookup during teardown finds an entry. Callbacks of
    // requests still open are dropped, never called.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [reply, entry] : pending) {
        cancelTimer(*scheduler_, entry.timeout);
        // Disconnected before `abort`, whose `finished` signal would otherwise reach `finish` on a
        // client being destroyed.
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void QtHttpClient::get(const QUrl& url, std::chrono::milliseconds timeout, Callback done) {
    if (!url.isValid()) return failLater(QStringLiteral("Invalid address"), std::move(done));
    track(manager_.get(QNetworkRequest(url)), timeout, std::move(done));
}

void QtHttpClient::head(const QUrl& url, std::chrono::milliseconds timeout, Callback done) {
    if (!url.isValid()) return failLater(QStringLiteral("Invalid address"), std::move(done));
    track(manager_.head(QNetworkRequest(url)), timeout, std::move(done));
}

void QtHttpClient::download(const QUrl& url, HttpTransferLimits limits, Callback done) {
    if (!url.isValid()) return failLater(QStringLiteral("Invalid address"), std::move(done));
    QNetworkReply* reply = manager_.get(QNetworkRequest(url));
    // `track` creates the entry. The lookup below fills in the download fields of that same entry,
    // with the stall timeout as its limit.
    track(reply, limits.stallTimeout, std::move(done));
    Pending& entry = pending_[reply];
    entry.transfer = limits;
    // The first silence is measured from the moment the request is sent.
    entry.lastProgress = scheduler_->now();
    QObject::connect(reply, &QNetworkReply::downloadProgress, &manager_,
                     [this, reply](qint64 received, qint64 total) { onProgress(reply, received, total); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &manager_, [this, reply] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        // Checks the announced length before any body arrives. With maxBytes 1000 and a
        // Content-Length of 5000, the download is aborted as too large at once.
        if (announced.isValid()) onProgress(reply, 0, announced.toLongLong());
    });
}

void QtHttpClient::track(QNetworkReply* reply, std::chrono::milliseconds timeout, Callback done) {
    Pending& entry = pending_[reply];
    entry.done = std::move(done);
    entry.limit = timeout;
    // The timer captures `this`. The destructor and `finish` cancel it, so it cannot fire on a
    // removed entry.
    entry.timeout = scheduler_->singleShot(timeout, [this, reply] { onTimeout(reply); });
    // `finish` looks the reply up, so a second `finished` for the same reply does nothing.
    QObject::connect(reply, &QNetworkReply::finished, &manager_, [this, reply] { finish(reply); });
}

void QtHttpClient::onTimeout(QNetworkReply* reply) {
    auto found = pending_.find(reply);
    if (found == pending_.end()) return;
    Pending& entry = found->second;
    // The timer has fired, so its id is cleared and `finish` does not cancel a spent timer.
    entry.timeout = kNoTimer;
    if (entry.transfer) {
        // Progress only notes its time; the one timer looks again when the silence could have lasted.
        const auto silentSince = scheduler_->now() - entry.lastProgress;
        if (silentSince < entry.limit) {
            entry.timeout =
                scheduler_->singleShot(entry.limit - silentSince, [this, reply] { onTimeout(reply); });
            return;
        }
    }
    entry.timedOut = true;
    reply->abort();  // emits finished, which reports the time-out
}

void QtHttpClient::onProgress(QNetworkReply* reply, qint64 received, qint64 total) {
    auto found = pending_.find(reply);
    if (found == pending_.end() || !found->second.transfer) return;
    Pending& entry = found->second;
    entry.lastProgress = scheduler_->now();
    // Qt reports an unknown total as -1, which never exceeds the limit, so only the bytes received
    // count then.
    if (received > entry.transfer->maxBytes || total > entry.transfer->maxBytes) {
        entry.tooLarge = true;
        reply->abort();
    }
}

void QtHttpClient::finish(QNetworkReply* reply) {
    auto found = pending_.find(reply);
    if (found == pending_.end()) return;
    // The entry is moved out and erased before the callback runs, so a callback that starts new
    // requests does not touch a stale entry.
    Pending entry = std::move(found->second);
    pending_.erase(found);
    cancelTimer(*scheduler_, entry.timeout);
    reply->deleteLater();

    HttpResponse response;
    // Checked before the time-out flag. `tooLarge` is only set when `transfer` holds a value, so
    // reading `maxBytes` here is covered.
    if (entry.tooLarge) {
        response.tooLarge = true;
        response.error = QStringLiteral("Answer larger than %1 bytes").arg(entry.transfer->maxBytes);
    } else if (entry.timedOut) {
        response.timedOut = true;
        response.error = entry.transfer ? QStringLiteral("No data for %1 ms").arg(entry.limit.count())
                                        : QStringLiteral("Timed out after %1 ms").arg(entry.limit.count());
    } else {
        // Without an HTTP answer the status attribute reads as 0. `answered()` on the status
        // decides whether the body or the error text is returned.
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (response.answered()) {
            response.body = reply->readAll();
            response.contentType = reply->rawHeader("Content-Type");
        } else {
            response.error = reply->errorString();
        }
    }
    // An exception thrown by the callback is logged instead of leaving through Qt's signal
    // dispatch.
    try {
        entry.done(response);
    } catch (const std::exception& e) {
        logger().error(QStringLiteral("HTTP callback failed: ") + QString::fromUtf8(e.what()));
    }
}

void QtHttpClient::failLater(const QString& error, Callback done) {
    // `manager_` is the context object, so if the client is destroyed before the zero-delay timer
    // fires, the callback is not called.
    QTimer::singleShot(0, &manager_, [error, done = std::move(done)] {
        HttpResponse response;
        response.error = error;
        done(response);
    });
}
