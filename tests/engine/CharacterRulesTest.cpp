/*
 * Checks the rules for single-byte text in English and Greek: sorting weights, upper case, folding
 * of accents, and the functions that apply these to whole strings. The expected values come from
 * tables built here, either parsed from rows of hex or made by changing spans of an identity
 * table, and the single-byte functions are compared with them for all 256 bytes. The string tests
 * then use chosen cases for what a table cannot show, such as length limits, ligatures and ties.
 * Other language codes are checked too, since they have fallback results of their own.
 */
#include "CharacterRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Language.h"

using namespace mondaro;

namespace {

using ByteTable = std::array<int, 256>;

// Weight tables as rows of hex pairs, row n holding the bytes 0xn0 to 0xnF.
constexpr const char* kEnglishRows[16] = {
    "00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF",
    "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF",
    "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D FE 0E 0F",
    "10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F",
    "20 60 68 69 6B 6D 72 73 74 75 7A 7B 7C 7D 7E 80",
    "88 89 8A 8B 8E 90 95 96 97 98 9B 21 22 23 24 25",
    "26 A0 A8 A9 AB AD B2 B3 B4 B5 BA BB BC BD BE C0",
    "C8 C9 CA CB CE D0 D5 D6 D7 D8 DB 27 28 29 2A FF",
    "FF FF 2B FF 2C 2D 2E 2F FF 30 8C 31 87 FF FF FF",
    "FF 32 33 34 35 36 37 38 FF 39 CC 3A C7 FF FF 9A",
    "FF 3B 3C 3D 3E 3F 40 41 42 43 44 45 46 47 48 49",
    "4A 4B 4C 4D 4E 4F 50 51 52 53 54 55 56 57 58 59",
    "62 61 65 63 64 66 67 6A 6F 6E 70 71 77 76 78 79",
    "6C 7F 82 81 83 85 84 FF 86 92 91 93 94 99 8F CD",
    "A2 A1 A5 A3 A4 A6 A7 AA AF AE B0 B1 B7 B6 B8 B9",
    "BC BF C2 C1 C3 C5 C4 FF C6 D2 D1 D3 D4 D9 CF DA",
};

// The row is the high half of the byte and the column the low half: 0xC1, capital alpha, is row
// 12, column 1, and weighs 0x74. Many bytes share the top weight 0xFF, among them the Latin
// capital E (row 4, column 5), and a CompareCollation case depends on that.
constexpr const char* kGreekRows[16] = {
    "00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF",
    "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF",
    "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D FE 0E 0F",
    "10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F",
    "20 41 43 45 47 FF 4A 4C 4E 50 52 54 56 58 5A 5C",
    "5E 60 62 64 66 68 6A 6C 6E 70 72 FF FF FF FF FF",
    "FF 42 44 46 48 49 4B 4D 4F 51 53 55 57 59 5B 5D",
    "5F 61 63 65 67 69 6B 6D 6F 71 73 FF FF FF FF FF",
    "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF",
    "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF",
    "FF FF 76 FF FF FF FF FF FF FF FF FF FF FF FF FF",
    "FF FF FF FF FF FF FF FF 80 86 8C FF 9D FF AA B7",
    "90 74 78 7A 7C 7E 82 84 88 8A 91 93 95 97 99 9B",
    "9F A1 FF A3 A6 A8 AF B1 B3 B5 8E AC 77 81 87 8D",
    "AE 75 79 7B 7D 7F 83 85 89 8B 92 94 96 98 9A 9C",
    "A0 A2 A4 A5 A7 A9 B0 B2 B4 B6 8F AD 9E AB B8 FF",
};

// Reads into int because extracting into a byte type would take a single character, not a number.
// A row with fewer than 16 readable values fails the check after the inner loop, but a surplus
// value goes unnoticed. EXPECT is used since ASSERT cannot appear in a function that returns a
// value.
ByteTable ParseRows(const char* const (&rows)[16]) {
    ByteTable table{};
    for (int row = 0; row < 16; ++row) {
        std::istringstream in(rows[row]);
        for (int column = 0; column < 16; ++column)
            in >> std::hex >> table[size_t(row * 16 + column)];
        EXPECT_TRUE(in) << "row " << row;
    }
    return table;
}

// The starting point for the case and fold tables: a byte that no span names is expected to map to
// itself.
ByteTable Identity() {
    ByteTable table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = c;
    return table;
}

// Both ends are included, and the fields are int so that a loop up to 0xFF can end.
struct Span {
    int first;
    int last;
    int value;
};

// Applies "bytes first..last become value" (value -1: each byte minus 0x20).
ByteTable WithSpans(std::initializer_list<Span> spans) {
    ByteTable table = Identity();
    // Spans are applied in order and a later one wins. In the English upper-case table 0xE0 to
    // 0xFE first sends 0xF7 to 0xD7, then the span for 0xF7 alone puts it back, so the division
    // sign keeps its value.
    for (const Span& span : spans)
        for (int c = span.first; c <= span.last; ++c)
            table[size_t(c)] = span.value < 0 ? c - 0x20 : span.value;
    return table;
}

// Expected for languages other than English and Greek: only a to z change, and accented bytes stay
// as they are.
const ByteTable kAsciiUpper = WithSpans({{'a', 'z', -1}});
// The small accented letters too: without them an accented English key could never reach its
// folded word.
const ByteTable kEnglishUpper = WithSpans({{'a', 'z', -1},
                                           {0xE0, 0xFE, -1},
                                           {0xF7, 0xF7, 0xF7},
                                           {0x9A, 0x9A, 0x8A},
                                           {0x9C, 0x9C, 0x8C},
                                           {0x9E, 0x9E, 0x8E},
                                           {0xFF, 0xFF, 0x9F}});
// The general span would send final sigma, 0xF2, to 0xD2, so a later span sends it to 0xD3, the
// same capital as 0xF3. Accented vowels outside the regular range need entries of their own, for
// example 0xDC to 0xA2. The accents survive this step; folding removes them.
const ByteTable kGreekUpper = WithSpans({{'a', 'z', -1},
                                         {0xE1, 0xFB, -1},
                                         {0xF2, 0xF2, 0xD3},
                                         {0xDC, 0xDC, 0xA2},
                                         {0xDD, 0xDD, 0xB8},
                                         {0xDE, 0xDE, 0xB9},
                                         {0xDF, 0xDF, 0xBA},
                                         {0xFC, 0xFC, 0xBC},
                                         {0xFD, 0xFD, 0xBE},
                                         {0xFE, 0xFE, 0xBF},
                                         {0xE0, 0xE0, 0xDB}});
// Covers capitals only, so text must be upper-cased before it is folded. The byte 0x8C becomes two
// letters, which a one-byte result cannot hold, so a marker is returned and FoldKey writes O and E
// in its place.
const ByteTable kEnglishFold = WithSpans({{0x8A, 0x8A, 'S'},
                                          {0x8C, 0x8C, kLigatureMarker},
                                          {0x9F, 0x9F, 'Y'},
                                          {0xDD, 0xDD, 'Y'},
                                          {0xC0, 0xC6, 'A'},
                                          {0xC7, 0xC7, 'C'},
                                          {0xC8, 0xCB, 'E'},
                                          {0xCC, 0xCF, 'I'},
                                          {0xD0, 0xD0, 'D'},
                                          {0xD1, 0xD1, 'N'},
                                          {0xD2, 0xD6, 'O'},
                                          {0xD8, 0xD8, 'O'},
                                          {0xD9, 0xDC, 'U'}});
// Accented capitals lose their accent, for example 0xA2 to 0xC1. The byte 0xC0 is a small letter
// that the upper-case table leaves alone, so it reaches its capital 0xDA here instead.
const ByteTable kGreekFold = WithSpans({{0xA2, 0xA2, 0xC1},
                                        {0xB8, 0xB8, 0xC5},
                                        {0xB9, 0xB9, 0xC7},
                                        {0xBA, 0xBA, 0xC9},
                                        {0xBC, 0xBC, 0xCF},
                                        {0xBE, 0xBE, 0xD5},
                                        {0xBF, 0xBF, 0xD9},
                                        {0xC0, 0xC0, 0xDA}});

struct LanguageTables {
    int language;
    ByteTable weights;
    ByteTable upper;
    ByteTable fold;
};

// Builds the tables anew on each call, so a malformed weight row is reported in each test that
// uses them.
std::vector<LanguageTables> BothLanguages() {
    return {{kEnglish, ParseRows(kEnglishRows), kEnglishUpper, kEnglishFold},
            {kGreek, ParseRows(kGreekRows), kGreekUpper, kGreekFold}};
}

// Reduces a difference of weights to -1, 0 or 1, the exact values expected of CompareChars.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

}  // namespace

