#include "WordCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DictionaryFiles.h"
#include "Language.h"
#include "NearestWordVisitor.h"
#include "WordList.h"
#include "WordListWriter.h"
#include "WordTrie.h"

using namespace mondaro;

namespace {

// Records the words handed out and answers Stop on the `stopAt`-th (0: never).
class Recorder : public WordVisitor {
public:
    explicit Recorder(int stopAt = 0) : stopAt_(stopAt) {}
    WalkCommand OnWord(const char* word, int number) override {
        seen.emplace_back(word, number);
        // The word is recorded before this comparison, so the size is the number of the current
        // call and at least 1. That is why a stopAt_ of 0 never matches, and why the word answered
        // with Stop is in `seen` too.
        return int(seen.size()) == stopAt_ ? WalkCommand::Stop : WalkCommand::Next;
    }
    std::vector<std::pair<std::string, int>> seen;

private:
    int stopAt_;
};

// A cache of `words` through their stored list, written as NAME.lst.
bool BuildCache(WordCache& cache, const TempDir& dir, const std::string& name,
                const std::vector<std::string>& words) {
    WordListWriter writer;
    WordList list;
    return writer.Write(dir.File(name + ".lst"), words) && list.Open(dir.File(name + ".lst")) &&
           cache.Build(std::move(list));
}

class WordCacheTest : public testing::Test {
protected:
    void SetUp() override {
        words_ = SortedWords(
            {"A", "AB", "ABC", "B", "BA", "HOUSE", "HOUSE-BOAT", "HOUSES", std::string(63, 'Z')},
            kEnglish);
        ASSERT_TRUE(WriteWordFiles(dir_, "words", words_));
        ASSERT_TRUE(trie_.Open(dir_.File("words.bin"), dir_.File("words.tab")));
    }

    int count() const { return int(words_.size()); }

    TempDir dir_;
    std::vector<std::string> words_;
    WordTrie trie_;
};

TEST_F(WordCacheTest, HoldsEveryWordOfTheList) {
    WordCache cache;
    ASSERT_TRUE(BuildCache(cache, dir_, "words", words_));
    ASSERT_EQ(cache.count(), count());
    for (int n = 1; n <= count(); ++n)
        EXPECT_EQ(cache.Word(n), words_[size_t(n - 1)]) << n;
    EXPECT_GE(cache.bytes(), size_t(63 + 1));
}

// The same answers as the tree's own walk, whatever the window and wherever the visitor stops.
// One pass over the block finds what a test of each word finds: every word holding the key once,
// within the range only, and nothing for a key that no word can hold.
TEST_F(WordCacheTest, WordsContainingFindsTheWordsThatHoldTheKey) {
    WordCache cache;
    ASSERT_TRUE(BuildCache(cache, dir_, "words", words_));
    struct Case {
        int first, count;
        std::string key;
        std::set<std::string> found;
        int covered;
    };
    const std::string zs(63, 'Z');
    const Case cases[] = {
        {1, 9, "OUSE", {"HOUSE", "HOUSE-BOAT", "HOUSES"}, 9},
        {1, 9, "B", {"AB", "ABC", "B", "BA", "HOUSE-BOAT"}, 9},
        {1, 9, "ZZ", {zs}, 9},
        {1, 9, "Q", {}, 9},
        {1, 3, "B", {"AB", "ABC"}, 3},
        {3, 100, "A", {"ABC", "BA", "HOUSE-BOAT"}, 7},
        {1, 9, std::string("A\0A", 3), {}, 9},
        {1, 2, "", {"A", "AB"}, 2},
        {10, 5, "A", {}, 0},
        {1, 0, "A", {}, 0},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        EXPECT_EQ(cache.WordsContaining(c.first, c.count, c.key, recorder), c.covered) << c.key;
        std::set<std::string> found;
        for (const auto& [word, number] : recorder.seen) {
            EXPECT_EQ(word, cache.Word(number)) << c.key;
            EXPECT_TRUE(found.insert(word).second) << word << " twice for " << c.key;
        }
        EXPECT_EQ(found, c.found) << c.key;
    }
    // The visitor's Stop ends the pass at the match it answered.
    Recorder stopper(2);
    EXPECT_EQ(cache.WordsContaining(1, 9, "B", stopper), 0);
    EXPECT_EQ(stopper.seen.size(), 2u);
}

// A scan of a whole list with no cache built finds what the cache finds, with the same numbers,
// and stops where the visitor says.
TEST_F(WordCacheTest, AScanOfTheWholeListFindsWhatTheCacheFinds) {
    WordCache cache;
    ASSERT_TRUE(BuildCache(cache, dir_, "words", words_));
    WordList list;
    ASSERT_TRUE(list.Open(dir_.File("words.lst")));
    const std::string keys[] = {"OUSE", "B", "ZZ", "Q", "A", "", "S", std::string("A\0A", 3)};
    for (const std::string& key : keys) {
        Recorder fromCache, fromScan;
        cache.WordsContaining(1, count(), key, fromCache);
        EXPECT_TRUE(WordCache::ScanContaining(list, key, fromScan)) << key;
        EXPECT_EQ(fromScan.seen, fromCache.seen) << key;
    }
    Recorder stopper(2);
    EXPECT_TRUE(WordCache::ScanContaining(list, "B", stopper));
    EXPECT_EQ(stopper.seen.size(), 2u);
    Recorder none;
    EXPECT_TRUE(WordCache::ScanContaining(WordList{}, "A", none));
    EXPECT_TRUE(none.seen.empty());
}

TEST_F(WordCacheTest, WordsFromAnswersAsTheTreeDoes) {
    WordCache cache;
    ASSERT_TRUE(BuildCache(cache, dir_, "words", words_));
    struct Case {
        int first, count, stopAt, handed;
    };
    const Case cases[] = {{1, 9, 0, 9},  {1, 100, 0, 9}, {4, 3, 0, 3}, {9, 5, 0, 1},
                          {2, 10, 2, 2}, {3, 1, 1, 1},   {0, 3, 0, 0}, {10, 3, 0, 0},
                          {1, 0, 0, 0},  {5, -1, 0, 0},  {-7, 2, 0, 0}};
    for (const Case& c : cases) {
        Recorder fromCache(c.stopAt), fromTree(c.stopAt);
        EXPECT_EQ(cache.WordsFrom(c.first, c.count, fromCache), c.handed)
            << c.first << " " << c.count;
        EXPECT_EQ(trie_.WordsFrom(c.first, c.count, fromTree), c.handed)
            << c.first << " " << c.count;
        EXPECT_EQ(fromCache.seen, fromTree.seen) << c.first << " " << c.count;
    }
}

TEST_F(WordCacheTest, NoListIsNoCache) {
    WordCache cache;
    EXPECT_FALSE(cache.Build(WordList{}));
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.bytes(), 0u);
    Recorder none;
    EXPECT_EQ(cache.WordsFrom(1, 3, none), 0);
    EXPECT_EQ(cache.WordsContaining(1, 3, "A", none), 0);
    EXPECT_TRUE(none.seen.empty());
}

