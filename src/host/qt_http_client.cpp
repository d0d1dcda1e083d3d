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
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [reply, entry] : pending) {
        cancelTimer(*scheduler_, entry.timeout);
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

void QtHttpClient::track(QNetworkReply* reply, std::chrono::milliseconds timeout, Callback done) {
    Pending& entry = pending_[reply];
    entry.done = std::move(done);
    entry.limit = timeout;
    entry.timeout = scheduler_->singleShot(timeout, [this, reply] {
        auto found = pending_.find(reply);
        if (found == pending_.end()) return;
        found->second.timeout = kNoTimer;
        found->second.timedOut = true;
        reply->abort();  // emits finished, which reports the time-out
    });
    QObject::connect(reply, &QNetworkReply::finished, &manager_, [this, reply] { finish(reply); });
}

void QtHttpClient::finish(QNetworkReply* reply) {
    auto found = pending_.find(reply);
    if (found == pending_.end()) return;
    Pending entry = std::move(found->second);
    pending_.erase(found);
    cancelTimer(*scheduler_, entry.timeout);
    reply->deleteLater();

    HttpResponse response;
    if (entry.timedOut) {
        response.timedOut = true;
        response.error = QStringLiteral("Timed out after %1 ms").arg(entry.limit.count());
    } else {
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (response.answered()) {
            response.body = reply->readAll();
            response.contentType = reply->rawHeader("Content-Type");
        } else {
            response.error = reply->errorString();
        }
    }
    try {
        entry.done(response);
    } catch (const std::exception& e) {
        logger().error(QStringLiteral("HTTP callback failed: ") + QString::fromUtf8(e.what()));
    }
}

void QtHttpClient::failLater(const QString& error, Callback done) {
    QTimer::singleShot(0, &manager_, [error, done = std::move(done)] {
        HttpResponse response;
        response.error = error;
        done(response);
    });
}
