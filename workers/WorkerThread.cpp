/*
 * Runs a worker's body on a thread of its own or a resident one, then sets the finished flag the
 * destructor's wait protects.
 */
#include "WorkerThread.h"

#include <utility>

#include "ResidentThread.h"
#include "WorkerHost.h"

namespace mondaro {

WorkerThread::WorkerThread(WorkerHost& host, int doneMessage, std::function<void()> body)
    : thread_([this, host = &host, doneMessage, body = std::move(body)] {
          body();
          // Both flags are stored before the message goes out, so its receiver finds them set.
          host->Idle().store(1);
          finished_.store(true);
          host->PostWorkerDone(doneMessage);
      }) {}

WorkerThread::WorkerThread(std::function<void()> body)
    : thread_([this, body = std::move(body)] {
          body();
          finished_.store(true);
      }) {}

WorkerThread::WorkerThread(ResidentThread& thread, std::function<void()> body)
    : resident_(&thread) {
    resident_->Run([this, body = std::move(body)] {
        body();
        finished_.store(true);
    });
}

WorkerThread::~WorkerThread() {
    // The running lambda still writes finished_ through this; a resident thread is waited for, not
    // joined, as it outlives the worker.
    if (resident_ != nullptr) resident_->Wait();
    if (thread_.joinable()) thread_.join();
}

}  // namespace mondaro
