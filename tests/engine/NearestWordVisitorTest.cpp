#include "NearestWordVisitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CharacterRules.h"
#include "Language.h"
#include "TempDir.h"
#include "WordTrie.h"
#include "WordTrieWriter.h"

using namespace mondaro;

namespace {

constexpr int kStop = static_cast<int>(WalkCommand::Stop);

SearchContext ContextFor(const std::string& foldedKey, int language) {
    SearchContext context{};
    std::strncpy(context.key, foldedKey.c_str(), sizeof(context.key) - 1);
    context.language = language;
    context.result = -1;
    return context;
}

// A walk over a word list in collation order with the answers of WordTrie::Visit: an answer d
// settles the first d - 1 characters and continues with the next word that does not share the
// current word's first d characters; Stop stops.
void Walk(const std::vector<std::string>& words, WordVisitor& visitor) {
    size_t k = 0;
    while (k < words.size()) {
        int answer = static_cast<int>(visitor.OnWord(words[k].c_str(), int(k) + 1));
        if (answer == kStop) return;
        ASSERT_GE(answer, 1) << "at " << words[k];
        ASSERT_LE(answer, 127) << "at " << words[k];
        size_t d = size_t(answer);
        const std::string& current = words[k];
        auto sharesFirstD = [&](const std::string& w) {
            return current.size() >= d && w.size() >= d && w.compare(0, d, current, 0, d) == 0;
        };
        ++k;
        while (k < words.size() && sharesFirstD(words[k]))
            ++k;
    }
}

std::vector<std::string> InCollationOrder(std::vector<std::string> words, int language) {
    std::sort(words.begin(), words.end(), [language](const std::string& a, const std::string& b) {
        return CompareCollation(language, a, b) < 0;
    });
    return words;
}

// What the dictionary does for a typed text: upper-case, fold, walk; the word number or -1.
int FindNearest(const std::vector<std::string>& words, const std::string& typed, int language) {
    SearchContext context = ContextFor(FoldedCapitals(typed, language), language);
    NearestWordVisitor visitor(context);
    Walk(words, visitor);
    return context.result;
}

int NumberOf(const std::vector<std::string>& words, const std::string& word) {
    auto at = std::find(words.begin(), words.end(), word);
    return at == words.end() ? 0 : int(at - words.begin()) + 1;
}

int Answer(const std::string& key, const std::string& word, int language = kEnglish) {
    SearchContext context = ContextFor(key, language);
    NearestWordVisitor visitor(context);
    int answer = static_cast<int>(visitor.OnWord(word.c_str(), 7));
    EXPECT_EQ(context.result, answer == kStop ? 7 : -1) << key << " / " << word;
    return answer;
}

}  // namespace

