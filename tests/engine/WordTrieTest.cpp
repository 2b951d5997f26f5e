/*
 * Builds word trees from known lists, opens them and checks that lookups by number, lookups by
 * word and walks agree with the list's own order, counted from 1. Many tests go through a helper
 * that runs the writer, stores both files in a temporary directory and opens the tree; that must
 * succeed before anything is asked. The parameterised tests put the same questions to a table of
 * file layouts, each of which must first show by the writer's statistics that it holds the forms
 * it stands for. The rest cover special files, steered walks, failures and refused lists.
 */
#include "WordTrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>

#include "TempDir.h"
#include "TrieValueTable.h"
#include "WordTrieWriter.h"

using namespace mondaro;
using Counting = WordTrie::Counting;
using Options = WordTrieWriter::Options;
using Stats = WordTrieWriter::Stats;
using SiblingLinks = WordTrieWriter::SiblingLinks;
using ChildLinks = WordTrieWriter::ChildLinks;

namespace {

// A collation that is not byte order: characters compare downwards, a prefix comes first.
bool DescendingCollation(const std::string& x, const std::string& y) {
    // The casts make bytes above 0x7F compare as large values even where char is signed. Only the
    // characters are reversed: "B" comes before "A", but a range that ends first still counts as
    // smaller, so "A" comes before "AB". The writer needs that, as it refuses a word that stands
    // before its own beginning.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [](char p, char q) { return uint8_t(p) > uint8_t(q); });
}

// Returns `count` distinct words in the descending order. The seed fixes the list, so a failure
// can be repeated. The alphabet and maxLength must allow at least `count` different words, or the
// loop does not end.
std::vector<std::string> RandomWords(uint32_t seed, int count, const std::string& alphabet,
                                     int maxLength) {
    std::mt19937 random(seed);
    std::set<std::string> unique;
    while (int(unique.size()) < count) {
        int length = 1 + int(random() % uint32_t(maxLength));
        std::string word;
        for (int i = 0; i < length; ++i)
            word += alphabet[random() % alphabet.size()];
        unique.insert(word);
    }
    std::vector<std::string> words(unique.begin(), unique.end());
    std::sort(words.begin(), words.end(), DescendingCollation);
    return words;
}

// Words with shared prefixes, prefixes that are words, high bytes and the longest word.
std::vector<std::string> FixtureWords() {
    std::vector<std::string> words = RandomWords(7, 400, "AEINST", 7);
    words.push_back("\xC1\xC2\xC3");
    words.push_back(std::string(63, '\xFF'));
    words.push_back("\x01");
    // This word is the beginning of the next one, so the tree has a word with a child at the
    // deepest level a 63-byte word reaches.
    words.push_back(std::string(62, '\x02'));
    words.push_back(std::string(63, '\x02'));
    // The words added by hand went to the end, so the list must be sorted again before the writer
    // will take it.
    std::sort(words.begin(), words.end(), DescendingCollation);
    return words;
}

// Gives a marker text on failure, so a comparison fails with a readable message and the unset
// buffer is never read. The 64 bytes hold the longest word, 63 bytes, and its end byte.
std::string WordAtOrFail(WordTrie& trie, int n) {
    char buffer[64];
    if (!trie.WordAt(n, buffer)) return "<WordAt failed>";
    return buffer;
}

// Writes the words with the options and opens the result.
class TrieFiles {
public:
    // Build must come first, since WriteFiles stores what it produced, and Open then reads those
    // files back. A failure at one step skips the later ones; the writer stays available, so a
    // test can print its error.
    bool Make(const std::vector<std::string>& words, const Options& options = Options()) {
        if (!writer_.Build(words, options)) return false;
        std::string path = dir_.File("words.bin");
        std::string companion = dir_.File("words.tab");
        return writer_.WriteFiles(path, companion) && trie_.Open(path, companion);
    }
    WordTrie& trie() { return trie_; }
    const WordTrieWriter& writer() const { return writer_; }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    WordTrieWriter writer_;
    WordTrie trie_;
};

// The defaulted comparison needs both the word and its number to match, so a right word with a
// wrong number fails.
struct Answered {
    std::string word;
    int number;
    bool operator==(const Answered&) const = default;
};

// Answers from a script, in turn; stops the walk when the script is used up.
class ScriptedVisitor : public WordVisitor {
public:
    explicit ScriptedVisitor(std::vector<WalkCommand> answers = {},
                             WalkCommand otherwise = WalkCommand::Stop)
        : answers_(std::move(answers)), otherwise_(otherwise) {}
    WalkCommand OnWord(const char* word, int number) override {
        seen.push_back({word, number});
        // The word is recorded first, so the size is the number of this call. With two scripted
        // answers, calls 1 and 2 take entries 0 and 1, and call 3 gets otherwise_. An empty script
        // gives otherwise_ from the first call on.
        return seen.size() <= answers_.size() ? answers_[seen.size() - 1] : otherwise_;
    }
    std::vector<Answered> seen;

private:
    std::vector<WalkCommand> answers_;
    WalkCommand otherwise_;
};

struct LayoutCase {
    const char* name;
    Options options;
    // Without this check a layout could pass although the writer never produced the form in
    // question. A plain function pointer is enough because the lambdas in the table capture
    // nothing.
    bool (*shows)(const Stats&);  // the forms this layout must really contain
};

// Sets the links and the placement only; counts, padding and widths keep their defaults.
Options With(SiblingLinks siblings, ChildLinks children,
             WordTrieWriter::Placement placement = WordTrieWriter::Placement::DepthFirst) {
    Options options;
    options.siblingLinks = siblings;
    options.childLinks = children;
    options.placement = placement;
    return options;
}

// Turns on the optional extras together. The leading bytes move the tree away from the start of
// the file, so a reader that ignored the root offset would begin in the wrong place.
Options Dressed() {
    Options options;
    options.extraCounts = true;
    options.maxPadding = 3;
    options.wideValues = true;
    options.wideIndices = true;
    options.leadingBytes = 300;
    return options;
}

Options Counted(int threshold) {
    Options options;
    options.countThreshold = threshold;
    return options;
}

// The statistics are indexed by link form. As the rows use them, sibling links are 1 for follows,
// 2 for short offset and 3 for long offset; child links are 1 for follows, 2 for distance, 3 for
// short offset and 4 for long offset.
const LayoutCase kLayouts[] = {
    {"Smallest", Options(),
     [](const Stats& s) {
         return s.childLinks[1] > 0 && s.childLinks[2] > 0 && s.countedNodes > 0;
     }},
    {"ChildFollows", With(SiblingLinks::Smallest, ChildLinks::Follows),
     [](const Stats& s) {
         // With a child placed right after its parent, the parent's next sibling lies further on
         // and has to be reached by offset, so both offset kinds must turn up.
         return s.childLinks[1] > 0 && s.siblingLinks[2] > 0 && s.siblingLinks[3] > 0;
     }},
    {"ShortOffsets", With(SiblingLinks::ShortOffset, ChildLinks::ShortOffset),
     // More targets than table E holds: the rest fall back to long offsets.
     [](const Stats& s) {
         // The sum is tested because the fallback to long offsets may fall on sibling links, on
         // child links or on both.
         return s.siblingLinks[2] > 0 && s.childLinks[3] > 0 &&
                s.siblingLinks[3] + s.childLinks[4] > 0;
     }},
    {"LongOffsets", With(SiblingLinks::LongOffset, ChildLinks::LongOffset),
     [](const Stats& s) { return s.siblingLinks[3] > 0 && s.childLinks[4] > 0; }},
    {"Distances", With(SiblingLinks::Follows, ChildLinks::Distance),
     [](const Stats& s) { return s.siblingLinks[1] > 0 && s.childLinks[2] > 0; }},
    {"MixedDepthFirst", With(SiblingLinks::Mixed, ChildLinks::Mixed),
     [](const Stats& s) {
         return s.siblingLinks[1] && s.siblingLinks[2] && s.siblingLinks[3] && s.childLinks[1] &&
                s.childLinks[2] && s.childLinks[3] && s.childLinks[4];
     }},
    {"MixedBreadthFirst",
     With(SiblingLinks::Mixed, ChildLinks::Mixed, WordTrieWriter::Placement::BreadthFirst),
     [](const Stats& s) { return s.inheritedBaseDistances > 0 && s.childLinks[2] > 0; }},
    {"NoCounts", Counted(WordTrieWriter::kNoCounts),
     [](const Stats& s) { return s.countedNodes == 0; }},
    {"CountsEverywhere", Counted(0), [](const Stats& s) { return s.countedNodes > 0; }},
    {"PaddedWideExtra", Dressed(),
     [](const Stats& s) {
         return s.paddedRecords > 0 && s.wideValues > 0 && s.twoByteIndices > 0 &&
                s.extraCounts > 0;
     }},
};

// GoogleTest finds this overload through the namespace of LayoutCase, so it must stay beside the
// type. Messages then show the layout's name instead of the raw bytes of the struct.
void PrintTo(const LayoutCase& layout, std::ostream* out) {
    *out << layout.name;
}

class WordTrieLayouts : public testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override {
        words_ = FixtureWords();
        ASSERT_TRUE(files_.Make(words_, GetParam().options)) << files_.writer().error();
        // The statistics exist only after Make has run the writer. A fatal failure here or above
        // keeps GoogleTest from running the test body on an unsuitable tree.
        ASSERT_TRUE(GetParam().shows(files_.writer().stats())) << "layout lacks the forms it tests";
    }
    std::vector<std::string> words_;
    TrieFiles files_;
};

}  // namespace

