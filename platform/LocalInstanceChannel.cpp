#include "LocalInstanceChannel.h"

#include <QFile>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>

namespace mondaro {

namespace {

constexpr int kProbeTimeoutMs = 500;

void Drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

QString StrangerText(const QString& path) {
    return QStringLiteral("%1 is held by a process of another user").arg(path);
}

}  // namespace

LocalInstanceChannel::LocalInstanceChannel(QString socketPath, uid_t user, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), user_(user) {
    // No socket options: with them the server binds elsewhere and renames the socket over the
    // name, which would take a running instance's name instead of failing.
    server_.setMaxPendingConnections(kMaxPending);
    connect(&server_, &QLocalServer::newConnection, this, &LocalInstanceChannel::AcceptConnections);
}

LocalInstanceChannel::~LocalInstanceChannel() {
    server_.close();
}

LocalInstanceChannel::Peer LocalInstanceChannel::PeerOf(const QLocalSocket& socket) const {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    const auto fd = int(socket.socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return Peer::Unknown;
    return credentials.uid == user_ ? Peer::User : Peer::Stranger;
}

LocalInstanceChannel::Claim LocalInstanceChannel::ClaimSocket(QString& why) {
    if (server_.isListening() || server_.listen(socketPath_)) return Claim::First;
    QLocalSocket probe;
    probe.connectToServer(socketPath_);
    if (probe.waitForConnected(kProbeTimeoutMs)) {
        const Peer peer = PeerOf(probe);
        probe.abort();
        if (peer == Peer::User) return Claim::Running;
        why = StrangerText(socketPath_);
        return Claim::Refused;
    }
    // Nobody answers: a crashed instance left the socket behind. The folder is the user's
    // own, so nobody else can have put it there.
    if (QFile::exists(socketPath_)) QLocalServer::removeServer(socketPath_);
    if (server_.listen(socketPath_)) return Claim::First;
    why = QStringLiteral("%1: %2").arg(socketPath_, server_.errorString());
    return Claim::Unlistened;
}

LocalInstanceChannel::Sent LocalInstanceChannel::Send(const InstanceRequest& request, int timeoutMs,
                                                      QString& why) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs)) return Sent::NoInstance;
    if (PeerOf(socket) != Peer::User) {
        socket.abort();
        why = StrangerText(socketPath_);
        return Sent::Refused;
    }
    socket.write(EncodeRequestLine(request));
    const bool handedOver = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return handedOver ? Sent::Delivered : Sent::NoInstance;
}

void LocalInstanceChannel::AcceptConnections() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // The server owns pending sockets; parent them to this object so they go with it.
        socket->setParent(this);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (PeerOf(*socket) != Peer::User || open_ >= kMaxOpen) {
            Drop(socket);
            continue;
        }
        ++open_;
        connect(socket, &QObject::destroyed, this, [this] { --open_; });
        // A peer that connects and says nothing is not waited for.
        QTimer::singleShot(kReadDeadlineMs, socket, [socket] { Drop(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        if (socket->bytesAvailable() > 0) Read(socket);
    }
}

void LocalInstanceChannel::Read(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequestLine) Drop(socket);
        return;
    }
    const std::optional<InstanceRequest> request =
        DecodeRequestLine(socket->readLine(kMaxRequestLine + 1));
    // One request a connection.
    socket->disconnectFromServer();
    if (request) emit requested(*request);
}

}  // namespace mondaro
