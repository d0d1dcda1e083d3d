#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

// What came back for one request. A request that got no HTTP answer at all (refused, reset, timed out)
// has status 0 and an error text; an answer with any status, 404 included, has no error.
struct HttpResponse {
    int status = 0;
    QByteArray body;
    QByteArray contentType;  // the Content-Type header as the server sent it
    QString error;
    bool timedOut = false;
    // The body grew beyond the size the request allowed; nothing of it is kept.
    bool tooLarge = false;

    [[nodiscard]] bool answered() const { return status > 0; }

    // The body as text, decoded by the charset that the response names; without one, UTF-8 for a JSON
    // content type and Latin-1 for anything else. None when the named charset is unknown.
    [[nodiscard]] std::optional<QString> text() const;
    // The charset parameter of the content type, lower case; empty when there is none.
    [[nodiscard]] QByteArray charset() const;
    // The media type alone ("application/json"), lower case.
    [[nodiscard]] QByteArray mediaType() const;
};

// The bounds of a large download. It has no overall time limit: it ends when `stallTimeout` passes
// without a byte of the answer arriving, or as soon as the body (announced or received) exceeds
// `maxBytes`.
struct HttpTransferLimits {
    std::chrono::milliseconds stallTimeout;
    qint64 maxBytes;
};

// GET and HEAD over HTTP(S). The callback runs exactly once, always later on the UI thread and never
// inside the call; every request carries a time-out, so a stalled server cannot hang a page.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    virtual void get(const QUrl& url, std::chrono::milliseconds timeout, Callback done) = 0;
    virtual void head(const QUrl& url, std::chrono::milliseconds timeout, Callback done) = 0;
    // A GET whose answer may be large and slow: bounded by progress and size instead of a fixed time.
    virtual void download(const QUrl& url, HttpTransferLimits limits, Callback done) = 0;
};
