#include "BaseFormRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "CodePageText.h"
#include "DictionaryCompiler.h"
#include "GreekStemmer.h"
#include "Language.h"

using namespace mondaro;

namespace {

// Positions in PosLabels, where 0 reads A, 2 reads N and 6 reads V; the word lists below write
// other labels as bare numbers.
constexpr int kA = 0;
constexpr int kN = 2;
constexpr int kV = 6;

// Converts to code page 1253 and then to the stored form, upper case without accents: άς ends as
// the bytes C1 D3. Spellings that differ only in case or accent therefore share one key.
std::string Greek(std::string_view utf8) {
    std::string bytes;
    EXPECT_TRUE(ToCodePage(utf8, kGreek, bytes)) << utf8;
    return DictionaryCompiler::StoredForm(bytes, kGreek);
}

// An unknown form and a form with an empty list both come back as an empty vector, which the
// tables write as {}.
std::vector<std::string> BasesOf(const BaseFormList& forms, const std::string& form) {
    auto found = forms.find(form);
    return found == forms.end() ? std::vector<std::string>{} : found->second;
}

TEST(EnglishBaseForms, ExceptionsAndRegularRules) {
    const LabelledWords words = {
        {"BE", {kV}},       {"GO", {kV}},   {"WOMAN", {kN}}, {"YEAR", {kN}}, {"GOOD", {kA}},
        {"WELL", {kA, kN}}, {"CITY", {kN}}, {"STOP", {kV}},  {"MAKE", {kV}}, {"BIG", {kA}},
        {"BOX", {kN}},      {"TRY", {kV}},  {"GOES", {kN}},  {"HAPPY", {kA}}};
    // One text per part of speech: verbs, nouns, adjectives, adverbs. Each line holds a form and
    // then its bases; "better good well" names two headwords, and BETTER must give both in that
    // order.
    const std::vector<std::string> lists = {"was be\nbeen be\n", "women woman\nlice louse\n",
                                            "better good well\n", "best well\n"};
    const BaseFormList forms = EnglishBaseForms(words, lists);
    // Regular forms undo a spelling change: CITIES gets its Y back, STOPPED loses the doubled P,
    // MAKING regains its E. MADE is neither regular nor in the lists, so it has no base.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"WAS", {"BE"}},      {"BEEN", {"BE"}},      {"WOMEN", {"WOMAN"}},
        {"YEARS", {"YEAR"}},  {"GOING", {"GO"}},     {"BETTER", {"GOOD", "WELL"}},
        {"CITIES", {"CITY"}}, {"STOPPED", {"STOP"}}, {"STOPPING", {"STOP"}},
        {"MAKING", {"MAKE"}}, {"MADE", {}},          {"BIGGER", {"BIG"}},
        {"BOXES", {"BOX"}},   {"TRIED", {"TRY"}},    {"HAPPIEST", {"HAPPY"}},
        {"WELLS", {"WELL"}},  {"LICE", {}},  // its base is no word here
        {"GOES", {}},                        // a headword is no form
        {"YEARED", {"YEAR"}},                // a noun's verb forms, after all the others
        {"BIGS", {"BIG"}},                   // an adjective's plural
    };
    for (const auto& [form, bases] : cases)
        EXPECT_EQ(BasesOf(forms, form), bases) << form;
}

