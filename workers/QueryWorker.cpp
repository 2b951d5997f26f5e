#include "QueryWorker.h"

#include <vector>

#include "QuerySearch.h"
#include "WorkerHost.h"

namespace mondaro {

QueryWorker::QueryWorker(Dictionary& dictionary, WorkerHost& host, std::string query,
                         std::string sourceTextAtStart, int source, int entryCount)
    : dictionary_(dictionary),
      host_(host),
      thread_(Body(std::move(query), std::move(sourceTextAtStart), source, entryCount)) {}

QueryWorker::QueryWorker(ResidentThread& thread, Dictionary& dictionary, WorkerHost& host,
                         std::string query, std::string sourceTextAtStart, int source,
                         int entryCount)
    : dictionary_(dictionary),
      host_(host),
      thread_(thread, Body(std::move(query), std::move(sourceTextAtStart), source, entryCount)) {}

std::function<void()> QueryWorker::Body(std::string query, std::string sourceTextAtStart,
                                        int source, int entryCount) {
    return [this, query = std::move(query), atStart = std::move(sourceTextAtStart), source,
            entryCount]() mutable { Run(std::move(query), atStart, source, entryCount); };
}

void QueryWorker::Run(std::string query, const std::string& sourceTextAtStart, int source,
                      int entryCount) {
    // The matches go to the window a step at a time, just before the step's progress.
    std::vector<int> step;
    auto addStep = [this, &step] {
        if (!step.empty()) host_.AddQueryResults(std::move(step));
        step.clear();
    };
    SearchQuery(
        query, dictionary_, source, entryCount, host_.StopRequested(),
        [&step](int number) { step.push_back(number); },
        [this, &addStep](int position) {
            addStep();
            // Stop pressed while the step was shown: the bar goes back to its start next.
            if (host_.StopRequested().load() == 0) host_.SetQueryProgress(position);
        });
    addStep();
    host_.StopRequested().store(1);
    // The end is queued behind the results and progress, and idle comes with it: once the
    // window sees idle, a new worker may start, and this one must not touch its list, progress
    // bar or buttons. A call that waited would cost the interface thread's wake-up and then
    // this thread's, each a scheduler's latency on a busy machine.
    host_.EndQuery(sourceTextAtStart);
}

}  // namespace mondaro
