#include "Dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <thread>

#include "CharacterRules.h"
#include "DictionaryFiles.h"
#include "Language.h"
#include "PackedTableWriter.h"
#include "TrieTables.h"
#include "WordTrie.h"

using namespace mondaro;

namespace {

using Row = TranslationRow;

// Greek words as code page 1253 bytes, in their stored (folded capital) form.
const std::string kAlpha = "\xC1\xC3\xC1\xD0\xC7";         // ΑΓΑΠΗ
const std::string kHouse = "\xD3\xD0\xC9\xD4\xC9";         // ΣΠΙΤΙ
const std::string kBig = "\xCC\xC5\xC3\xC1\xCB\xCF";       // ΜΕΓΑΛΟ
const std::string kZeta = "\xC6\xD9\xC7";                  // ΖΩΗ
const std::string kLast = "\xD9\xD1\xC1";                  // ΩΡΑ
const std::string kHouseSpelled = "\xD3\xD0\xBA\xD4\xC9";  // ΣΠΊΤΙ
const std::string kHousePronunciation = "h\u02C8a\u028As";

class DictionaryTest : public testing::Test {
protected:
    void SetUp() override {
        english_ = SortedWords(
            {"BIG", "HOUSE", "HOUSE-BOAT", "HOUSES", "LOVE", "LIFE", "TIME", "AN: ARTICLE"},
            kEnglish);
        greek_ = SortedWords({kAlpha, kHouse, kBig, kZeta, kLast}, kGreek);
        ASSERT_TRUE(WriteLanguageFiles(dir_, 0, english_));
        ASSERT_TRUE(WriteLanguageFiles(dir_, 1, greek_));
        std::vector<Row> english(english_.size()), greek(greek_.size());
        english[size_t(En("HOUSE") - 1)] = {{El(kHouse), 2}, {El(kBig), 0}, {El(kAlpha), 7}};
        english[size_t(En("BIG") - 1)] = {{El(kBig), 0}};
        english[size_t(En("LOVE") - 1)] = {{El(kAlpha), 6}, {El(kAlpha), 2}};
        greek[size_t(El(kHouse) - 1)] = {{En("HOUSE"), 2}, {En("AN: ARTICLE"), 1}};
        ASSERT_TRUE(WriteDirectionTable(dir_, "l1l2data.bin", english, {En("TIME")}));
        ASSERT_TRUE(WriteDirectionTable(dir_, "l2l1data.bin", greek));
        // LIVES is no headword; its forms list LIFE first, then LOVE; one number past the list
        // (only a damaged file holds one) is left out. The headword HOUSES is filed as a form
        // of HOUSE, then itself.
        ASSERT_TRUE(
            WriteBaseFormFile(dir_, english_, greek_,
                              {{"LIVES", {En("LIFE"), int(english_.size()) + 1, En("LOVE")}},
                               {"HOUSES", {En("HOUSE"), En("HOUSES")}}},
                              {{kHouse + "\xC1", {El(kHouse)}}}));
        ASSERT_TRUE(WritePronunciationFile(dir_, english_.size(), greek_.size(),
                                           {{En("HOUSE"), kHousePronunciation}},
                                           {{El(kHouse), "\u02C8spi.ti"}}));
        // ΣΠΙΤΙ as two spellings: σπίτι gave the first translation, a made-up σπιτί the second.
        // A made-up ζώη is ΖΩΗ spelled as a form of ΩΡΑ.
        ASSERT_TRUE(WriteSpellingFile(
            dir_, {{{},
                    {{El(kHouse), {{kHouseSpelled, {0}}, {"\xD3\xD0\xC9\xD4\xBA", {1}}}},
                     {El(kZeta), {{"\xC6\xBF\xC7", {}, El(kLast)}}}}}}));
    }

    int En(const std::string& word) const { return Number(english_, word); }
    int El(const std::string& word) const { return Number(greek_, word); }
    static int Number(const std::vector<std::string>& words, const std::string& word) {
        return int(std::find(words.begin(), words.end(), word) - words.begin()) + 1;
    }
    bool Open(Dictionary& dictionary) { return dictionary.Open(kEnglish, kGreek, dir_.File("")); }

