#include "CodePageText.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "Language.h"
#include "MonotonicGreek.h"
#include "TextRepair.h"
#include "Utf8.h"

namespace mondaro {
namespace {

// The character glibc gives a single code-page byte, or "" when the byte has none.
std::string IconvCharacter(const char* codePage, unsigned char byte) {
    iconv_t cd = iconv_open("UTF-8", codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return "?unavailable";
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<size_t>(-1)) return "";
    return std::string(out, sizeof out - outLeft);
}

std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Every high byte of both code pages against glibc's tables: same character each way.
TEST(CodePageTextTest, AgreesWithGlibcOnEveryHighByte) {
    const struct {
        int language;
        const char* codePage;
    } pages[] = {{1, "CP1252"}, {17, "CP1253"}};
    for (const auto& page : pages) {
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const std::string expected = IconvCharacter(page.codePage, byte);
            ASSERT_NE(expected, "?unavailable") << page.codePage;
            const std::string single(1, static_cast<char>(byte));
            std::string bytes;
            if (expected.empty()) {
                EXPECT_EQ(FromCodePage(single, page.language), "\uFFFD") << byte;
                continue;
            }
            EXPECT_EQ(FromCodePage(single, page.language), expected) << page.codePage << byte;
            EXPECT_TRUE(ToCodePage(expected, page.language, bytes)) << page.codePage << byte;
            EXPECT_EQ(bytes, single) << page.codePage << " " << byte;
        }
    }
}

TEST(CodePageTextTest, ConvertsTextsAndRefusesWhatThePageCannotHold) {
    const struct {
        const char* utf8;
        int language;
        bool ok;
        std::string bytes;
    } cases[] = {
        {"ά", 17, true, Bytes({0xDC})},
        {"Ά", 17, true, Bytes({0xA2})},
        {"ΐΰ", 17, true, Bytes({0xC0, 0xE0})},
        {"σπίτι (house)", 17, true, Bytes({0xF3, 0xF0, 0xDF, 0xF4, 0xE9}) + " (house)"},
        {"idée fixe", 1, true, Bytes({'i', 'd', 0xE9, 'e'}) + " fixe"},
        {"’", 1, true, Bytes({0x92})},
        {"σπίτι", 1, false, ""},  // Greek has no place in code page 1252
        {"é", 17, false, ""},     // nor Latin-1 letters in code page 1253
        {"Gdańsk", 1, false, ""},
        {"ἀ", 17, false, ""},        // polytonic letters must be reduced first
        {"a\x01", 1, false, ""},     // control characters are not text
        {"\xC3", 1, false, ""},      // truncated UTF-8
        {"\xC0\xAF", 1, false, ""},  // overlong UTF-8
        {"word", 5, false, ""},      // neither dictionary language
        {"", 17, true, ""},
    };
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(ToCodePage(c.utf8, c.language, bytes), c.ok) << c.utf8;
        if (c.ok) {
            EXPECT_EQ(bytes, c.bytes) << c.utf8;
        }
    }
}

TEST(CodePageTextTest, ReducesPolytonicGreekToMonotonic) {
    const struct {
        const char* polytonic;
        const char* monotonic;
    } cases[] = {
        {"αὐθωρεί", "αυθωρεί"},                // breathing dropped, accent kept
        {"εἰσπρακτορεῖον", "εισπρακτορείον"},  // perispomeni becomes tonos
        {"Μῶρος", "Μώρος"},
        {"Ἀθῆναι", "Αθήναι"},                // capital with breathing
        {"Ἄρης", "Άρης"},                    // capital with breathing and accent
        {"ᾳ ᾷ ῳ ᾼ", "α ά ω Α"},              // iota subscript and adscript dropped
        {"ὰ ὲ ὶ ὸ ὺ ὼ ὴ", "ά έ ί ό ύ ώ ή"},  // varia
        {"ῒ ΰ ῗ ϊ", "ΐ ΰ ΐ ϊ"},              // dialytika kept
        {"ῥῆμα", "ρήμα"},
        {"α\u0313\u0301", "ά"},  // combining psili and acute
        {"ι\u0308\u0301", "ΐ"},
        {"ά\u0345", "ά"},
        {"῾Α᾿", "Α"},                      // spacing breathings
        {"café e\u0301", "café e\u0301"},  // Latin text is not touched
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToMonotonicGreek(c.polytonic), c.monotonic) << c.polytonic;
    }
}

