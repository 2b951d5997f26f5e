#include "BaseFormChoice.h"

#include <gtest/gtest.h>

#include "CodePageText.h"
#include "Language.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

constexpr int kN = 2;
constexpr int kV = 6;

// Greek text in code page 1253, accents kept.
std::string Spelled(std::string_view utf8) {
    std::string bytes;
    EXPECT_TRUE(ToCodePage(utf8, kGreek, bytes)) << utf8;
    return bytes;
}
std::string Greek(std::string_view utf8) {
    return DictionaryCompiler::StoredForm(Spelled(utf8), kGreek);
}

class BaseFormChoiceTest : public testing::Test {
protected:
    void SetUp() override {
        compiler_.Compile({{"foot", kN, {{Spelled("πόδι"), -1}}},
                           {"apron", kN, {{Spelled("ποδιά"), -1}}},
                           {"see", kV, {{Spelled("βλέπω"), -1}}},
                           {"saw", kN, {{Spelled("πριόνι"), -1}}},
                           {"go", kV, {{Spelled("πηγαίνω"), -1}}},
                           {"went", kV, {{Spelled("πήγα"), -1}}},
                           {"day", kN, {{Spelled("ημέρα"), -1}}},
                           {"tame", kN, {{Spelled("ήμερος"), -1}}}},
                          {});
        Write("english.tsv", "see\ngo\nsaw\nwent\n");
        Write("greek.txt", "πόδια\nημέρες\nπόδι\n");
        std::string error;
        ASSERT_TRUE(LoadFrequencyTables(dir_.File(""), frequency_, error)) << error;
        for (const char* word :
             {"πόδι", "πόδια", "ποδιά", "ημέρα", "ημέρες", "ήμερος", "ήμερες", "πηγαίνω", "πήγα"})
            spellings_.push_back(Spelled(word));
        for (const char* word : {"πόδι", "ποδιά", "ημέρα", "ήμερος", "πηγαίνω", "πήγα"})
            sourceWords_.push_back(Spelled(word));
    }
    void Write(const std::string& name, const std::string& text) {
        dir_.Write(name, {text.begin(), text.end()});
    }
    int Number(int index, const std::string& word) const {
        const std::vector<std::string>& words = compiler_.language(index).words;
        return int(std::find(words.begin(), words.end(), word) - words.begin()) + 1;
    }

    TempDir dir_;
    DictionaryCompiler compiler_;
    WordFrequencies frequency_;
    std::vector<std::string> spellings_;
    std::vector<std::string> sourceWords_;
};

TEST_F(BaseFormChoiceTest, TheMoreFrequentSpellingOfAGreekFormPutsItsHeadwordFirst) {
    BaseFormChoice choice(compiler_, frequency_, spellings_, sourceWords_);
    const int tame = Number(1, Greek("ήμερος")), day = Number(1, Greek("ημέρα"));
    // ημέρες of ημέρα is ranked, ήμερες of ήμερος is not; πόδια is spelled alike for both.
    BaseFormChoice::Forms forms = {{Greek("ημέρες"), {tame, day}},
                                   {Greek("πόδια"), {Number(1, Greek("πόδι"))}}};
    choice.OrderByReading(forms);
    EXPECT_EQ(forms[Greek("ημέρες")], (std::vector<int>{day, tame}));
    forms = {{Greek("ημέρες"), {day, tame}}};
    choice.OrderByReading(forms);
    EXPECT_EQ(forms[Greek("ημέρες")], (std::vector<int>{day, tame}));
}