TEST(EnglishBaseForms, HeadwordsThatAreFormsOfAnotherAreOffered) {
    const LabelledWords words = {
        {"SEE", {kV}},     {"SAW", {kN, kV}},  {"WANT", {kV}},    {"WANTED", {kA}},
        {"HOPE", {kV}},    {"HOP", {kV}},      {"TABLE", {kN}},   {"TABLES", {kN}},
        {"NEW", {kA, kN}}, {"NEWS", {kN}},     {"ARM", {kN, kV}}, {"ARMED", {kA}},
        {"STRANGE", {kA}}, {"STRANGER", {kN}}, {"FRANK", {kA}},   {"FRANKLY", {4}}};
    const MainLabels main = {{"SEE", kV},   {"WANT", kV}, {"HOPE", kV}, {"HOP", kV},
                             {"TABLE", kN}, {"NEW", kA},  {"ARM", kN},  {"STRANGE", kA},
                             {"FRANK", kA}, {"SAW", kN}};
    const std::vector<std::string> lists = {"saw see\n", "", "", ""};
    BaseFormList headwordForms;
    const BaseFormList forms = EnglishBaseForms(words, lists, &headwordForms, main);
    // The lists' forms, and the verb forms and plurals of a word's main part of speech. Not news
    // (new is mainly an adjective), armed (arm mainly a noun), comparatives nor adverbs.
    EXPECT_EQ(headwordForms,
              (BaseFormList{{"SAW", {"SEE"}}, {"TABLES", {"TABLE"}}, {"WANTED", {"WANT"}}}));
    // SAW's own forms are still made.
    EXPECT_EQ(BasesOf(forms, "SAWED"), std::vector<std::string>{"SAW"});
    // A verb that doubles its last consonant makes only the doubled forms.
    EXPECT_EQ(BasesOf(forms, "HOPED"), std::vector<std::string>{"HOPE"});
    EXPECT_EQ(BasesOf(forms, "HOPPING"), std::vector<std::string>{"HOP"});
}

TEST(EnglishBaseForms, ContractionsPronounsAdverbsAndJoinedCompounds) {
    // IS has no labels yet still counts as a headword: ISN'T stops at IS, while WASN'T goes on
    // from WAS, which is no headword here, through the exception line to BE.
    const LabelledWords words = {
        {"DO", {kV}},    {"BE", {kV}},      {"CAN", {kV}},   {"CAN'T", {11}},
        {"WILL", {kN}},  {"HE", {12}},      {"YOUR", {12}},  {"YOU", {12}},
        {"GO", {kV}},    {"TOTAL", {kA}},   {"HAPPY", {kA}}, {"SIMPLE", {kA}},
        {"BASIC", {kA}}, {"ANY MORE", {4}}, {"NOT", {4}},    {"IS", {}}};
    const std::vector<std::string> lists = {"did do\nwas be\n", "", "", ""};
    const BaseFormList forms = EnglishBaseForms(words, lists);
    // The escape \x92 ends before T, which is no hex digit. Spelled with that byte, CAN'T differs
    // from the listed headword, so it is a form: its first base is that headword and its second is
    // CAN.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"DIDN'T", {"DO"}},
        {"DIDN\x92T", {"DO"}},  // the typographic apostrophe
        {"DIDN", {"DO"}},       // "didn't" split at its apostrophe
        {"WASN'T", {"BE"}},
        {"ISN'T", {"IS"}},
        {"CAN\x92T", {"CAN'T", "CAN"}},
        {"WON'T", {"WILL"}},
        {"HE'S", {}},  // the dictionary finds the host
        {"T", {"NOT"}},
        {"YOURS", {"YOUR"}},
        {"YOURSELF", {"YOU"}},
        {"GONNA", {"GO"}},
        {"TOTALLY", {"TOTAL"}},
        {"HAPPILY", {"HAPPY"}},
        {"SIMPLY", {"SIMPLE"}},
        {"BASICALLY", {"BASIC"}},
        {"ANYMORE", {"ANY MORE"}},
        {"CAN'T", {}},  // a headword of its own
        {"GOLY", {}},   // only adjectives make adverbs
    };
    for (const auto& [form, bases] : cases)
        EXPECT_EQ(BasesOf(forms, form), bases) << form;
}

