#include "TextRepair.h"

#include <array>

#include "Language.h"
#include "Utf8.h"

namespace mondaro {

namespace {

struct LookAlike {
    char32_t latin;
    char32_t greek;
};

// Letters that look the same in both scripts, as they get mixed up when typing.
// The final sigma pairs with "s" only at the end of a word.
constexpr std::array<LookAlike, 24> kLookAlikes = {{
    {'A', 0x0391}, {'B', 0x0392}, {'E', 0x0395}, {'Z', 0x0396}, {'H', 0x0397}, {'I', 0x0399},
    {'K', 0x039A}, {'M', 0x039C}, {'N', 0x039D}, {'O', 0x039F}, {'P', 0x03A1}, {'T', 0x03A4},
    {'Y', 0x03A5}, {'X', 0x03A7}, {'a', 0x03B1}, {'i', 0x03B9}, {'k', 0x03BA}, {'o', 0x03BF},
    {'p', 0x03C1}, {'u', 0x03C5}, {'v', 0x03BD}, {'x', 0x03C7}, {'y', 0x03B3}, {'s', 0x03C2},
}};

// Greek letters that pass for Latin ones in English text, though not the other way round.
constexpr std::array<LookAlike, 2> kLatinLookAlikes = {{{'i', 0x03AF}, {'n', 0x03B7}}};

// An English text's Greek word this short is a slip of look-alike letters ("drawn by α horse");
// longer all-Greek words are real Greek and stay, to be judged by their script.
constexpr size_t kShortSlipLetters = 2;

char32_t LookAlikeIn(char32_t c, bool wantGreek, bool lastLetter) {
    for (const LookAlike& pair : kLookAlikes) {
        if (pair.latin == 's' && !lastLetter) continue;
        if (wantGreek && pair.latin == c) return pair.greek;
        if (!wantGreek && pair.greek == c) return pair.latin;
    }
    if (!wantGreek) {
        for (const LookAlike& pair : kLatinLookAlikes) {
            if (pair.greek == c) return pair.latin;
        }
    }
    return 0;
}

// Rewrites the letters of `word` that are not of the wanted script; false if one has no look-alike.
bool RewriteWord(const std::u32string& word, bool wantGreek, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        const bool stray = wantGreek ? IsLatinLetter(c) : IsGreekLetter(c);
        if (!stray) {
            out += c;
            continue;
        }
        const char32_t replacement = LookAlikeIn(c, wantGreek, i + 1 == word.size());
        if (replacement == 0) return false;
        out += replacement;
    }
    return true;
}

void AppendWord(std::string& out, const std::u32string& word, int language, bool textHasLatin) {
    bool latin = false;
    bool greek = false;
    for (char32_t c : word) {
        latin = latin || IsLatinLetter(c);
        greek = greek || IsGreekLetter(c);
    }
    const bool ownScriptGreek = language == kGreek;
    const bool shortSlip =
        language == kEnglish && greek && !latin && textHasLatin && word.size() <= kShortSlipLetters;
    std::u32string repaired;
    if (shortSlip) {
        if (!RewriteWord(word, false, repaired)) repaired = word;
    } else if (latin && greek) {
        if (!RewriteWord(word, ownScriptGreek, repaired) &&
            !RewriteWord(word, !ownScriptGreek, repaired)) {
            repaired = word;
        }
    } else {
        repaired = word;
    }
    for (char32_t c : repaired)
        AppendUtf8(out, c);
}

bool HasLatinLetter(std::string_view utf8) {
    size_t pos = 0;
    while (pos < utf8.size()) {
        if (IsLatinLetter(NextCodePoint(utf8, pos))) return true;
    }
    return false;
}

constexpr char32_t kRightQuote = 0x2019;
constexpr char32_t kCapitalAlphaTonos = 0x0386;

bool IsSmallGreekLetter(char32_t c) {
    return c >= 0x03AC && c <= 0x03CE;
}

}  // namespace

std::string TextRepair::MixedScriptWords(std::string_view utf8, int language) {
    const bool textHasLatin = HasLatinLetter(utf8);
    std::string out;
    out.reserve(utf8.size());
    SplitIntoWords(
        utf8, [&](const std::u32string& word) { AppendWord(out, word, language, textHasLatin); },
        [&](char32_t c) {
            if (c == kInvalidCodePoint) c = 0xFFFD;
            AppendUtf8(out, c);
        });
    return out;
}

std::string TextRepair::MisencodedGreek(std::string_view utf8) {
    std::u32string text;
    size_t pos = 0;
    while (pos < utf8.size())
        text += NextCodePoint(utf8, pos);
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool wordStart = i == 0 || !IsLetter(text[i - 1]);
        const bool greekFollows = i + 1 < text.size() && IsSmallGreekLetter(text[i + 1]);
        if (c == kRightQuote && wordStart && greekFollows) {
            c = kCapitalAlphaTonos;
        } else if (c == '?' && i > 0 && IsGreekLetter(text[i - 1]) && greekFollows) {
            c = '\'';
        }
        AppendUtf8(out, c == kInvalidCodePoint ? 0xFFFD : c);
    }
    return out;
}

}  // namespace mondaro
