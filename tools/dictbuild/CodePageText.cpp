/*
 * Converts text between UTF-8 and the code page of English or Greek, and judges by its letters
 * whether a text can belong to one of them.
 */
#include "CodePageText.h"

#include "CodePageConverter.h"
#include "Language.h"
#include "Utf8.h"

namespace mondaro {

namespace {

// Control characters other than tab are not text.
bool IsControl(char32_t c) {
    return c < 0x20 && c != '\t';
}

}  // namespace

// An unknown language or a control character, line breaks included, returns false before `bytes`
// is touched.
bool ToCodePage(std::string_view utf8, int language, std::string& bytes) {
    if (language != kEnglish && language != kGreek) return false;
    std::u32string text;
    text.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, pos);
        if (IsControl(c)) return false;
        text += c;
    }
    return CodePageConverter::Encode(text, language, bytes);
}

std::string FromCodePage(std::string_view bytes, int language) {
    std::string out;
    for (char32_t c : CodePageConverter::Decode(bytes, language))
        AppendUtf8(out, c);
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
    // The two tests differ because Greek text may hold whole Latin words: "USB θύρα" passes as
    // Greek but not as English. A word mixing both alphabets fails both, and so does text without
    // letters, such as "123".
    if (language == kEnglish) return anyLatin && !anyGreek;
    if (language == kGreek) return anyGreek && !mixedWord;
    return false;
}

}  // namespace mondaro
