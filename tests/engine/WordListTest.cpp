// The stored word list: written and read back whole, and refused, never misread, when damaged.
#include "WordList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "WordCache.h"
#include "WordListFormat.h"
#include "WordListWriter.h"

using namespace mondaro;

namespace {

// A list file's bytes: the header stating `count`, then `body`.
std::vector<uint8_t> ListBytes(uint32_t count, const std::string& body) {
    std::vector<uint8_t> bytes(std::begin(wordlist::kMagic), std::end(wordlist::kMagic));
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(count >> shift));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

class Counter : public WordVisitor {
public:
    WalkCommand OnWord(const char*, int) override {
        ++words;
        return WalkCommand::Next;
    }
    int words = 0;
};

}  // namespace

TEST(WordListTest, ReadsBackTheWordsWritten) {
    TempDir dir;
    const std::vector<std::string> words = {"A", "HOUSE", std::string(63, 'Z'), "\xC1\xD6"};
    WordListWriter writer;
    ASSERT_TRUE(writer.Write(dir.File("words.lst"), words)) << writer.error();
    WordList list;
    ASSERT_TRUE(list.Open(dir.File("words.lst"))) << list.error();
    EXPECT_EQ(list.count(), 4);
    std::string expected;
    for (const std::string& word : words)
        expected += word + '\0';
    EXPECT_EQ(list.block(), expected);

    // An empty list is sound too.
    ASSERT_TRUE(writer.Write(dir.File("empty.lst"), {}));
    ASSERT_TRUE(list.Open(dir.File("empty.lst")));
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.block().empty());
}

TEST(WordListTest, TheWriterRefusesWordsTheFormatCannotHold) {
    TempDir dir;
    for (const std::string& word : {std::string(), std::string(64, 'A'), std::string("A\0B", 3)}) {
        WordListWriter writer;
        EXPECT_FALSE(writer.Write(dir.File("bad.lst"), {"A", word})) << word.size();
        EXPECT_NE(writer.error().find("bad.lst"), std::string::npos);
    }
}

// A header that does not fit the file is refused at open; a word that is not as the format has
// it by the pass that first reads them all. Either way nothing of the list is used.
TEST(WordListTest, ADamagedListIsRefused) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        bool opens;
    } cases[] = {
        {"empty file", {}, false},
        {"header cut short", std::vector<uint8_t>(wordlist::kMagic, wordlist::kMagic + 8), false},
        {"wrong magic",
         [] {
             auto bytes = ListBytes(1, std::string("A\0", 2));
             bytes[0] ^= 1;
             return bytes;
         }(),
         false},
        {"more words stated than bytes", ListBytes(3, std::string("A\0B\0", 4)), false},
        {"count without words", ListBytes(1, ""), false},
        {"words without count", ListBytes(0, std::string("A\0", 2)), false},
        {"the last word not ended", ListBytes(2, std::string("A\0B", 3)), false},
        {"count past INT_MAX", ListBytes(0x80000000u, std::string("A\0", 2)), false},
        {"more words stated", ListBytes(3, std::string("AB\0CDE\0", 7)), true},
        {"fewer words stated", ListBytes(1, std::string("A\0B\0", 4)), true},
        {"an empty word", ListBytes(2, std::string("AB\0\0", 4)), true},
        {"an empty first word", ListBytes(1, std::string("\0\0", 2)), true},
        {"a word of 64 bytes", ListBytes(1, std::string(64, 'A') + '\0'), true},
        {"a long word past a chunk",
         ListBytes(2, "A" + std::string(1, '\0') + std::string(70, 'B') + '\0'), true},
    };
    TempDir dir;
    for (const auto& c : cases) {
        dir.Write("bad.lst", c.bytes);
        WordList list;
        ASSERT_EQ(list.Open(dir.File("bad.lst")), c.opens) << c.what;
        if (!c.opens) {
            EXPECT_NE(list.error().find("bad.lst"), std::string::npos) << c.what;
            EXPECT_EQ(list.count(), 0) << c.what;
            EXPECT_TRUE(list.block().empty()) << c.what;
            continue;
        }
        // The scan that checks as it goes hands out none of a damaged list's words.
        Counter scanned;
        EXPECT_FALSE(WordCache::ScanContaining(list, "", scanned)) << c.what;
        EXPECT_EQ(scanned.words, 0) << c.what;
        WordCache cache;
        EXPECT_FALSE(cache.Build(std::move(list))) << c.what;
        EXPECT_EQ(cache.count(), 0) << c.what;
    }
    WordList missing;
    EXPECT_FALSE(missing.Open(dir.File("none.lst")));
    EXPECT_NE(missing.error().find("file is missing"), std::string::npos);
}

// Words of every length from 1 to 63 at every alignment: the pass finds each one.
TEST(WordListTest, TheCacheFindsEveryWordWhateverItsLength) {
    std::vector<std::string> words;
    for (size_t length = 1; length <= 63; ++length)
        for (char c : {'A', 'B', 'C'})
            words.push_back(std::string(length, c));
    TempDir dir;
    ASSERT_TRUE(WordListWriter().Write(dir.File("words.lst"), words));
    WordList list;
    ASSERT_TRUE(list.Open(dir.File("words.lst")));
    WordCache cache;
    ASSERT_TRUE(cache.Build(std::move(list)));
    ASSERT_EQ(cache.count(), int(words.size()));
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(cache.Word(int(i) + 1), words[i]) << i;
}

// A moved list hands its words over and leaves nothing behind that points into the mapping.
TEST(WordListTest, MovingHandsTheMappingOver) {
    TempDir dir;
    ASSERT_TRUE(WordListWriter().Write(dir.File("words.lst"), {"A", "B"}));
    WordList first;
    ASSERT_TRUE(first.Open(dir.File("words.lst")));
    WordList second = std::move(first);
    EXPECT_EQ(second.count(), 2);
    EXPECT_EQ(second.block(), std::string("A\0B\0", 4));
    EXPECT_EQ(first.count(), 0);  // NOLINT(bugprone-use-after-move): moved-from state is defined
    EXPECT_TRUE(first.block().empty());
}
