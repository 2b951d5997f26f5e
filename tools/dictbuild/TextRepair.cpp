#include "TextRepair.h"

#include <array>

#include "CodePageText.h"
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

// Accented letters of English loan words ("attaché", "crêpe", "façade"), and the diaereses,
// which only mark a vowel that follows another ("naïve", "Noël").
constexpr std::u32string_view kLoanAccents =
    U"\u00E9\u00E8\u00EA\u00E0\u00E2\u00EE\u00F4\u00FB\u00E7";
constexpr std::u32string_view kDiaereses = U"\u00EB\u00EF";

bool IsLatinVowel(char32_t c) {
    return std::u32string_view(U"aeiouAEIOU").find(c) != std::u32string_view::npos;
}

// The letter of code page 1252 whose byte is the code page 1253 byte of `greek`, when it is an
// accent the English headwords use; 0 otherwise.
char32_t MisreadLetter(char32_t greek, char32_t previous) {
    std::string utf8;
    std::string byte;
    AppendUtf8(utf8, greek);
    if (!IsSmallGreekLetter(greek) || !ToCodePage(utf8, kGreek, byte) || byte.size() != 1) return 0;
    const char32_t latin = static_cast<unsigned char>(byte[0]);  // 0xA0 to 0xFF are Latin-1
    if (kLoanAccents.find(latin) != std::u32string_view::npos) return latin;
    if (kDiaereses.find(latin) != std::u32string_view::npos && IsLatinVowel(previous)) return latin;
    return 0;
}

// The word with its Greek letters read back as accents; the word itself when one of them is not.
std::u32string WithAccentsReadBack(const std::u32string& word) {
    bool latin = false;
    for (char32_t c : word)
        latin = latin || IsLatinLetter(c);
    if (!latin) return word;
    std::u32string out;
    for (char32_t c : word) {
        if (IsGreekLetter(c)) {
            c = MisreadLetter(c, out.empty() ? U' ' : out.back());
            if (c == 0) return word;
        }
        out += c;
    }
    return out;
}

bool IsOwnScriptLetter(char32_t c, int language) {
    return language == kGreek ? IsGreekLetter(c) : IsLatinLetter(c);
}

std::string_view TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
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

std::string TextRepair::MisreadAccents(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    SplitIntoWords(
        utf8,
        [&](const std::u32string& word) {
            for (char32_t c : WithAccentsReadBack(word))
                AppendUtf8(out, c);
        },
        [&](char32_t c) { AppendUtf8(out, c == kInvalidCodePoint ? 0xFFFD : c); });
    return out;
}

std::string TextRepair::GluedTail(std::string_view utf8, int language) {
    constexpr size_t kSeamLetters = 2;
    size_t run = 0;         // letters of the current run of one script
    bool runOwn = false;    // whether that run is in the text's own script
    size_t ownBefore = 0;   // letters of the own-script run right before the current run
    size_t otherStart = 0;  // byte where the current other-script run began
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        const char32_t c = NextCodePoint(utf8, pos);
        if (!IsLetter(c)) {
            run = 0;
            continue;
        }
        const bool own = IsOwnScriptLetter(c, language);
        if (run > 0 && own == runOwn) {
            ++run;
        } else {
            ownBefore = run > 0 && runOwn ? run : 0;
            if (!own) otherStart = start;
            run = 1;
            runOwn = own;
        }
        if (!runOwn && run == kSeamLetters && ownBefore >= kSeamLetters)
            return std::string(TrimSpaces(utf8.substr(0, otherStart)));
    }
    return std::string(utf8);
}

std::string TextRepair::LeadingNote(std::string_view utf8, int language) {
    if (!utf8.starts_with('(')) return std::string(utf8);
    size_t close = 0;
    for (int depth = 0; close < utf8.size(); ++close) {
        if (utf8[close] == '(') ++depth;
        if (utf8[close] == ')' && --depth == 0) break;
    }
    if (close == utf8.size()) return std::string(utf8);
    const std::string_view note = TrimSpaces(utf8.substr(1, close - 1));
    const std::string_view word = TrimSpaces(utf8.substr(close + 1));
    if (word.empty()) return std::string(utf8);
    std::string out = LeadingNote(word, language);
    if (IsInScriptOf(note, language)) out += " (" + std::string(note) + ")";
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

namespace {

constexpr char32_t kMicroSign = 0x00B5;
constexpr char32_t kSmallMu = 0x03BC;
// A word this long before an apostrophe is no elided word (σ', απ', κατ', εφ').
constexpr size_t kLongestElision = 3;

// The small Greek vowel with its tonos, 0 for any other letter.
char32_t WithTonos(char32_t c) {
    switch (c) {
        case 0x03B1:
            return 0x03AC;  // α ά
        case 0x03B5:
            return 0x03AD;  // ε έ
        case 0x03B7:
            return 0x03AE;  // η ή
        case 0x03B9:
            return 0x03AF;  // ι ί
        case 0x03BF:
            return 0x03CC;  // ο ό
        case 0x03C5:
            return 0x03CD;  // υ ύ
        case 0x03C9:
            return 0x03CE;  // ω ώ
        default:
            return 0;
    }
}

// A first word of four letters or more: "TV set" is no slip.
bool StartsWithStrayT(std::u32string_view text) {
    static constexpr std::u32string_view kNoSecondLetter = U"bcdfgkmnpqv";
    const std::u32string_view word = text.substr(0, text.find(' '));
    return word.size() > 3 && (word[0] == 't' || word[0] == 'T') &&
           kNoSecondLetter.find(word[1]) != std::u32string_view::npos;
}

}  // namespace

std::string TextRepair::GluedMarks(std::string_view utf8, int language) {
    std::u32string text;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = NextCodePoint(utf8, pos);
        text += c == kMicroSign && language == kGreek ? kSmallMu : c;
    }
    if (text.size() > 4 && (text.starts_with(U"alt=") || text.starts_with(U"ALT=")))
        text.erase(0, 4);
    for (size_t at; (at = text.find(U"; ")) != std::u32string::npos;)
        text.erase(at, 1);
    if (language == kGreek) {
        size_t letters = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool tonosSlip = text[i] == '\'' && letters > kLongestElision &&
                                   i + 1 < text.size() && IsGreekLetter(text[i + 1]);
            if (tonosSlip) {
                // The vowel may carry its accent already ("παριστά'νω").
                if (WithTonos(text[i - 1]) != 0) text[i - 1] = WithTonos(text[i - 1]);
                text.erase(i, 1);
            }
            letters = IsLetter(text[i]) ? letters + 1 : 0;
        }
    } else if (StartsWithStrayT(text)) {
        text.erase(0, 1);
    }
    std::string out;
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

}  // namespace mondaro
