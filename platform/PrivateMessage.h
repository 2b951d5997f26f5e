#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdint>

namespace mondaro {

// Private window messages: WM_USER + n, carried with their two parameters.
inline constexpr int WM_USER = 0x400;
inline constexpr int WM_CLOSE = 16;
inline constexpr int WM_SYSCOMMAND = 0x0112;

class PrivateMessage : public QEvent {
public:
    PrivateMessage(int message, uintptr_t wParam, intptr_t lParam)
        : QEvent(Type()), message_(message), wParam_(wParam), lParam_(lParam) {}

    // The event type all private messages share, registered once.
    static QEvent::Type Type() {
        static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    int message() const { return message_; }
    uintptr_t wParam() const { return wParam_; }
    intptr_t lParam() const { return lParam_; }

    // What the receiver's handler answered (for sent messages).
    intptr_t result() const { return result_; }
    void setResult(intptr_t result) { result_ = result; }

private:
    int message_;
    uintptr_t wParam_;
    intptr_t lParam_;
    intptr_t result_ = 0;
};

// Delivers the message at once on the calling thread; returns the handler's answer.
inline intptr_t SendPrivateMessage(QObject* receiver, int message, uintptr_t wParam,
                                   intptr_t lParam) {
    if (receiver == nullptr) return 0;
    PrivateMessage event(message, wParam, lParam);
    QCoreApplication::sendEvent(receiver, &event);
    return event.result();
}

// Queues the message for the receiver's thread; safe from any thread.
inline void PostPrivateMessage(QObject* receiver, int message, uintptr_t wParam, intptr_t lParam) {
    if (receiver != nullptr)
        QCoreApplication::postEvent(receiver, new PrivateMessage(message, wParam, lParam));
}

}  // namespace mondaro
