// The code pages converted by table give what the C library's converters give, byte for byte
// and character for character; the two left to iconv still compose their marks.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "CharacterRules.h"
#include "CodePageConverter.h"
#include "CodePageTables.h"

using namespace mondaro;

namespace {

// A language of each code-page class (the class is the code page less 1250).
int LanguageOfClass(int codePageClass) {
    // The lowest matching number wins; -1 means that none of the 64 has the class.
    for (int language = 0; language < 64; ++language)
        if (CodePageClass(language) == codePageClass) return language;
    return -1;
}

// What iconv makes of one character, or of one byte; empty when it refuses it.
std::string IconvConvert(const char* to, const char* from, const std::string& input) {
    iconv_t converter = iconv_open(to, from);
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << from << " to " << to;
    // iconv takes a pointer to non-const input even though it only reads it, hence the cast.
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[16];
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    // A converter may hold back a letter that a following mark could still join. A call without
    // input writes it out, so the length is taken only afterwards; refusal is judged by the first
    // call's result.
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) return {};
    return std::string(buffer, sizeof buffer - outLeft);
}

// The lowest byte goes first, as UTF-32LE wants it: U+20AC becomes AC 20 00 00.
std::string Utf32Bytes(char32_t c) {
    std::string bytes;
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<char>(c >> (8 * k)));
    return bytes;
}

}  // namespace

TEST(CodePageConverterTest, TablesAgreeWithTheCLibraryOnEveryByteAndCharacter) {
    for (int codePageClass = 0; codePageClass < 9; ++codePageClass) {
        // Only the classes with a table are compared here.
        if (codepage::HighHalfOf(codePageClass) == nullptr) continue;
        const int language = LanguageOfClass(codePageClass);
        ASSERT_GE(language, 0) << codePageClass;
        const char* name = CodePageConverter::CodePageName(language);
        SCOPED_TRACE(name);
        for (int byte = 0; byte < 256; ++byte) {
            const std::string one(1, static_cast<char>(byte));
            const std::string expected = IconvConvert("UTF-32LE", name, one);
            // Puts the code back together from its low three bytes, enough for Unicode: AC 20 00
            // 00 gives 0x20AC. The uint8_t casts keep bytes from 0x80 up from being sign-extended.
            // A byte that iconv refuses gives no output, and Decode must then return U+FFFD.
            const char32_t want = expected.size() == 4
                                      ? char32_t(uint8_t(expected[0]) | uint8_t(expected[1]) << 8 |
                                                 uint8_t(expected[2]) << 16)
                                      : U'\uFFFD';
            EXPECT_EQ(CodePageConverter::Decode(one, language), std::u32string(1, want)) << byte;
        }
        for (char32_t c = 0; c < 0x10000; ++c) {
            // Surrogates are no characters, and UTF-32 does not allow them.
            if (c >= 0xD800 && c < 0xE000) continue;
            std::string bytes;
            const bool whole = CodePageConverter::Encode(std::u32string(1, c), language, bytes);
            const std::string expected = IconvConvert(name, "UTF-32LE", Utf32Bytes(c));
            // ASSERT stops at the first difference, since a wrong table could otherwise report
            // thousands.
            ASSERT_EQ(bytes, expected) << std::hex << uint32_t(c);
            // U+0000 converts to one NUL byte, so an empty result still means only a refusal.
            EXPECT_EQ(whole, !expected.empty()) << std::hex << uint32_t(c);
        }
    }
}

TEST(CodePageConverterTest, TextsRoundTripAndDropWhatTheCodePageLacks) {
    const int greek = LanguageOfClass(3);
    std::string bytes;
    EXPECT_TRUE(CodePageConverter::Encode(U"Λάθος €", greek, bytes));
    EXPECT_EQ(bytes, "\xCB\xDC\xE8\xEF\xF2 \x80");
    EXPECT_EQ(CodePageConverter::Decode(bytes, greek), U"Λάθος €");
    // `bytes` still holds the Greek text, so the result "ab" also shows that Encode replaces the
    // old content. The emoji lies above U+FFFF, beyond the loop of the first test.
    EXPECT_FALSE(CodePageConverter::Encode(U"aЖ\uFFFD😀b", greek, bytes));
    EXPECT_EQ(bytes, "ab");
    // 0xAA is unassigned in 1253. The literal is split because "\xAAb" would be read as one longer
    // hex escape.
    EXPECT_EQ(CodePageConverter::Decode("a\xAA"
                                        "b",
                                        greek),
              U"a\uFFFDb");
}

TEST(CodePageConverterTest, CodePagesWithCombiningMarksStillCompose) {
    // 1258: a capital A and a combining dot below are one character, and back.
    const int vietnamese = LanguageOfClass(8);
    ASSERT_GE(vietnamese, 0);
    EXPECT_EQ(CodePageConverter::Decode("A\xF2", vietnamese), U"\u1EA0");
    std::string bytes;
    // 1258 has no single byte for this letter, so Encode has to split it into base and mark, and
    // that counts as a complete conversion.
    EXPECT_TRUE(CodePageConverter::Encode(U"\u1EA0", vietnamese, bytes));
    EXPECT_EQ(bytes, "A\xF2");
}
