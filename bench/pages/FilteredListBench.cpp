// The Filtered page filled from a big saved list: at start (the file read, then the list shown)
// and at a direction switch (the shown list put away, the other one shown). Both should grow
// linearly with the list; the row-by-row fill that the page used before is the baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <vector>

#include "Dictionary.h"
#include "FilteredPage.h"
#include "FullRowListView.h"
#include "Language.h"
#include "PageHost.h"
#include "SavedLists.h"

using namespace mondaro;

namespace {

// The page only needs its host for translations, which filling never asks for.
class QuietHost : public PageHost {
public:
    void ShowTranslation(const TranslationRecord&) override {}
    void ClearTranslation() override {}
    void RequestStop() override {}
    int SourceLanguage() const override { return kEnglish; }
    int TargetLanguage() const override { return kGreek; }
};

std::vector<std::string> Headwords(int64_t count) {
    std::vector<std::string> words;
    words.reserve(size_t(count));
    for (int64_t i = 0; i < count; ++i)
        words.push_back("HEADWORD " + std::to_string(i));
    return words;
}

struct PageFixture {
    QuietHost host;
    Dictionary dictionary;
    FilteredPage page{host, dictionary};
    PageFixture() {
        page.resize(270, 150);
        page.show();
    }
};

// Start-up: "lang1.sav" of n lines read, then shown as the first direction is set.
void BM_FilteredListAtStart(benchmark::State& state) {
    QTemporaryDir folder;
    if (!WriteSavedList(folder.filePath(kSavedList1).toStdString(), Headwords(state.range(0))))
        return state.SkipWithError("cannot write the saved list");
    PageFixture fixture;
    for (auto _ : state) {
        LoadFilteredLists(folder.path().toStdString());
        fixture.page.MoveListsForDirection(0, kEnglish);
        benchmark::DoNotOptimize(fixture.page.filteredList()->RowCount());
        state.PauseTiming();
        fixture.page.filteredList()->DeleteAllRows();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FilteredListAtStart)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A direction switch with n words on each side: the shown list goes to its array and the
// other language's list is shown.
void BM_FilteredListDirectionSwitch(benchmark::State& state) {
    PageFixture fixture;
    fixture.page.SetRows(Headwords(state.range(0)));
    FilteredWordsLang2 = Headwords(state.range(0));
    int source = kEnglish;
    for (auto _ : state) {
        const int target = source == kEnglish ? kGreek : kEnglish;
        fixture.page.MoveListsForDirection(source, target);
        source = target;
        benchmark::DoNotOptimize(fixture.page.filteredList()->RowCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FilteredListDirectionSwitch)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The baseline: one insert and one column fit per row, as the page filled before.
void BM_FilteredListRowByRow(benchmark::State& state) {
    PageFixture fixture;
    const std::vector<std::string> words = Headwords(state.range(0));
    FullRowListView* list = fixture.page.filteredList();
    for (auto _ : state) {
        for (const std::string& word : words)
            list->InsertRow(list->RowCount(), word);
        state.PauseTiming();
        list->DeleteAllRows();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FilteredListRowByRow)
    ->RangeMultiplier(2)
    ->Range(1000, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);

}  // namespace

int main(int argc, char** argv) {
    // Widgets need an application; nothing is shown on a screen.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