TEST(CharacterRules, EveryByteOfBothTablesHasItsWeight) {
    for (const LanguageTables& t : BothLanguages())
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(CollationWeight(t.language, uint8_t(c)), t.weights[size_t(c)])
                << "language " << t.language << " byte " << c;
}

// Runs through all 65536 pairs for each language. Different bytes of equal weight must compare as
// 0 here, such as 0x01 and 0x02 in English, which both weigh 0xFF; CompareCollation goes on to
// separate them.
TEST(CharacterRules, CompareCharsOrdersEveryPairByWeight) {
    for (const LanguageTables& t : BothLanguages())
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b)
                ASSERT_EQ(CompareChars(t.language, uint8_t(a), uint8_t(b)),
                          Sign(t.weights[size_t(a)] - t.weights[size_t(b)]))
                    << "language " << t.language << " bytes " << a << ", " << b;
}

// The result is 1 even for a character against itself, so for these languages a caller cannot use
// it to detect equality.
TEST(CharacterRules, CompareCharsOfALanguageWithoutTableIsAlwaysGreater) {
    for (int language : {0, 2, 16, 18, 24, 25})
        for (int c : {0, int('A'), 0xC1}) {
            EXPECT_EQ(CompareChars(language, uint8_t(c), uint8_t(c)), 1);
            EXPECT_EQ(CompareChars(language, uint8_t(c), 'Z'), 1);
        }
}