    static std::vector<std::string> Texts(const TranslationRecord& record, int count) {
        std::vector<std::string> texts;
        for (const char* text = record.texts; count-- > 0; text += std::strlen(text) + 1)
            texts.emplace_back(text);
        return texts;
    }

    TempDir dir_;
    std::vector<std::string> english_, greek_;
};

TEST_F(DictionaryTest, WordsByNumber) {
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary)) << dictionary.error();
    EXPECT_EQ(dictionary.wordCount1, int(english_.size()));
    EXPECT_EQ(dictionary.wordCount2, int(greek_.size()));
    EXPECT_EQ(dictionary.labelCount, 16);
    EXPECT_EQ(dictionary.Word(1, kEnglish), english_.front());
    EXPECT_EQ(dictionary.Word(dictionary.wordCount2, kGreek), greek_.back());
    for (int n : {0, -1, dictionary.wordCount1 + 1})
        EXPECT_EQ(dictionary.Word(n, kEnglish), "<Error>");
    for (int n = 1; n <= dictionary.wordCount1; ++n)
        EXPECT_EQ(dictionary.Word(n, kEnglish), english_[size_t(n - 1)]);
    // A window of words in one walk is the same words; it ends with the list.
    const int count = dictionary.wordCount2;
    for (int first = 1; first <= count; ++first)
        EXPECT_EQ(dictionary.Words(first, 3, kGreek),
                  std::vector<std::string>(greek_.begin() + first - 1,
                                           greek_.begin() + std::min(first + 2, count)))
            << first;
    EXPECT_TRUE(dictionary.Words(0, 3, kEnglish).empty());
}

// Once the lists are copied into memory, every answer is the one the trees give.
TEST_F(DictionaryTest, WordCachesAnswerAsTheTrees) {
    Dictionary trees, cached;
    ASSERT_TRUE(Open(trees));
    cached.SetWordCaching(WordCaching::Lazy);
    ASSERT_TRUE(Open(cached));
    // Nothing is copied before the first lookup.
    EXPECT_FALSE(cached.WaitForWordCaches());
    EXPECT_EQ(cached.wordCacheBytes(), 0u);
    std::string key = "ho";
    EXPECT_EQ(cached.FindEntry(key, kEnglish, EntryMatch::Nearest), En("HOUSE"));
    ASSERT_TRUE(cached.WaitForWordCaches());
    EXPECT_GT(cached.wordCacheBytes(), 0u);

    for (int language : {kEnglish, kGreek}) {
        const int count = language == kEnglish ? cached.wordCount1 : cached.wordCount2;
        const int target = language == kEnglish ? kGreek : kEnglish;
        for (int n : {-1, 0, 1, count, count + 1})
            EXPECT_EQ(cached.Word(n, language), trees.Word(n, language)) << n;
        for (int first = -1; first <= count + 1; ++first) {
            EXPECT_EQ(cached.Words(first, 3, language), trees.Words(first, 3, language)) << first;
            TranslationRecord fromCache =
                cached.Translation(first, language, target, TranslationTexts::All);
            TranslationRecord fromTrees =
                trees.Translation(first, language, target, TranslationTexts::All);
            ASSERT_EQ(fromCache.count, fromTrees.count) << first;
            EXPECT_EQ(Texts(fromCache, fromCache.count), Texts(fromTrees, fromTrees.count));
        }
    }
}

// A stored list must hold its tree's words: one with another count is refused at open.
TEST_F(DictionaryTest, AStoredListOfAnotherLengthIsRefused) {
    std::vector<std::string> fewer = greek_;
    fewer.pop_back();
    ASSERT_TRUE(WordListWriter().Write(dir_.File(dictdata::kWordListFile[1]), fewer));
    Dictionary dictionary;
    EXPECT_FALSE(Open(dictionary));
    EXPECT_NE(dictionary.error().find(dictdata::kWordListFile[1]), std::string::npos)
        << dictionary.error();
    // The lookup tool's two data sets each read only their own files.
    EXPECT_TRUE(dictionary.Open(kEnglish, kGreek, dir_.File(""), DataSet::Lookups));
    EXPECT_TRUE(dictionary.Open(kEnglish, kGreek, dir_.File(""), DataSet::WordLists));
    EXPECT_EQ(dictionary.wordCount2, int(fewer.size()));
}

