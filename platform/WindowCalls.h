#pragma once

#include <QEvent>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace mondaro {

// The gate through which a worker thread touches windows. A call is run on the gate's (the
// interface) thread and the worker waits for it, or it is posted and the worker goes on. Calls
// run in the order they came, so a waited call also waits for every call posted before it. Once the
// window closes the gate, no call starts any more and a call still waiting returns unrun, so the
// interface thread can then wait for the worker to end without the two waiting for each other.
class WindowCalls : public QObject {
    Q_OBJECT

public:
    explicit WindowCalls(QObject* parent = nullptr);
    ~WindowCalls() override;

    // Any thread: runs `call` on the gate's thread and returns when it has run; false, with
    // `call` not run, when the gate is closed or closes while the call waits.
    bool Call(const std::function<void()>& call);
    // Any thread: queues `call` to run on the gate's thread and returns at once; false when the
    // gate is closed. A posted call still waiting when the gate closes is dropped unrun.
    bool Post(std::function<void()> call);

    // The gate's thread: from now on calls return unrun; the calls waiting are dropped.
    void Close();
    void Open();
    bool IsOpen();
    // The number of calls waiting to be run (for tests that close the gate on a waiting call).
    int WaitingCalls();

protected:
    bool event(QEvent* event) override;

private:
    struct Waiting {
        const std::function<void()>* call;
        bool running = false;
        bool done = false;
    };
    // A queued call: a waiting caller's, or a posted one that the queue owns.
    struct Queued {
        Waiting* waiting = nullptr;
        std::function<void()> posted;
    };

    static QEvent::Type ServeEventType();
    void ServeWaitingCalls();

    std::mutex mutex_;
    std::condition_variable changed_;
    void Enqueue(Queued queued);

    std::deque<Queued> waiting_;
    bool open_ = true;
};

}  // namespace mondaro
