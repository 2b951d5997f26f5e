// The Source Text translation as the user waits for it, on the staged real data: from the start
// of the translation to the whole result in its field (offscreen), for texts of 128 KB to 1 MB,
// in lines of about 70 characters and as one single line, against the same translation without
// a window. Time per kilobyte that stays the same from 128 KB to 1 MB is a linear translation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <atomic>
#include <chrono>

#include "Language.h"
#include "MainDialog.h"
#include "SourceTextPanel.h"
#include "SourceTextTranslation.h"
#include "StagedWindow.h"

using namespace mondaro;

namespace {

constexpr char kParagraph[] =
    "The old house by the sea was quiet in the evening. We walked along the road, "
    "and the children played with a dog near the water. My friend said that the "
    "weather would be good tomorrow, so we decided to take the boat out early. ";

enum class Lines { Short, One };

std::string Text(size_t bytes, Lines lines) {
    std::string text;
    size_t sinceBreak = 0;
    for (size_t at = 0; text.size() < bytes; at = (at + 1) % (sizeof kParagraph - 1)) {
        const char c = kParagraph[at];
        if (lines == Lines::Short && c == ' ' && sinceBreak >= 70) {
            text += "\r\n";
            sinceBreak = 0;
            continue;
        }
        text += c;
        ++sinceBreak;
    }
    return text;
}

void BM_SourceTextInWindow(benchmark::State& state, Lines lines) {
    StagedWindow& window = StagedWindow::Shared();
    if (!window.ready) return state.SkipWithError("no staged data");
    MainDialog& dialog = *window.dialog;
    const std::string text = Text(size_t(state.range(0)) * 1024, lines);
    dialog.panel().sourceTextEdit()->setPlainText(QString::fromLatin1(text).replace("\r\n", "\n"));
    QApplication::processEvents();
    qsizetype shown = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dialog.StartSourceTextTranslation();
        window.WaitForWorker();  // the last addition laid out
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        shown = dialog.panel().sourceResultEdit()->document()->characterCount();
    }
    if (shown < qsizetype(text.size()) / 2) state.SkipWithError("the result is not shown whole");
    state.counters["ms_per_KB"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["result_chars"] = double(shown);
}
BENCHMARK_CAPTURE(BM_SourceTextInWindow, lines, Lines::Short)
    ->RangeMultiplier(2)
    ->Range(128, 1024)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SourceTextInWindow, one_line, Lines::One)
    ->RangeMultiplier(2)
    ->Range(128, 1024)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same translation without a window: the floor of the figures above.
void BM_SourceTextAlone(benchmark::State& state) {
    StagedWindow& window = StagedWindow::Shared();
    if (!window.ready) return state.SkipWithError("no staged data");
    const std::string text = Text(size_t(state.range(0)) * 1024, Lines::Short);
    std::atomic<int32_t> go{0};
    for (auto _ : state) {
        SourceTextOutput output =
            TranslateSourceText(text, window.dictionary, kEnglish, kGreek, go, nullptr);
        benchmark::DoNotOptimize(output);
    }
}
BENCHMARK(BM_SourceTextAlone)->RangeMultiplier(2)->Range(128, 1024)->Unit(benchmark::kMillisecond);

}  // namespace