// Each data set opens without the others' files, and answers its questions as the whole does.
TEST_F(DictionaryTest, ADataSetNeedsOnlyItsOwnFiles) {
    Dictionary whole;
    ASSERT_TRUE(Open(whole));
    for (int i = 0; i < 2; ++i)
        std::filesystem::remove(dir_.File(dictdata::kWordListFile[i]));
    Dictionary lookups;
    ASSERT_TRUE(lookups.Open(kEnglish, kGreek, dir_.File(""), DataSet::Lookups)) << lookups.error();
    std::string key = "house";
    EXPECT_EQ(lookups.FindEntry(key, kEnglish, EntryMatch::Exact), En("HOUSE"));
    EXPECT_EQ(lookups.BaseForms("lives", kEnglish), whole.BaseForms("lives", kEnglish));
    EXPECT_EQ(lookups.Pronunciation(En("HOUSE"), kEnglish), kHousePronunciation);
    EXPECT_EQ(Texts(lookups.Translation(En("HOUSE"), kEnglish, kGreek, TranslationTexts::All), 3),
              Texts(whole.Translation(En("HOUSE"), kEnglish, kGreek, TranslationTexts::All), 3));
    // Lookups from the first language read neither the other direction's table nor the
    // spellings.
    for (const char* file : {dictdata::kTableFile[1], dictdata::kSpellingFile})
        std::filesystem::remove(dir_.File(file));
    EXPECT_FALSE(lookups.Open(kEnglish, kGreek, dir_.File(""), DataSet::Lookups));
    Dictionary oneWay;
    ASSERT_TRUE(oneWay.Open(kEnglish, kGreek, dir_.File(""), DataSet::LookupsFrom1))
        << oneWay.error();
    EXPECT_EQ(Texts(oneWay.Translation(En("HOUSE"), kEnglish, kGreek, TranslationTexts::All), 3),
              Texts(whole.Translation(En("HOUSE"), kEnglish, kGreek, TranslationTexts::All), 3));
    EXPECT_EQ(oneWay.Pronunciation(En("HOUSE"), kEnglish), kHousePronunciation);
    EXPECT_STREQ(oneWay.Translation(1, kGreek, kEnglish, TranslationTexts::All).texts,
                 dictdata::kNoTranslation);
    EXPECT_TRUE(oneWay.SpellingSenses(1, kGreek, "ή").empty());
    EXPECT_FALSE(oneWay.Open(kEnglish, kGreek, dir_.File(""), DataSet::LookupsFrom2));
    EXPECT_NE(oneWay.error().find(dictdata::kTableFile[1]), std::string::npos) << oneWay.error();
    Dictionary lists;
    EXPECT_FALSE(lists.Open(kEnglish, kGreek, dir_.File(""), DataSet::WordLists));
    EXPECT_NE(lists.error().find(dictdata::kWordListFile[0]), std::string::npos);

    ASSERT_TRUE(WriteLanguageFiles(dir_, 0, english_));
    ASSERT_TRUE(WriteLanguageFiles(dir_, 1, greek_));
    for (const char* file : {dictdata::kWordFile[0], dictdata::kCompanionFile[1],
                             dictdata::kTableFile[0], dictdata::kBaseFormFile})
        std::filesystem::remove(dir_.File(file));
    ASSERT_TRUE(lists.Open(kEnglish, kGreek, dir_.File(""), DataSet::WordLists)) << lists.error();
    EXPECT_EQ(lists.wordCount1, whole.wordCount1);
    EXPECT_EQ(lists.wordCount2, whole.wordCount2);
    EXPECT_EQ(lists.Words(1, 100, kEnglish), english_);
    EXPECT_EQ(lists.Words(1, 100, kGreek), greek_);
    EXPECT_EQ(lists.Word(lists.wordCount2, kGreek), kLast);
    // What needs the other files answers as for an unknown word, and nothing breaks.
    key = "house";
    EXPECT_EQ(lists.FindEntry(key, kEnglish, EntryMatch::Exact), 0);
    EXPECT_TRUE(lists.BaseForms("lives", kEnglish).empty());
    EXPECT_TRUE(lists.Pronunciation(En("HOUSE"), kEnglish).empty());
    const TranslationRecord none =
        lists.Translation(En("HOUSE"), kEnglish, kGreek, TranslationTexts::All);
    EXPECT_LE(none.count, 1);
    EXPECT_STREQ(none.texts, dictdata::kNoTranslation);
}

