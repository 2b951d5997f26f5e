#include "DictionaryCompiler.h"

#include <gtest/gtest.h>

#include "BaseFormIndex.h"
#include "CodePageText.h"
#include "ContentCheck.h"
#include "DataVerifier.h"
#include "IpaText.h"
#include "Language.h"
#include "PosLabels.h"
#include "PronunciationIndex.h"
#include "SpellingIndex.h"
#include "TempDir.h"
#include "WordFrequency.h"

using namespace mondaro;

namespace {

constexpr int kA = 0, kN = 2, kV = 6, kPhr = 11, kPart = 15;

std::vector<std::string> WordsOf(const DictionaryCompiler::Language& language) {
    return language.words;
}

// The translations of a word as (target word, label name) pairs.
std::vector<std::pair<std::string, std::string>> TranslationsOf(const DictionaryCompiler& compiler,
                                                                int index,
                                                                const std::string& word) {
    const auto& language = compiler.language(index);
    const auto& target = compiler.language(1 - index);
    auto at = std::find(language.words.begin(), language.words.end(), word);
    EXPECT_NE(at, language.words.end()) << word;
    std::vector<std::pair<std::string, std::string>> result;
    if (at == language.words.end()) return result;
    for (const auto& t : language.rows[size_t(at - language.words.begin())])
        result.emplace_back(target.words[size_t(t.word - 1)], PosLabels[t.label]);
    return result;
}

// Greek in code page 1253.
const std::string kSpiti = "\xF3\xF0\xDF\xF4\xE9";  // σπίτι
const std::string kSPITI = "\xD3\xD0\xC9\xD4\xC9";  // ΣΠΙΤΙ, stored form
const std::string kOikos = "\xEF\xDF\xEA\xEF\xF2";  // οίκος
const std::string kOIKOS = "\xCF\xC9\xCA\xCF\xD3";
const std::string kMegalo = "\xEC\xE5\xE3\xDC\xEB\xEF";  // μεγάλο
const std::string kMEGALO = "\xCC\xC5\xC3\xC1\xCB\xCF";

class DictionaryCompilerTest : public testing::Test {
protected:
    void SetUp() override {
        std::vector<SourceEntry> englishGreek = {
            {"house", kN, {{kSpiti, -1}, {kOikos, -1}, {kSpiti, -1}}},
            {"big", -1, {{kMegalo, kA}}},
            {"caf\xE9", -1, {{"\xEA\xE1\xF6\xE5", -1}}},  // café: accented small letter
            {"to house", kV, {{kSpiti + " (" + kMegalo + ")", -1}}},
            {std::string(70, 'x'), kN, {{kSpiti, -1}}},  // too long to store
        };
        std::vector<SourceEntry> greekEnglish = {
            {kSpiti, kN, {{"house", -1}, {"home", -1}}},
            {kMegalo, kA, {{"big", -1}, {"great deal", -1}}},
        };
        compiler_.Compile(englishGreek, greekEnglish);
    }
    DictionaryCompiler compiler_;
};

TEST_F(DictionaryCompilerTest, WordListsHoldBothDictionariesInStoredFormAndOrder) {
    EXPECT_EQ(WordsOf(compiler_.language(0)),
              (std::vector<std::string>{"BIG", "CAFE", "GREAT DEAL", "HOME", "HOUSE", "TO HOUSE"}));
    EXPECT_EQ(WordsOf(compiler_.language(1)),
              (std::vector<std::string>{"\xCA\xC1\xD6\xC5", kMEGALO, kOIKOS, kSPITI,
                                        kSPITI + " (" + kMEGALO + ")"}));
}

TEST_F(DictionaryCompilerTest, OwnTranslationsFirstThenTheOtherDictionarysWithoutRepeats) {
    using T = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(TranslationsOf(compiler_, 0, "HOUSE"), (T{{kSPITI, "N"}, {kOIKOS, "N"}}));
    EXPECT_EQ(TranslationsOf(compiler_, 0, "HOME"), (T{{kSPITI, "N"}}))
        << "from the other dictionary";
    EXPECT_EQ(TranslationsOf(compiler_, 1, kSPITI), (T{{"HOUSE", "N"}, {"HOME", "N"}}));
    EXPECT_EQ(TranslationsOf(compiler_, 1, kOIKOS), (T{{"HOUSE", "N"}}));
}

TEST_F(DictionaryCompilerTest, MissingLabelsComeFromTheOtherEntryThenPhraseOrNoun) {
    using T = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(TranslationsOf(compiler_, 0, "BIG"), (T{{kMEGALO, "A"}}));
    // "to house" is labelled V in its own entry; its translation text has a note, and the word
    // under the note has an entry labelled N.
    EXPECT_EQ(TranslationsOf(compiler_, 0, "TO HOUSE"), (T{{kSPITI + " (" + kMEGALO + ")", "V"}}));
    EXPECT_EQ(TranslationsOf(compiler_, 1, kMEGALO), (T{{"BIG", "A"}, {"GREAT DEAL", "A"}}));
    EXPECT_EQ(TranslationsOf(compiler_, 0, "CAFE"), (T{{"\xCA\xC1\xD6\xC5", "N"}}));
    EXPECT_EQ(PosLabels[kPhr], std::string("PHR"));
}

TEST(DictionaryCompilerOrder, PairsThatBothDictionariesGiveComeFirstInTheirOwnOrder) {
    const std::string mou = "\xec\xef\xf5", MOU = "\xcc\xcf\xd5";                      // μου
    const std::string eimai = "\xe5\xdf\xec\xe1\xe9", EIMAI = "\xc5\xc9\xcc\xc1\xc9";  // είμαι
    const std::string dianyo = "\xe4\xe9\xe1\xed\xfd\xf9";  // διανύω
    const std::string DIANYO = "\xc4\xc9\xc1\xcd\xd5\xd9";
    const std::string spiti = "\xf3\xf0\xdf\xf4\xe9", SPITI = "\xd3\xd0\xc9\xd4\xc9";  // σπίτι
    const std::string building = " (\xea\xf4\xde\xf1\xe9\xef)";  // (κτήριο)
    const std::string oikos = "\xef\xdf\xea\xef\xf2";            // οίκος
    DictionaryCompiler compiler;
    compiler.Compile(
        {
            {"be", kV, {{dianyo, -1}, {eimai, -1}}},
            {"my", -1, {{mou, -1}}},
            {"me", -1, {{mou, -1}}},
            {"house", kN, {{oikos, -1}, {spiti + building, -1}}},
        },
        {
            {mou, -1, {{"moo", -1}, {"me", -1}, {"my", -1}}},
            {eimai, kV, {{"be", -1}}},
            {spiti, kN, {{"house", -1}}},
        });
    auto first = [&compiler](int index, const std::string& word) {
        const auto t = TranslationsOf(compiler, index, word);
        return t.empty() ? std::string() : t.front().first;
    };
    EXPECT_EQ(first(1, MOU), "ME") << "the source lists moo first, which no English entry gives";
    EXPECT_EQ(first(0, "BE"), EIMAI) << "διανύω does not give be back";
    // A note does not hide the pair: σπίτι (κτήριο) is the σπίτι that gives "house" back; the
    // plain word comes first, the noted one after οίκος.
    const auto houseRow = TranslationsOf(compiler, 0, "HOUSE");
    ASSERT_EQ(houseRow.size(), 3u);
    EXPECT_EQ(houseRow[0].first, SPITI);
    EXPECT_EQ(houseRow[2].first, SPITI + " (\xca\xd4\xc7\xd1\xc9\xcf)");
    // Nothing is dropped; the unconfirmed pairs follow in the source's order.
    using T = std::vector<std::pair<std::string, std::string>>;
    const T mouRow = TranslationsOf(compiler, 1, MOU);
    ASSERT_EQ(mouRow.size(), 3u);
    EXPECT_EQ(mouRow[1].first, "MY");
    EXPECT_EQ(mouRow[2].first, "MOO");
    EXPECT_EQ(TranslationsOf(compiler, 0, "BE").back().first, DIANYO);
}

TEST(DictionaryCompilerLabels, UnlabelledPairsTakeWhatEitherDictionaryKnows) {
    const std::string chtizo = "\xF7\xF4\xDF\xE6\xF9", CHTIZO = "\xD7\xD4\xC9\xC6\xD9";  // χτίζω
    const std::string o = "\xEF", O = "\xCF";                                            // ο
    const std::string ta = "\xF4\xE1", TA = "\xD4\xC1";                                  // τα
    const std::string se = "\xF3\xE5", SE = "\xD3\xC5";                                  // σε
    const std::string kathoti = "\xEA\xE1\xE8\xFC\xF4\xE9";  // καθότι
    const std::string KATHOTI = "\xCA\xC1\xC8\xCF\xD4\xC9";
    const int kArt = 1, kPrep = 5, kConj = 10, kPron = 12;
    DictionaryCompiler compiler;
    compiler.Compile(
        {
            {"construct", -1, {{chtizo, -1}}},
            {"the", -1, {{ta, -1}, {o, -1}}},
            {"at", -1, {{se, -1}}},
        },
        {
            {chtizo, kV, {{"build", -1}}},
            {o, kN, {{"the", kArt}}},  // a sense note: an article
            {se, -1, {{"you", kPron}, {"at", kPrep}, {"over", -1}}},
            {kathoti, -1, {{"as", kConj}, {"qua", -1}}},
        });
    using T = std::vector<std::pair<std::string, std::string>>;
    // The verb's own entry labels the pair that the English entry gave without one.
    EXPECT_EQ(TranslationsOf(compiler, 1, CHTIZO), (T{{"BUILD", "V"}, {"CONSTRUCT", "V"}}));
    EXPECT_EQ(TranslationsOf(compiler, 0, "CONSTRUCT"), (T{{CHTIZO, "V"}}));
    // "the" is an English article; ο is one by the other dictionary's pair too, which also puts
    // it first.
    EXPECT_EQ(TranslationsOf(compiler, 0, "THE"), (T{{O, "ART"}, {TA, "ART"}}));
    // "qua" shares the closed class of the row's other, labelled translation.
    EXPECT_EQ(TranslationsOf(compiler, 1, KATHOTI), (T{{"AS", "CONJ"}, {"QUA", "CONJ"}}));
    EXPECT_EQ(TranslationsOf(compiler, 0, "AT"), (T{{SE, "PREP"}}));
    // "over" takes the class of the Greek preposition σε. "at" gives σε back, so it comes first.
    EXPECT_EQ(TranslationsOf(compiler, 1, SE),
              (T{{"AT", "PREP"}, {"YOU", "PRON"}, {"OVER", "PREP"}}));
    // ΤΑ's row knows nothing of the pair, but "the" is an English article.
    EXPECT_EQ(TranslationsOf(compiler, 1, TA), (T{{"THE", "ART"}}));

    const DictionaryCompiler::LabelSources& sources = compiler.labelSources();
    EXPECT_EQ(sources.Total(), 18);      // nine pairs, each stored in both directions
    EXPECT_EQ(sources.noun, 1);          // QUA → ΚΑΘΟΤΙ, whose row knows nothing
    EXPECT_EQ(sources.functionWord, 2);  // THE → ΤΑ and back
    EXPECT_EQ(sources.greekWord, 2);     // OVER → ΣΕ and back
    EXPECT_EQ(sources.closedClass, 1);
    EXPECT_EQ(sources.phrase, 0);
}

// Greek written in UTF-8, in code page 1253.
std::string Greek(const std::string& utf8) {
    std::string bytes;
    EXPECT_TRUE(ToCodePage(utf8, kGreek, bytes)) << utf8;
    return bytes;
}

TEST(DictionaryCompilerOrder, AFunctionWordOfTheHeadwordsClassComesFirst) {
    DictionaryCompiler compiler;
    compiler.Compile({{"for", -1, {{Greek("εφόσον"), -1}, {Greek("για"), -1}}}},
                     {{Greek("εδώ"), kLabelAdv, {{"for", -1}, {"here", -1}}}});
    // εφόσον leads the source's article and εδώ gives "for" back first, but "for" is a
    // preposition, and so is για.
    const auto row = TranslationsOf(compiler, 0, "FOR");
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0], std::make_pair(Greek("ΓΙΑ"), std::string("PREP")));
}

