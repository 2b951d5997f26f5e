/*
 * Hands functions from worker threads to the object's own thread through one queue guarded by a
 * mutex. Filling an empty queue posts a Qt event, whose arrival runs the queued functions in turn.
 * A waiting caller keeps its record on its own stack and sleeps on the condition variable until
 * its function has run or the gate has closed.
 */
#include "WindowCalls.h"

#include <QCoreApplication>
#include <QThread>

namespace mondaro {

WindowCalls::WindowCalls(QObject* parent) : QObject(parent) {}

WindowCalls::~WindowCalls() {
    Close();
}

QEvent::Type WindowCalls::ServeEventType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool WindowCalls::Call(const std::function<void()>& call) {
    // Waiting here for the gate's own thread would never end, so the call runs directly, ahead of
    // those still queued.
    if (QThread::currentThread() == thread()) {
        if (!IsOpen()) return false;
        call();
        return true;
    }
    // The queue holds a pointer to this local record, so the function must not return while the
    // record is queued or running.
    Waiting waiting{&call};
    std::unique_lock<std::mutex> lock(mutex_);
    if (!open_) return false;
    Enqueue({&waiting, {}});
    // A call that has started runs to its end even if the gate closes meanwhile.
    changed_.wait(lock, [&] { return waiting.done || (!open_ && !waiting.running); });
    return waiting.done;
}

bool WindowCalls::Post(std::function<void()> call) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!open_) return false;
    Enqueue({nullptr, std::move(call)});
    return true;
}

// Under the mutex. One serve event runs every call queued until the queue is empty, so an
// event is posted only when the queue was empty.
void WindowCalls::Enqueue(Queued queued) {
    const bool wasEmpty = waiting_.empty();
    waiting_.push_back(std::move(queued));
    if (wasEmpty) QCoreApplication::postEvent(this, new QEvent(ServeEventType()));
}

void WindowCalls::Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = false;
    // The pointers to the callers' records go before the callers can wake and leave their stacks.
    waiting_.clear();
    changed_.notify_all();
}

void WindowCalls::Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
}

bool WindowCalls::IsOpen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return open_;
}

int WindowCalls::WaitingCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(waiting_.size());
}

bool WindowCalls::event(QEvent* event) {
    if (event->type() != ServeEventType()) return QObject::event(event);
    ServeWaitingCalls();
    return true;
}

void WindowCalls::ServeWaitingCalls() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (open_ && !waiting_.empty()) {
        Queued queued = std::move(waiting_.front());
        waiting_.pop_front();
        if (queued.waiting == nullptr) {
            // The mutex is free while the function runs, so it may itself post a call or close the
            // gate; the loop then checks both conditions again.
            lock.unlock();
            queued.posted();
            lock.lock();
            continue;
        }
        Waiting* waiting = queued.waiting;
        // Set under the mutex, so a Close during the run leaves the caller waiting for the end.
        waiting->running = true;
        lock.unlock();
        (*waiting->call)();
        lock.lock();
        waiting->done = true;
        changed_.notify_all();
    }
}

}  // namespace mondaro