TEST_F(DictionaryTest, TranslationsWithTheirLabels) {
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary));
    TranslationRecord house =
        dictionary.Translation(En("HOUSE"), kEnglish, kGreek, TranslationTexts::All);
    ASSERT_EQ(house.count, 3);
    EXPECT_EQ(Texts(house, 3), (std::vector<std::string>{kHouse, kBig, kAlpha}));
    EXPECT_EQ(std::vector<int>(house.labels, house.labels + 3), (std::vector<int>{2, 0, 7}));

    TranslationRecord first =
        dictionary.Translation(En("HOUSE"), kEnglish, kGreek, TranslationTexts::FirstOnly);
    EXPECT_EQ(first.count, 3) << "the count is the number of labels";
    EXPECT_STREQ(first.texts, kHouse.c_str());
    EXPECT_EQ(first.texts[kHouse.size() + 1], '\0') << "only the first text is stored";

    TranslationRecord none = dictionary.Translation(0, kEnglish, kGreek, TranslationTexts::All);
    EXPECT_EQ(none.count, 1);
    EXPECT_EQ(none.labels[0], 0);
    EXPECT_STREQ(none.texts, "???");

    TranslationRecord noLabels =
        dictionary.Translation(En("TIME"), kEnglish, kGreek, TranslationTexts::All);
    EXPECT_EQ(noLabels.count, 0);

    TranslationRecord back =
        dictionary.Translation(El(kHouse), kGreek, kEnglish, TranslationTexts::All);
    EXPECT_EQ(Texts(back, back.count), (std::vector<std::string>{"HOUSE", "AN: ARTICLE"}));

    TranslationRecord outside =
        dictionary.Translation(dictionary.wordCount1 + 5, kEnglish, kGreek, TranslationTexts::All);
    EXPECT_EQ(outside.count, 0) << "an entry outside the table reads nothing";
}

TEST_F(DictionaryTest, FindEntryUpperCasesFoldsAndHandsBackTheKey) {
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary));
    dictionary.entryCount = dictionary.wordCount1;
    struct Case {
        std::string typed;
        int language;
        EntryMatch match;
        int expected;
        std::string key;
    };
    const std::string greekTyped = "\xE1\xE3\xDC\xF0\xE7";  // αγάπη
    constexpr EntryMatch kNearest = EntryMatch::Nearest, kExact = EntryMatch::Exact;
    const Case cases[] = {
        {"house", kEnglish, kNearest, En("HOUSE"), "HOUSE"},
        {"hous", kEnglish, kNearest, En("HOUSE"), "HOUS"},
        {"", kEnglish, kNearest, 1, ""},
        {"housez", kEnglish, kNearest, En("HOUSE-BOAT"), "HOUSEZ"},  // hyphen weighs more than Z
        {"zzz", kEnglish, kNearest, dictionary.wordCount1, "ZZZ"},
        {"house", kEnglish, kExact, En("HOUSE"), "HOUSE"},
        {"hous", kEnglish, kExact, 0, "HOUS"},
        {"", kEnglish, kExact, 0, ""},
        {greekTyped, kGreek, kExact, El(kAlpha), "\xC1\xC3\xA2\xD0\xC7"},
        {"\xE6", kGreek, kNearest, El(kZeta), "\xC6"},  // no shift for keys from Zeta on
    };
    for (const Case& c : cases) {
        std::string text = c.typed;
        EXPECT_EQ(dictionary.FindEntry(text, c.language, c.match), c.expected) << c.typed;
        EXPECT_EQ(text, c.key) << c.typed;
    }
    std::string longText(80, 'h');
    dictionary.FindEntry(longText, kEnglish, EntryMatch::Nearest);
    EXPECT_EQ(longText, std::string(63, 'H'));
}

