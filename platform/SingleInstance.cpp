#include "SingleInstance.h"

#include <QByteArray>
#include <QLocalSocket>

#include <unistd.h>

namespace mondaro {

namespace {

constexpr int kProbeTimeoutMs = 500;
const QByteArray kShowRequest = QByteArrayLiteral("show\n");

}  // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {
    // No socket options: with them the server binds elsewhere and renames the socket over the
    // name, which would take a running instance's name instead of failing.
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnections);
}

SingleInstance::~SingleInstance() {
    server_.close();
}

QString SingleInstance::DefaultServerName() {
    return QStringLiteral("mondaro-dictionary-") + QString::number(::getuid());
}

bool SingleInstance::Claim() {
    if (server_.isListening()) return true;
    if (Listen()) return true;
    if (OtherInstanceAnswers()) return false;
    // Nobody answers under the name: a crashed instance left it behind.
    QLocalServer::removeServer(serverName_);
    return Listen();
}

bool SingleInstance::SendShowRequest(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kShowRequest);
    bool handedOver = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return handedOver;
}

bool SingleInstance::OtherInstanceAnswers() const {
    QLocalSocket probe;
    probe.connectToServer(serverName_);
    bool answers = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return answers;
}

bool SingleInstance::Listen() {
    return server_.listen(serverName_);
}

void SingleInstance::AcceptConnections() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // The server owns pending sockets; parent them to this object so they go with it.
        socket->setParent(this);
        auto readRequest = [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() == kShowRequest) emit showRequested();
            }
            // A peer that sends something else is not waited for.
            if (socket->bytesAvailable() > kShowRequest.size()) socket->abort();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0) readRequest();
    }
}

}  // namespace mondaro
