#include "KeyDelivery.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "VirtualKeys.h"

namespace mondaro {

namespace {

// Deliveries nest (a window may pass a delivered key to its parent); all happen on the
// interface thread.
int deliveries = 0;

struct DeliveryScope {
    DeliveryScope() { ++deliveries; }
    ~DeliveryScope() { --deliveries; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
};

}  // namespace

bool KeyDelivery::Delivering() {
    return deliveries > 0;
}

bool KeyDelivery::SendEvent(QObject* receiver, QEvent* event) {
    if (receiver == nullptr) return false;
    DeliveryScope scope;
    return QCoreApplication::sendEvent(receiver, event);
}

void KeyDelivery::SendWithoutText(QObject* receiver, const QKeyEvent& event) {
    QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                   event.nativeVirtualKey(), event.nativeModifiers(), QString(),
                   event.isAutoRepeat(), static_cast<quint16>(event.count()));
    SendEvent(receiver, &copy);
}

void KeyDelivery::SendKey(QObject* receiver, int virtualKey, KeyDirection direction) {
    const int key = QtKeyOfVirtualKey(virtualKey);
    if (key == Qt::Key_unknown) return;
    QKeyEvent event(direction == KeyDirection::Down ? QEvent::KeyPress : QEvent::KeyRelease, key,
                    Qt::NoModifier);
    SendEvent(receiver, &event);
}

void KeyDelivery::SendText(QObject* receiver, const QString& text) {
    if (text.isEmpty()) return;
    // A key the toolkit does not know, carrying the text: every text field types it and no
    // key binding answers it.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    SendEvent(receiver, &event);
}

}  // namespace mondaro