// Answers random depths, from 1 to two past the word's length, and Stop after `calls` words.
class RandomDepths : public WordVisitor {
public:
    RandomDepths(uint32_t seed, int calls) : random_(seed), calls_(calls) {}
    WalkCommand OnWord(const char* word, int number) override {
        seen.emplace_back(word, number);
        if (int(seen.size()) == calls_) return WalkCommand::Stop;
        // For "AB" the remainder is 0 to 3, so the depth is 1 to 4; adding 1 keeps a depth of 0
        // from coming out.
        return WalkDepth(1 + int(random_() % (std::string(word).size() + 2)));
    }
    std::vector<std::pair<std::string, int>> seen;

private:
    std::mt19937 random_;
    int calls_;
};

// Words with long shared beginnings, hyphens and periods, so that runs of every length occur.
std::vector<std::string> PrefixRichWords(int language) {
    std::mt19937 random(11);
    std::set<std::string> unique;
    const std::string letters = language == kEnglish ? "AB-.E" : "\xC1\xC2\xC6\xD6\xD9";
    // Repeats add nothing to the set, so the loop runs until 600 distinct words exist.
    while (unique.size() < 600) {
        std::string word;
        for (int length = 1 + int(random() % 9); length > 0; --length)
            word += letters[random() % letters.size()];
        unique.insert(word);
    }
    return SortedWords({unique.begin(), unique.end()}, language);
}

// The copy's walk against the tree's for the answers a visitor can give it.
TEST_F(WordCacheTest, VisitByDepthWalksAsTheTreeDoes) {
    for (int language : {kEnglish, kGreek}) {
        const std::vector<std::string> words = PrefixRichWords(language);
        ASSERT_TRUE(WriteWordFiles(dir_, "rich", words));
        WordTrie trie;
        ASSERT_TRUE(trie.Open(dir_.File("rich.bin"), dir_.File("rich.tab")));
        WordCache cache;
        ASSERT_TRUE(BuildCache(cache, dir_, "rich", words));
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            RandomDepths fromCache(seed, 1 + int(seed % 90)), fromTree(seed, 1 + int(seed % 90));
            cache.VisitByDepth(fromCache);
            trie.Visit(fromTree, WalkCommand::StartOver);
            ASSERT_EQ(fromCache.seen, fromTree.seen) << language << " " << seed;
        }
        // The nearest-word search of every beginning of every word, and of keys past them.
        for (const std::string& word : words) {
            for (size_t length = 1; length <= word.size() + 1; ++length) {
                const std::string key =
                    word.substr(0, length) + (length > word.size() ? "\xFF" : "");
                SearchContext inCache = {}, inTree = {};
                for (SearchContext* context : {&inCache, &inTree}) {
                    std::snprintf(context->key, sizeof context->key, "%s", key.c_str());
                    context->language = language;
                    context->result = -1;
                }
                NearestWordVisitor cacheVisitor(inCache), treeVisitor(inTree);
                cache.VisitByDepth(cacheVisitor);
                trie.Visit(treeVisitor, WalkCommand::StartOver);
                ASSERT_EQ(inCache.result, inTree.result) << language << " " << key;
            }
        }
    }
}

}  // namespace
