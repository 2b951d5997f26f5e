/*
 * Checks how the translations of a word are put in order and how words are recognised as names,
 * romanised forms or parts of speech. The ordering tests pass made-up evidence to TranslationOrder
 * and compare the positions it returns. The other tests pass words: Greek ones go through Stored
 * first, because the functions take them in the dictionary's code page, while English ones are
 * passed as they are.
 */
#include "TranslationOrder.h"

#include <gtest/gtest.h>

#include "CodePageText.h"
#include "FunctionWords.h"
#include "Language.h"
#include "PosLabels.h"

using namespace mondaro;

namespace {

// A word that cannot be converted is reported as a failure, with the word in the message, but the
// test goes on with whatever bytes there are.
std::string Stored(const std::string& utf8) {
    std::string bytes;
    EXPECT_TRUE(ToCodePage(utf8, kGreek, bytes)) << utf8;
    return bytes;
}

// well: πηγάδι is first in the source, καλά is far more frequent and gives "well" back first.
TEST(TranslationOrderTest, UsualWordsBeforeRareOnesAndMarginalOnesLast) {
    TranslationEvidence pigadi{.sourcePosition = 0, .rank = 8000};
    TranslationEvidence kala{.sourcePosition = 1, .backPosition = 0, .confirmed = true, .rank = 57};
    TranslationEvidence suffix{.sourcePosition = 2, .rank = 3, .marginal = true};
    TranslationEvidence phrase{.sourcePosition = 3, .severalWords = true};
    // The result holds positions in the input, best first. The confirmed word with rank 57 leads,
    // then the single word with rank 8000, then the phrase. The marginal one is last in spite of
    // its rank of 3, the lowest number here.
    EXPECT_EQ(TranslationOrder({pigadi, kala, suffix, phrase}), (std::vector<size_t>{1, 0, 3, 2}));
}

// δουλειά and δουλεία fold to one entry: the senses of the more frequent spelling come first,
// however strong the other's evidence.
TEST(TranslationOrderTest, TheUsualSpellingsSensesFirstAndTiesKeepTheirOrder) {
    // Confirmation would normally help this sense, but the unusual spelling puts it behind both
    // others.
    TranslationEvidence slavery{
        .sourcePosition = 0, .confirmed = true, .rank = 9000, .usualSpelling = false};
    TranslationEvidence work{.sourcePosition = 0, .rank = 300};
    TranslationEvidence job{.sourcePosition = 0, .rank = 300};
    // The senses at 1 and 2 have equal evidence and keep their input order, so the sort has to be
    // a stable one.
    EXPECT_EQ(TranslationOrder({slavery, work, job}), (std::vector<size_t>{1, 2, 0}));
    EXPECT_TRUE(TranslationOrder({}).empty());
}

TEST(TranslationOrderTest, NamesAndRomanisedWords) {
    EXPECT_TRUE(IsNameSpelling("Laos", kEnglish));
    EXPECT_TRUE(IsNameSpelling(Stored("Λάος"), kGreek));
    EXPECT_FALSE(IsNameSpelling(Stored("λαός"), kGreek));
    EXPECT_FALSE(IsNameSpelling("I", kEnglish));
    EXPECT_FALSE(IsNameSpelling("CD", kEnglish));
    EXPECT_FALSE(IsNameSpelling("people", kEnglish));
    EXPECT_TRUE(LooksRomanised(Stored("ΜΑΤΙ"), "MATI"));
    EXPECT_TRUE(LooksRomanised(Stored("ΧΩΡΑ"), "CHORA"));
    EXPECT_TRUE(LooksRomanised(Stored("ΠΑΤΕΡΑΣ"), "PATERAS"));
    EXPECT_TRUE(LooksRomanised(Stored("ΜΑΖΙ"), "MAZI"));
    EXPECT_FALSE(LooksRomanised(Stored("ΜΑΤΙ"), "EYE"));
    EXPECT_FALSE(LooksRomanised(Stored("ΣΠΙΤΙ"), "HOUSE"));
    EXPECT_FALSE(LooksRomanised(Stored("ΝΑ"), "NA"));  // too short to tell
}

// In these tables -1 means that the function gives no label.
TEST(GreekWordLabelsTest, FunctionWordsAndShapes) {
    // The two columns are independent: ΓΥΡΩ is an adverb by the word list and a verb by its
    // ending. ΣΥΝΘΗΚΕΣ looks much like the verb form ΧΑΘΗΚΑ but must get no label, nor may the
    // phrase ΚΑΝΩ ΛΑΘΟΣ, although it begins with a verb's form.
    const struct {
        const char* word;
        int functionWord;
        int shape;  // with an adjective in the other language
    } cases[] = {
        {"Η", kLabelArt, -1},     {"ΤΗΣ", kLabelArt, -1},      {"ΕΣΥ", kLabelPron, -1},
        {"ΕΞΙ", kLabelNum, -1},   {"ΔΕΚΑ", kLabelNum, -1},     {"ΘΑ", kLabelPart, -1},
        {"ΚΑΙ", kLabelConj, -1},  {"ΧΩΡΙΣ", kLabelPrep, -1},   {"ΑΓΑΠΩ", -1, kLabelV},
        {"ΒΟΗΘΩ", -1, kLabelV},   {"ΕΡΧΟΜΑΙ", -1, kLabelV},    {"ΛΥΠΑΜΑΙ", -1, kLabelV},
        {"ΝΕΟΣ", -1, kLabelA},    {"ΜΑΥΡΟΣ", -1, kLabelA},     {"ΚΑΛΗ", -1, kLabelA},
        {"ΣΠΙΤΙ", -1, -1},        {"ΚΑΝΩ ΛΑΘΟΣ", -1, -1},      {"ΥΠΑΡΧΕΙ", -1, kLabelV},
        {"ΓΡΑΦΟΥΝ", -1, kLabelV}, {"ΟΝΟΜΑΖΕΤΑΙ", -1, kLabelV}, {"ΧΑΘΗΚΑ", -1, kLabelV},
        {"ΣΥΝΘΗΚΕΣ", -1, -1},     {"ΠΕΡΙ", kLabelPrep, -1},    {"ΓΥΡΩ", kLabelAdv, kLabelV},
        {"ΠΟΛΛΟΙ", kLabelA, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GreekFunctionWordLabel(Stored(c.word)), c.functionWord) << c.word;
        EXPECT_EQ(GreekShapeLabel(Stored(c.word), true), c.shape) << c.word;
    }
    // With no adjective on the other side the ending alone does not decide, so the word labelled
    // as an adjective in the table above gets no label here.
    EXPECT_EQ(GreekShapeLabel(Stored("ΝΕΟΣ"), false), -1) << "-ος is a noun's ending too";
    // Told apart by the accent alone; without one, neither.
    for (const auto& [spelling, label] : std::initializer_list<std::pair<const char*, int>>{
             {"εκτός", kLabelPrep}, {"ΕΚΤΌΣ", kLabelPrep}, {"έκτος", kLabelNum}, {"εκτος", -1}})
        EXPECT_EQ(GreekAccentedFunctionWordLabel(Stored(spelling)), label) << spelling;
    EXPECT_EQ(EnglishFunctionWordLabel("MUST"), kLabelAux);
    EXPECT_EQ(EnglishFunctionWordLabel("MY"), kLabelPron);
}

}  // namespace