// Whatever letter of the extended block comes in, what goes out fits code page 1253.
TEST(CodePageTextTest, EveryExtendedGreekLetterReducesToCodePage1253) {
    for (char32_t c = 0x1F00; c <= 0x1FFF; ++c) {
        if (!IsGreekLetter(c)) continue;
        std::string utf8;
        AppendUtf8(utf8, c);
        const std::string reduced = ToMonotonicGreek(utf8);
        std::string bytes;
        // Unassigned code points stay as they are and are refused by the code page.
        if (reduced == utf8) continue;
        EXPECT_TRUE(ToCodePage(reduced, 17, bytes)) << std::hex << static_cast<int>(c);
    }
}

TEST(CodePageTextTest, JudgesTheScriptOfEachLanguage) {
    const struct {
        const char* text;
        int language;
        bool inScript;
    } cases[] = {
        {"house", 1, true},
        {"idée fixe", 1, true},
        {"3-wheel truck", 1, true},
        {"2-3", 1, false},  // no letter at all
        {"?", 1, false},
        {"το υδρόζωο", 1, false},  // a Greek note among English texts
        {"heiress ἐπίκληρος", 1, false},
        {"σπίτι", 17, true},
        {"συσκευή CD", 17, true},  // Latin words beside Greek ones
        {"(computer) μεταγλωττιστής", 17, true},
        {"CD", 17, false},
        {"τύχηcaccidental", 17, false},  // one word in both scripts
        {"3.", 17, false},
        {"σπίτι", 5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInScriptOf(c.text, c.language), c.inScript) << c.text << " " << c.language;
    }
}

TEST(CodePageTextTest, MendsLookAlikeLettersInMixedWords) {
    const struct {
        const char* text;
        int language;
        const char* mended;
    } cases[] = {
        {"ομοσπωνδiα", 17, "ομοσπωνδια"},
        {"στo σπίτι", 17, "στο σπίτι"},
        {"δράκοs", 17, "δράκος"},  // "s" stands for the final sigma only at the end
        {"τελεσίyραφο", 17, "τελεσίγραφο"},
        {"καταχωρητής Αugend", 17, "καταχωρητής Augend"},  // no Greek look-alike: made Latin
        {"τύχηcaccidental", 17, "τύχηcaccidental"},        // fits neither script: left alone
        {"διεύθυνση IP", 17, "διεύθυνση IP"},              // whole Latin words stay
        {"trαnsαnαl", 1, "transanal"},
        {"interfere, meddle, mιχ", 1, "interfere, meddle, mix"},
        {"bottle-feedίng", 1, "bottle-feeding"},
        {"drawn by α horse", 1, "drawn by a horse"},
        {"they were οη hand", 1, "they were on hand"},
        {"ο", 1, "ο"},                  // a lone Greek word is Greek, not a slip
        {"ΧΧΧ maker", 1, "ΧΧΧ maker"},  // three letters: real Greek
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextRepair::MixedScriptWords(c.text, c.language), c.mended) << c.text;
    }
}