TEST_P(WordTrieLayouts, NumbersEveryWordInListOrder) {
    WordTrie& trie = files_.trie();
    const int count = int(words_.size());
    EXPECT_EQ(trie.WordCount(), count);
    // Rising numbers let each lookup continue from the one before. The random numbers further down
    // break that run, so lookups that cannot simply go on to the next word are covered too.
    for (int n = 1; n <= count; ++n)
        ASSERT_EQ(WordAtOrFail(trie, n), words_[n - 1]) << n;
    for (int n = 1; n <= count; ++n) {
        ASSERT_EQ(trie.IndexOf(words_[n - 1].c_str(), Counting::On), n) << words_[n - 1];
        // With counting off the answer says only whether the word was found: 1 for each word in
        // the list, whatever its number.
        ASSERT_EQ(trie.IndexOf(words_[n - 1].c_str(), Counting::Off), 1) << words_[n - 1];
    }
    std::mt19937 random(3);
    for (int i = 0; i < 300; ++i) {
        int n = 1 + int(random() % uint32_t(count));
        ASSERT_EQ(WordAtOrFail(trie, n), words_[n - 1]) << n;
    }
}

TEST_P(WordTrieLayouts, FindsNoWordThatIsNotInTheList) {
    WordTrie& trie = files_.trie();
    std::set<std::string> known(words_.begin(), words_.end());
    int misses = 0;
    for (const std::string& word : words_) {
        // Near misses: for "ANT" these are "AN", "ANTA", "ANTZ" and "ZANT". The last candidate is
        // 64 bytes long and its first 63 are a word in the list, so a reader that cut the key
        // short would wrongly find it.
        for (const std::string& other : {word.substr(0, word.size() - 1), word + "A", word + "Z",
                                         "Z" + word, std::string(64, '\x02')}) {
            // Some candidates are real words, such as the 62-byte word made by shortening the
            // 63-byte one.
            if (known.count(other)) continue;
            ASSERT_EQ(trie.IndexOf(other.c_str(), Counting::On), 0) << other;
            ASSERT_EQ(trie.IndexOf(other.c_str(), Counting::Off), 0) << other;
            ++misses;
        }
    }
    // The 405 words give 2025 candidates. This floor keeps the test from passing because nearly
    // all of them were skipped as known.
    EXPECT_GT(misses, 1000);
    EXPECT_EQ(trie.IndexOf("", Counting::On), 0);
}

