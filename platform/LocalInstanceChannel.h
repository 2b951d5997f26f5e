#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <sys/types.h>

#include "InstanceRequest.h"

class QLocalSocket;

namespace mondaro {

// One running instance through a local socket at a path in a private folder (SocketFolder.h):
// the first instance listens, a later one hands it its request. Both sides check who is at
// the other end (the socket's peer credentials): a request from another user is dropped
// unread, and an instance of another user's is never spoken to.
class LocalInstanceChannel : public QObject {
    Q_OBJECT

public:
    explicit LocalInstanceChannel(QString socketPath, uid_t user, QObject* parent = nullptr);
    ~LocalInstanceChannel() override;

    enum class Claim { First, Running, Refused, Unlistened };
    // First: this process now listens. Running: an instance of the user's answers. Refused:
    // the socket is held by another user's process; `why` says so. Unlistened: nobody answers
    // and no socket can be made there (something else sits at the path); `why` says so. A
    // socket left behind by a crashed instance (nobody answers) is removed and taken over.
    Claim ClaimSocket(QString& why);

    enum class Sent { Delivered, NoInstance, Refused };
    // From a later start: hands `request` to the running instance within `timeoutMs`.
    Sent Send(const InstanceRequest& request, int timeoutMs, QString& why);

    bool IsListening() const { return server_.isListening(); }

    // At most this many connections wait to be accepted, and this many are read at once; each
    // has this long to send its request.
    static constexpr int kMaxPending = 4;
    static constexpr int kMaxOpen = 4;
    static constexpr int kReadDeadlineMs = 2000;

signals:
    void requested(const InstanceRequest& request);

private:
    enum class Peer { User, Stranger, Unknown };
    Peer PeerOf(const QLocalSocket& socket) const;
    void AcceptConnections();
    void Read(QLocalSocket* socket);

    QString socketPath_;
    uid_t user_;
    QLocalServer server_;
    int open_ = 0;
};

}  // namespace mondaro
