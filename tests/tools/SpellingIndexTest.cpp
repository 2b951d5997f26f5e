#include "SpellingIndex.h"

#include <gtest/gtest.h>

#include "BaseFormIndex.h"
#include "DictionaryCompiler.h"
#include "DictionaryData.h"
#include "SpellingTableWriter.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

constexpr int kN = 2;

// Greek in code page 1253: small letters as the sources spell them, stored forms in capitals.
const std::string kLaos = "\xCB\xDC\xEF\xF2";    // Λάος
const std::string kPeople = "\xEB\xE1\xFC\xF2";  // λαός
const std::string kLAOS = "\xCB\xC1\xCF\xD3";
const std::string kThe = "\xE7", kOr = "\xDE", kETA = "\xC7";  // η, ή, Η
const std::string kSpiti = "\xF3\xF0\xDF\xF4\xE9";             // σπίτι
const std::string kSpitiBare = "\xF3\xF0\xE9\xF4\xE9";         // σπιτι, an accent left out
const std::string kSPITI = "\xD3\xD0\xC9\xD4\xC9";

int Number(const DictionaryCompiler& compiler, int index, const std::string& word) {
    const auto& words = compiler.language(index).words;
    return int(std::find(words.begin(), words.end(), word) - words.begin()) + 1;
}

// The translations of a Greek headword as English words, and the words a spelling of it gave.
std::vector<std::string> Words(const DictionaryCompiler& compiler, const std::string& headword,
                               const std::vector<int>& places) {
    const auto& row = compiler.language(1).rows[size_t(Number(compiler, 1, headword) - 1)];
    std::vector<std::string> words;
    for (int place : places)
        words.push_back(compiler.language(0).words[size_t(row.at(size_t(place)).word - 1)]);
    return words;
}