TEST_F(DictionaryTest, OpenNamesTheFileThatCannotBeUsed) {
    const char* files[] = {"l1out.bin",
                           "l2out.tab",
                           "l1l2data.bin",
                           "l2l1data.bin",
                           dictdata::kBaseFormFile,
                           dictdata::kPronunciationFile,
                           dictdata::kSpellingFile,
                           dictdata::kWordListFile[1]};
    for (const char* file : files) {
        std::vector<uint8_t> saved = TempDir::Read(dir_.File(file));
        std::filesystem::remove(dir_.File(file));
        Dictionary dictionary;
        EXPECT_FALSE(Open(dictionary)) << file;
        EXPECT_NE(dictionary.error().find(file), std::string::npos) << dictionary.error();
        dir_.Write(file, {'b', 'a', 'd'});
        EXPECT_FALSE(Open(dictionary)) << file << " damaged";
        EXPECT_NE(dictionary.error().find(file), std::string::npos) << dictionary.error();
        dir_.Write(file, saved);
    }
    Dictionary dictionary;
    EXPECT_TRUE(Open(dictionary));
}

TEST_F(DictionaryTest, BaseFormsOfAFormThatIsNoHeadword) {
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary)) << dictionary.error();
    // Typed as the user types: small letters, and in Greek with an accent (σπίτια).
    EXPECT_EQ(dictionary.BaseForms("lives", kEnglish), (std::vector<int>{En("LIFE"), En("LOVE")}));
    EXPECT_EQ(dictionary.BaseForms("\xF3\xF0\xDF\xF4\xE9\xE1", kGreek),
              std::vector<int>{El(kHouse)});
    EXPECT_EQ(dictionary.BaseForms("houses", kEnglish),
              (std::vector<int>{En("HOUSE"), En("HOUSES")}));
    // A headword not filed, a form of the other language and an unknown word have none.
    for (auto [word, language] : {std::pair<std::string, int>{"HOUSE", kEnglish},
                                  {"LIVES", kGreek},
                                  {"LIVE", kEnglish},
                                  {"", kEnglish}})
        EXPECT_TRUE(dictionary.BaseForms(word, language).empty()) << word;
}

TEST_F(DictionaryTest, AnEnglishCliticLeadsToItsHost) {
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary)) << dictionary.error();
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"house's", {En("HOUSE")}},
        {"houses'", {En("HOUSES")}},
        {"big\x92s", {En("BIG")}},  // the typographic apostrophe
        {"house'll", {En("HOUSE")}},
        {"lives'", {En("LIFE"), En("LOVE")}},  // the host is a form
        {"lives're", {En("LIFE"), En("LOVE")}},
        {"housez's", {}},
        {"'s", {}},
        {"house's's", {}},
        {"house'x", {}},
    };
    for (const auto& [word, entries] : cases)
        EXPECT_EQ(dictionary.BaseForms(word, kEnglish), entries) << word;
    // Greek has no such rule.
    EXPECT_TRUE(dictionary.BaseForms(kHouse + "'S", kGreek).empty());
}

TEST_F(DictionaryTest, AFormIsStoredByWhatItDoesNotShareWithItsFirstHeadword) {
    // LOVES under LIFE and BOVES under BIG store the same rest (one shared letter, then OVES); in
    // a table this small every search passes both rows. ELIF shares nothing, BI all of itself.
    ASSERT_TRUE(WriteBaseFormFile(dir_, english_, greek_,
                                  {{"LOVES", {En("LIFE")}},
                                   {"BOVES", {En("BIG")}},
                                   {"ELIF", {En("LIFE")}},
                                   {"BI", {En("BIG")}}}));
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary)) << dictionary.error();
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"loves", {En("LIFE")}},
        {"boves", {En("BIG")}},
        {"elif", {En("LIFE")}},
        {"bi", {En("BIG")}},
        {"hoves", {}},
        {"b", {}},
        {"bove", {}},
        {"bovess", {}},
    };
    for (const auto& [word, entries] : cases)
        EXPECT_EQ(dictionary.BaseForms(word, kEnglish), entries) << word;
}