// ταβέρνα's article gives "alehouse" first; the English table, which lists every word in use,
// lacks it and lists "tavern". The Greek table is short, so a Greek word it lacks is no rarer.
TEST(DictionaryCompilerOrder, AnEnglishWordThatTheTableLacksComesAfterOneInUse) {
    TempDir dir;
    // "tavern" and πανδοχείο far down their tables, past 9,000 other words.
    auto padding = [](const std::string& letters) {
        std::string lines;
        for (int n = 0; n < 9000; ++n)
            lines += letters.substr(size_t(n % 10) * 2, 2) +
                     letters.substr(size_t(n / 10 % 10) * 2, 2) +
                     letters.substr(size_t(n / 100 % 10) * 2, 2) +
                     letters.substr(size_t(n / 1000) * 2, 2) + "\n";
        return lines;
    };
    const std::string english = padding("aabbccddeeffgghhiijj") + "tavern\n";
    const std::string greek = padding("αβγδεζηθικ") + "πανδοχείο\n";
    dir.Write("english.tsv", {english.begin(), english.end()});
    dir.Write("greek.txt", {greek.begin(), greek.end()});
    WordFrequencies frequency;
    std::string error;
    ASSERT_TRUE(LoadFrequencyTables(dir.File(""), frequency, error)) << error;
    DictionaryCompiler compiler;
    compiler.UseFrequencies(frequency);
    compiler.Compile({{"inn", kN, {{Greek("χάνι"), -1}, {Greek("πανδοχείο"), -1}}}},
                     {{Greek("ταβέρνα"), kN, {{"alehouse", -1}, {"tavern", -1}}},
                      {Greek("καπηλειό"), kN, {{"alehouse", -1}, {"grogshop", -1}}}});
    auto first = [&compiler](int index, const std::string& word) {
        return TranslationsOf(compiler, index, word).front().first;
    };
    EXPECT_EQ(first(1, Greek("ΤΑΒΕΡΝΑ")), "TAVERN");
    EXPECT_EQ(first(1, Greek("ΚΑΠΗΛΕΙΟ")), "ALEHOUSE") << "neither is in use: the source's order";
    EXPECT_EQ(first(0, "INN"), Greek("ΧΑΝΙ")) << "a Greek word the table lacks is not demoted";
}

