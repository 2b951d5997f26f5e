#include "QueryWorker.h"

#include "QuerySearch.h"
#include "WorkerHost.h"

namespace mondaro {

QueryWorker::QueryWorker(Dictionary& dictionary, WorkerHost& host, std::string query, int source,
                         int entryCount)
    : dictionary_(dictionary), host_(host) {
    thread_ = std::thread(&QueryWorker::Run, this, std::move(query), source, entryCount);
}

QueryWorker::~QueryWorker() {
    if (thread_.joinable()) thread_.join();
}

void QueryWorker::Run(std::string query, int source, int entryCount) {
    const std::string sourceTextAtStart = host_.SourceTextNow();
    SearchQuery(
        query, dictionary_, source, entryCount, host_.StopRequested(),
        [this](const std::string& word) { host_.AddQueryResult(word); },
        [this](int position) { host_.SetQueryProgress(position); });
    host_.StopRequested().store(1);
    // Every window call comes before idle and the posted message: once the window sees idle, a
    // new worker may start, and this one must not reset its progress bar or buttons.
    host_.RestoreIdleButtons();
    host_.SetQueryProgress(0);
    // Text typed during the search still gets translated.
    if (host_.SourceTextNow() != sourceTextAtStart) host_.RestartSourceTextCountdown();
    host_.Idle().store(1);
    finished_.store(true);
    host_.PostWorkerDone(kQueryWorkerDone);
}

}  // namespace mondaro
