/*
 * Builds the quoted string one code point at a time; NextCodePoint moves pos on, so the loop has
 * no step of its own.
 */
#include "JsonText.h"

#include <cstdio>

#include "Utf8.h"

namespace mondaro {

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = NextCodePoint(text, pos);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            json += escaped;
        } else {
            AppendUtf8(json, c == kInvalidCodePoint ? U'\uFFFD' : c);
        }
    }
    return json + '"';
}

}  // namespace mondaro
