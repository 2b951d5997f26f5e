#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace mondaro {

class Dictionary;
class WorkerHost;

// Translates the Source Text on a thread of its own, which starts with the object. The worker
// works on its own copy of the text and ends by itself: it writes the result, restores the
// buttons, sets idle and posts UM_WORKER_DONE. The destructor waits for the thread; to end it
// early, set the host's stop flag first.
class SourceTextWorker {
public:
    SourceTextWorker(Dictionary& dictionary, WorkerHost& host, std::string text, int source,
                     int target);
    ~SourceTextWorker();
    SourceTextWorker(const SourceTextWorker&) = delete;
    SourceTextWorker& operator=(const SourceTextWorker&) = delete;

    // True once the worker has done its last window call and set idle: the thread ends at
    // once, and the UM_WORKER_DONE it posts next may arrive after another worker started.
    bool Finished() const { return finished_.load(); }

private:
    void Run(std::string text, int source, int target);

    Dictionary& dictionary_;
    WorkerHost& host_;
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace mondaro
