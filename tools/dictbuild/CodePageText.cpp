#include "CodePageText.h"

#include <array>

#include "Language.h"
#include "Utf8.h"

namespace mondaro {

namespace {

// Characters of the bytes 0x80 to 0x9F of code page 1252 (0 = no character).
constexpr std::array<char16_t, 32> kWestern80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Characters of the bytes 0x80 to 0xFF of code page 1253 (0 = no character).
constexpr std::array<char16_t, 128> kGreek80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0,      0x2030, 0,      0x2039, 0,      0,      0,      0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0,      0x2122, 0,      0x203A, 0,      0,      0,      0,       // 0x98
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,  // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,  // 0xB8
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,  // 0xC0
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,  // 0xC8
    0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,  // 0xD0
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,  // 0xD8
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,  // 0xE0
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,  // 0xE8
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,  // 0xF0
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,       // 0xF8
};

// The character of a code-page byte from 0x80, or 0 when the byte has none.
char32_t HighCharacter(unsigned char byte, int language) {
    if (language == kGreek) return kGreek80[byte - 0x80];
    if (byte < 0xA0) return kWestern80[byte - 0x80];
    return byte;  // 0xA0 to 0xFF of code page 1252 are Latin-1
}

// The byte for a character, or -1. Control characters other than tab are not text.
int ByteFor(char32_t c, int language) {
    if (c < 0x80) return (c >= 0x20 || c == '\t') ? static_cast<int>(c) : -1;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char32_t held = HighCharacter(static_cast<unsigned char>(byte), language);
        if (held != 0 && held == c) return byte;
    }
    return -1;
}

}  // namespace

bool ToCodePage(std::string_view utf8, int language, std::string& bytes) {
    if (language != kEnglish && language != kGreek) return false;
    bytes.clear();
    bytes.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const int byte = ByteFor(NextCodePoint(utf8, pos), language);
        if (byte < 0) return false;
        bytes += static_cast<char>(byte);
    }
    return true;
}

std::string FromCodePage(std::string_view bytes, int language) {
    std::string out;
    for (char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        const char32_t c = byte < 0x80 ? byte : HighCharacter(byte, language);
        AppendUtf8(out, c != 0 ? c : 0xFFFD);
    }
    return out;
}

bool IsInScriptOf(std::string_view utf8, int language) {
    bool anyLatin = false;
    bool anyGreek = false;
    bool mixedWord = false;
    SplitIntoWords(
        utf8,
        [&](const std::u32string& word) {
            bool latin = false;
            bool greek = false;
            for (char32_t c : word) {
                latin = latin || IsLatinLetter(c);
                greek = greek || IsGreekLetter(c);
            }
            anyLatin = anyLatin || latin;
            anyGreek = anyGreek || greek;
            mixedWord = mixedWord || (latin && greek);
        },
        [](char32_t) {});
    if (language == kEnglish) return anyLatin && !anyGreek;
    if (language == kGreek) return anyGreek && !mixedWord;
    return false;
}

}  // namespace mondaro