TEST(DictionaryCompilerOrder, AComparativeComesAfterThePlainWordOfAPlainHeadword) {
    DictionaryCompiler compiler;
    compiler.Compile(
        {
            {"great", -1, {{Greek("μεγαλύτερος"), -1}, {Greek("μεγάλος"), -1}}},
            {"greater", -1, {{Greek("μεγαλύτερος"), -1}, {Greek("μεγάλος"), -1}}},
            {"sharp", -1, {{Greek("κοφτερός"), -1}, {Greek("αιχμηρός"), -1}}},
        },
        {});
    auto first = [&compiler](const std::string& word) {
        return TranslationsOf(compiler, 0, word).front().first;
    };
    EXPECT_EQ(first("GREAT"), Greek("ΜΕΓΑΛΟΣ"));
    EXPECT_EQ(first("GREATER"), Greek("ΜΕΓΑΛΥΤΕΡΟΣ"));
    EXPECT_EQ(first("SHARP"), Greek("ΚΟΦΤΕΡΟΣ")) << "κοφτερός ends in -τερός but is no comparative";
}

TEST(DictionaryCompilerLabels, GrammarAndWordShapesLabelWhatTheSourcesLeaveOpen) {
    DictionaryCompiler compiler;
    compiler.Compile(
        {
            {"real", kA, {{Greek("αληθινός"), -1}}},
            {"really", -1, {{Greek("αλήθεια"), -1}}},
            {"around", -1, {{Greek("γύρω"), -1}}},
            {"there is", -1, {{Greek("υπάρχει"), -1}}},
            {"about", -1, {{Greek("περί"), kN}}},
            {"back", -1, {{Greek("πίσω"), kA}}},
            {"like", -1, {{Greek("σαν"), kPart}}},
        },
        {
            {Greek("αλήθεια"), kN, {{"truth", -1}}},
            {Greek("είναι"), kN, {{"being", -1}}},
            {Greek("μα"), kPart, {{"by", -1}}},
            {Greek("να"), kPart, {{"to", -1}}},
        });
    using T = std::vector<std::pair<std::string, std::string>>;
    // An adverb of an adjective, though the Greek word's own entry is a noun's.
    EXPECT_EQ(TranslationsOf(compiler, 0, "REALLY"), (T{{Greek("ΑΛΗΘΕΙΑ"), "ADV"}}));
    // γύρω ends like a verb, but is an adverb of place.
    EXPECT_EQ(TranslationsOf(compiler, 0, "AROUND"), (T{{Greek("ΓΥΡΩ"), "ADV"}}));
    // A verb's third person, which no noun has; not a phrase.
    EXPECT_EQ(TranslationsOf(compiler, 0, "THERE IS"), (T{{Greek("ΥΠΑΡΧΕΙ"), "V"}}));
    // A preposition is no noun, whatever the source says; the verb είναι may be one (το είναι).
    EXPECT_EQ(TranslationsOf(compiler, 0, "ABOUT"), (T{{Greek("ΠΕΡΙ"), "PREP"}}));
    EXPECT_EQ(TranslationsOf(compiler, 1, Greek("ΕΙΝΑΙ")), (T{{"BEING", "N"}}));
    // An adverb does not inflect; a source's A for it is a slip.
    EXPECT_EQ(TranslationsOf(compiler, 0, "BACK"), (T{{Greek("ΠΙΣΩ"), "ADV"}}));
    // A source's "particle" for what the grammar names otherwise, but not for a particle.
    EXPECT_EQ(TranslationsOf(compiler, 0, "LIKE"), (T{{Greek("ΣΑΝ"), "CONJ"}}));
    EXPECT_EQ(TranslationsOf(compiler, 1, Greek("ΜΑ")), (T{{"BY", "PREP"}}));
    EXPECT_EQ(TranslationsOf(compiler, 1, Greek("ΝΑ")), (T{{"TO", "PART"}}));
}