TEST_F(DictionaryTest, GivesTheTranslationsOfTheSpellingTypedWithItsAccents) {
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary)) << dictionary.error();
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"\xF3\xF0\xDF\xF4\xE9", {0}},  // σπίτι
        {"\xD3\xF0\xDF\xF4\xE9", {0}},  // Σπίτι: the case does not count
        {kHouseSpelled, {0}},
        {"\xF3\xF0\xE9\xF4\xDF", {1}},  // σπιτί
        {"\xF3\xF0\xE9\xF4\xE9", {}},   // without its accent
        {kHouse, {}},                   // in capitals
        {"\xF3\xF0\xDC\xF4\xE9", {}},   // an accent that neither spelling has
    };
    for (const auto& [typed, senses] : cases)
        EXPECT_EQ(dictionary.SpellingSenses(El(kHouse), kGreek, typed), senses) << typed;
    // Other entries, and numbers outside the list, have none.
    EXPECT_TRUE(dictionary.SpellingSenses(El(kBig), kGreek, kHouseSpelled).empty());
    EXPECT_TRUE(dictionary.SpellingSenses(0, kGreek, kHouseSpelled).empty());
    EXPECT_TRUE(dictionary.SpellingSenses(En("HOUSE"), kEnglish, kHouseSpelled).empty());
}

TEST_F(DictionaryTest, AHeadwordTypedWithTheAccentsOfAnotherHeadwordsFormIsThatForm) {
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary)) << dictionary.error();
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"\xE6\xFE\xE7", {El(kLast), El(kZeta)}},  // ζώη: the form first, then the headword
        {"\xC6\xFE\xE7", {El(kLast), El(kZeta)}},  // Ζώη: the case does not count
        {"\xE6\xF9\xE7", {}},                      // ζωη: without an accent it names no form
        {kZeta, {}},
        {"\xE6\xF9\xDE", {}},  // ζωή: an accent the form does not have
    };
    for (const auto& [typed, entries] : cases)
        EXPECT_EQ(dictionary.BaseForms(typed, kGreek), entries) << typed;
    // The spelling names no translation of ΖΩΗ's own.
    EXPECT_TRUE(dictionary.SpellingSenses(El(kZeta), kGreek, "\xE6\xFE\xE7").empty());
    // Lookups from Greek alone read the spellings for it too.
    Dictionary fromGreek;
    ASSERT_TRUE(fromGreek.Open(kEnglish, kGreek, dir_.File(""), DataSet::LookupsFrom2))
        << fromGreek.error();
    EXPECT_EQ(fromGreek.BaseForms("\xE6\xFE\xE7", kGreek),
              (std::vector<int>{El(kLast), El(kZeta)}));
}

TEST_F(DictionaryTest, GivesEachHeadwordsPronunciationInItsLanguage) {
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary)) << dictionary.error();
    EXPECT_EQ(dictionary.Pronunciation(En("HOUSE"), kEnglish), kHousePronunciation);
    EXPECT_EQ(dictionary.Pronunciation(El(kHouse), kGreek), "\u02C8spi.ti");
    EXPECT_EQ(dictionary.Pronunciation(En("BIG"), kEnglish), "");
    EXPECT_EQ(dictionary.Pronunciation(0, kEnglish), "");
    EXPECT_EQ(dictionary.Pronunciation(int(english_.size()) + 1, kEnglish), "");
}

