#include "FreedictEntryParser.h"

#include <gtest/gtest.h>

#include <random>

#include "SourceText.h"

namespace mondaro {
namespace {

using Texts = std::vector<std::string>;

Texts TextsOf(const ParsedEntry& entry) {
    Texts texts;
    for (const ParsedTranslation& t : entry.translations)
        texts.push_back(t.text);
    return texts;
}

// Article shapes as the two installed dictionaries write them.
TEST(FreedictEntryParserTest, TakesArticlesApartIntoTranslationTexts) {
    const struct {
        const char* body;
        Texts forms;
        int label;
        Texts texts;
    } cases[] = {
        // English-Greek glossary: blank line, then one comma-separated line; notes stay.
        {"house /hˈaʊs/\n\nσπίτι  (το χτίριο), οίκος, στεγάζω\n",
         {"house"},
         -1,
         {"σπίτι (το χτίριο)", "οίκος", "στεγάζω"}},
        // A line wrapped with an indent, a comma inside the wrapped note.
        {"frame /fɹˈeɪm/\n\nπλαισιώνω, σώμα,  (of a\n      door, window) κούφωμα\n",
         {"frame"},
         -1,
         {"πλαισιώνω", "σώμα", "(of a door, window) κούφωμα"}},
        // An inflection note on its own line, continued by the indented translation.
        {"knife /nˈaɪf/\n\n(knives)\n μαχαίρι\n", {"knife"}, -1, {"(knives) μαχαίρι"}},
        // A tag, and the translation line indented after the blank line.
        {"boil /bˈɔɪl/ <v>\n\n βράζω\n", {"boil"}, 6, {"βράζω"}},
        // Several written forms, each with its IPA.
        {"autumn, fall /ˈɔːtʌm/ /fˈɔːl/\n\n φθινόπωρο\n",
         {"autumn, fall", "autumn", "fall"},
         -1,
         {"φθινόπωρο"}},
        // A period after a long word ends a text; abbreviations and ellipses stay whole.
        {"band /b/\n\nσυγκρότημα. ομάδα, ταινία\n",
         {"band"},
         -1,
         {"συγκρότημα", "ομάδα", "ταινία"}},
        {"itself /i/\n\nτο εαυτό του . αυτό το ίδιο\n",
         {"itself"},
         -1,
         {"το εαυτό του", "αυτό το ίδιο"}},
        {"BC, B.C. /b/ /b/\n\nΠρο Χριστού, π.Χ.\n",
         {"BC, B.C.", "BC", "B.C."},
         -1,
         {"Προ Χριστού", "π.Χ."}},
        {"put through /p/\n\nσυνδέω κπ. με, όχι μόνο ... αλλά\n",
         {"put through"},
         -1,
         {"συνδέω κπ. με", "όχι μόνο ... αλλά"}},
        {"August /ˈɔːɡəst/\n\nΑύγουστος.\n", {"August"}, -1, {"Αύγουστος"}},
        // Greek-English: IPA and tag, numbered senses, Greek note lines (kept here; the
        // language filter drops them later).
        {"άγαλμα /ˈa.ɣal.ma/ <n>\n1. statue\n2. agalma\nτο υδρόζωο\n",
         {"άγαλμα"},
         2,
         {"statue", "agalma", "το υδρόζωο"}},
        // Stray sense numbers after a text and on indented lines of their own.
        {"ένωση /ˈe.no.si/ <n>\nunion 2.\n(γενικά, σύμπραξη)\n 3.\nμαθηματικά\n",
         {"ένωση"},
         2,
         {"union", "(γενικά, σύμπραξη)", "μαθηματικά"}},
        {"καμπανάτος /k/ <adj>\n1. bell-bottomed\n2. ? 2.\n",
         {"καμπανάτος"},
         0,
         {"bell-bottomed", "?"}},
        {"μαυραγάνι /m/ <n>\nT. durum, Triticum turgidum subsp. durum, C, cent.\n",
         {"μαυραγάνι"},
         2,
         {"T. durum", "Triticum turgidum subsp. durum", "C", "cent."}},
        // Underscores for spaces, a Unicode hyphen, brackets left unpaired by the source.
        {"πινέζα /p/ <n>\ndrawing_pin, self\u2010reflexivity, uncharred]], {sittacosaurus\n",
         {"πινέζα"},
         2,
         {"drawing pin", "self-reflexivity", "uncharred", "sittacosaurus"}},
        // A slash inside the headword; alternative IPA joined by "ή" or a comma.
        {"βασικό σύστημα εισόδου/εξόδου /b/\nBIOS\n",
         {"βασικό σύστημα εισόδου/εξόδου"},
         -1,
         {"BIOS"}},
        {"συγγενής /siŋ.ɟeˈnis/ ή /si.ɟeˈnis/ <n>\nrelative\n", {"συγγενής"}, 2, {"relative"}},
        {"αδιευκρίνιστος /a/, /b/ <adj>\nunclear\n", {"αδιευκρίνιστος"}, 0, {"unclear"}},
        // Invisible direction marks and no-break spaces.
        {"x /x/\n\u200ea\u00a0\u00a0b\u200e\n", {"x"}, -1, {"a b"}},
        // No IPA at all, and nothing after the headword.
        {"word <adv>\nsomehow\n", {"word"}, 4, {"somehow"}},
        {"lonely /l/\n\n", {"lonely"}, -1, {}},
        {"", {}, -1, {}},
        {"\n\n   \n", {}, -1, {}},
    };
    for (const auto& c : cases) {
        const ParsedEntry entry = FreedictEntryParser::Parse(c.body);
        EXPECT_EQ(entry.headwordForms, c.forms) << c.body;
        EXPECT_EQ(entry.label, c.label) << c.body;
        EXPECT_EQ(TextsOf(entry), c.texts) << c.body;
        for (const ParsedTranslation& t : entry.translations)
            EXPECT_EQ(t.label, c.label);
    }
}

TEST(FreedictEntryParserTest, MapsPartOfSpeechTagsToLabels) {
    const struct {
        const char* tag;
        int label;
    } cases[] = {
        {"n", 2},      {"pn", 2},   {"adj", 0},   {"v", 6},     {"adv", 4},    {"prefix", 3},
        {"suffix", 3}, {"art", 1},  {"prep", 5},  {"conj", 10}, {"pron", 12},  {"num", 14},
        {"int", 9},    {"abbr", 8}, {"N", 2},     {" adj ", 0}, {"n, adj", 2}, {"adv.", 4},
        {"", -1},      {"xyz", -1}, {"nadj", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FreedictEntryParser::LabelForTag(c.tag), c.label) << '"' << c.tag << '"';
    }
}

TEST(FreedictEntryParserTest, SenseNotesNamingAPartOfSpeechLabelTheLineAbove) {
    const ParsedEntry entry = FreedictEntryParser::Parse(
        "σε /sˈe/ <n>\n1. you\nαντωνυμία\n2. at, in, to\nπρόθεση\n3. side\nπλευρά\n");
    std::vector<std::pair<std::string, int>> labels;
    for (const ParsedTranslation& t : entry.translations)
        labels.emplace_back(t.text, t.label);
    const std::vector<std::pair<std::string, int>> expected = {
        {"you", 12}, {"αντωνυμία", 2}, {"at", 5},   {"in", 5},
        {"to", 5},   {"πρόθεση", 2},   {"side", 2}, {"πλευρά", 2},
    };
    EXPECT_EQ(labels, expected);

    const struct {
        const char* line;
        const char* headword;
        int label;
    } notes[] = {
        {"οριστικό άρθρο", "ο", 1},
        {"Σύνδεσμος", "σαν", 10},
        {"(σύνδεσμος)", "μόλις", 10},
        {"επιφώνημα (ευχή)", "περαστικά", 9},
        {"αιτιολογικός σύνδεσμος, διότι, επειδή", "γιατί", 10},
        {"επίρρημα—μια μόνο φορά", "άπαξ", 4},
        {"που είναι ροζ (επίθετο)", "ροζ", 0},
        {"το αριθμητικό 1", "ένα", 14},
        {"βοηθητικό ρήμα", "έχω", 13},
        {"σύνδεσμος (ανατομία)", "σύνδεσμος", -1},  // a sense of the term's own article
        {"σχετικός με το επίθετο", "επιθετικός", -1},
        {"γραμματικός όρος", "πρόθεση", -1},
        {"", "x", -1},
    };
    for (const auto& c : notes)
        EXPECT_EQ(FreedictEntryParser::PartOfSpeechNote(c.line, c.headword), c.label) << c.line;
}

TEST(FreedictEntryParserTest, KeepsTheFirstPronunciationOfTheHeadwordLine) {
    const struct {
        const char* body;
        const char* pronunciation;
    } cases[] = {
        {"house /hˈaʊs/\n\nσπίτι\n", "hˈaʊs"},
        {"σπίτι /ˈspi.ti/ <n>\nhouse\n", "ˈspi.ti"},
        {"autumn, fall /ˈɔːtʌm/ /fˈɔːl/\n\n φθινόπωρο\n", "ˈɔːtʌm"},
        {"συγγενής /siŋ.ɟeˈnis/ ή /si.ɟeˈnis/ <n>\nrelative\n", "siŋ.ɟeˈnis"},
        {"βασικό σύστημα εισόδου/εξόδου /b/\nBIOS\n", "b"},
        {"word <adv>\nsomehow\n", ""},
        {"half /open <n>\nx\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreedictEntryParser::Parse(c.body).pronunciation, c.pronunciation) << c.body;
}

// Damaged articles (random bytes, cut UTF-8, stray brackets and digits) still give only trimmed,
// non-empty texts, and every text goes through the language filter without harm.
TEST(FreedictEntryParserTest, DamagedArticlesGiveOnlyCleanTexts) {
    const std::string alphabet = "ab (),.[]{}/<>0123 \n\t_\xCE\xB1\xE1\xBC\x80\xC3\xFF\x80";
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string body;
        const int length = static_cast<int>(random() % 80);
        for (int i = 0; i < length; ++i)
            body += alphabet[random() % alphabet.size()];
        const ParsedEntry entry = FreedictEntryParser::Parse(body);
        for (const ParsedTranslation& t : entry.translations) {
            ASSERT_FALSE(t.text.empty()) << body;
            ASSERT_NE(t.text.front(), ' ') << body;
            ASSERT_NE(t.text.back(), ' ') << body;
            ASSERT_EQ(t.text.find("  "), std::string::npos) << body;
            std::string bytes;
            for (int language : {1, 17}) {
                if (PrepareSourceText(t.text, language, bytes) == TextVerdict::Kept) {
                    ASSERT_FALSE(bytes.empty()) << body;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mondaro
