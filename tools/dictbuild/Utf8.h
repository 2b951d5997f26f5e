#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mondaro {

// Marks a byte that does not start a valid UTF-8 sequence; such a byte is taken on its own.
inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// Decodes the code point at `pos` and moves `pos` past it. An invalid or truncated sequence yields
// kInvalidCodePoint and consumes one byte, so a caller always makes progress.
char32_t NextCodePoint(std::string_view text, size_t& pos);

void AppendUtf8(std::string& out, char32_t codePoint);

// Letters of the two scripts the dictionary holds (combining marks are not letters).
bool IsLatinLetter(char32_t c);
bool IsGreekLetter(char32_t c);

// The small letter of a Latin-1 or Greek capital (tonos kept); other characters unchanged.
char32_t ToLowerLetter(char32_t c);

inline bool IsLetter(char32_t c) {
    return IsLatinLetter(c) || IsGreekLetter(c);
}

// Calls `onWord` with each maximal run of letters and `onOther` with each character between them.
template <typename OnWord, typename OnOther>
void SplitIntoWords(std::string_view utf8, OnWord onWord, OnOther onOther) {
    std::u32string word;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, pos);
        if (IsLetter(c)) {
            word += c;
            continue;
        }
        if (!word.empty()) onWord(word);
        word.clear();
        onOther(c);
    }
    if (!word.empty()) onWord(word);
}

}  // namespace mondaro