TEST(NearestWordVisitor, AnswersOneWord) {
    struct Case {
        const char* name;
        std::string key;  // already folded
        std::string word;
        int expected;
    };
    const std::vector<Case> cases = {
        {"empty key", "", "X", kStop},
        {"equal", "ABC", "ABC", kStop},
        {"word is a prefix of the key: enter its children", "AB", "A", 2},
        {"first character lighter: skip the whole subtree", "B", "A", 1},
        {"later character lighter", "AB", "AA", 2},
        {"first heavier character", "AB", "AC", kStop},
        {"key is a prefix of the word", "A", "ABC", kStop},
        {"a period weighs less than a letter", "AD", "A.D.", 2},
        {"a hyphen weighs more than a letter", "AB", "A-B", kStop},
        {"hyphens on both sides", "E-M", "E-MAIL", kStop},
        {"periods on both sides", "A.D.", "A.D.", kStop},
        {"key's trailing hyphen", "A-", "AB", 2},
        {"key's space against the word's hyphen", "A B", "A-B", kStop},
        {"equal weights: by byte", "\x02", "\x01", 1},
        {"the word is taken as stored", "ETE", "\xC9T\xC9", kStop},
        {"... so its accent weighs more", "EZ", "E\xC9", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Answer(c.key, c.word), c.expected) << c.name;
}

TEST(NearestWordVisitor, AnswersGreekWords) {
    EXPECT_EQ(Answer("\xC1\xCD", "\xC1\xCD", kGreek), kStop);
    EXPECT_EQ(Answer("\xC1\xCD", "\xC1\xC2", kGreek), 2);
    EXPECT_EQ(Answer("\xD3", "\xD1\xCF", kGreek), 1);
    EXPECT_EQ(Answer("\xCD\xC5", "\xCD.\xCC.", kGreek), 2);  // an abbreviation passes by
}

TEST(NearestWordVisitor, AnswerStaysADepthForOverlongInput) {
    // A key of many characters would ask for depth 128, which Visit would read as a command.
    EXPECT_EQ(Answer(std::string(126, 'A') + "B", std::string(300, 'A')), 127);

    SearchContext context = ContextFor("", kEnglish);
    std::memset(context.key, 'A', sizeof(context.key));  // no terminator at all
    NearestWordVisitor visitor(context);
    EXPECT_EQ(visitor.OnWord("A", 1), WalkDepth(2));
    EXPECT_EQ(visitor.OnWord(std::string(127, 'A').c_str(), 2), WalkCommand::Stop);
    EXPECT_EQ(context.result, 2);
}

class NearestWordWalk : public testing::Test {
protected:
    // Stored as the word files hold them: folded capitals in collation order.
    const std::vector<std::string> english_ =
        InCollationOrder({"A",    "A.D.",     "ABACK",     "ABANDON", "ABOUT",    "BE",    "BED",
                          "BEEF", "BEE-HIVE", "CAT",       "EAGLE",   "E-MAIL",   "EMU",   "ETUDE",
                          "F",    "HIGH",     "HIGH-TECH", "HIGHWAY", "RE-ROUTE", "ROUTE", "ZOO"},
                         kEnglish);
};

TEST_F(NearestWordWalk, FindsTheWordATypedTextScrollsTo) {
    struct Case {
        const char* typed;
        const char* expected;  // nullptr: every word collates after the text
    };
    const std::vector<Case> cases = {
        {"", "A"},
        {"a", "A"},
        {"abandon", "ABANDON"},  // not the abbreviation met on the way
        {"aba", "ABACK"},
        {"a.d.", "A.D."},
        {"a.", "A.D."},
        {"ad", "BE"},
        {"bed", "BED"},
        {"abz", "BE"},
        {"bee", "BEEF"},
        {"beeh", "BEE-HIVE"},
        {"beehive", "BEE-HIVE"},
        {"high-tech", "HIGH-TECH"},
        {"high-", "HIGH-TECH"},
        {"highw", "HIGHWAY"},
        {"re-route", "RE-ROUTE"},
        {"rou", "ROUTE"},
        {"d", "EAGLE"},
        {"e-m", "E-MAIL"},
        {"et", "ETUDE"},
        {"\xC9t", "ETUDE"},
        {"\xE9tude", "ETUDE"},  // small e acute
        {"zoo", "ZOO"},
        {"zz", nullptr},
    };
    for (const Case& c : cases) {
        int expected = c.expected ? NumberOf(english_, c.expected) : -1;
        ASSERT_NE(expected, 0) << c.expected;
        EXPECT_EQ(FindNearest(english_, c.typed, kEnglish), expected) << c.typed;
    }
}

TEST_F(NearestWordWalk, CaseAndAccentsReachTheSameWord) {
    int found = FindNearest(english_, "e", kEnglish);
    EXPECT_EQ(found, NumberOf(english_, "EAGLE"));
    EXPECT_EQ(FindNearest(english_, "E", kEnglish), found);
    EXPECT_EQ(FindNearest(english_, "\xC9", kEnglish), found);
    EXPECT_EQ(FindNearest(english_, "\xE9", kEnglish), found);
}

TEST(NearestWordWalkGreek, LowerCaseAccentsAndFinalSigma) {
    // alpha-beta, alpha-xi, alpha with tonos-nu, rho-omicron, sigma-alpha, tau
    const std::vector<std::string> greek = InCollationOrder(
        {"\xC1\xC2", "\xC1\xCE", "\xA2\xCD", "\xD1\xCF", "\xD3\xC1", "\xD4"}, kGreek);
    ASSERT_EQ(greek[2], "\xA2\xCD");
    // small alpha with tonos, small nu: folds to alpha-nu, which the alpha-xi word passes
    EXPECT_EQ(FindNearest(greek, "\xDC\xED", kGreek), NumberOf(greek, "\xC1\xCE"));
    EXPECT_EQ(FindNearest(greek, "\xDC", kGreek), 1);
    EXPECT_EQ(FindNearest(greek, "\xF2", kGreek), NumberOf(greek, "\xD3\xC1"));  // final sigma
    EXPECT_EQ(FindNearest(greek, "\xF4\xF9", kGreek), -1);                       // tau-omega
}

namespace {

// Typed texts around every word of the list: the word, its prefixes, one letter past it, and
// hyphenated and accented variants.
std::vector<std::string> TypedTextsAround(const std::vector<std::string>& words) {
    std::vector<std::string> texts = {"",   "-",        ".",   " ",     "zz",
                                      "a-", "bee hive", "e-m", "\xC9t", "\xE9t"};
    for (const std::string& word : words) {
        for (size_t n = 1; n <= word.size(); ++n)
            texts.push_back(word.substr(0, n));
        texts.push_back(word + "Z");
        texts.push_back(word + "-");
    }
    return texts;
}

// The word a list in collation order stands at for a typed text: the first one that does not
// collate before the folded text (every word that begins with it is among those).
int FirstNotBefore(const std::vector<std::string>& words, const std::string& typed, int language) {
    const std::string key = FoldedCapitals(typed, language);
    auto at = std::lower_bound(words.begin(), words.end(), key,
                               [language](const std::string& word, const std::string& k) {
                                   return CompareCollation(language, word, k) < 0;
                               });
    return at == words.end() ? -1 : int(at - words.begin()) + 1;
}

int FindInTrie(WordTrie& trie, const std::string& typed, int language) {
    SearchContext context = ContextFor(FoldedCapitals(typed, language), language);
    NearestWordVisitor visitor(context);
    trie.Visit(visitor, WalkCommand::StartOver);
    return context.result;
}

}  // namespace

TEST_F(NearestWordWalk, WordTrieWalkFindsTheSameWords) {
    struct Layout {
        const char* name;
        int countThreshold;
    };
    const Layout layouts[] = {
        {"counts everywhere", 0}, {"no counts", WordTrieWriter::kNoCounts}, {"default", 10}};
    const std::vector<std::string> texts = TypedTextsAround(english_);
    for (const Layout& layout : layouts) {
        TempDir dir;
        WordTrieWriter writer;
        WordTrieWriter::Options options;
        options.countThreshold = layout.countThreshold;
        ASSERT_TRUE(writer.Build(english_, options)) << writer.error();
        ASSERT_TRUE(writer.WriteFiles(dir.File("words.bin"), dir.File("words.tab")))
            << writer.error();
        WordTrie trie;
        ASSERT_TRUE(trie.Open(dir.File("words.bin"), dir.File("words.tab"))) << trie.error();
        ASSERT_EQ(trie.WordCount(), int(english_.size()));

        EXPECT_EQ(FindInTrie(trie, "", kEnglish), 1) << layout.name;
        EXPECT_EQ(FindInTrie(trie, "zz", kEnglish), -1) << layout.name;
        EXPECT_EQ(FindInTrie(trie, "\xC9", kEnglish), NumberOf(english_, "EAGLE")) << layout.name;
        for (const std::string& typed : texts)
            EXPECT_EQ(FindInTrie(trie, typed, kEnglish), FirstNotBefore(english_, typed, kEnglish))
                << layout.name << ": " << typed;
    }
}
