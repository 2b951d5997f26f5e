#pragma once

#include <string>

#include "WorkerThread.h"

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
    SourceTextWorker(const SourceTextWorker&) = delete;
    SourceTextWorker& operator=(const SourceTextWorker&) = delete;

    // See WorkerThread::Finished.
    bool Finished() const { return thread_.Finished(); }

private:
    void Run(std::string text, int source, int target);

    Dictionary& dictionary_;
    WorkerHost& host_;
    WorkerThread thread_;  // last: the thread starts once the members it reads exist
};

}  // namespace mondaro
