#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace mondaro {

class ResidentThread;
class WorkerHost;

// The thread and the end that both workers share: the thread starts with the object (or a
// resident thread is handed the body) and runs the worker's body; after the body's last window call
// it sets the host's idle flag, marks itself finished and posts UM_WORKER_DONE with `doneMessage`.
// The destructor waits for the thread; to end it early, set the host's stop flag first.
class WorkerThread {
public:
    WorkerThread(WorkerHost& host, int doneMessage, std::function<void()> body);
    // A body that makes its own end: it has the idle flag set and UM_WORKER_DONE posted by its
    // last window call; the thread then only marks itself finished.
    explicit WorkerThread(std::function<void()> body);
    // The same, run on `thread` (which outlives this object) instead of a thread of its own.
    WorkerThread(ResidentThread& thread, std::function<void()> body);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // True once the body has done its last window call and idle is set: the thread ends at
    // once, and the UM_WORKER_DONE it posts next may arrive after another worker started.
    bool Finished() const { return finished_.load(); }

private:
    std::atomic<bool> finished_{false};
    ResidentThread* resident_ = nullptr;  // the thread that runs the body, when not thread_
    std::thread thread_;
};

}  // namespace mondaro
