#include "WordCache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DictionaryFiles.h"
#include "Language.h"
#include "WordTrie.h"

using namespace mondaro;

namespace {

// Records the words handed out and answers Stop on the `stopAt`-th (0: never).
class Recorder : public WordVisitor {
public:
    explicit Recorder(int stopAt = 0) : stopAt_(stopAt) {}
    WalkCommand OnWord(const char* word, int number) override {
        seen.emplace_back(word, number);
        return int(seen.size()) == stopAt_ ? WalkCommand::Stop : WalkCommand::Next;
    }
    std::vector<std::pair<std::string, int>> seen;

private:
    int stopAt_;
};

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

TEST_F(WordCacheTest, HoldsEveryWordOfTheTree) {
    WordCache cache;
    ASSERT_TRUE(cache.Build(trie_, count(), std::stop_token{}));
    ASSERT_EQ(cache.count(), count());
    for (int n = 1; n <= count(); ++n)
        EXPECT_EQ(cache.Word(n), words_[size_t(n - 1)]) << n;
    EXPECT_GE(cache.bytes(), size_t(63 + 1));
}

// The same answers as the tree's own walk, whatever the window and wherever the visitor stops.
TEST_F(WordCacheTest, WordsFromAnswersAsTheTreeDoes) {
    WordCache cache;
    ASSERT_TRUE(cache.Build(trie_, count(), std::stop_token{}));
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

TEST_F(WordCacheTest, AnIncompleteCopyIsNoCache) {
    WordCache cache;
    // A tree with fewer words than asked for.
    EXPECT_FALSE(cache.Build(trie_, count() + 1, std::stop_token{}));
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.bytes(), 0u);
    Recorder none;
    EXPECT_EQ(cache.WordsFrom(1, 3, none), 0);
    // A stop requested before the copy ends it.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(cache.Build(trie_, count(), stop.get_token()));
    EXPECT_EQ(cache.count(), 0);
    EXPECT_FALSE(cache.Build(trie_, 0, std::stop_token{}));
}

}  // namespace