TEST(GreekBaseForms, VerbsFindTheirPastAoristAndPassiveStems) {
    GreekStemmer stemmer;
    ASSERT_TRUE(stemmer.isReady());
    const LabelledWords words = {
        {Greek("γράφω"), {kV}},
        {Greek("κάνω"), {kV}},
        {Greek("θέλω"), {kV}},
        {Greek("βοηθώ"), {kN}},
        {Greek("σκέφτομαι"), {kV}},
        {Greek("κοιμάμαι"), {kV}},
        {Greek("πεθαίνω"), {kV}},
        {Greek("αφήνω"), {kV}},
        {Greek("έρχομαι"), {kV}},
        {Greek("βλέπω"), {kV}},
        {Greek("λέω"), {kV}},
        {Greek("παντρεύομαι"), {kV}},
        {Greek("ανοίγω"), {kV}},
        {Greek("δουλεύω"), {kV}},
        {Greek("αγοράζω"), {kV}},
        {Greek("χτίζω"), {kV}},
        {Greek("δίνω"), {kV}},
        {Greek("σκοτώνω"), {kV}},
        {Greek("θεωρώ"), {kV}},
        {Greek("φτιάχνω"), {kV}},
        {Greek("ακούω"), {kV}},
        {Greek("τρώω"), {kV}},
        // Their classes make λες and θες too; the longer shared start decides.
        {Greek("λα"), {kN}},
        {Greek("θα"), {kN}}};
    const BaseFormList forms = GreekBaseForms(words, stemmer);
    const std::pair<const char*, const char*> cases[] = {
        {"έγραψα", "γράφω"},
        {"γράψαμε", "γράφω"},
        {"γράψω", "γράφω"},
        {"γράψε", "γράφω"},
        {"έκανε", "κάνω"},
        {"κάνε", "κάνω"},
        {"ήθελα", "θέλω"},
        {"θέλαμε", "θέλω"},
        {"θες", "θέλω"},
        {"βοηθήσω", "βοηθώ"},
        {"βοήθησε", "βοηθώ"},
        {"σκέφτηκα", "σκέφτομαι"},
        {"σκεφτεί", "σκέφτομαι"},
        {"κοιμήθηκε", "κοιμάμαι"},
        {"πέθανε", "πεθαίνω"},
        {"αφήσω", "αφήνω"},
        {"ήρθε", "έρχομαι"},
        {"έρθει", "έρχομαι"},
        {"δούμε", "βλέπω"},
        {"είδες", "βλέπω"},
        {"λες", "λέω"},
        {"λένε", "λέω"},
        {"πω", "λέω"},
        {"παντρεύτηκαν", "παντρεύομαι"},
        {"άνοιξε", "ανοίγω"},
        {"δούλεψα", "δουλεύω"},
        {"αγόρασες", "αγοράζω"},
        // The passive of the active verbs: aorist, subjunctive, present, participle.
        {"γράφτηκε", "γράφω"},
        {"γραφτεί", "γράφω"},
        {"γράφεται", "γράφω"},
        {"γράφονταν", "γράφω"},
        {"χτίστηκε", "χτίζω"},
        {"χτισμένο", "χτίζω"},
        {"δόθηκε", "δίνω"},
        {"λέγεται", "λέω"},
        {"ειπώθηκε", "λέω"},
        {"σκοτώθηκαν", "σκοτώνω"},
        {"σκοτωμένους", "σκοτώνω"},
        {"θεωρείται", "θεωρώ"},
        {"θεωρήθηκε", "θεωρώ"},
        {"φτιάχτηκε", "φτιάχνω"},
        {"φτιάχθηκε", "φτιάχνω"},  // the learned spelling of a made form
        // The present participle of the passive.
        {"γραφόμενη", "γράφω"},
        {"θεωρούμενο", "θεωρώ"},
        {"ερχόμενους", "έρχομαι"},
        // The imperative άκου; τρώω's contracted aorist, φάμε as πάμε.
        {"άκου", "ακούω"},
        {"φάμε", "τρώω"},
    };
    for (const auto& [form, best] : cases) {
        std::vector<std::string> bases = BasesOf(forms, Greek(form));
        EXPECT_TRUE(!bases.empty() && bases.front() == Greek(best)) << form;
    }
    // A form of three syllables takes no augment.
    EXPECT_TRUE(BasesOf(forms, Greek("εγράψαμε")).empty());
}

