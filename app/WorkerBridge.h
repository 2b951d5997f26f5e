#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "WindowCalls.h"
#include "WorkerHost.h"

class QObject;

namespace mondaro {

class Dictionary;
class QueryPage;
class QueryWorker;
class ResidentThread;
class SourceTextPanel;
class SourceTextWorker;

// Runs the Query and Source Text workers for the main window and serves their calls. Every call
// from a worker reaches the windows through the window-call gate, so none runs once the window
// has started to close. The bridge owns the gate and both workers; the windows it touches
// belong to the main window, which ends the workers (Close) before its windows go.
class WorkerBridge : public WorkerHost {
public:
    // UM_WORKER_DONE goes to `mainWindow`.
    WorkerBridge(Dictionary& dictionary, QObject& mainWindow);
    ~WorkerBridge() override;
    WorkerBridge(const WorkerBridge&) = delete;
    WorkerBridge& operator=(const WorkerBridge&) = delete;

    // What the workers show their results in, and what shows that one runs: `showRunning`
    // (true as a worker starts, false once it has ended) sets the window's buttons. The panel
    // and the page are the main window's and outlive the workers.
    void Attach(SourceTextPanel& panel, QueryPage& queryPage,
                std::function<void(bool running)> showRunning);

    // Start a worker on its own copy of the text; the caller checks idle first.
    void StartQuery(std::string query, int source, int entryCount);
    void StartSourceText(std::string text, int source, int target);
    // UM_WORKER_DONE: joins every worker that has finished, whichever message this is.
    void OnWorkerDone();
    void RequestStop() { stopRequested = 1; }
    // Stops the running worker, closes the gate and joins both workers.
    void Close();
    // A worker runs or its end has not reached the window yet.
    bool Running() const { return queryRunning_ || sourceTextWorker_; }
    WindowCalls& windowCalls() { return windowCalls_; }

    std::atomic<int32_t> stopRequested{1};
    std::atomic<int32_t> idle{1};

    // WorkerHost: called on a worker's thread.
    std::atomic<int32_t>& StopRequested() override { return stopRequested; }
    std::atomic<int32_t>& Idle() override { return idle; }
    void SetSourceResultText(const SourceTextOutput& output) override;
    void AddQueryResults(std::vector<int> numbers) override;
    void SetQueryProgress(int position) override;
    void RestoreIdleButtons() override;
    void EndQuery(std::string sourceTextAtStart) override;
    void PostWorkerDone(int worker) override;

private:
    void MarkStarted(int source);
    // On the interface thread: the results held back, at the end of the list.
    void ShowPendingResults();

    Dictionary& dictionary_;
    QObject& mainWindow_;
    SourceTextPanel* panel_ = nullptr;
    QueryPage* queryPage_ = nullptr;
    std::function<void(bool running)> showRunning_;
    // The source language of the running worker; the direction never changes under it.
    int source_ = 0;
    // Results not yet shown: the worker hands a batch over every few microseconds, the window
    // takes them a frame at a time, in the call that also moves the progress bar, or with the
    // Query's end.
    std::mutex pendingLock_;
    std::vector<int> pendingResults_;
    // The Query's progress position, shown by the one frame call queued at a time.
    std::atomic<int> queryProgress_{0};
    std::atomic<bool> frameQueued_{false};
    // When a frame call was last queued (or the Query started), on the steady clock.
    std::atomic<std::chrono::steady_clock::rep> lastFrameCall_{0};
    // Declared before the workers: they are ended before the gate goes.
    WindowCalls windowCalls_;
    // The Query's thread, made at the first Query and kept: a search starts on a thread that
    // waits for it, not on a new one. Declared before the worker, which is ended first.
    std::unique_ptr<ResidentThread> queryThread_;
    std::unique_ptr<QueryWorker> queryWorker_;
    // The interface thread: from the Query's start until its end has reached the window. The
    // worker's thread may still be on its last steps then; it is joined later.
    bool queryRunning_ = false;
    std::unique_ptr<SourceTextWorker> sourceTextWorker_;
};

}  // namespace mondaro
