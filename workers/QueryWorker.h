#pragma once

#include <functional>
#include <string>

#include "WorkerThread.h"

namespace mondaro {

class Dictionary;
class ResidentThread;
class WorkerHost;

// Lists every headword that contains the query, on a thread of its own that starts with the
// object, or on a resident thread it is handed to. The worker works on its own copy of the query
// and ends by itself: it sets the stop flag and hands the window its end (WorkerHost::EndQuery: the
// buttons and the progress bar restored, the Source Text countdown restarted when that text is no
// longer `sourceTextAtStart`, the field's text when the search was started; idle, UM_WORKER_DONE)
// without waiting for it. The destructor waits for the thread; to end it early, set the host's
// stop flag first.
class QueryWorker {
public:
    QueryWorker(Dictionary& dictionary, WorkerHost& host, std::string query,
                std::string sourceTextAtStart, int source, int entryCount);
    // The same on `thread`, which outlives the worker, instead of a thread of its own.
    QueryWorker(ResidentThread& thread, Dictionary& dictionary, WorkerHost& host, std::string query,
                std::string sourceTextAtStart, int source, int entryCount);
    QueryWorker(const QueryWorker&) = delete;
    QueryWorker& operator=(const QueryWorker&) = delete;

    // See WorkerThread::Finished.
    bool Finished() const { return thread_.Finished(); }

private:
    // The thread's body; it reads only members that exist before thread_.
    std::function<void()> Body(std::string query, std::string sourceTextAtStart, int source,
                               int entryCount);
    void Run(std::string query, const std::string& sourceTextAtStart, int source, int entryCount);

    Dictionary& dictionary_;
    WorkerHost& host_;
    WorkerThread thread_;  // last: the thread starts once the members it reads exist
};

}  // namespace mondaro
