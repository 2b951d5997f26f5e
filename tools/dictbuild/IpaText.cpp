#include "IpaText.h"

#include <algorithm>
#include <array>

#include "Utf8.h"

namespace mondaro {

namespace {

// The IPA letters outside the IPA blocks: Latin-1's æ ç ð ø, ħ ŋ œ, and the Greek β θ χ.
constexpr std::array<char32_t, 10> kOtherIpaLetters = {0x00E6, 0x00E7, 0x00F0, 0x00F8, 0x0127,
                                                       0x014B, 0x0153, 0x03B2, 0x03B8, 0x03C7};

bool IsIpaCharacter(char32_t c) {
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 0x0250 && c <= 0x02AF) return true;  // IPA extensions
    if (c >= 0x02B0 && c <= 0x02FF) return true;  // modifier letters: ˈ ˌ ː ʲ ʷ
    if (c >= 0x0300 && c <= 0x036F) return true;  // combining diacritics: ̯ ͡ ̃
    if (c == ' ' || c == '.' || c == '(' || c == ')' || c == 0x203F) return true;  // ‿
    return std::find(kOtherIpaLetters.begin(), kOtherIpaLetters.end(), c) != kOtherIpaLetters.end();
}

}  // namespace

bool IsIpaText(std::string_view utf8) {
    if (utf8.empty()) return false;
    bool letter = false;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, pos);
        if (!IsIpaCharacter(c)) return false;
        letter = letter || (c >= 'a' && c <= 'z') || (c >= 0x0250 && c <= 0x02AF) ||
                 std::find(kOtherIpaLetters.begin(), kOtherIpaLetters.end(), c) !=
                     kOtherIpaLetters.end();
    }
    // Marks alone ("ˈ", "()") pronounce nothing.
    return letter;
}

}  // namespace mondaro
