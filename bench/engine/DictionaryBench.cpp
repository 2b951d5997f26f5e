// The dictionary on the staged real data: the path of one keystroke, the whole-list scan of the
// Query search against a plain scan of the same words in memory, and opening the files.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "Dictionary.h"
#include "Language.h"

using namespace mondaro;

namespace {

constexpr int kWindowRows = 164;

Dictionary* Opened() {
    static Dictionary dictionary;
    static bool opened = dictionary.Open(kEnglish, kGreek, MONDARO_DATA_DIR);
    if (!opened) return nullptr;
    dictionary.entryCount = dictionary.wordCount1;
    return &dictionary;
}

void BM_KeystrokePath(benchmark::State& state) {
    Dictionary* dictionary = Opened();
    if (!dictionary) return state.SkipWithError("no staged data");
    const char* typed[] = {"h", "ho", "hou", "hous", "house", "wor", "zeb", "a", "qu", "lang"};
    size_t i = 0;
    for (auto _ : state) {
        std::string text = typed[i++ % std::size(typed)];
        int entry = dictionary->FindEntry(text, kEnglish, EntryMatch::Nearest);
        int first = std::max(
            1, std::min(entry - kWindowRows / 2, dictionary->entryCount - kWindowRows + 1));
        benchmark::DoNotOptimize(dictionary->Words(first, kWindowRows, kEnglish));
        benchmark::DoNotOptimize(
            dictionary->Translation(entry, kEnglish, kGreek, TranslationTexts::All));
    }
}
BENCHMARK(BM_KeystrokePath)->Unit(benchmark::kMicrosecond);

void BM_QueryScanThroughDictionary(benchmark::State& state) {
    Dictionary* dictionary = Opened();
    if (!dictionary) return state.SkipWithError("no staged data");
    for (auto _ : state) {
        int hits = 0;
        for (int n = 1; n <= dictionary->wordCount1; ++n)
            hits += dictionary->Word(n, kEnglish).find("OUSE") != std::string::npos;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_QueryScanThroughDictionary)->Unit(benchmark::kMillisecond);

// The scan as the Query does it: steps of 100 words, each one walk under one hold of the lock.
void BM_QueryScanInSteps(benchmark::State& state) {
    class Matcher : public WordVisitor {
    public:
        WalkCommand OnWord(const char* word, int) override {
            hits += std::string_view(word).find("OUSE") != std::string_view::npos;
            return WalkCommand::Next;
        }
        int hits = 0;
    };
    Dictionary* dictionary = Opened();
    if (!dictionary) return state.SkipWithError("no staged data");
    for (auto _ : state) {
        Matcher matcher;
        for (int n = 1; n <= dictionary->wordCount1; n += 100)
            dictionary->Words(n, 100, kEnglish, matcher);
        benchmark::DoNotOptimize(matcher.hits);
    }
}
BENCHMARK(BM_QueryScanInSteps)->Unit(benchmark::kMillisecond);

void BM_QueryScanPlainVector(benchmark::State& state) {
    Dictionary* dictionary = Opened();
    if (!dictionary) return state.SkipWithError("no staged data");
    std::vector<std::string> words;
    for (int n = 1; n <= dictionary->wordCount1; ++n)
        words.push_back(dictionary->Word(n, kEnglish));
    for (auto _ : state) {
        int hits = 0;
        for (const std::string& word : words)
            hits += word.find("OUSE") != std::string::npos;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_QueryScanPlainVector)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State& state) {
    for (auto _ : state) {
        Dictionary dictionary;
        if (!dictionary.Open(kEnglish, kGreek, MONDARO_DATA_DIR))
            return state.SkipWithError("no staged data");
        benchmark::DoNotOptimize(dictionary.wordCount1);
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace
