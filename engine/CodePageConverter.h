#pragma once

#include <string>
#include <string_view>

namespace mondaro {

// Conversion between the single-byte code page of a language code and Unicode (UTF-32). The code
// page is the language's code-page class (1250 + class); ASCII-only and invalid languages use
// 1252. One byte is one character in most of them, converted by a table (CodePageTables.h); 1255
// and 1258, which compose combining marks, go through the C library's iconv, whose converter
// modules a process then loads. The window's text edge, the lookup tool and the data compiler all
// convert here.
class CodePageConverter {
public:
    // Bytes the code page leaves undefined become U+FFFD.
    static std::u32string Decode(std::string_view bytes, int language);

    // Drops every character the code page cannot hold; returns false when it dropped one (or
    // when no converter for the code page could be opened).
    static bool Encode(std::u32string_view text, int language, std::string& bytes);

    // The iconv name of the language's code page, e.g. "CP1253".
    static const char* CodePageName(int language);
};

}  // namespace mondaro