TEST(DictionaryCompilerLabels, AGreekPastBesideAnEnglishVerbFormOrClauseIsAVerb) {
    DictionaryCompiler compiler;
    compiler.UseEnglishVerbForms("said say\nsaw see\nletting let\n");
    compiler.Compile(
        {
            {"said", -1, {{Greek("είπε"), -1}}},
            {"saw", -1, {{Greek("πριόνι"), kN}, {Greek("είδα"), -1}}},
            {"letting", -1, {{Greek("νοίκιασμα"), -1}}},
        },
        {
            {Greek("είχαμε"), -1, {{"we had", -1}}},
            {Greek("θάλασσα"), -1, {{"sea", -1}}},
        });
    using T = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(TranslationsOf(compiler, 0, "SAID"), (T{{Greek("ΕΙΠΕ"), "V"}}));
    EXPECT_EQ(TranslationsOf(compiler, 1, Greek("ΕΙΧΑΜΕ")), (T{{"WE HAD", "V"}}));
    // "saw" is a noun too, and so may be what translates it; -ing forms are often nouns; "sea"
    // is no verb form.
    EXPECT_EQ(TranslationsOf(compiler, 0, "SAW")[1],
              std::make_pair(Greek("ΕΙΔΑ"), std::string("N")));
    EXPECT_EQ(TranslationsOf(compiler, 0, "LETTING"), (T{{Greek("ΝΟΙΚΙΑΣΜΑ"), "N"}}));
    EXPECT_EQ(TranslationsOf(compiler, 1, Greek("ΘΑΛΑΣΣΑ")), (T{{"SEA", "N"}}));
}

