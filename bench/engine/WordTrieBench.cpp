// WordTrie reads on a tree of 60,000 words made by the writer with its default layout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Language.h"
#include "NearestWordVisitor.h"
#include "WordTrie.h"
#include "WordTrieWriter.h"

namespace {

using mondaro::WordTrie;
using mondaro::WordTrieWriter;

// Times lookups by number, lookups by word and ordered walks on a trie that is built, written to
// temporary files and opened from them. The fixture keeps the sorted words beside the trie, so a
// benchmark can pick a word that is in it. Most benchmarks share one fixture of 60,000 words; the
// keystroke benchmark has one per tree size. Fixed seeds make the words and the picks repeat from
// run to run.
constexpr int kWords = 60000;

// Syllable words, so that prefixes are shared the way a language's words share them.
std::vector<std::string> MakeWords(int kWords = kWords) {
    static const char* const syllables[] = {"A",  "AN", "AR", "BE", "CO", "DE", "E",  "EN",
                                            "ER", "IN", "IS", "LO", "MA", "NE", "O",  "ON",
                                            "RA", "RE", "S",  "SI", "TA", "TE", "TI", "US"};
    std::mt19937 random(42);
    std::set<std::string> unique;
    while (int(unique.size()) < kWords) {
        std::string word;
        int parts = 1 + int(random() % (kWords > 100000 ? 7 : 5));
        for (int i = 0; i < parts; ++i)
            word += syllables[random() % std::size(syllables)];
        // Seven syllables of two letters make 14 characters, so the limit never drops a word here;
        // 63 plus the terminator is what the 64-byte buffers below hold.
        if (word.size() <= 63) unique.insert(word);
    }
    // The set has dropped duplicates and iterates in order, so the vector comes out sorted.
    return {unique.begin(), unique.end()};
}

struct Fixture {
    std::vector<std::string> words;
    WordTrie trie;
    size_t fileSize = 0;

    explicit Fixture(int count = kWords) : words(MakeWords(count)) {
        std::string base = (std::filesystem::temp_directory_path() / "mondaro-trie-bench").string();
        WordTrieWriter writer;
        // Each step needs the one before it: build, write, open. The first failure ends the whole
        // process.
        if (!writer.Build(words) || !writer.WriteFiles(base + ".bin", base + ".tab") ||
            !trie.Open(base + ".bin", base + ".tab"))
            std::abort();
        fileSize = writer.fileBytes().size();
        // On Linux this takes away only the names, so a file still open stays readable. The next
        // fixture uses the same names again.
        std::filesystem::remove(base + ".bin");
        std::filesystem::remove(base + ".tab");
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_WordAtRandom(benchmark::State& state) {
    Fixture& f = Shared();
    std::mt19937 random(1);
    char buffer[64];
    for (auto _ : state) {
        // Two numbers apart, so that every call walks from the root.
        int n = 1 + int(random() % (kWords / 2)) * 2;
        benchmark::DoNotOptimize(f.trie.WordAt(n, buffer));
        // n is odd, from 1 to 59999, so two back stays in the tree except from 1, which goes to 3
        // instead.
        benchmark::DoNotOptimize(f.trie.WordAt(n > 2 ? n - 2 : n + 2, buffer));
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["file_bytes"] = double(f.fileSize);
}
BENCHMARK(BM_WordAtRandom);

// The way a list window or a scan reads: consecutive numbers.
void BM_WordAtSequential(benchmark::State& state) {
    Fixture& f = Shared();
    char buffer[64];
    int n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.trie.WordAt(n, buffer));
        // Wraps at the end: 60000 % 60000 + 1 is 1.
        n = n % kWords + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WordAtSequential);

void BM_IndexOf(benchmark::State& state) {
    Fixture& f = Shared();
    const auto counting =
        state.range(0) != 0 ? mondaro::WordTrie::Counting::On : mondaro::WordTrie::Counting::Off;
    std::mt19937 random(2);
    for (auto _ : state) {
        const std::string& word = f.words[random() % f.words.size()];
        benchmark::DoNotOptimize(f.trie.IndexOf(word.c_str(), counting));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IndexOf)->Arg(1)->Arg(0);

// Asks for every word and keeps just the last number, so the visitor adds little to the cost of
// the walk. After a full walk that number must equal the word count.
class Everything : public mondaro::WordVisitor {
public:
    mondaro::WalkCommand OnWord(const char*, int number) override {
        last = number;
        return mondaro::WalkCommand::Next;
    }
    int last = 0;
};

void BM_VisitInOrder(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        Everything visitor;
        f.trie.Visit(visitor, mondaro::WalkCommand::StartOver);
        if (visitor.last != kWords) state.SkipWithError("the walk missed words");
    }
    state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(BM_VisitInOrder);

// What one keystroke asks of the word tree on a tree of that many words: the nearest word, the
// 164-row window around it, and three translations further on. Compare the sizes with each other.
void BM_KeystrokeWalk(benchmark::State& state) {
    // The library may call this function several times to settle the iteration count; the static
    // map builds each size once and keeps it.
    static std::map<int, std::unique_ptr<Fixture>> trees;
    std::unique_ptr<Fixture>& tree = trees[int(state.range(0))];
    if (!tree) tree = std::make_unique<Fixture>(int(state.range(0)));
    Fixture& f = *tree;
    const int count = int(f.words.size());
    std::mt19937 random(4);
    char buffer[64];
    for (auto _ : state) {
        mondaro::SearchContext search = {};
        const std::string& typed = f.words[random() % f.words.size()];
        // Four letters stand for a word half typed: "BEANCO" is searched as "BEAN".
        std::snprintf(search.key, sizeof search.key, "%s", typed.substr(0, 4).c_str());
        search.language = mondaro::kEnglish;
        search.result = -1;
        mondaro::NearestWordVisitor nearest(search);
        f.trie.Visit(nearest, mondaro::WalkCommand::StartOver);
        // A search that leaves the result at -1 falls back to word 1.
        const int entry = std::max(1, search.result);
        // Keeps all 164 rows inside the list: entry 10 gives first 1, entry 500 gives 418, and the
        // last entry of 1,000,000 gives 999837, whose window ends on the last word.
        const int first = std::max(1, std::min(entry - 82, count - 163));
        Everything window;
        benchmark::DoNotOptimize(f.trie.WordsFrom(first, 164, window));
        // Reads entry, entry + 997 and entry + 1994, leaving out numbers past the last word.
        for (int n = entry; n < entry + 3 * 997 && n <= count; n += 997)
            benchmark::DoNotOptimize(f.trie.WordAt(n, buffer));
    }
    state.counters["words"] = double(count);
}
BENCHMARK(BM_KeystrokeWalk)->Arg(47078)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