// Builds the base-form index of `compiler` with empty exception lists, a spelling dictionary
// of `spelled` (code page 1253) and the frequency tables `english` and `greek`, written to `dir`.
bool BuildBaseForms(const DictionaryCompiler& compiler, TempDir& dir,
                    const std::vector<std::string>& spelled, const std::string& english,
                    const std::string& greek, const std::vector<std::string>& sourceWords,
                    BaseFormIndex& baseForms, std::string& error) {
    for (const char* list : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"})
        dir.Write(list, {});
    const std::string affixes = "SET ISO8859-7\n";
    std::string dictionary = std::to_string(spelled.size()) + "\n";
    for (const std::string& word : spelled)
        dictionary += word + "\n";
    dir.Write("el.aff", {affixes.begin(), affixes.end()});
    dir.Write("el.dic", {dictionary.begin(), dictionary.end()});
    dir.Write("english.tsv", {english.begin(), english.end()});
    dir.Write("greek.txt", {greek.begin(), greek.end()});
    WordFrequencies frequency;
    return LoadFrequencyTables(dir.File(""), frequency, error) &&
           baseForms.Build(compiler, dir.File(""), dir.File("el.dic"), frequency, sourceWords,
                           error);
}

class SpellingIndexTest : public testing::Test {
protected:
    void SetUp() override {
        compiler_.Compile({{"people", kN, {{kPeople, -1}}},
                           {"the", -1, {{kThe, -1}}},
                           {"or", -1, {{kOr, -1}}},
                           {"house", kN, {{kSpiti, -1}}}},
                          {{kLaos, kN, {{"Laos", -1}}},
                           {kPeople, kN, {{"people", -1}, {"nation", -1}}},
                           {kOr, -1, {{"or", -1}}},
                           {kSpitiBare, kN, {{"house", -1}}}});
        index_.Build(compiler_, BaseFormIndex());
    }
    DictionaryCompiler compiler_;
    SpellingIndex index_;
};

TEST_F(SpellingIndexTest, KeepsWhichTranslationsEachAccentedSpellingGave) {
    const SpellingTableWriter::Rows& rows = index_.rows(1);
    ASSERT_EQ(rows.size(), 2u);
    const auto& laos = rows.at(Number(compiler_, 1, kLAOS));
    ASSERT_EQ(laos.size(), 2u);
    // In capitals with their accents: ΛΆΟΣ, then ΛΑΌΣ.
    EXPECT_EQ(laos[0].spelling, "\xCB\xA2\xCF\xD3");
    EXPECT_EQ(Words(compiler_, kLAOS, laos[0].senses), std::vector<std::string>{"LAOS"});
    EXPECT_EQ(laos[1].spelling, "\xCB\xC1\xBC\xD3");
    EXPECT_EQ(Words(compiler_, kLAOS, laos[1].senses),
              (std::vector<std::string>{"PEOPLE", "NATION"}));
    // The English-Greek source's spellings count as much as the Greek headwords'.
    const auto& eta = rows.at(Number(compiler_, 1, kETA));
    ASSERT_EQ(eta.size(), 2u);
    EXPECT_EQ(eta[0].spelling, "\xB9");  // Ή
    EXPECT_EQ(Words(compiler_, kETA, eta[0].senses), std::vector<std::string>{"OR"});
    EXPECT_EQ(eta[1].spelling, kETA);
    EXPECT_EQ(Words(compiler_, kETA, eta[1].senses), std::vector<std::string>{"THE"});
    // Two spellings that gave the same translations tell nothing apart: ΣΠΙΤΙ is not listed.
    EXPECT_EQ(rows.count(Number(compiler_, 1, kSPITI)), 0u);
    EXPECT_TRUE(index_.rows(0).empty());
}

TEST_F(SpellingIndexTest, TheWrittenFileVerifiesOnlyAgainstItsOwnCompilation) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(index_.Write(dir.File(""), error)) << error;
    std::vector<std::string> failures;
    EXPECT_TRUE(index_.Verify(dir.File(""), compiler_, failures)) << failures.front();

    // Against other words the entries are no longer their spellings' headwords.
    DictionaryCompiler other;
    other.Compile({{"house", kN, {{kSpiti, -1}}}, {"or", -1, {{kOr, -1}, {kThe, -1}}}}, {});
    EXPECT_FALSE(index_.Verify(dir.File(""), other, failures));
    ASSERT_FALSE(failures.empty());

    // A spelling that folds to another headword, and a place past the row, are found.
    failures.clear();
    SpellingTableWriter writer;
    const int eta = Number(compiler_, 1, kETA);
    ASSERT_TRUE(writer.Write(dir.File(dictdata::kSpellingFile),
                             {{{}, {{eta, {{"\xA2", {0}}, {kETA, {5}}}}}}}));
    EXPECT_FALSE(index_.Verify(dir.File(""), compiler_, failures));
    const auto has = [&failures](const std::string& text) {
        return std::any_of(failures.begin(), failures.end(), [&](const std::string& failure) {
            return failure.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("is not one of")) << failures.front();
    EXPECT_TRUE(has("places outside its row")) << failures.front();
    EXPECT_TRUE(has("1 entries read, 2 written")) << failures.front();
}

// κάνεις, κάνω's "you do", is used more than κανείς (nobody): the base-form index files the
// headword ΚΑΝΕΙΣ under ΚΑΝΩ. Its own spelling is listed, so that typed so it means itself.
TEST(SpellingIndexFiled, AFiledHeadwordListsItsOwnSpellingNotTheForms) {
    const std::string kano = "\xEA\xDC\xED\xF9";                  // κάνω
    const std::string kaneis = "\xEA\xDC\xED\xE5\xE9\xF2";        // κάνεις
    const std::string kaneisNobody = "\xEA\xE1\xED\xE5\xDF\xF2";  // κανείς
    DictionaryCompiler compiler;
    // The English-Greek source gives the form too, as the translation of "you do".
    compiler.Compile({{"do", 6, {{kano, -1}}},
                      {"nobody", -1, {{kaneisNobody, -1}}},
                      {"you do", -1, {{kaneis, -1}}}},
                     {{kano, 6, {{"do", -1}, {"make", -1}}}, {kaneisNobody, -1, {{"nobody", -1}}}});
    TempDir dir;
    BaseFormIndex baseForms;
    std::string error;
    ASSERT_TRUE(BuildBaseForms(compiler, dir, {kano, kaneis, kaneisNobody}, "do\nnobody\n",
                               "κάνεις\nκάνω\nκανείς\n", {kano, kaneisNobody}, baseForms, error))
        << error;
    const std::string kANEIS = "\xCA\xC1\xCD\xC5\xC9\xD3";
    ASSERT_EQ(baseForms.filedHeadwords(1), std::set<std::string>{kANEIS});
    EXPECT_EQ(baseForms.filedFormSpellings().at(kANEIS), "\xCA\xA2\xCD\xC5\xC9\xD3");  // ΚΆΝΕΙΣ

    SpellingIndex index;
    index.Build(compiler, baseForms);
    const int entry = Number(compiler, 1, kANEIS);
    ASSERT_EQ(index.rows(1).count(entry), 1u);
    const std::vector<SpellingSenses>& own = index.rows(1).at(entry);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].spelling, "\xCA\xC1\xCD\xC5\xBA\xD3");  // ΚΑΝΕΊΣ
    EXPECT_EQ(Words(compiler, kANEIS, own[0].senses), std::vector<std::string>{"NOBODY"});
    // ΚΑΝΩ has one spelling and is no form: not listed.
    EXPECT_EQ(index.rows(1).size(), 1u);
}