TEST(DictionaryCompilerLabels, AFormTheGrammarMakesOfAGreekVerbIsAVerb) {
    DictionaryCompiler compiler;
    compiler.UseEnglishVerbForms("written write\n");
    compiler.Compile(
        {
            {"wait", kV, {{Greek("περιμένω"), -1}, {Greek("περίμενε"), -1}}},
            {"measures", -1, {{Greek("μέτρα"), -1}}},
            {"written", -1, {{Greek("γραμμένοι"), -1}}},
        },
        {
            {Greek("μετρώ"), kV, {{"count", -1}}},
            {Greek("γράφω"), kV, {{"write", -1}}},
        });
    using T = std::vector<std::pair<std::string, std::string>>;
    // The past and imperative of περιμένω, whose stem ends as a participle's -μεν- does.
    EXPECT_EQ(TranslationsOf(compiler, 1, Greek("ΠΕΡΙΜΕΝΕ")), (T{{"WAIT", "V"}}));
    // μέτρα is a past of μετρώ too, but "measures" is no verb by the sources; a participle is
    // used as an adjective.
    EXPECT_EQ(TranslationsOf(compiler, 1, Greek("ΜΕΤΡΑ")), (T{{"MEASURES", "N"}}));
    EXPECT_EQ(TranslationsOf(compiler, 1, Greek("ΓΡΑΜΜΕΝΟΙ")), (T{{"WRITTEN", "N"}}));
}

// εκτός ("except") and έκτος ("sixth") fold to one headword; each pair keeps its own class, and
// the preposition of the headword's own class comes first.
TEST(DictionaryCompilerLabels, AccentsTellFunctionWordsApartInOneHeadword) {
    DictionaryCompiler compiler;
    compiler.Compile({{"save", -1, {{Greek("εκτός"), -1}}}},
                     {
                         {Greek("έκτος"), -1, {{"sixth", -1}}},
                         {Greek("εκτός"), -1, {{"except", -1}, {"out", -1}}},
                     });
    using T = std::vector<std::pair<std::string, std::string>>;
    const T row = TranslationsOf(compiler, 1, Greek("ΕΚΤΟΣ"));
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], std::make_pair(std::string("EXCEPT"), std::string("PREP")));
    for (const auto& [word, label] : row)
        EXPECT_EQ(label, word == "SIXTH" ? "NUM" : "PREP") << word;
}

