#include "SourceTextWorker.h"

#include "SourceTextTranslation.h"
#include "WorkerHost.h"

namespace mondaro {

SourceTextWorker::SourceTextWorker(Dictionary& dictionary, WorkerHost& host, std::string text,
                                   int source, int target)
    : dictionary_(dictionary), host_(host) {
    thread_ = std::thread(&SourceTextWorker::Run, this, std::move(text), source, target);
}

SourceTextWorker::~SourceTextWorker() {
    if (thread_.joinable()) thread_.join();
}

void SourceTextWorker::Run(std::string text, int source, int target) {
    std::atomic<int32_t>& stop = host_.StopRequested();
    SourceTextOutput output = TranslateSourceText(
        text, dictionary_, source, target, stop,
        [this](const SourceTextOutput& soFar) { host_.SetSourceResultText(soFar); });
    // A stopped worker leaves the last intermediate text.
    if (stop.load() == 0) host_.SetSourceResultText(output);
    // Idle only after the last window call, so that a worker started at once finds the
    // buttons in their final state.
    host_.RestoreIdleButtons();
    host_.Idle().store(1);
    finished_.store(true);
    host_.PostWorkerDone(kSourceTextWorkerDone);
}

}  // namespace mondaro