// Each spelling of a headword has its reading of the form: χωριού is χωριό's, though χωρίου,
// of χωρίο, shares a longer start with one of ΧΩΡΙΟ's spellings; so the diminutive χωριουδάκι,
// which reads χωριού too, is not put before it.
TEST_F(BaseFormChoiceTest, EachSpellingOfAHeadwordReadsTheFormItsOwnWay) {
    DictionaryCompiler compiler;
    compiler.Compile({{"village", kN, {{Spelled("χωριό"), -1}}},
                      {"passage", kN, {{Spelled("χωρίο"), -1}}},
                      {"hamlet", kN, {{Spelled("χωριουδάκι"), -1}}}},
                     {});
    Write("greek.txt", "χωριό\nχωριού\n");
    std::string error;
    ASSERT_TRUE(LoadFrequencyTables(dir_.File(""), frequency_, error)) << error;
    std::vector<std::string> spellings;
    for (const char* word : {"χωριό", "χωρίο", "χωριού", "χωρίου", "χωριουδάκι"})
        spellings.push_back(Spelled(word));
    BaseFormChoice choice(compiler, frequency_, spellings, {});
    const auto& words = compiler.language(1).words;
    auto number = [&words](const std::string& word) {
        return int(std::find(words.begin(), words.end(), word) - words.begin()) + 1;
    };
    const int village = number(Greek("χωριό")), hamlet = number(Greek("χωριουδάκι"));
    BaseFormChoice::Forms forms = {{Greek("χωριού"), {village, hamlet}}};
    choice.OrderByReading(forms);
    EXPECT_EQ(forms[Greek("χωριού")], (std::vector<int>{village, hamlet}));
}

TEST_F(BaseFormChoiceTest, AHeadwordIsFiledWhereTheOtherReadingIsUsedMore) {
    BaseFormChoice choice(compiler_, frequency_, spellings_, sourceWords_);
    std::array<BaseFormChoice::Forms, 2> forms;
    const std::array<BaseFormChoice::Forms, 2> headwordForms = {
        BaseFormChoice::Forms{{"SAW", {Number(0, "SEE")}}, {"WENT", {Number(0, "GO")}}},
        BaseFormChoice::Forms{{Greek("ποδιά"), {Number(1, Greek("πόδι"))}},
                              {Greek("πήγα"), {Number(1, Greek("πηγαίνω"))}}}};
    std::set<std::string> filed[2];
    for (int index = 0; index < 2; ++index)
        choice.FileHeadwordForms(index, headwordForms, forms, filed[index]);
    // Saw and went: see and go are ranked before them; went is filed though its own entry
    // translates it (πήγα).
    EXPECT_EQ(filed[0], (std::set<std::string>{"SAW", "WENT"}));
    EXPECT_EQ(forms[0]["SAW"], (std::vector<int>{Number(0, "SEE"), Number(0, "SAW")}));
    EXPECT_EQ(forms[0]["WENT"], (std::vector<int>{Number(0, "GO"), Number(0, "WENT")}));
    // ΠΟΔΙΑ: πόδια, of πόδι, is ranked and ποδιά is not. ΠΗΓΑ: the sources spell it only as
    // πηγαίνω's πήγα, so the ranks cannot tell the two readings apart; its translation can:
    // went is a form of go, which translates πηγαίνω.
    EXPECT_EQ(filed[1], (std::set<std::string>{Greek("ποδιά"), Greek("πήγα")}));
    EXPECT_EQ(forms[1][Greek("ποδιά")],
              (std::vector<int>{Number(1, Greek("πόδι")), Number(1, Greek("ποδιά"))}));
    EXPECT_EQ(forms[1][Greek("πήγα")],
              (std::vector<int>{Number(1, Greek("πηγαίνω")), Number(1, Greek("πήγα"))}));
}

