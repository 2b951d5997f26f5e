#pragma once

#include "PrivateMessage.h"

#include <QEvent>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace mondaro {

// The private-message table of a receiving widget: message id -> member handler. The widget's
// event() starts with `if (messages_.Dispatch(event)) return true;`.
template <class Owner>
class MessageTable {
public:
    using Handler = intptr_t (Owner::*)(uintptr_t wParam, intptr_t lParam);
    using Entry = std::pair<int, Handler>;

    MessageTable(Owner* owner, std::initializer_list<Entry> entries)
        : owner_(owner), entries_(entries) {}

    // Adds an entry, or replaces the handler of a message already in the table.
    void Set(int message, Handler handler) {
        for (Entry& entry : entries_) {
            if (entry.first == message) {
                entry.second = handler;
                return;
            }
        }
        entries_.emplace_back(message, handler);
    }

    // Calls the handler of a private message in the table and stores its answer as the message's
    // result. False (the event untouched) for other events and for messages without a handler.
    bool Dispatch(QEvent* event) const {
        if (event == nullptr || event->type() != PrivateMessage::Type()) return false;
        auto* message = static_cast<PrivateMessage*>(event);
        Handler handler = Find(message->message());
        if (handler == nullptr) return false;
        message->setResult((owner_->*handler)(message->wParam(), message->lParam()));
        message->accept();
        return true;
    }

private:
    Handler Find(int message) const {
        for (const Entry& entry : entries_)
            if (entry.first == message) return entry.second;
        return nullptr;
    }

    Owner* owner_;
    std::vector<Entry> entries_;
};

}  // namespace mondaro