TEST(CharacterRules, ToUpperCharOfEveryByte) {
    for (const LanguageTables& t : BothLanguages())
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(ToUpperChar(uint8_t(c), t.language), t.upper[size_t(c)])
                << "language " << t.language << " byte " << c;
}

// No accented letter changes: 0xE9 becomes 0xC9 in English but stays 0xE9 here.
TEST(CharacterRules, OtherLanguagesUpperCaseAsciiOnly) {
    for (int language : {0, 2, 3, 24})
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(ToUpperChar(uint8_t(c), language), kAsciiUpper[size_t(c)])
                << "language " << language << " byte " << c;
}

TEST(CharacterRules, FoldCharOfEveryByte) {
    for (const LanguageTables& t : BothLanguages())
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(FoldChar(t.language, uint8_t(c)), t.fold[size_t(c)])
                << "language " << t.language << " byte " << c;
    // A language without fold rules returns each byte unchanged, including 0x8C, which is the
    // ligature in English.
    for (int c = 0; c < 256; ++c)
        ASSERT_EQ(FoldChar(2, uint8_t(c)), c) << "byte " << c;
}

// The lists name each code from 0 to 25 once, so moving a code to another class fails here. The
// results -1 and -2 are distinct: codes 1 and 22 give -1, while 0, 25 and values outside the range
// give -2.
TEST(CharacterRules, CodePageClassOfEveryCode) {
    const std::vector<std::pair<int, std::vector<int>>> classes = {
        {-1, {1, 22}}, {0, {8, 9, 10, 16, 18, 19}},
        {1, {3, 5}},   {2, {2, 4, 7, 13, 15, 20, 21}},
        {3, {17}},     {4, {11}},
        {5, {14}},     {6, {6, 24}},
        {7, {12}},     {8, {23}},
        {-2, {0, 25}},
    };
    for (const auto& [expected, codes] : classes)
        for (int code : codes)
            EXPECT_EQ(CodePageClass(code), expected) << "code " << code;
    // As an input -1 is simply out of range and gives -2; it is unrelated to the result -1.
    EXPECT_EQ(CodePageClass(-1), -2);
    EXPECT_EQ(CodePageClass(1000), -2);
}

