#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace mondaro {

// The window's edge of the code-page conversion (CodePageConverter): code-page bytes to QString
// and back. The code page is the language's code-page class (1250 + class); ASCII-only and
// invalid languages use 1252.
class CodePage {
public:
    // Bytes the code page leaves undefined become U+FFFD.
    static QString ToUnicode(std::string_view bytes, int language);

    // Drops every character the code page cannot hold.
    static std::string FromUnicode(const QString& text, int language);

    // The iconv name of the language's code page, e.g. "CP1253".
    static const char* CodePageName(int language);
};

}  // namespace mondaro