TEST_P(WordTrieLayouts, VisitsEveryWordInOrder) {
    ScriptedVisitor visitor({}, WalkCommand::Next);
    // The result is 0 although every word was visited, because Next alone does not count a result.
    EXPECT_EQ(files_.trie().Visit(visitor, WalkCommand::StartOver), 0);
    ASSERT_EQ(visitor.seen.size(), words_.size());
    for (size_t i = 0; i < words_.size(); ++i)
        ASSERT_EQ(visitor.seen[i], (Answered{words_[i], int(i) + 1})) << i;
}

// The sequential walk against the words by number: the whole list in one walk, then windows
// from random starts, each followed by a word further on that continues the walk.
TEST_P(WordTrieLayouts, WordsFromHandsOutTheWordsInListOrder) {
    WordTrie& trie = files_.trie();
    const int count = int(words_.size());
    // Builds the answer from the list itself: expected(3, 2) holds words 3 and 4 with their
    // numbers.
    auto expected = [this](int first, int handed) {
        std::vector<Answered> words;
        for (int n = first; n < first + handed; ++n)
            words.push_back({words_[size_t(n) - 1], n});
        return words;
    };
    ScriptedVisitor all({}, WalkCommand::Next);
    // Asks for five words more than there are; the walk must end with the list and return the true
    // count.
    ASSERT_EQ(trie.WordsFrom(1, count + 5, all), count);
    ASSERT_EQ(all.seen, expected(1, count));

    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        const int first = 1 + int(random() % uint32_t(count));
        const int wanted = 1 + int(random() % 170);
        ScriptedVisitor window({}, WalkCommand::Next);
        const int handed = trie.WordsFrom(first, wanted, window);
        // A window near the end is cut short: with 405 words, a start at 400 leaves 405 - 400 + 1
        // = 6, however many were wanted.
        ASSERT_EQ(handed, std::min(wanted, count - first + 1)) << first;
        ASSERT_EQ(window.seen, expected(first, handed)) << first;
        // Starts at the first word not yet handed out and goes up to 39 beyond it. After words 10
        // to 29 this gives 30 to 69, so 30 tests the plain continuation and the others a jump
        // ahead.
        const int further = first + handed + int(random() % 40);
        if (further <= count) {
            ASSERT_EQ(WordAtOrFail(trie, further), words_[size_t(further) - 1]);
        }
    }
}