TEST(DictionaryCompilerContent, TheCheckFindsWhatTheSourcesFaultsMade) {
    DictionaryCompiler clean;
    clean.Compile({{"fianc\xE9", kN, {{kSpiti + " (note)", -1}}}}, {});
    ContentCheck check;
    EXPECT_TRUE(check.Check(clean, BaseFormIndex())) << check.failures().front();

    const std::string paramesos = "\xF0\xE1\xF1\xDC\xEC\xE5\xF3\xEF\xF2";  // παράμεσος
    DictionaryCompiler faulty;
    faulty.Compile(
        {
            {"(cards) guest", kN, {{kSpiti, -1}}},
            {"attachi", kN, {{"\xF3\xF0\xDF\xF4ia", -1}}},  // σπίτia: one word, two scripts
            {"the", -1, {{paramesos, -1}}},
        },
        {});
    EXPECT_FALSE(check.Check(faulty, BaseFormIndex()));
    const std::vector<std::string> expected = {
        "language 1 word \"(CARDS) GUEST\": begins with a note",
        "language 1 word \"ATTACHI\": made by a fault of the source",
        "language 17 word \"\xD3\xD0\xC9\xD4IA\": mixes the scripts in one word",
        "THE: a split phrase's translation",
    };
    EXPECT_EQ(check.failures(), expected);
}

TEST_F(DictionaryCompilerTest, TheContentCheckFindsFaultyBaseForms) {
    const DictionaryCompiler::Language& english = compiler_.language(0);  // BIG ... TO HOUSE
    ContentCheck check;
    // HOME filed as more likely a form of HOUSE, then itself.
    check.CheckBaseForms(english,
                         {{"HOUSES", {5}}, {"DON'T", {4}}, {"DON\x92T", {4}}, {"HOME", {5, 4}}},
                         {{"HOME", {5}}});
    EXPECT_TRUE(check.failures().empty()) << check.failures().front();
    check.CheckBaseForms(english,
                         {{"HOUSE", {5}},
                          {"BIGG\xC5R", {1}},
                          {"HOMES", {}},
                          {"CAFES", {2, 7}},
                          {"BIGGEST", {1, 1}},
                          {"HOME", {4, 5}},   // filed, but itself first
                          {"BIG", {5}},       // filed, but without itself
                          {"CAFE", {1, 2}}},  // filed under a word the rules did not name
                         {{"HOME", {5}}, {"BIG", {5}}, {"CAFE", {5}}});
    const std::vector<std::string> expected = {
        "language 1 form \"BIG\": is a headword",
        "language 1 form \"BIGGEST\": names a headword twice",
        "language 1 form \"BIGG\xC5R\": not in the script of its language",
        "language 1 form \"CAFE\": filed under a headword the rules make it no form of",
        "language 1 form \"CAFES\": names no headword of its language",
        "language 1 form \"HOME\": is a headword",
        "language 1 form \"HOMES\": has no headword",
        "language 1 form \"HOUSE\": is a headword",
    };
    EXPECT_EQ(check.failures(), expected);
}

TEST_F(DictionaryCompilerTest, WrittenFilesPassTheVerification) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(compiler_.WriteFiles(dir.File(""), error)) << error;
    for (const char* list : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"})
        dir.Write(list, {});
    // The Greek spelling dictionary: σπίτια, σπιτιού in ISO 8859-7.
    const std::string affixes = "SET ISO8859-7\n";
    const std::string spelled = "2\n\xF3\xF0\xDF\xF4\xE9\xE1\n\xF3\xF0\xE9\xF4\xE9\xFC\xF5/A\n";
    dir.Write("el.aff", {affixes.begin(), affixes.end()});
    dir.Write("el.dic", {spelled.begin(), spelled.end()});
    const std::string english = "house\nbig\n";
    const std::string greek = "σπίτι\n";
    dir.Write("english.tsv", {english.begin(), english.end()});
    dir.Write("greek.txt", {greek.begin(), greek.end()});
    WordFrequencies frequency;
    ASSERT_TRUE(LoadFrequencyTables(dir.File(""), frequency, error)) << error;
    BaseFormIndex baseForms;
    ASSERT_TRUE(
        baseForms.Build(compiler_, dir.File(""), dir.File("el.dic"), frequency, {kSpiti}, error))
        << error;
    EXPECT_TRUE(baseForms.forms(1).count("\xD3\xD0\xC9\xD4\xC9\xC1"));  // ΣΠΙΤΙΑ
    ASSERT_TRUE(baseForms.Write(compiler_, dir.File(""), error)) << error;
    PronunciationIndex pronunciations;
    pronunciations.Build(compiler_, {}, {});
    ASSERT_TRUE(pronunciations.Write(dir.File(""), error)) << error;
    SpellingIndex spellings;
    spellings.Build(compiler_, baseForms);
    ASSERT_TRUE(spellings.Write(dir.File(""), error)) << error;
    DataVerifier verifier;
    EXPECT_TRUE(verifier.Verify(dir.File(""), compiler_, baseForms)) << verifier.failures().front();

    // Files of another compilation do not verify against this one.
    DictionaryCompiler other;
    other.Compile({{"house", kN, {{kSpiti, -1}}}}, {});
    EXPECT_FALSE(verifier.Verify(dir.File(""), other, baseForms));
    EXPECT_FALSE(verifier.failures().empty());
}

