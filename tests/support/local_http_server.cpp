/*
 * Serves set replies over HTTP on the loopback address. accept takes each new connection and gives
 * it a byte buffer, and readFrom gathers bytes until the blank line that ends the head, then reads
 * the method and path from the request line and records them. It picks the reply set for that
 * path, or a plain-text 404. The reply then goes out at once, after its delay on a timer, or is
 * parked in stalled_ until answerStalled. answer writes the head and body and closes the
 * connection unless the reply stops mid-body and stays open.
 */
#include "local_http_server.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {
// Statuses not listed here still get a phrase, so the status line keeps its three parts.
QByteArray reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
}

LocalHttpServer::~LocalHttpServer() {
    server_.close();
    // keys() hands back a copy, so sockets that leave buffers_ during the loop do not upset it.
    for (QTcpSocket* socket : buffers_.keys()) socket->abort();
}

bool LocalHttpServer::listen(quint16 port) {
    return server_.listen(QHostAddress::LocalHost, port);
}

QString LocalHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void LocalHttpServer::serveJson(const QString& path, const QByteArray& body, int status) {
    Reply reply;
    reply.status = status;
    reply.body = body;
    serve(path, std::move(reply));
}

QStringList LocalHttpServer::requestLines() const {
    QStringList lines;
    for (const auto& request : requests_)
        lines << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
    return lines;
}

void LocalHttpServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Made a child of the server, each socket goes with it even if the peer never disconnects.
        socket->setParent(this);
        buffers_.insert(socket, {});
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::readFrom(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    // A head split across reads waits here until its blank line arrives; any body bytes after it
    // are dropped along with the buffer.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    // "GET /a.json HTTP/1.1" splits into three parts: method "GET", path "/a.json". Fewer than two
    // parts name no path, so the connection is dropped.
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    if (requestLine.size() < 2) {
        socket->abort();
        return;
    }
    const QByteArray method = requestLine[0];
    const QString path = QString::fromLatin1(requestLine[1]);
    requests_.append({method, path});

    Reply reply;
    auto found = replies_.constFind(path);
    if (found != replies_.constEnd()) {
        reply = *found;
    } else {
        reply.status = 404;
        reply.body = "Not found";
        reply.contentType = "text/plain";
    }
    if (reply.stall) {
        stalled_.append({socket, method, path});
        return;
    }
    if (reply.delay.count() > 0) {
        // The timer lives on the socket, so a socket deleted before the delay ends gets no answer
        // and nothing touches it.
        QTimer::singleShot(reply.delay, socket,
                           [this, socket, method, reply] { answer(socket, method, reply); });
    } else {
        answer(socket, method, reply);
    }
}

qsizetype LocalHttpServer::answerStalled(const QString& path, const Reply& reply) {
    qsizetype answered = 0;
    for (auto it = stalled_.begin(); it != stalled_.end();) {
        if (it->path != path) {
            ++it;
            continue;
        }
        // The QPointer is null once a disconnected socket was deleted; such entries are removed
        // without being counted.
        if (it->socket && it->socket->state() == QAbstractSocket::ConnectedState) {
            answer(it->socket, it->method, reply);
            ++answered;
        }
        it = stalled_.erase(it);
    }
    return answered;
}

void LocalHttpServer::answer(QTcpSocket* socket, const QByteArray& method, const Reply& reply) {
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty()) head += "Content-Type: " + reply.contentType + "\r\n";
    const qint64 announced = reply.announcedLength >= 0 ? reply.announcedLength : reply.body.size();
    head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    // A HEAD request gets only the head, which still announces the body's length.
    if (method != "HEAD")
        socket->write(reply.partialBody >= 0 ? reply.body.left(reply.partialBody) : reply.body);
    // Flushing without disconnecting leaves the client waiting for the rest of the announced
    // length.
    if (reply.partialBody >= 0 && reply.stallAfterPart) {
        socket->flush();
        return;
    }
    socket->disconnectFromHost();
}
