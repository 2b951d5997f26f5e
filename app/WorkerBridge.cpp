#include "WorkerBridge.h"

#include "Messages.h"
#include "QueryPage.h"
#include "QueryWorker.h"
#include "ResidentThread.h"
#include "SourceTextPanel.h"
#include "SourceTextWorker.h"

namespace mondaro {

namespace {
// About a frame of the display, in ticks of the steady clock.
constexpr std::chrono::steady_clock::rep kFrameCallInterval =
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::milliseconds(15))
        .count();
}  // namespace

WorkerBridge::WorkerBridge(Dictionary& dictionary, QObject& mainWindow)
    : dictionary_(dictionary), mainWindow_(mainWindow) {}

WorkerBridge::~WorkerBridge() {
    Close();
}

void WorkerBridge::Attach(SourceTextPanel& panel, QueryPage& queryPage,
                          std::function<void(bool running)> showRunning) {
    panel_ = &panel;
    queryPage_ = &queryPage;
    showRunning_ = std::move(showRunning);
}

void WorkerBridge::MarkStarted(int source) {
    source_ = source;
    {
        std::lock_guard<std::mutex> guard(pendingLock_);
        pendingResults_.clear();
    }
    frameQueued_.store(false);
    // The first results and position wait a frame too: a search that ends within it shows
    // everything with its end, in one layout and one paint.
    lastFrameCall_.store(std::chrono::steady_clock::now().time_since_epoch().count());
    stopRequested = 0;
    idle = 0;
    showRunning_(true);
}

void WorkerBridge::StartQuery(std::string query, int source, int entryCount) {
    MarkStarted(source);
    queryRunning_ = true;
    // Read here, not asked for by the worker: a call that waits for this thread costs the
    // worker a round trip.
    // The last worker's thread may still be returning from its end call.
    queryWorker_.reset();
    if (!queryThread_) queryThread_ = std::make_unique<ResidentThread>();
    queryWorker_ =
        std::make_unique<QueryWorker>(*queryThread_, dictionary_, *this, std::move(query),
                                      panel_->SourceText(source), source, entryCount);
}

void WorkerBridge::StartSourceText(std::string text, int source, int target) {
    MarkStarted(source);
    sourceTextWorker_ =
        std::make_unique<SourceTextWorker>(dictionary_, *this, std::move(text), source, target);
}

void WorkerBridge::OnWorkerDone() {
    // Posting is a finished worker's last act, so joining it takes no time. A worker of the
    // other kind may have started before this message arrived; it is left running.
    if (queryWorker_ && queryWorker_->Finished()) queryWorker_.reset();
    if (sourceTextWorker_ && sourceTextWorker_->Finished()) sourceTextWorker_.reset();
}

void WorkerBridge::Close() {
    stopRequested = 1;
    // No window call starts after this; one already waiting returns unrun.
    windowCalls_.Close();
    queryWorker_.reset();
    sourceTextWorker_.reset();
    queryRunning_ = false;
    // A Query's end still queued was dropped with the gate; no worker runs any more.
    idle = 1;
}

void WorkerBridge::SetSourceResultText(const SourceTextOutput& output) {
    windowCalls_.Call([&] { panel_->ShowResult(output); });
}
void WorkerBridge::AddQueryResults(std::vector<int> numbers) {
    std::lock_guard<std::mutex> guard(pendingLock_);
    pendingResults_.insert(pendingResults_.end(), numbers.begin(), numbers.end());
}
void WorkerBridge::ShowPendingResults() {
    std::vector<int> batch;
    {
        std::lock_guard<std::mutex> guard(pendingLock_);
        batch.swap(pendingResults_);
    }
    if (!batch.empty()) queryPage_->AddResults(batch);
}
void WorkerBridge::SetQueryProgress(int position) {
    // The latest position wins: a frame call still queued shows it when it runs (it clears its
    // flag before it reads the position). A call wakes the interface thread, and a fast search
    // reports every microsecond or two, so the results found since the last call and the
    // position go over at most once a frame, in one call; the end's 0 always does.
    queryProgress_.store(position);
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    if (position != 0 && now - lastFrameCall_.load() < kFrameCallInterval) return;
    if (frameQueued_.exchange(true)) return;
    lastFrameCall_.store(now);
    const bool queued = windowCalls_.Post([this] {
        frameQueued_.store(false);
        ShowPendingResults();
        queryPage_->SetProgress(queryProgress_.load());
    });
    if (!queued) frameQueued_.store(false);
}
void WorkerBridge::RestoreIdleButtons() {
    windowCalls_.Call([&] { showRunning_(false); });
}
void WorkerBridge::EndQuery(std::string sourceTextAtStart) {
    const bool queued = windowCalls_.Post([this, atStart = std::move(sourceTextAtStart)] {
        ShowPendingResults();
        showRunning_(false);
        queryPage_->SetProgress(0);
        if (panel_->SourceText(source_) != atStart) panel_->RestartCountdown();
        queryRunning_ = false;
        idle = 1;
    });
    if (!queued) idle = 1;
    // Behind the end call: the window reads it with idle set.
    PostWorkerDone(kQueryWorkerDone);
}
void WorkerBridge::PostWorkerDone(int worker) {
    PostPrivateMessage(&mainWindow_, UM_WORKER_DONE, UM_WORKER_DONE, worker);
}

}  // namespace mondaro