// Where one spelling stands for both readings, the headword's own translation decides: filed
// where it is a form of what the base mainly means, by the other language's forms.
TEST(BaseFormChoiceByTranslation, AHeadwordTranslatedAsTheBasesFormIsFiled) {
    constexpr int kA = 0;
    DictionaryCompiler compiler;
    compiler.Compile({{"hour", kN, {{Spelled("ώρα"), -1}}},
                      {"hours", kN, {{Spelled("ώρες"), -1}}},
                      {"minute", kN, {{Spelled("λεπτό"), -1}}},
                      {"money", kN, {{Spelled("λεφτά"), -1}}},
                      {"disappoint", kV, {{Spelled("απογοητεύω"), -1}}},
                      {"disappointed", kA, {{Spelled("απογοητευμένος"), -1}}},
                      {"child", kN, {{Spelled("παιδί"), -1}}},
                      {"children", kN, {{Spelled("παιδιά"), -1}}},
                      {"drink", kV, {{Spelled("πίνω"), -1}}},
                      {"he drank", kV, {{Spelled("ήπιε"), -1}}}},
                     {});
    WordFrequencies frequency;
    auto number = [&compiler](int index, const std::string& word) {
        const std::vector<std::string>& words = compiler.language(index).words;
        return int(std::find(words.begin(), words.end(), word) - words.begin()) + 1;
    };
    const BaseFormChoice choice(compiler, frequency, {}, {});
    // The English forms: hours is no headword's, disappointed and children are headwords.
    std::array<BaseFormChoice::Forms, 2> forms = {
        BaseFormChoice::Forms{{"HOURS", {number(0, "HOUR")}}, {"DRANK", {number(0, "DRINK")}}},
        BaseFormChoice::Forms{}};
    const std::array<BaseFormChoice::Forms, 2> headwordForms = {
        BaseFormChoice::Forms{{"DISAPPOINTED", {number(0, "DISAPPOINT")}},
                              {"CHILDREN", {number(0, "CHILD")}}},
        BaseFormChoice::Forms{{Greek("ώρες"), {number(1, Greek("ώρα"))}},
                              {Greek("λεφτά"), {number(1, Greek("λεπτό"))}},
                              {Greek("απογοητευμένος"), {number(1, Greek("απογοητεύω"))}},
                              {Greek("παιδιά"), {number(1, Greek("παιδί"))}},
                              {Greek("ήπιε"), {number(1, Greek("πίνω"))}}}};
    std::set<std::string> filed;
    choice.FileHeadwordForms(1, headwordForms, forms, filed);
    // λεφτά: money is no form of minute; απογοητευμένος: disappointed, an adjective. Ήπιε: he
    // drank, read by its verb.
    EXPECT_EQ(filed, (std::set<std::string>{Greek("ώρες"), Greek("παιδιά"), Greek("ήπιε")}));
    EXPECT_EQ(forms[1][Greek("ώρες")],
              (std::vector<int>{number(1, Greek("ώρα")), number(1, Greek("ώρες"))}));
    // The other way round: children, translated παιδιά, which the Greek forms make παιδί's.
    std::set<std::string> filedEnglish;
    std::array<BaseFormChoice::Forms, 2> greekForms = {
        BaseFormChoice::Forms{},
        BaseFormChoice::Forms{{Greek("παιδιά"), {number(1, Greek("παιδί"))}}}};
    choice.FileHeadwordForms(0, headwordForms, greekForms, filedEnglish);
    EXPECT_EQ(filedEnglish, std::set<std::string>{"CHILDREN"});
}

TEST_F(BaseFormChoiceTest, AHeadwordUsedMoreThanTheOtherReadingStays) {
    Write("english.tsv", "saw\nsee\n");
    std::string error;
    ASSERT_TRUE(LoadFrequencyTables(dir_.File(""), frequency_, error)) << error;
    BaseFormChoice choice(compiler_, frequency_, {}, {});
    std::array<BaseFormChoice::Forms, 2> forms;
    const std::array<BaseFormChoice::Forms, 2> headwordForms = {
        BaseFormChoice::Forms{{"SAW", {Number(0, "SEE")}}}, BaseFormChoice::Forms{}};
    std::set<std::string> filed;
    choice.FileHeadwordForms(0, headwordForms, forms, filed);
    EXPECT_TRUE(filed.empty());
    EXPECT_TRUE(forms[0].empty());
}

}  // namespace