// ΑΛΛΑ is the conjunction αλλά (but), used more than άλλα, άλλος's plural: it is not filed as a
// form, but ΆΛΛΑ is listed as the spelling by which it is ΑΛΛΟΣ's, and the file keeps it.
TEST(SpellingIndexReadings, ASpellingOfAnotherHeadwordsFormNamesThatHeadword) {
    const std::string allos = "\xDC\xEB\xEB\xEF\xF2";  // άλλος
    const std::string alla = "\xDC\xEB\xEB\xE1";       // άλλα
    const std::string but = "\xE1\xEB\xEB\xDC";        // αλλά
    const std::string kALLA = "\xC1\xCB\xCB\xC1", kALLOS = "\xC1\xCB\xCB\xCF\xD3";
    constexpr int kPron = 12, kConj = 10;
    DictionaryCompiler compiler;
    compiler.Compile({{"other", kPron, {{allos, -1}}}, {"but", kConj, {{but, -1}}}},
                     {{allos, kPron, {{"other", -1}}}, {but, kConj, {{"but", -1}}}});
    TempDir dir;
    BaseFormIndex baseForms;
    std::string error;
    ASSERT_TRUE(BuildBaseForms(compiler, dir, {allos, alla, but}, "but\nother\n",
                               "αλλά\nάλλα\nάλλος\n", {allos, but}, baseForms, error))
        << error;
    EXPECT_TRUE(baseForms.filedHeadwords(1).empty());

    SpellingIndex index;
    index.Build(compiler, baseForms);
    const int entry = Number(compiler, 1, kALLA), base = Number(compiler, 1, kALLOS);
    const std::string kOther = "\xA2\xCB\xCB\xC1";  // ΆΛΛΑ
    EXPECT_EQ(index.rows(1), (SpellingTableWriter::Rows{{entry, {{kOther, {}, base}}}}));
    ASSERT_TRUE(index.Write(dir.File(""), error)) << error;
    std::vector<std::string> failures;
    EXPECT_TRUE(index.Verify(dir.File(""), compiler, failures))
        << (failures.empty() ? "" : failures.front());
    SpellingTable table;
    ASSERT_TRUE(table.Open(dir.File(dictdata::kSpellingFile))) << table.error();
    EXPECT_EQ(table.FormOf(entry, 1, kOther), base);
    EXPECT_EQ(table.FormOf(entry, 1, "\xC1\xCB\xCB\xA2"), 0);  // ΑΛΛΆ, its own spelling
}

}  // namespace
