/*
 * Each slot wraps its call as an InstanceRequest for Pass, which emits it as a signal once the bus
 * reports that the caller runs under this process's user id.
 */
#include "SessionBusService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <unistd.h>

namespace mondaro {

void SessionBusService::Lookup(const QString& text) {
    Pass({InstanceRequest::Kind::Lookup, text});
}

void SessionBusService::LookUpSelection() {
    Pass({InstanceRequest::Kind::LookUpSelection, {}});
}

void SessionBusService::LookUpClipboard() {
    Pass({InstanceRequest::Kind::LookUpClipboard, {}});
}

void SessionBusService::Show() {
    Pass({InstanceRequest::Kind::Show, {}});
}

void SessionBusService::Pass(const InstanceRequest& request) {
    // A direct C++ call has no bus message to check and goes straight to the signal; a failed user
    // id lookup counts as a refusal.
    if (calledFromDBus()) {
        const QDBusReply<uint> caller = connection().interface()->serviceUid(message().service());
        if (!caller.isValid() || caller.value() != ::getuid()) {
            sendErrorReply(QDBusError::AccessDenied,
                           QStringLiteral("The dictionary takes requests of its own user only."));
            return;
        }
    }
    emit requested(request);
}

}  // namespace mondaro