TEST(GreekBaseForms, TheWordWhoseClassMadeTheFormComesFirst) {
    GreekStemmer stemmer;
    ASSERT_TRUE(stemmer.isReady());
    // ΚΑΛΟΣ, ΚΑΛΩ (to call) and ΚΑΛΑ (well) share one stem; ΘΕΛΩ and ΘΕΛΗΣΗ (will) another.
    const LabelledWords words = {{Greek("καλός"), {kA}},  {Greek("καλώ"), {kV}},
                                 {Greek("καλά"), {4}},    {Greek("θέλω"), {kV}},
                                 {Greek("θέληση"), {kN}}, {Greek("σπίτι"), {kN}},
                                 {Greek("χρόνος"), {kN}}};
    const BaseFormList forms = GreekBaseForms(words, stemmer);
    const std::pair<const char*, const char*> cases[] = {
        {"καλή", "καλός"},    {"καλού", "καλός"},  {"καλείς", "καλώ"},     {"καλούμε", "καλώ"},
        {"θέλεις", "θέλω"},   {"θέλουμε", "θέλω"}, {"θελήσεων", "θέληση"}, {"σπίτια", "σπίτι"},
        {"σπιτιού", "σπίτι"}, {"χρόνο", "χρόνος"}, {"χρόνια", "χρόνος"},  // its neuter plural, from
                                                                          // the grammar
    };
    for (const auto& [form, best] : cases) {
        std::vector<std::string> bases = BasesOf(forms, Greek(form));
        if (*best == '\0')
            EXPECT_TRUE(bases.empty()) << form;
        else
            EXPECT_TRUE(!bases.empty() && bases.front() == Greek(best)) << form;
    }
    // The learned spelling of χτ.
    const BaseFormList spelled = GreekBaseForms({{Greek("χτες"), {4}}}, stemmer);
    EXPECT_EQ(BasesOf(spelled, Greek("χθες")), std::vector<std::string>{Greek("χτες")});
    // The other words of the stem follow: καλή may still be read as a form of καλώ or καλά.
    EXPECT_EQ(BasesOf(forms, Greek("καλή")).size(), 3u);
}

TEST(GreekBaseForms, NounsIrregularVerbsAndTheWordUsedMoreDecide) {
    GreekStemmer stemmer;
    ASSERT_TRUE(stemmer.isReady());
    const LabelledWords words = {
        // A noun in -ος has no feminine: κάπνες is κάπνα's. Ακαδημαϊκός, labelled a noun, is an
        // adjective by its neuter plural's label.
        {Greek("καπνός"), {kN}},
        {Greek("κάπνα"), {kN}},
        {Greek("ακαδημαϊκός"), {kN}},
        {Greek("ακαδημαϊκά"), {4}},
        {Greek("κράτος"), {kN}},
        // Μένω's aorist is έμεινα, not μέσω, which is a word of its own.
        {Greek("μένω"), {kV}},
        {Greek("μέσω"), {4}},
        // Both make κόρες alike; κόρη is used more.
        {Greek("κόρα"), {kN}},
        {Greek("κόρη"), {kN}}};
    // Καπνός is used more than κάπνα, but the noun has no form κάπνες.
    const std::map<std::string, int> ranks = {
        {Greek("κόρη"), 10}, {Greek("κόρα"), 900}, {Greek("καπνός"), 5}, {Greek("κάπνα"), 800}};
    BaseFormList headwordForms;
    const BaseFormList forms =
        GreekBaseForms(words, stemmer, {}, &headwordForms, [&ranks](const std::string& word) {
            auto rank = ranks.find(word);
            return rank == ranks.end() ? 0 : rank->second;
        });
    const std::pair<const char*, const char*> cases[] = {
        {"κάπνες", "κάπνα"},
        {"καπνού", "καπνός"},
        {"ακαδημαϊκές", "ακαδημαϊκός"},
        {"κράτη", "κράτος"},
        {"έμεινε", "μένω"},
        {"μείνουμε", "μένω"},
        {"κόρες", "κόρη"},
        {"ακαδημαικές", "ακαδημαϊκός"},  // typed without its diaeresis
    };
    for (const auto& [form, best] : cases) {
        std::vector<std::string> bases = BasesOf(forms, Greek(form));
        EXPECT_TRUE(!bases.empty() && bases.front() == Greek(best)) << form;
    }
    const std::vector<std::string> of = BasesOf(forms, Greek("μέσουμε"));
    EXPECT_EQ(std::find(of.begin(), of.end(), Greek("μένω")), of.end());
}

