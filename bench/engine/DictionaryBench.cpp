// The dictionary on the staged real data: the path of one keystroke, the whole-list scan of the
// Query search against a plain scan of the same words in memory, the base forms of inflected
// words against an exact lookup, and opening the files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Dictionary.h"
#include "Language.h"

using namespace mondaro;

namespace {

constexpr int kWindowRows = 164;

// The dictionary as the program uses it (its word lists copied into memory after the first
// lookup) or reading every word from its tree.
Dictionary* Opened(WordCaching caching) {
    static Dictionary dictionaries[2];
    static bool opened[2] = {};
    const int i = caching == WordCaching::Lazy ? 1 : 0;
    Dictionary& dictionary = dictionaries[i];
    if (!opened[i]) {
        dictionary.SetWordCaching(caching);
        if (!dictionary.Open(kEnglish, kGreek, MONDARO_DATA_DIR)) return nullptr;
        dictionary.entryCount = dictionary.wordCount1;
        std::string first = "a";
        dictionary.FindEntry(first, kEnglish, EntryMatch::Nearest);
        if (dictionary.WaitForWordCaches() != (caching == WordCaching::Lazy)) return nullptr;
        opened[i] = true;
    }
    return &dictionary;
}

WordCaching CachingOf(const benchmark::State& state) {
    return state.range(0) != 0 ? WordCaching::Lazy : WordCaching::Off;
}

void BM_KeystrokePath(benchmark::State& state) {
    Dictionary* dictionary = Opened(CachingOf(state));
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
BENCHMARK(BM_KeystrokePath)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of the keystroke path: a binary search in a sorted vector of the same words and 164
// string copies of the window around the word found.
void BM_KeystrokeFloor(benchmark::State& state) {
    Dictionary* dictionary = Opened(WordCaching::Off);
    if (!dictionary) return state.SkipWithError("no staged data");
    std::vector<std::string> words = dictionary->Words(1, dictionary->wordCount1, kEnglish);
    const char* typed[] = {"H", "HO", "HOU", "HOUS", "HOUSE", "WOR", "ZEB", "A", "QU", "LANG"};
    size_t i = 0;
    for (auto _ : state) {
        const std::string key = typed[i++ % std::size(typed)];
        const int entry = int(std::lower_bound(words.begin(), words.end(), key) - words.begin());
        const int first =
            std::max(0, std::min(entry - kWindowRows / 2, int(words.size()) - kWindowRows));
        std::vector<std::string> window(words.begin() + first, words.begin() + first + kWindowRows);
        benchmark::DoNotOptimize(window);
    }
}
BENCHMARK(BM_KeystrokeFloor)->Unit(benchmark::kMicrosecond);

void BM_QueryScanThroughDictionary(benchmark::State& state) {
    Dictionary* dictionary = Opened(CachingOf(state));
    if (!dictionary) return state.SkipWithError("no staged data");
    for (auto _ : state) {
        int hits = 0;
        for (int n = 1; n <= dictionary->wordCount1; ++n)
            hits += dictionary->Word(n, kEnglish).find("OUSE") != std::string::npos;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_QueryScanThroughDictionary)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The scan as the Query does it: steps of 100 words, each one search under one hold of the lock
// (from the word-list copy, one pass over its block).
void BM_QueryScanInSteps(benchmark::State& state) {
    class Matcher : public WordVisitor {
    public:
        WalkCommand OnWord(const char*, int) override {
            ++hits;
            return WalkCommand::Next;
        }
        int hits = 0;
    };
    Dictionary* dictionary = Opened(CachingOf(state));
    if (!dictionary) return state.SkipWithError("no staged data");
    for (auto _ : state) {
        Matcher matcher;
        for (int n = 1; n <= dictionary->wordCount1; n += 100)
            dictionary->WordsContaining(n, 100, kEnglish, "OUSE", matcher);
        benchmark::DoNotOptimize(matcher.hits);
    }
}
BENCHMARK(BM_QueryScanInSteps)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_QueryScanPlainVector(benchmark::State& state) {
    Dictionary* dictionary = Opened(WordCaching::Off);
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

// What the first lookup starts off the interface thread: both lists copied, each by a reader of
// its own; reports the memory the copies hold.
void BM_BuildWordCaches(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        Dictionary dictionary;
        dictionary.SetWordCaching(WordCaching::Lazy);
        state.PauseTiming();
        if (!dictionary.Open(kEnglish, kGreek, MONDARO_DATA_DIR))
            return state.SkipWithError("no staged data");
        state.ResumeTiming();
        std::string first = "a";
        dictionary.FindEntry(first, kEnglish, EntryMatch::Nearest);
        if (!dictionary.WaitForWordCaches()) return state.SkipWithError("no word caches");
        bytes = dictionary.wordCacheBytes();
    }
    state.counters["cache_bytes"] = double(bytes);
}
BENCHMARK(BM_BuildWordCaches)->Unit(benchmark::kMillisecond);

struct TypedWord {
    const char* text;
    int language;
};

// Inflected words of both languages (the Greek in code page 1253: ΚΑΛΗ, ΣΠΙΤΙΑ, ΘΕΛΕΙΣ, ΗΡΘΕ,
// ΣΤΗΝ), and words that are neither headwords nor forms, whose search runs to an empty row.
constexpr TypedWord kForms[] = {{"was", kEnglish},
                                {"women", kEnglish},
                                {"going", kEnglish},
                                {"didn't", kEnglish},
                                {"cities", kEnglish},
                                {"\xCA\xC1\xCB\xC7", kGreek},
                                {"\xD3\xD0\xC9\xD4\xC9\xC1", kGreek},
                                {"\xC8\xC5\xCB\xC5\xC9\xD3", kGreek},
                                {"\xC7\xD1\xC8\xC5", kGreek},
                                {"\xD3\xD4\xC7\xCD", kGreek}};
// Forms of the Greek spelling dictionary, passives and the diaeresis: γράφτηκε, χτίστηκε,
// προϊόντων and ΠΡΟΙΟΝΤΩΝ typed without it, ευρωπαϊκή; and the headwords filed as forms of others
// (saw, ΠΟΔΙΑ), whose search ends on their row.
constexpr TypedWord kSpelledForms[] = {{"\xC3\xD1\xC1\xD6\xD4\xC7\xCA\xC5", kGreek},
                                       {"\xD7\xD4\xC9\xD3\xD4\xC7\xCA\xC5", kGreek},
                                       {"\xD0\xD1\xCF\xDA\xCF\xCD\xD4\xD9\xCD", kGreek},
                                       {"\xD0\xD1\xCF\xC9\xCF\xCD\xD4\xD9\xCD", kGreek},
                                       {"\xC5\xD5\xD1\xD9\xD0\xC1\xDA\xCA\xC7", kGreek},
                                       {"saw", kEnglish},
                                       {"\xD0\xCF\xC4\xC9\xC1", kGreek}};
constexpr TypedWord kUnknown[] = {{"qwzx", kEnglish},
                                  {"housez", kEnglish},
                                  {"blorf", kEnglish},
                                  {"\xD7\xD8\xD7", kGreek},
                                  {"\xCA\xC1\xCB\xD8\xD8", kGreek}};
// Headwords, for the exact lookup that every base-form search begins with.
constexpr TypedWord kHeadwords[] = {{"be", kEnglish},
                                    {"woman", kEnglish},
                                    {"go", kEnglish},
                                    {"city", kEnglish},
                                    {"house", kEnglish}};

template <size_t N>
void BaseFormsOf(benchmark::State& state, const TypedWord (&words)[N]) {
    Dictionary* dictionary = Opened(WordCaching::Lazy);
    if (!dictionary) return state.SkipWithError("no staged data");
    size_t i = 0;
    for (auto _ : state) {
        const TypedWord& word = words[i++ % N];
        benchmark::DoNotOptimize(dictionary->BaseForms(word.text, word.language));
    }
}

void BM_BaseFormsOfForm(benchmark::State& state) {
    BaseFormsOf(state, kForms);
}
BENCHMARK(BM_BaseFormsOfForm);

void BM_BaseFormsOfSpelledForm(benchmark::State& state) {
    BaseFormsOf(state, kSpelledForms);
}
BENCHMARK(BM_BaseFormsOfSpelledForm);

// A headword's search too, which the Source Text makes for every word before its own entry.
void BM_BaseFormsOfHeadword(benchmark::State& state) {
    BaseFormsOf(state, kHeadwords);
}
BENCHMARK(BM_BaseFormsOfHeadword);

void BM_BaseFormsOfUnknownWord(benchmark::State& state) {
    BaseFormsOf(state, kUnknown);
}
BENCHMARK(BM_BaseFormsOfUnknownWord);

// The baseline: an exact lookup of a headword, the Source Text's step for every word.
void BM_ExactLookupOfHeadword(benchmark::State& state) {
    Dictionary* dictionary = Opened(WordCaching::Lazy);
    if (!dictionary) return state.SkipWithError("no staged data");
    size_t i = 0;
    for (auto _ : state) {
        std::string text = kHeadwords[i++ % std::size(kHeadwords)].text;
        benchmark::DoNotOptimize(dictionary->FindEntry(text, kEnglish, EntryMatch::Exact));
    }
}
BENCHMARK(BM_ExactLookupOfHeadword);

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