// Each headword takes the pronunciation of its own dictionary's article; of two articles that fold
// to one headword, the one that gives its first translation.
TEST(PronunciationIndexTest, EachHeadwordTakesItsOwnArticlesPronunciation) {
    const std::string laos = "\xEB\xE1\xFC\xF2";  // λαός
    const std::string Laos = "\xCB\xDC\xEF\xF2";  // Λάος
    const std::vector<SourceEntry> englishGreek = {
        {"house", kN, {{kSpiti, -1}}, "h\u02C8a\u028As"},
        {"people", kN, {{laos, -1}}},  // no pronunciation given
    };
    const std::vector<SourceEntry> greekEnglish = {
        {Laos, kN, {{"Laos", -1}}, "\u02C8laos"},
        {laos, kN, {{"people", -1}}, "la\u02C8os"},
        {kSpiti, kN, {{"house", -1}}, "\u02C8spi.ti"},
    };
    DictionaryCompiler compiler;
    compiler.Compile(englishGreek, greekEnglish);
    PronunciationIndex index;
    index.Build(compiler, englishGreek, greekEnglish);
    auto of = [&](int language, const std::string& word) {
        const auto& words = compiler.language(language).words;
        const auto at = std::find(words.begin(), words.end(), word);
        return at == words.end() ? std::string("<none>")
                                 : index.texts(language)[size_t(at - words.begin())];
    };
    EXPECT_EQ(of(0, "HOUSE"), "h\u02C8a\u028As");
    EXPECT_EQ(of(0, "PEOPLE"), "");
    EXPECT_EQ(of(0, "LAOS"), "");  // only a translation: the Greek article speaks for ΛΑΟΣ
    EXPECT_EQ(of(1, kSPITI), "\u02C8spi.ti");
    // PEOPLE, which the English-Greek source gives back, comes first under ΛΑΟΣ: the sound of
    // λαός, the article that gives it, not that of Λάος.
    EXPECT_EQ(of(1, "\xCB\xC1\xCF\xD3"), "la\u02C8os");
    EXPECT_EQ(index.count(0), 1u);
    EXPECT_EQ(index.count(1), 2u);

    TempDir dir;
    std::string error;
    ASSERT_TRUE(index.Write(dir.File(""), error)) << error;
    std::vector<std::string> failures;
    EXPECT_TRUE(index.Verify(dir.File(""), failures)) << failures.front();
}

TEST(IpaTextTest, KeepsIpaAndRefusesMarkupDigitsAndOtherScripts) {
    const struct {
        const char* text;
        bool ipa;
    } cases[] = {
        {"h\u02C8a\u028As", true},                // hˈaʊs
        {"\u02C8spi.ti", true},                   // ˈspi.ti
        {"h\u02C8\u0254\u02D0ld \u028Cp", true},  // hˈɔːld ʌp: two words
        {"\u02C8\u03B8e.ma", true},               // ˈθe.ma: θ is an IPA letter
        {"ka\u0361i", true},                      // a tie bar
        {"(h)w\u025Bn", true},                    // an optional sound
        {"\u02C8\u03B3a.la", false},              // Greek γ for ɣ
        {"m\u00F3s", false},                      // an accented vowel for a stress mark
        {"a&#860;b", false},                      // markup
        {"ab8", false},
        {"a, b", false},
        {"'ab", false},
        {"\u02C8", false},  // a mark alone
        {"", false},
        {"\xFF\xFE", false},  // not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsIpaText(c.text), c.ipa) << c.text;
}

TEST(DictionaryCompilerStoredForm, UpperCasesFoldsAndLimitsLength) {
    struct Case {
        std::string text;
        int language;
        std::string stored;
    };
    const Case cases[] = {
        {"na\xEFve", kEnglish, "NAIVE"},
        {"\x9C"
         "uvre",
         kEnglish, "OEUVRE"},
        {"\xDC\xF2", kGreek, "\xC1\xD3"},
        {std::string(63, 'a'), kEnglish, std::string(63, 'A')},
        {std::string(64, 'a'), kEnglish, ""},
        {std::string(62, 'a') + "\x8C", kEnglish, ""},  // the ligature makes it 64
    };
    for (const Case& c : cases)
        EXPECT_EQ(DictionaryCompiler::StoredForm(c.text, c.language), c.stored) << c.text;
}

}  // namespace