// The layout's name becomes part of the test's name, so names in the table must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Writer, WordTrieLayouts, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// A file assembled by hand, independent of the writer: distance links sharing their level's
// base, a wide node code, a subtree count, padding, a two-byte index, and offset links of
// every kind, with stray bytes where a wrong link would land.
TEST(WordTrie, ReadsAHandAssembledFile) {
    const std::vector<uint8_t> bytes = {
        0x00, 0x00,              //  0 A: distance D[0] = 6 from after its index, 2 -> 8
        0x01, 0x01,              //  2 B: distance D[1] = 1 from the base 8 -> 9
        0x02, 0x00, 0x00, 0x0C,  //  4 C: wide code, count C[0], long child offset 12
        0x04,                    //  8 X
        0xFF, 0xF0, 0x05,        //  9 Y: padding, two-byte code index
        0x06, 0x00, 0x10,        // 12 Z: long sibling offset 16
        0x00,                    // 15 stray
        0x07, 0x00,              // 16 W: sibling at E[0] = 18
        0x08, 0x01,              // 18 V: child at E[1] = 20
        0x09,                    // 20 U
    };
    TrieTables tables;
    // The wide code of C takes entries 2 and 3, so X is at index 4 and not 3, and the records
    // after it count on from there.
    tables.a = {0x8A41, 0x8A42, 0xFF00, 0xC443, 0x8058, 0x8059, 0x985A, 0x9057, 0x8356, 0x8055};
    // The number of words below C, without C itself: CZ, CW, CV and CVU.
    tables.c = {4};
    tables.d = {6, 1};
    tables.e = {18, 20};
    TempDir dir;
    WordTrie trie;
    ASSERT_TRUE(trie.Open(dir.Write("hand.bin", bytes), tables));
    const std::vector<std::string> words = {"A", "AX", "B", "BY", "C", "CZ", "CW", "CV", "CVU"};
    EXPECT_EQ(trie.WordCount(), 9);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(WordAtOrFail(trie, n), words[n - 1]);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(trie.IndexOf(words[n - 1].c_str(), Counting::On), n);
    // X does exist, but only below A, so a match on the letter alone is not enough.
    EXPECT_EQ(trie.IndexOf("CX", Counting::On), 0);
}

