#include "ClipboardText.h"

#include <array>
#include <utility>

#include "CharacterRules.h"
#include "Language.h"

namespace mondaro {

namespace {

// Central European texts go to the clipboard with these five bytes moved to other places of
// code page 1250, in the plain text as in the rich text.
constexpr std::array<std::pair<unsigned char, unsigned char>, 5> kCentralEuropeanRemap = {{
    {0xA1, 0x8A},
    {0xA2, 0x8C},
    {0xA8, 0x9A},
    {0xB2, 0x9C},
    {0xB8, 0x9F},
}};

// The font the rich text names for a code-page class: its character set and a face that has it.
struct RichTextFont {
    int charset;
    const char* face;
};

RichTextFont FontOfClass(int codePageClass) {
    switch (codePageClass) {
        case kCentralEuropeanClass:
            return {238, "Arial CE"};
        case kCyrillicClass:
            return {204, "Arial Cyr"};
        case kGreekClass:
            return {161, "Arial Greek"};
        case kTurkishClass:
            return {162, "Arial Tur"};
        case kHebrewClass:
            return {177, "Tahoma"};
        case kArabicClass:
            return {178, "Tahoma"};
        case kBalticClass:
            return {186, "Arial Baltic"};
        case kVietnameseClass:
            return {163, "Arial"};
        // Western (English among them) and anything without a class of its own: code page
        // 1252, named as such. The default character set would leave the reader to guess, and
        // word processors that guess otherwise paste every accented letter wrong.
        default:
            return {0, "Arial"};
    }
}

unsigned char RemapCentralEuropean(unsigned char byte) {
    for (const auto& [from, to] : kCentralEuropeanRemap)
        if (byte == from) return to;
    return byte;
}

}  // namespace

std::string ClipboardBytes(int language, std::string_view text) {
    std::string bytes(text.substr(0, text.find('\0')));
    if (CodePageClass(language) == kCentralEuropeanClass)
        for (char& c : bytes)
            c = static_cast<char>(RemapCentralEuropean(static_cast<unsigned char>(c)));
    return bytes;
}

std::string RichTextHeader(int codePageClass) {
    const RichTextFont font = FontOfClass(codePageClass);
    return "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f4\\fswiss\\fcharset" +
           std::to_string(font.charset) + "\\fprq2 " + font.face + ";}}{\\f4\\fs24 ";
}

std::string RichTextDocument(int language, std::string_view bytes) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    static constexpr std::string_view kEnd = "}}";
    const std::string header = RichTextHeader(CodePageClass(language));
    std::string document;
    document.reserve(header.size() + 4 * bytes.size() + kEnd.size());
    document += header;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        document += "\\'";
        document += kHexDigits[byte >> 4];
        document += kHexDigits[byte & 0x0F];
    }
    document += kEnd;
    return document;
}

}  // namespace mondaro