namespace {

// The capacity counts the closing NUL, so the expected text has at most capacity - 1 characters.
struct FoldKeyCase {
    const char* name;
    int language;
    std::string key;  // the buffer's bytes before folding (a NUL is added only if it fits)
    size_t capacity;
    std::string expected;
};

// Fills the buffer before the key is copied in. It occurs in none of the keys or expected texts,
// so a changed guard byte reveals a write past the capacity.
constexpr char kGuard = '#';

}  // namespace

TEST(CharacterRules, FoldKeyInPlace) {
    // With capacity 4, A, 0x8C, B and NUL fill the buffer. The ligature needs one more place, so B
    // is dropped and "AOE" remains; when the ligature itself is last, its E is dropped and "ABO"
    // remains. Four accented letters without a NUL lose the last one to the terminator. The
    // literal with B is split because B is a hex digit and would otherwise be read as part of the
    // \x8C escape.
    const std::vector<FoldKeyCase> cases = {
        {"accents", kEnglish, "\xC9T\xC9", 16, "ETE"},
        {"all English folds", kEnglish,
         "\x8A\x9F\xDD\xC0\xC6\xC7\xC8\xCB\xCC\xCF\xD0\xD1\xD2\xD6\xD8\xD9\xDC", 32,
         "SYYAACEEIIDNOOOUU"},
        {"lower case is not folded", kEnglish, "\xE9\xE0", 16, "\xE9\xE0"},
        {"ligature moves the tail", kEnglish, "C\x8CUR", 16, "COEUR"},
        {"two ligatures", kEnglish, "\x8C\x8C", 16, "OEOE"},
        {"after a ligature", kEnglish, "\x8C\xC9", 16, "OEE"},
        {"full key loses its last character", kEnglish,
         "A\x8C"
         "B",
         4, "AOE"},
        {"ligature in the last place keeps its O", kEnglish, "AB\x8C", 4, "ABO"},
        {"no NUL within capacity", kEnglish, "\xC9\xC9\xC9\xC9", 4, "EEE"},
        {"capacity 1", kEnglish, "\xC9", 1, ""},
        {"empty", kEnglish, "", 4, ""},
        {"Greek", kGreek, "\xA2\xB8\xB9\xBA\xBC\xBE\xBF\xC0\xC1", 16,
         "\xC1\xC5\xC7\xC9\xCF\xD5\xD9\xDA\xC1"},
        {"Greek has no ligature", kGreek, "\x8C\xC9", 16, "\x8C\xC9"},
        {"other languages unchanged", 2, "\xC9\x8C", 16, "\xC9\x8C"},
    };
    for (const FoldKeyCase& c : cases) {
        // The 8 extra bytes lie beyond the capacity passed to FoldKey and must still be guards
        // afterwards.
        std::vector<char> buffer(c.capacity + 8, kGuard);
        // The + 1 takes in the string's own NUL. The limit cuts the copy at the capacity, so a key
        // of 4 bytes with capacity 4 arrives without a terminator and FoldKey has to supply it.
        std::memcpy(buffer.data(), c.key.data(), std::min(c.key.size() + 1, c.capacity));
        FoldKey(c.language, buffer.data(), c.capacity);
        EXPECT_EQ(std::string(buffer.data()), c.expected) << c.name;
        for (size_t i = c.capacity; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], kGuard) << c.name << ": wrote past capacity at " << i;
    }
}

// With capacity 0 there is no room even for a NUL, so the first byte must stay as it was. The
// array has no terminator, so the byte is compared directly.
TEST(CharacterRules, FoldKeyWithNoRoomWritesNothing) {
    char key[2] = {'\xC9', kGuard};
    FoldKey(kEnglish, key, 0);
    EXPECT_EQ(key[0], '\xC9');
    FoldKey(kEnglish, nullptr, 16);  // must not crash
}

