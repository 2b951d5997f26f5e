#include "MonotonicGreek.h"

#include <array>

#include "Utf8.h"

namespace mondaro {

namespace {

// What a Greek letter carries that monotonic spelling keeps: an accent (written as tonos) and
// dialytika. Breathings, iota subscripts, macrons and breves are simply not recorded.
enum Marks : unsigned char {
    P = 0,  // plain letter
    T = 1,  // accent: acute, oxia, grave, varia or perispomeni
    D = 2,  // dialytika
    TD = T | D,
    X = 4,  // a spacing mark or subscript that monotonic spelling drops
};

struct ExtendedLetter {
    char16_t base;  // 0 with P: unassigned, kept as it is
    unsigned char marks;
};

// U+1F00 to U+1FFF by their canonical decompositions.
// clang-format off
constexpr std::array<ExtendedLetter, 256> kExtended = {{
    {0x03B1, P}, {0x03B1, P}, {0x03B1, T}, {0x03B1, T}, {0x03B1, T}, {0x03B1, T}, {0x03B1, T}, {0x03B1, T},  // U+1F00
    {0x0391, P}, {0x0391, P}, {0x0391, T}, {0x0391, T}, {0x0391, T}, {0x0391, T}, {0x0391, T}, {0x0391, T},  // U+1F08
    {0x03B5, P}, {0x03B5, P}, {0x03B5, T}, {0x03B5, T}, {0x03B5, T}, {0x03B5, T}, {0, P}, {0, P},  // U+1F10
    {0x0395, P}, {0x0395, P}, {0x0395, T}, {0x0395, T}, {0x0395, T}, {0x0395, T}, {0, P}, {0, P},  // U+1F18
    {0x03B7, P}, {0x03B7, P}, {0x03B7, T}, {0x03B7, T}, {0x03B7, T}, {0x03B7, T}, {0x03B7, T}, {0x03B7, T},  // U+1F20
    {0x0397, P}, {0x0397, P}, {0x0397, T}, {0x0397, T}, {0x0397, T}, {0x0397, T}, {0x0397, T}, {0x0397, T},  // U+1F28
    {0x03B9, P}, {0x03B9, P}, {0x03B9, T}, {0x03B9, T}, {0x03B9, T}, {0x03B9, T}, {0x03B9, T}, {0x03B9, T},  // U+1F30
    {0x0399, P}, {0x0399, P}, {0x0399, T}, {0x0399, T}, {0x0399, T}, {0x0399, T}, {0x0399, T}, {0x0399, T},  // U+1F38
    {0x03BF, P}, {0x03BF, P}, {0x03BF, T}, {0x03BF, T}, {0x03BF, T}, {0x03BF, T}, {0, P}, {0, P},  // U+1F40
    {0x039F, P}, {0x039F, P}, {0x039F, T}, {0x039F, T}, {0x039F, T}, {0x039F, T}, {0, P}, {0, P},  // U+1F48
    {0x03C5, P}, {0x03C5, P}, {0x03C5, T}, {0x03C5, T}, {0x03C5, T}, {0x03C5, T}, {0x03C5, T}, {0x03C5, T},  // U+1F50
    {0, P}, {0x03A5, P}, {0, P}, {0x03A5, T}, {0, P}, {0x03A5, T}, {0, P}, {0x03A5, T},  // U+1F58
    {0x03C9, P}, {0x03C9, P}, {0x03C9, T}, {0x03C9, T}, {0x03C9, T}, {0x03C9, T}, {0x03C9, T}, {0x03C9, T},  // U+1F60
    {0x03A9, P}, {0x03A9, P}, {0x03A9, T}, {0x03A9, T}, {0x03A9, T}, {0x03A9, T}, {0x03A9, T}, {0x03A9, T},  // U+1F68
    {0x03B1, T}, {0x03B1, T}, {0x03B5, T}, {0x03B5, T}, {0x03B7, T}, {0x03B7, T}, {0x03B9, T}, {0x03B9, T},  // U+1F70
    {0x03BF, T}, {0x03BF, T}, {0x03C5, T}, {0x03C5, T}, {0x03C9, T}, {0x03C9, T}, {0, P}, {0, P},  // U+1F78
    {0x03B1, P}, {0x03B1, P}, {0x03B1, T}, {0x03B1, T}, {0x03B1, T}, {0x03B1, T}, {0x03B1, T}, {0x03B1, T},  // U+1F80
    {0x0391, P}, {0x0391, P}, {0x0391, T}, {0x0391, T}, {0x0391, T}, {0x0391, T}, {0x0391, T}, {0x0391, T},  // U+1F88
    {0x03B7, P}, {0x03B7, P}, {0x03B7, T}, {0x03B7, T}, {0x03B7, T}, {0x03B7, T}, {0x03B7, T}, {0x03B7, T},  // U+1F90
    {0x0397, P}, {0x0397, P}, {0x0397, T}, {0x0397, T}, {0x0397, T}, {0x0397, T}, {0x0397, T}, {0x0397, T},  // U+1F98
    {0x03C9, P}, {0x03C9, P}, {0x03C9, T}, {0x03C9, T}, {0x03C9, T}, {0x03C9, T}, {0x03C9, T}, {0x03C9, T},  // U+1FA0
    {0x03A9, P}, {0x03A9, P}, {0x03A9, T}, {0x03A9, T}, {0x03A9, T}, {0x03A9, T}, {0x03A9, T}, {0x03A9, T},  // U+1FA8
    {0x03B1, P}, {0x03B1, P}, {0x03B1, T}, {0x03B1, P}, {0x03B1, T}, {0, P}, {0x03B1, T}, {0x03B1, T},  // U+1FB0
    {0x0391, P}, {0x0391, P}, {0x0391, T}, {0x0391, T}, {0x0391, P}, {0, X}, {0, X}, {0, X},  // U+1FB8
    {0, X}, {0, X}, {0x03B7, T}, {0x03B7, P}, {0x03B7, T}, {0, P}, {0x03B7, T}, {0x03B7, T},  // U+1FC0
    {0x0395, T}, {0x0395, T}, {0x0397, T}, {0x0397, T}, {0x0397, P}, {0, X}, {0, X}, {0, X},  // U+1FC8
    {0x03B9, P}, {0x03B9, P}, {0x03B9, TD}, {0x03B9, TD}, {0, P}, {0, P}, {0x03B9, T}, {0x03B9, TD},  // U+1FD0
    {0x0399, P}, {0x0399, P}, {0x0399, T}, {0x0399, T}, {0, P}, {0, X}, {0, X}, {0, X},  // U+1FD8
    {0x03C5, P}, {0x03C5, P}, {0x03C5, TD}, {0x03C5, TD}, {0x03C1, P}, {0x03C1, P}, {0x03C5, T}, {0x03C5, TD},  // U+1FE0
    {0x03A5, P}, {0x03A5, P}, {0x03A5, T}, {0x03A5, T}, {0x03A1, P}, {0, X}, {0, X}, {0, X},  // U+1FE8
    {0, P}, {0, P}, {0x03C9, T}, {0x03C9, P}, {0x03C9, T}, {0, P}, {0x03C9, T}, {0x03C9, T},  // U+1FF0
    {0x039F, T}, {0x039F, T}, {0x03A9, T}, {0x03A9, T}, {0x03A9, P}, {0, X}, {0, X}, {0, P},  // U+1FF8
}};
// clang-format on

struct MonotonicLetter {
    char32_t base;
    char32_t tonos;
    char32_t dialytika;
    char32_t both;  // 0 where monotonic spelling has no such letter: the tonos gives way
};

constexpr std::array<MonotonicLetter, 14> kVowels = {{
    {0x03B1, 0x03AC, 0, 0},
    {0x03B5, 0x03AD, 0, 0},
    {0x03B7, 0x03AE, 0, 0},
    {0x03B9, 0x03AF, 0x03CA, 0x0390},
    {0x03BF, 0x03CC, 0, 0},
    {0x03C5, 0x03CD, 0x03CB, 0x03B0},
    {0x03C9, 0x03CE, 0, 0},
    {0x0391, 0x0386, 0, 0},
    {0x0395, 0x0388, 0, 0},
    {0x0397, 0x0389, 0, 0},
    {0x0399, 0x038A, 0x03AA, 0},
    {0x039F, 0x038C, 0, 0},
    {0x03A5, 0x038E, 0x03AB, 0},
    {0x03A9, 0x038F, 0, 0},
}};

struct Letter {
    char32_t base = 0;
    unsigned char marks = P;
};

// A precomposed monotonic vowel taken apart, so that combining marks after it can be added.
Letter SplitMonotonic(char32_t c) {
    for (const MonotonicLetter& v : kVowels) {
        if (c == v.tonos) return {v.base, T};
        if (c == v.dialytika && c != 0) return {v.base, D};
        if (c == v.both && c != 0) return {v.base, TD};
    }
    return {c, P};
}

bool IsGreekBase(char32_t c) {
    return c >= 0x0386 && c <= 0x03CE;
}

char32_t Compose(const Letter& letter) {
    for (const MonotonicLetter& v : kVowels) {
        if (v.base != letter.base) continue;
        if (letter.marks == TD && v.both != 0) return v.both;
        if ((letter.marks & D) && v.dialytika != 0) return v.dialytika;
        if ((letter.marks & T) && v.tonos != 0) return v.tonos;
        return v.base;
    }
    return letter.base;
}

// Combining marks after a Greek letter, reduced like the marks of the extended block.
bool AddCombiningMark(Letter& letter, char32_t mark) {
    switch (mark) {
        case 0x0300:
        case 0x0301:
        case 0x0342:
        case 0x0341:
        case 0x0340:
            letter.marks |= T;
            return true;
        case 0x0308:
            letter.marks |= D;
            return true;
        case 0x0344:  // dialytika tonos
            letter.marks |= TD;
            return true;
        case 0x0313:
        case 0x0314:
        case 0x0343:
        case 0x0345:
        case 0x0304:
        case 0x0306:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string ToMonotonicGreek(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        const char32_t c = NextCodePoint(utf8, pos);
        Letter letter;
        if (c >= 0x1F00 && c <= 0x1FFF) {
            const ExtendedLetter& e = kExtended[c - 0x1F00];
            if (e.marks == X) continue;
            if (e.base == 0) {
                out.append(utf8.substr(start, pos - start));
                continue;
            }
            letter = {e.base, e.marks};
        } else if (IsGreekBase(c)) {
            letter = SplitMonotonic(c);
        } else {
            out.append(utf8.substr(start, pos - start));
            continue;
        }
        size_t next = pos;
        while (next < utf8.size()) {
            const size_t markStart = next;
            if (!AddCombiningMark(letter, NextCodePoint(utf8, next))) {
                next = markStart;
                break;
            }
        }
        pos = next;
        AppendUtf8(out, Compose(letter));
    }
    return out;
}

}  // namespace mondaro