// A pronunciation file of another build numbers other words: refused, not read against them.
TEST_F(DictionaryTest, OpenRefusesPronunciationsForAnotherWordList) {
    ASSERT_TRUE(WritePronunciationFile(dir_, english_.size() - 1, greek_.size()));
    Dictionary dictionary;
    EXPECT_FALSE(Open(dictionary));
    EXPECT_NE(dictionary.error().find(std::string(dictdata::kPronunciationFile) + " has " +
                                      std::to_string(english_.size() - 1)),
              std::string::npos)
        << dictionary.error();
}

TEST_F(DictionaryTest, OpenRefusesABaseFormFileThatIsNoIndex) {
    // A sound packed table, but a direction table's three columns, not the index's four.
    ASSERT_TRUE(WriteDirectionTable(dir_, dictdata::kBaseFormFile, {}));
    Dictionary dictionary;
    EXPECT_FALSE(Open(dictionary));
    EXPECT_NE(dictionary.error().find(std::string(dictdata::kBaseFormFile) + ": fewer than four"),
              std::string::npos)
        << dictionary.error();
}

// Found by fuzzing: subtree counts that claim fewer words than their subtree holds give a short
// list, and a walk that enters such a subtree numbers its words past the end of the list.
TEST_F(DictionaryTest, WrongSubtreeCountsGiveNoEntryPastTheList) {
    WordTrieWriter writer;
    WordTrieWriter::Options counted;
    counted.countThreshold = 0;  // a count on every node that has one
    ASSERT_TRUE(writer.Build(english_, counted));
    ASSERT_TRUE(writer.WriteFiles(dir_.File("l1out.bin"), dir_.File("l1out.tab")));
    TrieTables tables;
    std::string error;
    ASSERT_TRUE(LoadTrieTables(dir_.File("l1out.tab"), tables, error)) << error;
    ASSERT_FALSE(tables.c.empty());
    for (uint16_t& count : tables.c)
        count = 1;
    ASSERT_TRUE(SaveTrieTables(dir_.File("l1out.tab"), tables, error)) << error;
    // The direction table agrees with the short count, so that the dictionary opens.
    WordTrie damaged;
    ASSERT_TRUE(damaged.Open(dir_.File("l1out.bin"), dir_.File("l1out.tab")));
    const int shortCount = damaged.WordCount();
    ASSERT_LT(shortCount, int(english_.size()));
    ASSERT_TRUE(WriteDirectionTable(dir_, "l1l2data.bin", std::vector<Row>(size_t(shortCount))));
    ASSERT_TRUE(WritePronunciationFile(dir_, size_t(shortCount), greek_.size()));

    // The trees alone: the stored list still holds every word, as it should.
    Dictionary dictionary;
    ASSERT_TRUE(dictionary.Open(kEnglish, kGreek, dir_.File(""), DataSet::Lookups))
        << dictionary.error();
    dictionary.entryCount = dictionary.wordCount1;
    for (const std::string& word : english_) {
        for (EntryMatch match : {EntryMatch::Nearest, EntryMatch::Exact}) {
            std::string key = word;
            int entry = dictionary.FindEntry(key, kEnglish, match);
            EXPECT_GE(entry, match == EntryMatch::Nearest ? 1 : 0) << word;
            EXPECT_LE(entry, dictionary.wordCount1) << word;
        }
    }
}

TEST_F(DictionaryTest, OpenRefusesAWordFileWhoseWalkDoesNotEnd) {
    // A node whose next sibling is itself: the walk would count it for ever.
    TrieTables loop;
    loop.a = {0x9841};
    std::string error;
    ASSERT_TRUE(SaveTrieTables(dir_.File("l1out.tab"), loop, error)) << error;
    dir_.Write("l1out.bin", {0x00, 0x00, 0x00});
    Dictionary dictionary;
    EXPECT_FALSE(Open(dictionary));
    EXPECT_NE(dictionary.error().find("l1out.bin: damaged"), std::string::npos)
        << dictionary.error();
}