TEST(GreekBaseForms, TheSpellingDictionaryKeepsRealFormsAndAddsThoseOfTheStem) {
    GreekStemmer stemmer;
    ASSERT_TRUE(stemmer.isReady());
    constexpr int kPron = 12, kConj = 10;
    const LabelledWords words = {
        {Greek("σπίτι"), {kN}},  {Greek("προϊόν"), {kN}}, {Greek("ευρωπαϊκός"), {kA}},
        {Greek("μαϊμού"), {kN}}, {Greek("καλός"), {kA}},  {Greek("καλά"), {4}},
        {Greek("πόδι"), {kN}},   {Greek("ποδιά"), {kN}},  {Greek("καφές"), {kN}},
        {Greek("ώρες"), {kN}},   {Greek("ώρα"), {kN}},    {Greek("άλλος"), {kPron}},
        {Greek("αλλά"), {kConj}}};
    std::set<std::string> spelled;
    for (const char* word :
         {"σπίτια", "σπιτιού", "προϊόντα", "προϊόντων", "ευρωπαϊκή", "μαϊμούδες", "καλής",
          "καλύτερος", "πόδια", "καφέ", "καφέδες", "καλέ", "άλλα", "άλλης"})
        spelled.insert(Greek(word));
    BaseFormList headwordForms;
    const BaseFormList forms = GreekBaseForms(words, stemmer, spelled, &headwordForms);
    // ΠΟΔΙΑ, a headword, is offered as πόδι's plural, ΑΛΛΑ as άλλος's, a pronoun declined as an
    // adjective is; ΚΑΛΑ, also a headword, is no form the spelling dictionary lists here.
    EXPECT_EQ(headwordForms,
              (BaseFormList{{Greek("πόδια"), {Greek("πόδι")}}, {Greek("άλλα"), {Greek("άλλος")}}}));
    const std::pair<const char*, const char*> cases[] = {
        {"σπίτια", "σπίτι"},
        {"καλής", "καλός"},
        {"σπιτιών", ""},  // made by the class, but no form of the spelling dictionary
        {"προϊόντων", "προϊόν"},
        {"ευρωπαϊκή", "ευρωπαϊκός"},
        {"μαϊμούδες", "μαϊμού"},  // no ending of its class: found by its stem
        {"άλλης", "άλλος"},
        // A masculine in -ές, known by its plural in -έδες.
        {"καφέ", "καφές"},
        {"καφέδες", "καφές"},
        // The plural headword καλές has no plural in -έδες: no masculine in -ές, it does not
        // make καλέ, which shares a longer start with it than with καλός.
        {"καλέ", "καλός"},
        // Typed without the diaeresis: the headword and its forms.
        {"προιόν", "προϊόν"},
        {"προιόντων", "προϊόν"},
        {"ευρωπαική", "ευρωπαϊκός"},
        {"μαιμούδες", "μαϊμού"},
    };
    for (const auto& [form, best] : cases) {
        std::vector<std::string> bases = BasesOf(forms, Greek(form));
        if (*best == '\0')
            EXPECT_TRUE(bases.empty()) << form;
        else
            EXPECT_TRUE(!bases.empty() && bases.front() == Greek(best)) << form;
    }
}

TEST(GreekBaseForms, ArticlesPronounsAndContractionsComeFromTheGrammar) {
    GreekStemmer stemmer;
    // την is listed as a headword, so it gets no bases, while στην, which contains it, still
    // resolves to σε and η.
    const LabelledWords words = {
        {Greek("σε"), {5}},   {Greek("ο"), {1}},       {Greek("η"), {1}},   {Greek("το"), {1}},
        {Greek("εγώ"), {12}}, {Greek("είμαι"), {kV}},  {Greek("την"), {1}}, {Greek("και"), {10}},
        {Greek("από"), {5}},  {Greek("κανένας"), {12}}};
    const BaseFormList forms = GreekBaseForms(words, stemmer);
    // The whole list is compared, so order counts: στο must name the preposition before the
    // article, and του must name both ο and το.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"στο", {"σε", "το"}}, {"στην", {"σε", "η"}},    {"στους", {"σε", "ο"}},
        {"του", {"ο", "το"}},  {"μου", {"εγώ"}},         {"είσαι", {"είμαι"}},
        {"ήταν", {"είμαι"}},   {"κι", {"και"}},          {"σ'", {"σε"}},
        {"απ", {"από"}},       {"κανέναν", {"κανένας"}}, {"καμιά", {"κανένας"}},
        {"την", {}},  // a headword of its own
    };
    for (const auto& [form, expected] : cases) {
        std::vector<std::string> bases;
        for (const char* base : expected)
            bases.push_back(Greek(base));
        EXPECT_EQ(BasesOf(forms, Greek(form)), bases) << form;
    }
}

}  // namespace
