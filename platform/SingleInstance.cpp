/*
 * Decides whether this process is the first instance and, if it is not, carries its request to the
 * one that is. The constructor settles the transport for the object's lifetime: the session bus, a
 * local socket, or neither when no folder can be used. Claiming and sending both branch on that
 * choice, and requests arriving by either way leave through the same signal. A refusal puts its
 * text in why_, which a later success does not clear.
 */
#include "SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <unistd.h>

#include <cstdlib>

#include "LocalInstanceChannel.h"
#include "SessionBusService.h"
#include "SocketFolder.h"

namespace mondaro {

namespace {

QString BusName() {
    return QString::fromLatin1(kSessionBusName);
}

}  // namespace

SingleInstance::SingleInstance() {
    if (QDBusConnection::sessionBus().isConnected()) {
        bus_ = std::make_unique<SessionBusService>();
        connect(bus_.get(), &SessionBusService::requested, this, &SingleInstance::requested);
        return;
    }
    const socketfolder::Choice folder =
        socketfolder::Choose(std::getenv("XDG_RUNTIME_DIR"), std::getenv("TMPDIR"), ::getuid());
    // Both bus_ and socket_ stay null from here on: ClaimInstance then answers Alone and Send
    // answers Refused, each relying on the why_ set now.
    if (folder.folder.empty()) {
        why_ = QStringLiteral("The folder for the dictionary's socket cannot be used: %1")
                   .arg(QString::fromLocal8Bit(folder.error.c_str()));
        return;
    }
    socket_ = std::make_unique<LocalInstanceChannel>(
        QString::fromLocal8Bit((folder.folder + "/instance").c_str()), ::getuid());
    connect(socket_.get(), &LocalInstanceChannel::requested, this, &SingleInstance::requested);
}

// Leaves bus_ null, so claims and sends go through the socket even where a session bus is running.
SingleInstance::SingleInstance(const QString& socketPath)
    : socket_(std::make_unique<LocalInstanceChannel>(socketPath, ::getuid())) {
    connect(socket_.get(), &LocalInstanceChannel::requested, this, &SingleInstance::requested);
}

SingleInstance::~SingleInstance() {
    // Without the name there is nothing to withdraw, as ClaimBusName takes the object back itself
    // when it fails to get the name.
    if (busNameOwned_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(BusName());
        bus.unregisterObject(QString::fromLatin1(kSessionBusPath));
    }
}

SingleInstance::Claim SingleInstance::ClaimInstance() {
    if (bus_) return ClaimBusName();
    if (!socket_) return Claim::Alone;
    QString why;
    // First and Running leave why_ as it was; the channel's text is copied only for Unlistened and
    // Refused.
    switch (socket_->ClaimSocket(why)) {
        case LocalInstanceChannel::Claim::First:
            return Claim::First;
        case LocalInstanceChannel::Claim::Running:
            return Claim::Running;
        case LocalInstanceChannel::Claim::Unlistened:
            why_ = why;
            return Claim::Alone;
        case LocalInstanceChannel::Claim::Refused:
            break;
    }
    why_ = why;
    return Claim::Refused;
}

SingleInstance::Claim SingleInstance::ClaimBusName() {
    // A repeated claim must stop here: registering a second object at the same path fails, and the
    // owner would be told Refused.
    if (busNameOwned_) return Claim::First;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object first: a later start may call it the moment the name is ours.
    if (!bus.registerObject(QString::fromLatin1(kSessionBusPath), bus_.get(),
                            QDBusConnection::ExportScriptableSlots)) {
        why_ = QStringLiteral("The dictionary's object cannot be put on the session bus: %1")
                   .arg(bus.lastError().message());
        return Claim::Refused;
    }
    // A name whose owner has ended is released by the bus: no stale name can stand in the way.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(BusName(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // With DontQueueService a name already taken is answered at once instead of putting this
    // process in line for it, so only ServiceRegistered means ownership.
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        busNameOwned_ = true;
        return Claim::First;
    }
    // Taken back so that a later claim can register the object again; the destructor would not do
    // it, since busNameOwned_ is still false.
    bus.unregisterObject(QString::fromLatin1(kSessionBusPath));
    // The holder's user id separates the outcomes. For user 1000, a holder with id 1000 gives
    // Running, one with id 1001 gives Refused naming that id, and a failed lookup gives Refused
    // with the registration's error.
    const QDBusReply<uint> owner = bus.interface()->serviceUid(BusName());
    if (owner.isValid() && owner.value() == ::getuid()) return Claim::Running;
    why_ = owner.isValid() ? QStringLiteral(
                                 "The name %1 on the session bus is held by another "
                                 "user (user id %2).")
                                 .arg(BusName())
                                 .arg(owner.value())
                           : QStringLiteral("The name %1 cannot be taken on the session bus: %2")
                                 .arg(BusName(), reply.error().message());
    return Claim::Refused;
}

SingleInstance::Sent SingleInstance::Send(const InstanceRequest& request, int timeoutMs) {
    if (bus_) return CallBus(request, timeoutMs);
    if (!socket_) return Sent::Refused;
    QString why;
    switch (socket_->Send(request, timeoutMs, why)) {
        case LocalInstanceChannel::Sent::Delivered:
            return Sent::Delivered;
        case LocalInstanceChannel::Sent::NoInstance:
            return Sent::NoInstance;
        case LocalInstanceChannel::Sent::Refused:
            break;
    }
    why_ = why;
    return Sent::Refused;
}

// Looks up the name's owner before building the call, so a request is not sent when another user
// is found holding the name.
SingleInstance::Sent SingleInstance::CallBus(const InstanceRequest& request, int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusReply<uint> owner = bus.interface()->serviceUid(BusName());
    if (!owner.isValid()) return Sent::NoInstance;
    if (owner.value() != ::getuid()) {
        why_ = QStringLiteral(
                   "The name %1 on the session bus is held by another user (user id "
                   "%2).")
                   .arg(BusName())
                   .arg(owner.value());
        return Sent::Refused;
    }
    using Kind = InstanceRequest::Kind;
    // These must match the slot names of SessionBusService, which are exported as they are spelled
    // there; a kind not listed goes out as Show.
    const char* method = request.kind == Kind::Lookup            ? "Lookup"
                         : request.kind == Kind::LookUpSelection ? "LookUpSelection"
                         : request.kind == Kind::LookUpClipboard ? "LookUpClipboard"
                                                                 : "Show";
    // BusName() is passed twice because the service name and the interface name are the same id.
    QDBusMessage call = QDBusMessage::createMethodCall(
        BusName(), QString::fromLatin1(kSessionBusPath), BusName(), QString::fromLatin1(method));
    // The other slots take no parameter, so only Lookup gets an argument, cut to kMaxRequestText.
    if (request.kind == Kind::Lookup) call << request.text.left(kMaxRequestText);
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) return Sent::Delivered;
    // AccessDenied is what SessionBusService::Pass answers to a caller it turns away. Any other
    // error, a timeout included, becomes NoInstance and leaves why_ alone.
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.AccessDenied")) {
        why_ = reply.errorMessage();
        return Sent::Refused;
    }
    return Sent::NoInstance;
}

}  // namespace mondaro
