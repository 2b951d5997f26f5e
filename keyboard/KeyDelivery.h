#pragma once

#include <QEvent>
#include <QString>

#include "KeyboardServices.h"

class QKeyEvent;
class QObject;

namespace mondaro {

// Key events and characters the keyboard code sends straight to a window, as a window message
// is sent: they reach the window at once and are no key strokes for the application's filters
// to translate again (Delivering() is true while they are on their way).
class KeyDelivery {
public:
    static bool Delivering();

    // The key event again, without its text: the window's own key handling (navigation,
    // command keys) runs, and no character of the system's layout arrives.
    static void SendWithoutText(QObject* receiver, const QKeyEvent& event);

    // A key-down or key-up of `virtualKey`, without text.
    static void SendKey(QObject* receiver, int virtualKey, KeyDirection direction);

    // Characters typed into the window.
    static void SendText(QObject* receiver, const QString& text);

    // Sends any event to `receiver` with the filters standing aside.
    static bool SendEvent(QObject* receiver, QEvent* event);
};

}  // namespace mondaro
