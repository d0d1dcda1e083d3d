#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

#include <chrono>

class QTcpSocket;

// A small HTTP/1.1 server in the test process, on the loopback address. Each path answers with what a
// test set for it (status, body, content type, a real-time delay, or no answer at all); other paths
// answer 404. Every request is recorded, so a test sees what the code under test really sent.
class LocalHttpServer : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        std::chrono::milliseconds delay{0};
        bool stall = false;  // accept the request and never answer, unless the test answers it later
        // Stops mid-body: only the first `partialBody` bytes are sent (the whole body is still
        // announced), then the connection closes, or stays open and silent with `stallAfterPart`.
        // -1 sends the whole body.
        qsizetype partialBody = -1;
        bool stallAfterPart = false;
        // The Content-Length to announce instead of the body's own (-1: the body's).
        qint64 announcedLength = -1;
    };
    struct Request {
        QByteArray method;
        QString path;
    };

    LocalHttpServer();
    ~LocalHttpServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    [[nodiscard]] bool listen(quint16 port = 0);
    [[nodiscard]] bool isListening() const { return server_.isListening(); }
    [[nodiscard]] quint16 port() const { return server_.serverPort(); }
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] QString url(const QString& path) const { return baseUrl() + path; }

    void serve(const QString& path, Reply reply) { replies_.insert(path, std::move(reply)); }
    void serveJson(const QString& path, const QByteArray& body, int status = 200);
    void clear() { replies_.clear(); }
    // Answers, with `reply`, every request for `path` left stalled so far; how many there were.
    qsizetype answerStalled(const QString& path, const Reply& reply);

    [[nodiscard]] const QList<Request>& requests() const { return requests_; }
    [[nodiscard]] QStringList requestLines() const;  // "GET /xvq50_version.json"
    void clearRequests() { requests_.clear(); }

private:
    void accept();
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& method, const Reply& reply);

    QTcpServer server_;
    QHash<QString, Reply> replies_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<Request> requests_;
    struct Stalled {
        QPointer<QTcpSocket> socket;
        QByteArray method;
        QString path;
    };
    QList<Stalled> stalled_;
};