// Upper case comes first and folding second, because folding ignores small letters: 0xE9 becomes
// 0xC9, then E. In the same way 0x9A, 0x9C and 0xFF pass through 0x8A, 0x8C and 0x9F to give
// "SOEY". The result can be longer than the input, and the text ends at the first NUL, so "ab",
// NUL, "cd" gives "AB".
TEST(CharacterRules, FoldedCapitals) {
    struct Case {
        int language;
        std::string text;
        std::string expected;
    };
    // The case with a NUL inside passes its length of 5 explicitly; built from the literal alone,
    // the string would already stop after "ab".
    const std::vector<Case> cases = {
        {kEnglish, "e", "E"},
        {kEnglish, "E", "E"},
        {kEnglish, "\xC9", "E"},
        {kEnglish, "\xE9", "E"},  // small e acute: upper-cased, then folded
        {kEnglish, "caf\xE9 attach\xE9 vis \xE0 vis", "CAFE ATTACHE VIS A VIS"},
        {kEnglish, "\xF7", "\xF7"},  // the division sign stays
        {kEnglish, "\x9A\x9C\xFF", "SOEY"},
        {kEnglish, "c\x8Cur-x.", "COEUR-X."},
        {kEnglish, std::string("ab\0cd", 5), "AB"},
        {kEnglish, std::string(64, '\x8C'),
         [] {
             // Each of the 64 ligatures becomes two letters, so the expected text has 128
             // characters and shows that the result is not cut to the input's length.
             std::string s;
             for (int i = 0; i < 64; ++i)
                 s += "OE";
             return s;
         }()},
        {kGreek, "\xDC", "\xC1"},                  // small alpha with tonos
        {kGreek, "\xE1\xDD\xF2", "\xC1\xC5\xD3"},  // final sigma becomes capital sigma
        {kGreek, "\xFC\xFD\xFE", "\xCF\xD5\xD9"},
        {kGreek, "\xC0\xE0", "\xDA\xDB"},  // ΐ ΰ: the capitals keep the diaeresis
        {kGreek, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldedCapitals(c.text, c.language), c.expected) << c.text;
}

// The first differing weight decides: 0xC9 weighs 0x6E and F weighs 0x72, so "\xC9Z" sorts before
// "F" whatever follows. Bytes of equal weight are settled by their value, as with 0x7F and 0x81,
// which both weigh 0xFF in English. In Greek, alpha, accented alpha and beta weigh 0x74, 0x76 and
// 0x78, which keeps the accented form between the two letters.
TEST(CharacterRules, CompareCollation) {
    struct Case {
        int language;
        std::string a;
        std::string b;
        int expected;
    };
    const std::vector<Case> cases = {
        {kEnglish, "A", "AB", -1},  // a word before its extensions
        {kEnglish, "", "A", -1},
        {kEnglish, "ABC", "ABC", 0},
        {kEnglish, "AZ", "A-B", -1},  // the hyphen weighs more than any letter
        {kEnglish, "A B", "AA", -1},  // the space weighs less
        {kEnglish, "E", "\xC9", -1},  // E, then E acute, then F
        {kEnglish, "\xC9", "F", -1},
        {kEnglish, "\xC9Z", "F", -1},
        {kEnglish, "\x02", "\x01", 1},  // equal weights: by byte
        {kEnglish, "A\x7F", "A\x81", -1},
        {kGreek, "\xC1", "\xA2", -1},  // alpha before alpha with tonos
        {kGreek, "\xA2", "\xC2", -1},  // ... before beta
        {kGreek, "\xD3", "\xF2", -1},  // sigma, then final sigma
        {kGreek, "E", "\xD9", 1},      // the Latin E weighs 0xFF in Greek
        {kGreek, "A", "\xC1", -1},
    };
    // Each pair is also compared the other way round and must give the opposite sign, as sorting
    // requires; for equal strings the result stays 0.
    for (const Case& c : cases) {
        EXPECT_EQ(CompareCollation(c.language, c.a, c.b), c.expected) << c.a << " : " << c.b;
        EXPECT_EQ(CompareCollation(c.language, c.b, c.a), -c.expected) << c.b << " : " << c.a;
    }
}