// The English headwords whose accents the source read in code page 1253.
TEST(CodePageTextTest, ReadsBackAccentsMisreadAsGreekLetters) {
    const struct {
        const char* text;
        const char* mended;
    } cases[] = {
        {"attachι", "attaché"},
        {"coup d'ιtat", "coup d'état"},
        {"mκlιe", "mêlée"},
        {"caοque", "caïque"},            // ï after a vowel
        {"fall out οf", "fall out οf"},  // not after a vowel: the look-alike "o", mended later
        {"mιχ", "mιχ"},                  // χ is no accent: the word is left to the look-alikes
        {"trαnsαnαl", "trαnsαnαl"},      // á is not among the loan words' accents
        {"Ιcarian", "Ιcarian"},          // capitals are look-alikes, not accents
        {"ο", "ο"},                      // a Greek word stays Greek
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRepair::MisreadAccents(c.text), c.mended) << c.text;
}

TEST(CodePageTextTest, EndsATextWhereAGluedNeighbourBegins) {
    const struct {
        const char* text;
        int language;
        const char* mended;
    } cases[] = {
        {"κάνω φασαρίες γιαogamble on", 17, "κάνω φασαρίες για"},
        {"τύχηcaccidental", 17, "τύχη"},
        {"καταχωρητής Αugend", 17, "καταχωρητής Αugend"},  // one Greek letter: a look-alike
        {"ομοσπωνδiα", 17, "ομοσπωνδiα"},                  // one Latin letter: a look-alike
        {"διεύθυνση IP", 17, "διεύθυνση IP"},
        {"houseσπίτι", 1, "house"},
        {"gooδ", 1, "gooδ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRepair::GluedTail(c.text, c.language), c.mended) << c.text;
}

TEST(CodePageTextTest, PutsTheWordBeforeItsLeadingNote) {
    const struct {
        const char* text;
        int language;
        const char* mended;
    } cases[] = {
        {"(cards) κούπα", 17, "κούπα"},  // an English note on a Greek word goes
        {"(για όπλο) μπούκα", 17, "μπούκα (για όπλο)"},
        {"(dinner) guest", 1, "guest (dinner)"},
        {"(a (b)) c", 1, "c (a (b))"},
        {"(x) (y) word", 1, "word (y) (x)"},
        {"(knives)", 1, "(knives)"},  // nothing but the note: left for the script check
        {"(open", 1, "(open"},
        {"word (note)", 1, "word (note)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRepair::LeadingNote(c.text, c.language), c.mended) << c.text;
}

TEST(CodePageTextTest, MendsMisencodedGreekMarks) {
    EXPECT_EQ(TextRepair::MisencodedGreek("’γιος Βασίλης"), "Άγιος Βασίλης");
    EXPECT_EQ(TextRepair::MisencodedGreek("οι ’λπες"), "οι Άλπες");
    EXPECT_EQ(TextRepair::MisencodedGreek("υπ?όψιν"), "υπ'όψιν");
    EXPECT_EQ(TextRepair::MisencodedGreek("it’s"), "it’s");
    EXPECT_EQ(TextRepair::MisencodedGreek("ναι;?"), "ναι;?");
    EXPECT_EQ(TextRepair::MisencodedGreek("τι?"), "τι?");
}

TEST(CodePageTextTest, MendsGluedNotesAndStrayMarks) {
    const struct {
        const char* text;
        int language;
        const char* mended;
    } cases[] = {
        {"alt=small-leafed lime", kEnglish, "small-leafed lime"},
        {"φιλικός; προς το περιβάλλον", kGreek, "φιλικός προς το περιβάλλον"},
        {"ποσοστηµόριο", kGreek, "ποσοστημόριο"},
        {"µ", kEnglish, "µ"},
        {"παριστά'νω", kGreek, "παριστάνω"},
        {"παριστα'νω", kGreek, "παριστάνω"},
        {"σ'αγαπώ", kGreek, "σ'αγαπώ"},
        {"κατ'ευθείαν", kGreek, "κατ'ευθείαν"},
        {"tperish", kEnglish, "perish"},
        {"TV set", kEnglish, "TV set"},
        {"twelve", kEnglish, "twelve"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRepair::GluedMarks(c.text, c.language), c.mended) << c.text;
}

}  // namespace
}  // namespace mondaro