TEST_F(DictionaryTest, ExtremeLabelValuesReadWithoutOverflow) {
    // Labels are stored plus one: the first cell holds 0x80000000, the lowest 32-bit value.
    std::vector<Row> english(english_.size());
    english[size_t(En("HOUSE") - 1)] = {{El(kHouse), 0x7FFFFFFF}, {El(kBig), 5}};
    ASSERT_TRUE(WriteDirectionTable(dir_, "l1l2data.bin", english));
    Dictionary dictionary;
    ASSERT_TRUE(Open(dictionary));
    TranslationRecord record =
        dictionary.Translation(En("HOUSE"), kEnglish, kGreek, TranslationTexts::All);
    ASSERT_EQ(record.count, 2);
    EXPECT_EQ(record.labels[0], 0x7FFFFFFF);
    EXPECT_EQ(record.labels[1], 5);
}

// One English word with 300 Greek translations; translation i is Greek word i + 1 with label
// (i + 1) % 16. Texts of `textLength` bytes decide whether the 5000 bytes or the 250
// translations run out first.
TranslationRecord ManyTranslations(const TempDir& dir, size_t textLength,
                                   std::vector<std::string>& greek) {
    for (int i = 0; i < 300; ++i) {
        std::string number = std::to_string(1000 + i);
        greek.push_back("W" + std::string(textLength - 1 - number.size(), char('A' + i % 26)) +
                        number);
    }
    greek = SortedWords(greek, kGreek);
    EXPECT_TRUE(WriteLanguageFiles(dir, 0, {"MANY"}));
    EXPECT_TRUE(WriteLanguageFiles(dir, 1, greek));
    Row many;
    for (int i = 1; i <= 300; ++i)
        many.push_back({i, i % 16});
    EXPECT_TRUE(WriteDirectionTable(dir, "l1l2data.bin", {many}));
    EXPECT_TRUE(
        WriteDirectionTable(dir, "l2l1data.bin", std::vector<Row>(greek.size(), Row{{1, 2}})));
    EXPECT_TRUE(WriteBaseFormFile(dir, {}, {}));
    EXPECT_TRUE(WritePronunciationFile(dir, 1, greek.size()));
    EXPECT_TRUE(WriteSpellingFile(dir));
    Dictionary dictionary;
    EXPECT_TRUE(dictionary.Open(kEnglish, kGreek, dir.File("")));
    return dictionary.Translation(1, kEnglish, kGreek, TranslationTexts::All);
}

TEST(DictionaryLimits, RecordKeepsWhatFitsWithItsOwnLabels) {
    struct Case {
        size_t textLength;
        int minimum, maximum;
    };
    // Long texts: the 5000 bytes end it; short ones: the 250 translations.
    for (Case c : {Case{35, 100, 249}, Case{8, 250, 250}}) {
        TempDir dir;
        std::vector<std::string> greek;
        TranslationRecord record = ManyTranslations(dir, c.textLength, greek);
        EXPECT_GE(record.count, c.minimum);
        EXPECT_LE(record.count, c.maximum);
        size_t bytes = 0;
        const char* text = record.texts;
        for (int i = 0; i < record.count; ++i) {
            EXPECT_EQ(text, greek[size_t(i)]);
            EXPECT_EQ(record.labels[i], (i + 1) % 16) << "translation " << i;
            bytes += std::strlen(text) + 1;
            text += std::strlen(text) + 1;
        }
        EXPECT_LE(bytes, sizeof record.texts);
    }
}

// With the copies of the lists handed over while both threads read.
TEST_F(DictionaryTest, SharedBetweenThreads) {
    Dictionary dictionary;
    dictionary.SetWordCaching(WordCaching::Lazy);
    ASSERT_TRUE(Open(dictionary));
    dictionary.entryCount = dictionary.wordCount1;
    auto work = [&](int seed) {
        for (int i = 0; i < 300; ++i) {
            int n = 1 + (seed + i) % dictionary.wordCount1;
            EXPECT_EQ(dictionary.Word(n, kEnglish), english_[size_t(n - 1)]);
            std::string key = english_[size_t(n - 1)];
            EXPECT_EQ(dictionary.FindEntry(key, kEnglish, EntryMatch::Exact), n);
            dictionary.Translation(En("HOUSE"), kEnglish, kGreek, TranslationTexts::All);
        }
    };
    std::thread other(work, 3);
    work(0);
    other.join();
}

}  // namespace
