// The window as the user sees it, on the staged real data (offscreen): the Query from the search
// button to the end of the last paint it causes (the results listed, the buttons and the progress
// bar back at their start), against the same search without a window; and a key stroke in the entry
// box until the translation view has painted the new translation, against the engine's part of it
// (the nearest entry and its translation).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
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

// Notes when the window has last painted itself: the window's update request is handled here,
// so that the clock is read once its paint has reached the screen.
class PaintClock : public QObject {
public:
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastPaintEnd;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || handling_) return false;
        handling_ = true;
        watched->event(event);
        handling_ = false;
        lastPaintEnd = Clock::now();
        ++paints;
        return true;
    }

private:
    bool handling_ = false;
};

// Events until the window has gone `quiet` without painting (sleeping, not spinning, so that the
// CPU column stays the window's own work).
void WaitUntilQuiet(const PaintClock& clock, std::chrono::milliseconds quiet) {
    for (;;) {
        const auto since = std::max(clock.lastPaintEnd, PaintClock::Clock::now() - quiet);
        const auto left = since + quiet - PaintClock::Clock::now();
        if (left <= PaintClock::Clock::duration::zero()) return;
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(std::chrono::duration_cast<std::chrono::milliseconds>(left) +
                   std::chrono::milliseconds(1));
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void BM_QueryInWindow(benchmark::State& state, const char* query) {
    StagedWindow& window = StagedWindow::Shared();
    if (!window.ready) return state.SkipWithError("no staged data");
    MainDialog& dialog = *window.dialog;
    dialog.entryCombo()->SetEntryText(query);
    PaintClock clock;
    dialog.installEventFilter(&clock);
    // A gap that no paint of the Query's leaves: its results, layout and paints follow each
    // other without a wait.
    constexpr std::chrono::milliseconds kQuiet(5);
    WaitUntilQuiet(clock, kQuiet);
    int results = 0;
    int paints = 0;
    for (auto _ : state) {
        const int paintsBefore = clock.paints;
        const auto start = PaintClock::Clock::now();
        dialog.StartQuerySearch();
        window.WaitForWorker();
        // Whatever the results left to lay out and paint, until the window stays still.
        WaitUntilQuiet(clock, kQuiet);
        if (clock.paints == paintsBefore) {
            dialog.removeEventFilter(&clock);
            return state.SkipWithError("the Query painted nothing");
        }
        state.SetIterationTime(std::chrono::duration<double>(clock.lastPaintEnd - start).count());
        paints = clock.paints - paintsBefore;
        QProgressBar* progress = dialog.queryPage()->progressBar();
        if (progress->value() != progress->minimum()) {
            dialog.removeEventFilter(&clock);
            return state.SkipWithError("progress not back at its start");
        }
        results = dialog.queryPage()->resultList()->RowCount();
    }
    dialog.removeEventFilter(&clock);
    state.counters["results"] = results;
    state.counters["paints"] = paints;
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
