#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace mondaro {

class Dictionary;
class WorkerHost;

// Lists every headword that contains the query, on a thread of its own that starts with the
// object. The worker works on its own copy of the query and ends by itself: it sets the stop
// flag, restores the buttons and the progress bar, restarts the Source Text countdown when that
// text changed during the search, sets idle and posts UM_WORKER_DONE. The destructor waits for
// the thread; to end it early, set the host's stop flag first.
class QueryWorker {
public:
    QueryWorker(Dictionary& dictionary, WorkerHost& host, std::string query, int source,
                int entryCount);
    ~QueryWorker();
    QueryWorker(const QueryWorker&) = delete;
    QueryWorker& operator=(const QueryWorker&) = delete;

    // True once the worker has done its last window call and set idle: the thread ends at
    // once, and the UM_WORKER_DONE it posts next may arrive after another worker started.
    bool Finished() const { return finished_.load(); }

private:
    void Run(std::string query, int source, int entryCount);

    Dictionary& dictionary_;
    WorkerHost& host_;
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace mondaro