TEST(WordTrie, WordAtOutsideTheWordsLeavesTheBufferAlone) {
    TrieFiles files;
    // B comes first, so word 1 is B, word 2 is BA and word 3 is A.
    ASSERT_TRUE(files.Make({"B", "BA", "A"}));
    WordTrie& trie = files.trie();
    char buffer[64] = "untouched";
    EXPECT_FALSE(trie.WordAt(0, buffer));
    EXPECT_FALSE(trie.WordAt(-5, buffer));
    EXPECT_FALSE(trie.WordAt(4, buffer));
    EXPECT_STREQ(buffer, "untouched");
    // A null buffer only asks whether the number exists.
    EXPECT_TRUE(trie.WordAt(3, nullptr));
    EXPECT_TRUE(trie.WordAt(2, buffer));
    EXPECT_STREQ(buffer, "BA");
    EXPECT_FALSE(trie.WordAt(4, buffer));  // right after word 3 was reached by continuing
    EXPECT_STREQ(buffer, "BA");
}

// WordAt(n + 1) right after WordAt(n) continues the walk; it must agree with a fresh walk
// whatever ran in between.
TEST(WordTrie, ContinuedWordAtAgreesWithFreshWalks) {
    std::vector<std::string> words = RandomWords(11, 3000, "ABCDEFGH", 9);
    // The same questions run with counts on some nodes, with threshold 0 and with no counts at
    // all, because the numbers must not depend on what the file stores.
    for (int threshold : {10, 0, WordTrieWriter::kNoCounts}) {
        TrieFiles files;
        ASSERT_TRUE(files.Make(words, Counted(threshold))) << files.writer().error();
        WordTrie& trie = files.trie();
        std::mt19937 random(5);
        int n = 1;
        for (int step = 0; step < 2000; ++step) {
            // Half of the eight outcomes do nothing, which leaves plain runs from n to n + 1. The
            // others jump to a new number or put another operation between two lookups.
            switch (random() % 8) {
                case 0:
                    n = 1 + int(random() % words.size());
                    break;
                case 1:
                    trie.IndexOf(words[random() % words.size()].c_str(),
                                 random() % 2 ? Counting::On : Counting::Off);
                    break;
                case 2: {
                    ScriptedVisitor visitor({}, WalkCommand::Next);
                    trie.Visit(visitor, WalkCommand::StartOver);
                    break;
                }
                case 3:
                    trie.WordCount();
                    break;
                default:
                    break;
            }
            ASSERT_EQ(WordAtOrFail(trie, n), words[size_t(n) - 1]) << threshold << " " << n;
            // Goes to the next number and from the last back to the first: 3000 % 3000 + 1 is 1.
            n = n % int(words.size()) + 1;
        }
    }
}

TEST(WordTrie, WordsFromStopsWhereItIsTold) {
    TrieFiles files;
    ASSERT_TRUE(files.Make({"A", "AB", "B", "BA", "C"})) << files.writer().error();
    WordTrie& trie = files.trie();
    ScriptedVisitor stopping({WalkCommand::Next, WalkCommand::Stop}, WalkCommand::Next);
    // The word answered with Stop has been handed out, so it counts: AB and B make 2.
    EXPECT_EQ(trie.WordsFrom(2, 10, stopping), 2);
    EXPECT_EQ(stopping.seen, (std::vector<Answered>{{"AB", 2}, {"B", 3}}));
    ScriptedVisitor none({}, WalkCommand::Next);
    // Below the first number, past the last and an empty window: in all three the visitor is never
    // called.
    EXPECT_EQ(trie.WordsFrom(0, 3, none), 0);
    EXPECT_EQ(trie.WordsFrom(6, 3, none), 0);
    EXPECT_EQ(trie.WordsFrom(1, 0, none), 0);
    EXPECT_TRUE(none.seen.empty());
    // After a walk that ran to the end of the list, a number before it starts from the root.
    ScriptedVisitor tail({}, WalkCommand::Next);
    EXPECT_EQ(trie.WordsFrom(4, 5, tail), 2);
    EXPECT_EQ(WordAtOrFail(trie, 1), "A");
}

