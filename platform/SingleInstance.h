#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "InstanceRequest.h"

namespace mondaro {

class LocalInstanceChannel;
class SessionBusService;

// Keeps the program to one running instance per desktop session. The first instance owns the
// name kSessionBusName on the session bus (SessionBusService.h); a later one calls it with its
// request and ends. Where no session bus runs, the same goes through a local socket in a
// private folder of the user's (LocalInstanceChannel.h, SocketFolder.h).
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The session bus where one is reached; else the socket in the private folder.
    SingleInstance();
    // The socket at `socketPath` alone (tests).
    explicit SingleInstance(const QString& socketPath);
    ~SingleInstance() override;

    enum class Claim { First, Running, Refused, Alone };
    // First: this process is now the instance. Running: another instance of the user's is.
    // Refused: another user's name or process answers in the instance's place; why() says so.
    // Alone: no instance answers, and this one cannot be found by a later start (the private
    // folder or the socket cannot be made); why() says so. The process may run alone: nothing
    // is said to anyone, and a later start opens a window of its own.
    Claim ClaimInstance();

    enum class Sent { Delivered, NoInstance, Refused };
    // From a later start: hands `request` to the running instance within `timeoutMs`.
    // NoInstance: it ended meanwhile. Refused: who answers is not the user's; why() says so.
    Sent Send(const InstanceRequest& request, int timeoutMs);

    const QString& why() const { return why_; }
    bool OnSessionBus() const { return bus_ != nullptr; }

signals:
    // A later start's request, in the first instance.
    void requested(const InstanceRequest& request);

private:
    Claim ClaimBusName();
    Sent CallBus(const InstanceRequest& request, int timeoutMs);

    std::unique_ptr<SessionBusService> bus_;
    std::unique_ptr<LocalInstanceChannel> socket_;
    bool busNameOwned_ = false;
    QString why_;
};

}  // namespace mondaro
