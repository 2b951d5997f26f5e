#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "SourceTextOutput.h"

namespace mondaro {

// lParam of UM_WORKER_DONE: which worker ended.
inline constexpr int kSourceTextWorkerDone = 0;
inline constexpr int kQueryWorkerDone = 1;

// What a worker needs from the main window. Every call comes from the worker's own thread: an
// implementation reaches its windows through a WindowCalls gate, so that a call made while the
// window closes returns without touching a window.
class WorkerHost {
public:
    virtual ~WorkerHost() = default;

    // 1 = the running worker must stop; read between steps, written by both threads.
    virtual std::atomic<int32_t>& StopRequested() = 0;
    // 1 = no worker runs; the worker sets it just before it posts UM_WORKER_DONE.
    virtual std::atomic<int32_t>& Idle() = 0;

    // The translation of the Source Text, each run in its language's code page.
    virtual void SetSourceResultText(const SourceTextOutput& output) = 0;
    // Matching headwords, as their numbers in the source language's list, added at the end of
    // the results in their order. An implementation may queue this and SetQueryProgress instead of
    // waiting for the window, hold results back until a later SetQueryProgress or the end, and
    // let a queued progress show a later position in place of its own; the other calls still wait
    // until everything queued or held before them has reached the windows.
    virtual void AddQueryResults(std::vector<int> numbers) = 0;
    virtual void SetQueryProgress(int position) = 0;
    // Enables the direction and search buttons and disables the Query page's stop button.
    virtual void RestoreIdleButtons() = 0;
    // The Query worker's last call, which may be queued: once everything queued or held before it
    // has reached the windows, the buttons as RestoreIdleButtons leaves them, the progress bar back
    // at its start, the Source Text countdown restarted when that text is no longer
    // `sourceTextAtStart` (text typed during the search still gets translated), and idle set.
    // UM_WORKER_DONE (kQueryWorkerDone) is posted behind it, so that the window reads it with
    // idle set; when the window has closed, idle is set at once and the message posted all
    // the same.
    virtual void EndQuery(std::string sourceTextAtStart) = 0;
    // Posts UM_WORKER_DONE (wParam UM_WORKER_DONE, lParam `worker`) to the main window.
    virtual void PostWorkerDone(int worker) = 0;
};

}  // namespace mondaro
