// Damaged word files and tables must never make a reader read outside the file, crash or
// hang: every operation returns whatever it could decode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "TempDir.h"
#include "WordTrie.h"
#include "WordTrieWriter.h"

using namespace mondaro;
using Counting = WordTrie::Counting;

namespace {

std::vector<std::string> SomeWords() {
    std::vector<std::string> words;
    for (const char* stem : {"AN", "ANT", "BE", "BEE", "CAT", "DO", "DOG", "E"})
        for (const char* tail : {"", "A", "ES", "ING", "S"})
            words.push_back(std::string(stem) + tail);
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// Stops after a while so that a damaged tree that seems endless keeps the test short.
class CountingVisitor : public WordVisitor {
public:
    explicit CountingVisitor(uint32_t seed) : random_(seed) {}
    WalkCommand OnWord(const char* word, int number) override {
        EXPECT_LT(std::strlen(word), 64u);
        EXPECT_GE(number, 0);
        if (++calls_ > 3000) return WalkCommand::Stop;
        uint32_t pick = random_() % 4;
        return pick == 0 ? WalkCommand::Next : WalkDepth(int(1 + random_() % 8));
    }

private:
    std::mt19937 random_;
    int calls_ = 0;
};

// Runs every operation; returns a digest of the answers so damage that changes them shows.
// Joins what a sequential walk hands out; every word ends inside the reader's word buffer.
class JoiningVisitor : public WordVisitor {
public:
    WalkCommand OnWord(const char* word, int number) override {
        EXPECT_NE(std::memchr(word, '\0', 64), nullptr);
        joined += std::to_string(number) + word + ',';
        return WalkCommand::Next;
    }
    std::string joined;
};

std::string Exercise(WordTrie& trie, const std::vector<std::string>& words, uint32_t seed) {
    std::string digest = std::to_string(trie.WordCount()) + ":";
    char buffer[64];
    int limit = std::min(trie.WordCount(), 300) + 2;
    for (int n = 1; n <= limit; ++n) {
        std::memset(buffer, 'x', sizeof buffer);
        if (!trie.WordAt(n, buffer)) break;
        EXPECT_NE(std::memchr(buffer, '\0', sizeof buffer), nullptr);
        digest += buffer;
        digest += ',';
    }
    for (int n : {1, 7, 40, 1000000})
        digest += trie.WordAt(n, nullptr) ? "+" : "-";
    for (const std::string& word : words)
        digest += std::to_string(trie.IndexOf(word.c_str(), Counting::On) +
                                 trie.IndexOf(word.c_str(), Counting::Off));
    CountingVisitor visitor(seed);
    digest += std::to_string(trie.Visit(visitor, WalkCommand::StartOver));
    // Sequential walks from a fresh start, then continuing from where the last one stopped.
    for (int first : {3, 1, 5, 60}) {
        JoiningVisitor joining;
        digest += std::to_string(trie.WordsFrom(first, 400, joining)) + joining.joined + ';';
    }
    return digest;
}

void Flip(std::vector<uint8_t>& bytes, std::mt19937& random, int flips) {
    if (bytes.empty()) return;
    for (int i = 0; i < flips; ++i)
        bytes[random() % bytes.size()] ^= uint8_t(1u << (random() % 8));
}

void DamageTables(TrieTables& tables, std::mt19937& random) {
    std::vector<uint16_t>* all[] = {&tables.a, &tables.b, &tables.c, &tables.d, &tables.e};
    switch (random() % 4) {
        case 0:
            tables.rootOffset = random() % 4096;
            break;
        case 1: {
            std::vector<uint16_t>& table = *all[random() % 5];
            if (!table.empty()) table[random() % table.size()] ^= uint16_t(1u << (random() % 16));
            break;
        }
        case 2: {
            std::vector<uint16_t>& table = *all[random() % 5];
            table.resize(table.size() / 2);
            break;
        }
        default:
            tables.a[random() % tables.a.size()] = uint16_t(0xFF00 | (random() & 0xFF));
            break;
    }
}

}  // namespace

TEST(WordTrieDamage, DamagedFilesAndTablesAlwaysReturn) {
    const std::vector<std::string> words = SomeWords();
    WordTrieWriter::Options mixed;
    mixed.siblingLinks = WordTrieWriter::SiblingLinks::Mixed;
    mixed.childLinks = WordTrieWriter::ChildLinks::Mixed;
    mixed.countThreshold = 2;
    mixed.maxPadding = 1;
    mixed.extraCounts = true;
    TempDir dir;
    std::mt19937 random(2024);
    int changed = 0;
    for (const WordTrieWriter::Options& options : {WordTrieWriter::Options(), mixed}) {
        WordTrieWriter writer;
        ASSERT_TRUE(writer.Build(words, options)) << writer.error();
        WordTrie sound;
        ASSERT_TRUE(sound.Open(dir.Write("sound.bin", writer.fileBytes()), writer.tables()));
        ASSERT_EQ(sound.WordCount(), int(words.size()));
        const std::string soundDigest = Exercise(sound, words, 1);
        for (int variant = 0; variant < 150; ++variant) {
            std::vector<uint8_t> bytes = writer.fileBytes();
            TrieTables tables = writer.tables();
            switch (variant % 4) {
                case 0:
                    bytes.resize(random() % bytes.size());
                    break;
                case 1:
                    Flip(bytes, random, 1 + int(random() % 4));
                    break;
                case 2:
                    DamageTables(tables, random);
                    break;
                default:
                    Flip(bytes, random, 1);
                    DamageTables(tables, random);
                    break;
            }
            WordTrie trie;
            ASSERT_TRUE(trie.Open(dir.Write("damaged.bin", bytes), tables));
            if (Exercise(trie, words, 1) != soundDigest) ++changed;
        }
    }
    EXPECT_GT(changed, 150);  // the damage really reaches the decoder
}

TEST(WordTrieDamage, LinksThatLoopEndTheWalk) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<uint16_t> codes;
    };
    const Case cases[] = {
        // A's next sibling is A itself.
        {"sibling loop", {0x00, 0x00, 0x00}, {0x9841}},
        // A's child is A's own list, 63 levels deep.
        {"child loop", {0x00, 0x00, 0x00}, {0x8441}},
        // A and B both lead back to their own list: a tree that doubles at every level.
        {"doubling", {0x00, 0x00, 0x00, 0x01, 0x00, 0x00}, {0x8C41, 0x8442}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        TrieTables tables;
        tables.a = c.codes;
        WordTrie trie;
        ASSERT_TRUE(trie.Open(dir.Write("loop.bin", c.bytes), tables));
        int count = trie.WordCount();
        EXPECT_GT(count, 1) << c.name;
        EXPECT_FALSE(trie.countIsComplete()) << c.name;
        EXPECT_TRUE(trie.WordAt(1, nullptr)) << c.name;
        trie.WordAt(count + 1, nullptr);
        trie.IndexOf("AAAAZ", Counting::On);
        CountingVisitor visitor(3);
        trie.Visit(visitor, WalkCommand::StartOver);
    }
    // A word 63 levels down the doubling tree is found directly when nothing is counted.
    TrieTables tables;
    tables.a = cases[2].codes;
    WordTrie trie;
    ASSERT_TRUE(trie.Open(dir.Write("loop.bin", cases[2].bytes), tables));
    std::string deep;
    for (int i = 0; i < 63; ++i)
        deep += i % 2 ? 'B' : 'A';
    EXPECT_EQ(trie.IndexOf(deep.c_str(), Counting::Off), 1);
    EXPECT_EQ(trie.IndexOf((deep + "A").c_str(), Counting::Off), 0);
}