TEST(WordTrie, VisitorAnswersSteerTheWalk) {
    constexpr WalkCommand kNext = WalkCommand::Next, kStop = WalkCommand::Stop,
                          kStartOver = WalkCommand::StartOver,
                          kCountResult = WalkCommand::CountResult;
    constexpr auto Depth = WalkDepth;
    const std::vector<std::string> words = {"A", "AN", "AND", "ANT", "AT", "B", "BE", "BED", "C"};
    struct Case {
        const char* name;
        WalkCommand start;
        std::vector<WalkCommand> answers;
        std::vector<Answered> seen;
        int result;
    };
    // A depth limits how long the next word may be. After A, depth 1 leads to B, and the skipped
    // words still count, so B is number 6. In the third case depth 1 after ANT also passes over
    // AT; starting over with counting off then reports each number as 0. In the fourth, three
    // answers carry CountResult, including the one that starts over and the one that stops, so the
    // result is 3.
    const Case cases[] = {
        {"depth 1 skips the subtree", kStartOver, {Depth(1), kStop}, {{"A", 1}, {"B", 6}}, 0},
        {"depth 2 enters, then skips a sibling's subtree and counts results",
         kStartOver,
         {Depth(2), Depth(2), kStop | kCountResult},
         {{"A", 1}, {"AN", 2}, {"AT", 5}},
         1},
        {"deeper than a leaf goes on in order; restart without counting",
         kStartOver,
         {Depth(3), Depth(3), Depth(10), Depth(1), kStartOver | WalkCommand::CountingOff, kNext,
          kStop},
         {{"A", 1}, {"AN", 2}, {"AND", 3}, {"ANT", 4}, {"B", 6}, {"A", 0}, {"AN", 0}},
         0},
        {"a depth as start command enters the first word's children",
         Depth(3),
         {kNext | kCountResult, kStartOver | kCountResult, kStop | kCountResult},
         {{"AN", 2}, {"AND", 3}, {"A", 1}},
         3},
        {"the last word",
         kStartOver,
         {Depth(1), Depth(1), Depth(1), Depth(1)},
         {{"A", 1}, {"B", 6}, {"C", 9}},
         0},
    };
    // Skipping a subtree must add its words to the number whether the file stores counts or the
    // reader has to work them out.
    for (int threshold : {0, WordTrieWriter::kNoCounts}) {
        TrieFiles files;
        ASSERT_TRUE(files.Make(words, Counted(threshold)));
        for (const Case& c : cases) {
            // A new visitor for each case, since `seen` and the place in the script carry on from
            // call to call.
            ScriptedVisitor visitor(c.answers);
            EXPECT_EQ(files.trie().Visit(visitor, c.start), c.result) << c.name;
            EXPECT_EQ(visitor.seen, c.seen) << c.name << " counts " << threshold;
        }
    }
}

TEST(WordTrie, OpenFailuresSayWhichFileAndWhy) {
    TrieFiles files;
    ASSERT_TRUE(files.Make({"A"}));
    WordTrie trie;
    EXPECT_FALSE(trie.Open(files.dir().File("none.bin"), TrieTables{}));
    EXPECT_NE(trie.error().find("none.bin"), std::string::npos);
    EXPECT_NE(trie.error().find(MappedFileStatusText(MappedFile::Status::Missing)),
              std::string::npos);

    std::string badCompanion = files.dir().Write("bad.tab", {'W', 'T', '1', '1', 0, 0, 0, 0});
    // The word file itself is good here, so the error has to name the companion.
    EXPECT_FALSE(trie.Open(files.dir().File("words.bin"), badCompanion));
    EXPECT_NE(trie.error().find("bad.tab"), std::string::npos);
    EXPECT_FALSE(trie.isOpen());

    // The same object that failed twice must still open a good pair of files.
    ASSERT_TRUE(trie.Open(files.dir().File("words.bin"), files.dir().File("words.tab")));
    EXPECT_EQ(trie.WordCount(), 1);
    trie.Close();
    // After Close the questions may still be asked; they answer as for a tree without words.
    EXPECT_EQ(trie.WordCount(), 0);
    EXPECT_FALSE(trie.WordAt(1, nullptr));
    EXPECT_EQ(trie.IndexOf("A", Counting::On), 0);
}

TEST(WordTrieWriter, RefusesListsThatCannotBeATreeOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const char* reason;
    };
    // The reason is a piece of text looked for in the writer's error. The NUL case gives its
    // length, as the string would otherwise end after "A". In the split groups, words with a
    // common beginning are not next to each other: C stands between AB and AD, and AC between ABD
    // and ABE.
    const Case cases[] = {
        {"empty word", {"A", ""}, "empty"},
        {"too long", {std::string(64, 'A')}, "longer"},
        {"NUL byte", {std::string("A\0B", 3)}, "NUL"},
        {"repeated", {"A", "B", "B"}, "repeats"},
        {"extension before prefix", {"AB", "A"}, "order"},
        {"prefix group split", {"AB", "C", "AD"}, "order"},
        {"deep group split", {"ABC", "ABD", "AC", "ABE"}, "order"},
    };
    for (const Case& c : cases) {
        WordTrieWriter writer;
        EXPECT_FALSE(writer.Build(c.words)) << c.name;
        EXPECT_NE(writer.error().find(c.reason), std::string::npos)
            << c.name << ": " << writer.error();
    }
}

