#pragma once

#include <QEvent>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "PrivateMessage.h"

// Stands in for the main window (or a control's parent window): keeps every private message it
// is sent or posted, in order of arrival.
class MessageSink : public QWidget {
public:
    struct Received {
        int message;
        uintptr_t wParam;
        intptr_t lParam;
    };
    std::vector<Received> received;
    // Called with each message after it is kept: a test's stand-in for the window's answer.
    std::function<void(int message)> onMessage;

    std::vector<int> Messages() const {
        std::vector<int> messages;
        for (const Received& r : received)
            messages.push_back(r.message);
        return messages;
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != mondaro::PrivateMessage::Type()) return QWidget::event(event);
        const auto* message = static_cast<mondaro::PrivateMessage*>(event);
        received.push_back({message->message(), message->wParam(), message->lParam()});
        if (onMessage) onMessage(message->message());
        return true;
    }
};
