// A word file and its companion made of the input: the count, words at both ends and in the
// middle, their numbers, and walks steered by the nearest-word search.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzFiles.h"
#include "NearestWordVisitor.h"
#include "SearchContext.h"
#include "TrieFormat.h"
#include "WordTrie.h"

namespace {

// Answers "descend" for each word and stops after a few hundred, so that a walk over a huge
// damaged tree stays bounded by the visitor as well as by the reader.
class BoundedVisitor : public mondaro::WordVisitor {
public:
    mondaro::WalkCommand OnWord(const char* word, int number) override {
        Require(std::strlen(word) <= mondaro::trie::kMaxWordLength, "a visited word fits");
        Require(number >= 0, "a visited number is not negative");
        return ++seen_ < 300 ? mondaro::WalkCommand::Next : mondaro::WalkCommand::Stop;
    }

private:
    int seen_ = 0;
};

void SearchNearest(mondaro::WordTrie& trie, const char* key) {
    mondaro::SearchContext context = {};
    std::strncpy(context.key, key, sizeof context.key - 1);
    context.language = 1;
    context.result = -1;
    mondaro::NearestWordVisitor visitor(context);
    trie.Visit(visitor, mondaro::WalkCommand::StartOver);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFiles files;
    std::vector<std::string_view> parts = SplitParts(data, size, 2);
    std::string companion = files.Write("words.tab", parts[0]);
    std::string path = files.Write("words.bin", parts[1]);
    mondaro::WordTrie trie;
    if (!trie.Open(path, companion)) return 0;

    const int count = trie.WordCount();
    Require(count >= 0, "the count is not negative");
    char word[mondaro::trie::kWordBufferSize + 8];
    // A damaged tree can count up to INT_MAX words: one past the end is then no number.
    const int pastEnd = count < INT_MAX ? count + 1 : count;
    for (int n : {1, count / 2, count, pastEnd, 2}) {
        if (n < 1 || !trie.WordAt(n, word)) continue;
        Require(std::strlen(word) <= mondaro::trie::kMaxWordLength, "a word fits its buffer");
        trie.IndexOf(word, mondaro::WordTrie::Counting::On);
        trie.IndexOf(word, mondaro::WordTrie::Counting::Off);
        SearchNearest(trie, word);
        if (n < INT_MAX) trie.WordAt(n + 1, word);  // continues from the word before
    }
    trie.IndexOf("", mondaro::WordTrie::Counting::On);
    SearchNearest(trie, "");
    SearchNearest(trie, "M");
    BoundedVisitor visitor;
    trie.Visit(visitor, mondaro::WalkCommand::StartOver);
    return 0;
}
