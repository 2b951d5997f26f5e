// The window as the user sees it, on the staged real data (offscreen): the Query from the search
// button to the last result shown and the progress bar back at its start, against the same
// search without a window; and a key stroke in the entry box until the translation view has
// painted the new translation, against the engine's part of it (the nearest entry and its
// translation).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>

#include <atomic>
#include <chrono>

#include "EntryComboBox.h"
#include "FullRowListView.h"
#include "Language.h"
#include "MainDialog.h"
#include "PageTabControl.h"
#include "QueryPage.h"
#include "QuerySearch.h"
#include "StagedWindow.h"
#include "WordListBox.h"

using namespace mondaro;

namespace {

void BM_QueryInWindow(benchmark::State& state, const char* query) {
    StagedWindow& window = StagedWindow::Shared();
    if (!window.ready) return state.SkipWithError("no staged data");
    MainDialog& dialog = *window.dialog;
    dialog.entryCombo()->SetEntryText(query);
    QApplication::processEvents();
    int results = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dialog.StartQuerySearch();
        window.WaitForWorker();  // the last batch painted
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

// Notes each paint of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void Strike(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// "CAR" and "CART" in turn (two translations of their own): T typed, then taken back, each
// stroke timed from the key to the end of the translation view's paint.
void BM_KeystrokeInWindow(benchmark::State& state) {
    StagedWindow& window = StagedWindow::Shared();
    if (!window.ready) return state.SkipWithError("no staged data");
    MainDialog& dialog = *window.dialog;
    QLineEdit* edit = dialog.entryCombo()->lineEdit();
    if (edit == nullptr) return state.SkipWithError("no entry edit");
    // The Main page, whose selected entry the translation view shows (a Query run before
    // left its own page in front).
    dialog.pageTabs()->setCurrentIndex(PageTabControl::kMainTab);
    dialog.entryCombo()->SetEntryText("car");
    edit->setFocus();
    QApplication::processEvents();
    PaintCounter counter;
    QWidget* view = dialog.translationView()->viewport();
    view->installEventFilter(&counter);
    bool typed = false;
    for (auto _ : state) {
        const int before = counter.paints;
        const auto start = std::chrono::steady_clock::now();
        if (typed)
            Strike(edit, Qt::Key_Backspace, QString());
        else
            Strike(edit, Qt::Key_T, QStringLiteral("t"));
        // A stroke that paints nothing would stop the run here: a bound, not a hang.
        for (int round = 0; counter.paints == before && round < 100000; ++round)
            QApplication::processEvents();
        if (counter.paints == before) return state.SkipWithError("the stroke painted nothing");
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        typed = !typed;
    }
    view->removeEventFilter(&counter);
}
BENCHMARK(BM_KeystrokeInWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The engine's part of the same strokes: the nearest entry and its translation.
void BM_KeystrokeEngine(benchmark::State& state) {
    StagedWindow& window = StagedWindow::Shared();
    if (!window.ready) return state.SkipWithError("no staged data");
    const char* texts[] = {"CART", "CAR"};
    int i = 0;
    for (auto _ : state) {
        std::string text = texts[i++ % 2];
        const int entry = window.dictionary.FindEntry(text, kEnglish, EntryMatch::Nearest);
        benchmark::DoNotOptimize(
            window.dictionary.Translation(entry, kEnglish, kGreek, TranslationTexts::All));
    }
}
BENCHMARK(BM_KeystrokeEngine)->Unit(benchmark::kMicrosecond);

}  // namespace