TEST(WordTrieWriter, AnEmptyListMakesAnEmptyTree) {
    TrieFiles files;
    ASSERT_TRUE(files.Make({}));
    EXPECT_EQ(files.trie().WordCount(), 0);
    EXPECT_FALSE(files.trie().WordAt(1, nullptr));
}

TEST(WordTrieWriter, LargeListsNeedTwoByteIndices) {
    // Enough words that the rarer table values need two-byte indices.
    std::vector<std::string> words = RandomWords(13, 30000, "ABCDEF", 12);
    TrieFiles files;
    ASSERT_TRUE(files.Make(words)) << files.writer().error();
    const Stats& stats = files.writer().stats();
    // Makes sure the list is large enough to bring out the two-byte form before the lookups are
    // trusted to cover it.
    EXPECT_GT(stats.twoByteIndices, 0);
    WordTrie& trie = files.trie();
    EXPECT_EQ(trie.WordCount(), int(words.size()));
    EXPECT_TRUE(trie.countIsComplete());
    for (int n = 1; n <= int(words.size()); ++n)
        ASSERT_EQ(WordAtOrFail(trie, n), words[n - 1]);
    for (int n = 1; n <= int(words.size()); n += 7)
        ASSERT_EQ(trie.IndexOf(words[n - 1].c_str(), Counting::On), n);
}

// Offset links reach 20 bits; distances are relative and the root offset has 32 bits.
TEST(WordTrieWriter, FarRecordsNeedDistancesNotOffsets) {
    const std::vector<std::string> words = {"A", "AB", "ABC", "AC", "B", "BA"};
    Options far = With(SiblingLinks::LongOffset, ChildLinks::LongOffset);
    // 0x100000 is 2 to the power of 20, one more than the largest 20-bit offset, 0xFFFFF, so no
    // record after the leading bytes can be reached by an offset link.
    far.leadingBytes = 0x100000;
    WordTrieWriter writer;
    EXPECT_FALSE(writer.Build(words, far));
    EXPECT_NE(writer.error().find("too large"), std::string::npos) << writer.error();

    // The leading bytes stay as they are and only the link forms change, so success here comes
    // from the links.
    far.siblingLinks = SiblingLinks::Follows;
    far.childLinks = ChildLinks::Distance;
    TrieFiles files;
    ASSERT_TRUE(files.Make(words, far)) << files.writer().error();
    EXPECT_EQ(files.writer().tables().rootOffset, 0x100000u);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(WordAtOrFail(files.trie(), n), words[n - 1]);
}

TEST(TrieValueTable, OrdersByUseAndWidensLargeValues) {
    TrieValueTable table;
    for (uint32_t value : {7u, 0x12345u, 0x12345u, 3u, 3u, 3u, 0xFF00u, 0x1000000u})
        table.Count(value);
    table.Build(4, false);
    // Most used first: 3 (three times) at index 0, then 0x12345 (twice) as the pair 0xFF01, 0x2345
    // at 1 and 2, then 7 at 3. 0xFF00 would itself look like the start of a pair, so it is written
    // as one at 4 and 5. 0x1000000 does not fit a pair and is left out.
    EXPECT_EQ(table.elements(), (std::vector<uint16_t>{3, 0xFF01, 0x2345, 7, 0xFF00, 0xFF00}));
    uint32_t index = 0;
    EXPECT_TRUE(table.Find(0xFF00, index));
    EXPECT_EQ(index, 4u);
    EXPECT_FALSE(table.Find(0x1000000, index));  // more than 24 bits
    // Builds again from the same counts with a lower limit. Index 4 was found under a limit of 4,
    // so the limit itself is still a usable index.
    table.Build(2, false);
    EXPECT_FALSE(table.Find(7, index));  // index 3 is past the limit
    EXPECT_FALSE(table.Find(0xFF00, index));
}
