#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

#include "InstanceRequest.h"
#include "ProductName.h"

namespace mondaro {

// The program's object on the session bus, at kSessionBusPath under the name and interface
// kSessionBusName (the menu entry's id):
//   Lookup(s text)     the window comes forward and looks the text up
//   LookUpSelection()  the same with the selected text (the primary selection)
//   LookUpClipboard()  the same with the text on the clipboard
//   Show()             the window comes forward
// A call from a connection of another user is refused (the session bus lets only the user's
// own processes in, but the bus is not asked to be the only guard).
class SessionBusService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "example.mondaro.Dictionary")

public:
    using QObject::QObject;

public slots:
    Q_SCRIPTABLE void Lookup(const QString& text);
    Q_SCRIPTABLE void LookUpSelection();
    Q_SCRIPTABLE void LookUpClipboard();
    Q_SCRIPTABLE void Show();

signals:
    void requested(const InstanceRequest& request);

private:
    void Pass(const InstanceRequest& request);
};

// The name and the interface are the menu entry's id (ProductName.h), as the D-Bus Interface
// class information above spells it.
inline constexpr const char* kSessionBusName = kDesktopId;
inline constexpr char kSessionBusPath[] = "/example/mondaro/Dictionary";

}  // namespace mondaro