// Glued headwords become two articles; pieces of a word beside the word go; two spellings of one
// word are shown once, the current one.
TEST(DictionaryCompilerContent, MendsGluedHeadwordsPiecesAndOldSpellings) {
    DictionaryCompiler compiler;
    compiler.Compile(
        {
            {"embalm. soothe", -1, {{Greek("βαλσαμώνω"), -1}}},
            {"T. rex", kN, {{Greek("τυραννόσαυρος"), -1}}},
            {"have",
             -1,
             {{Greek("έχω"), -1}, {Greek("έχετε"), -1}, {Greek("έχετ"), -1}, {Greek("έχ"), -1}}},
            {"wet", -1, {{Greek("βρεγμένος"), -1}, {Greek("ένος"), -1}}},
            {"away", -1, {{Greek("μακρυά"), -1}, {Greek("μακριά"), -1}}},
            {"bar", kN, {{Greek("μπαρ"), -1}, {Greek("μπαρμάν"), -1}}},
        },
        {{Greek("μπαρ"), kN, {{"bar", -1}}}});
    using T = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(TranslationsOf(compiler, 0, "EMBALM"), (T{{Greek("ΒΑΛΣΑΜΩΝΩ"), "V"}}));
    EXPECT_EQ(TranslationsOf(compiler, 0, "SOOTHE"), (T{{Greek("ΒΑΛΣΑΜΩΝΩ"), "V"}}));
    EXPECT_EQ(TranslationsOf(compiler, 0, "T. REX").size(), 1u);
    EXPECT_EQ(TranslationsOf(compiler, 0, "HAVE"), (T{{Greek("ΕΧΩ"), "V"}, {Greek("ΕΧΕΤΕ"), "V"}}));
    EXPECT_EQ(TranslationsOf(compiler, 0, "WET"), (T{{Greek("ΒΡΕΓΜΕΝΟΣ"), "A"}}));
    EXPECT_EQ(TranslationsOf(compiler, 0, "AWAY"), (T{{Greek("ΜΑΚΡΙΑ"), "ADV"}}));
    // A word of its own that begins another stays.
    EXPECT_EQ(TranslationsOf(compiler, 0, "BAR").size(), 2u);
    EXPECT_EQ(compiler.fragments(), 3);
    ContentCheck check;
    EXPECT_TRUE(check.Check(compiler, BaseFormIndex())) << check.failures().front();
}

// The kinds of glued and stray text that the front end mends, should any reach the data.
TEST(DictionaryCompilerContent, TheCheckFindsGluedTextsAndStrayMarks) {
    DictionaryCompiler compiler;
    compiler.Compile({{"tperish", -1, {{Greek("παριστά'νω"), -1}}},
                      {"friendly", -1, {{Greek("φιλικός; προς"), -1}}}},
                     {{Greek("φλαμουριά"), kN, {{"alt=lime", -1}, {"wait on. serve", -1}}}});
    ContentCheck check;
    EXPECT_FALSE(check.Check(compiler, BaseFormIndex()));
    const std::vector<std::string> expected = {
        "language 1 word \"ALT=LIME\": a glued note",
        "language 1 word \"TPERISH\": a stray letter before the word",
        "language 1 word \"WAIT ON. SERVE\": two texts glued together",
        "language 17 word \"" + Greek("ΠΑΡΙΣΤΑ'ΝΩ") + "\": an accent typed as an apostrophe",
        "language 17 word \"" + Greek("ΦΙΛΙΚΟΣ; ΠΡΟΣ") + "\": a glued note",
    };
    EXPECT_EQ(check.failures(), expected);
}
