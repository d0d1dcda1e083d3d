#include "host/single_instance.h"

#include "host/window_placement.h"
#include "core/logger.h"

#include <QDir>
#include <QLocalSocket>

namespace {
// A running instance answers at once; the wait only bounds a hung one.
constexpr int kConnectTimeoutMs = 1000;
}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            socket->disconnectFromServer();
            socket->deleteLater();
            emit activationRequested();
        }
    });
}

QString SingleInstance::defaultName() {
    const QString title = QString::fromUtf8(kHostWindowTitle);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return QDir(runtime).filePath(title);
    return title;
}

bool SingleInstance::claim() {
    if (notifyRunningInstance()) return false;
    if (listen()) return true;
    // Another start may have claimed the name in the meantime; otherwise the socket file is left over
    // from a run that crashed and may be replaced.
    if (notifyRunningInstance()) return false;
    QLocalServer::removeServer(name_);
    if (listen()) return true;
    logger().warning(QStringLiteral("Cannot watch for a second start (%1); running without it")
                         .arg(server_.errorString()));
    return true;
}

bool SingleInstance::notifyRunningInstance() const {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
    logger().info(QStringLiteral("Another instance is running; asked it to come to the front"));
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen() {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name_)) return false;
    logger().debug(QStringLiteral("Watching for a second start on \"%1\"").arg(server_.fullServerName()));
    return true;
}
