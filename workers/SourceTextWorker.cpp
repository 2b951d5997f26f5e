#include "SourceTextWorker.h"

#include "SourceTextTranslation.h"
#include "WorkerHost.h"

namespace mondaro {

SourceTextWorker::SourceTextWorker(Dictionary& dictionary, WorkerHost& host, std::string text,
                                   int source, int target)
    : dictionary_(dictionary),
      host_(host),
      thread_(host, kSourceTextWorkerDone,
              [this, text = std::move(text), source, target]() mutable {
                  Run(std::move(text), source, target);
              }) {}

void SourceTextWorker::Run(std::string text, int source, int target) {
    std::atomic<int32_t>& stop = host_.StopRequested();
    SourceTextOutput output = TranslateSourceText(
        text, dictionary_, source, target, stop,
        [this](const SourceTextOutput& soFar) { host_.SetSourceResultText(soFar); });
    // A stopped worker leaves the last intermediate text.
    if (stop.load() == 0) host_.SetSourceResultText(output);
    // Idle (set by the thread after this) only after the last window call, so that a worker
    // started at once finds the buttons in their final state.
    host_.RestoreIdleButtons();
}

}  // namespace mondaro
