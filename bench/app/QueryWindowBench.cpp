// The Query as the user sees it, on the staged real data: from the search button to the last
// result shown and the progress bar back at its start, with the Query page shown (offscreen),
// against the same search without a window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProgressBar>

#include <atomic>
#include <chrono>

#include "EntryComboBox.h"
#include "Language.h"
#include "MainDialog.h"
#include "QueryPage.h"
#include "QuerySearch.h"
#include "StagedWindow.h"
#include "WordListBox.h"
#include "WorkerBridge.h"

using namespace mondaro;

namespace {

void BM_QueryInWindow(benchmark::State& state, const char* query) {
    StagedWindow& window = StagedWindow::Shared();
    if (!window.ready) return state.SkipWithError("no staged data");
    MainDialog& dialog = *window.dialog;
    WorkerBridge& workers = dialog.workers();
    dialog.entryCombo()->SetEntryText(query);
    QApplication::processEvents();
    int results = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dialog.StartQuerySearch();
        while (workers.idle != 1 || workers.Running())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();  // the last batch painted
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        QProgressBar* progress = dialog.queryPage()->progressBar();
        if (progress->value() != progress->minimum())
            return state.SkipWithError("progress not back at its start");
        results = dialog.queryPage()->resultList()->RowCount();
    }
    state.counters["results"] = results;
}
BENCHMARK_CAPTURE(BM_QueryInWindow, ouse, "ouse")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QueryInWindow, e, "e")->UseManualTime()->Unit(benchmark::kMillisecond);

// The same search without a window: the floor of the figures above.
void BM_QuerySearchAlone(benchmark::State& state, const char* query) {
    StagedWindow& window = StagedWindow::Shared();
    if (!window.ready) return state.SkipWithError("no staged data");
    std::atomic<int32_t> go{0};
    for (auto _ : state) {
        int results = 0;
        SearchQuery(
            query, window.dictionary, kEnglish, window.dictionary.wordCount1, go,
            [&results](int) { ++results; }, [](int) {});
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK_CAPTURE(BM_QuerySearchAlone, ouse, "ouse")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuerySearchAlone, e, "e")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    StagedWindow::Shared().dialog.reset();
    benchmark::Shutdown();
    return 0;
}
