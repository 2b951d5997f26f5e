/*
 * Checks the reading of a spelling dictionary's word list into code page 1253 words. Each case
 * writes an .aff file, which names the character set, and a .dic file of the same base name to a
 * temporary directory, then passes only the .dic path to ReadGreek.
 */
#include "SpellingDictionary.h"

#include <gtest/gtest.h>

#include "TempDir.h"

using namespace mondaro;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    // Conversion to uint8_t is modulo 256, so '\xB6' stays byte 0xB6 even where char is signed.
    return {text.begin(), text.end()};
}

TEST(SpellingDictionary, ReadsTheWordsWithoutTheirFlagsInCodePage1253) {
    TempDir dir;
    // Άνθρωπος (capital alpha with tonos is 0xB6 in ISO 8859-7), σπίτια with flags, an empty
    // line, a line with a morphological field.
    dir.Write("el.aff", Bytes("# Greek\nSET ISO8859-7\nTRY abc\n"));
    dir.Write("el.dic", Bytes("3\n\xB6\xED\xE8\xF1\xF9\xF0\xEF\xF2\n\xF3\xF0\xDF\xF4\xE9\xE1/AB\n\n"
                              "\xE3\xE1\xF4\xE1\tpo:noun\n"));
    SpellingDictionary dictionary;
    std::string error;
    ASSERT_TRUE(dictionary.ReadGreek(dir.File("el.dic"), error)) << error;
    // Only the capital's byte changes, 0xB6 to 0xA2; the leading count 3 must not appear as a
    // word.
    const std::vector<std::string> expected = {"\xA2\xED\xE8\xF1\xF9\xF0\xEF\xF2",
                                               "\xF3\xF0\xDF\xF4\xE9\xE1", "\xE3\xE1\xF4\xE1"};
    EXPECT_EQ(dictionary.words(), expected);

    // The same words in UTF-8; a word with a character of no Greek code page is left out.
    dir.Write("u8.aff", Bytes("SET UTF-8\n"));
    dir.Write("u8.dic", Bytes("2\nσπίτια\nnaïve€ő\n"));
    // The same object is read again: words() must hold this read's result alone, not add to the
    // three earlier words.
    ASSERT_TRUE(dictionary.ReadGreek(dir.File("u8.dic"), error)) << error;
    EXPECT_EQ(dictionary.words(), std::vector<std::string>{"\xF3\xF0\xDF\xF4\xE9\xE1"});
}

TEST(SpellingDictionary, FailsOnAMissingFileOrAnUnreadCharacterSet) {
    TempDir dir;
    SpellingDictionary dictionary;
    std::string error;
    EXPECT_FALSE(dictionary.ReadGreek(dir.File("none.dic"), error));
    // With both files absent, the error names the .aff.
    EXPECT_NE(error.find("none.aff"), std::string::npos) << error;

    dir.Write("latin.aff", Bytes("SET ISO8859-1\n"));
    dir.Write("latin.dic", Bytes("1\nword\n"));
    EXPECT_FALSE(dictionary.ReadGreek(dir.File("latin.dic"), error));
    EXPECT_NE(error.find("ISO8859-1"), std::string::npos) << error;

    dir.Write("plain.aff", Bytes("TRY abc\n"));
    dir.Write("plain.dic", Bytes("1\nword\n"));
    EXPECT_FALSE(dictionary.ReadGreek(dir.File("plain.dic"), error));

    dir.Write("gone.aff", Bytes("SET UTF-8\n"));
    EXPECT_FALSE(dictionary.ReadGreek(dir.File("gone.dic"), error));
    EXPECT_NE(error.find("gone.dic"), std::string::npos) << error;
}

}  // namespace
