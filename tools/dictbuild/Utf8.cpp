/*
 * Turns UTF-8 bytes into code points and back, and sorts code points into Latin letters, Greek
 * letters and the rest. The decoder moves a position that the caller keeps, and reports a bad byte
 * as kInvalidCodePoint, which neither letter test accepts, so in SplitIntoWords such a byte ends a
 * word. No function keeps state between calls.
 */
#include "Utf8.h"

namespace mondaro {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The spacing accents and breathings of the Greek extended block are marks, not letters.
bool IsSpacingGreekMark(char32_t c) {
    switch (c) {
        case 0x1FBD:
        case 0x1FBF:
        case 0x1FC0:
        case 0x1FC1:
        case 0x1FCD:
        case 0x1FCE:
        case 0x1FCF:
        case 0x1FDD:
        case 0x1FDE:
        case 0x1FDF:
        case 0x1FED:
        case 0x1FEE:
        case 0x1FEF:
        case 0x1FFD:
        case 0x1FFE:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The caller keeps `pos` below text.size(): the first byte is read without a check. That byte
// tells the length, and each later byte adds six bits: CE B1 gives 0x0E, then (0x0E << 6) | 0x31 =
// 0x3B1, "α".
char32_t NextCodePoint(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // `minimum` is the smallest value that needs this length; C0 80 would give 0 and is
        // refused below.
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kInvalidCodePoint;
    }
    if (text.size() - pos < length) {
        ++pos;
        return kInvalidCodePoint;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            // Only the lead byte is given up, so the byte that broke the sequence is decoded
            // afresh: in CE 41 the "A" survives.
            ++pos;
            return kInvalidCodePoint;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kInvalidCodePoint;
    }
    pos += length;
    return value;
}

// The value is not checked, so callers must keep kInvalidCodePoint out.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsLatinLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    // The multiplication and division signs lie among the accented letters.
    if (c >= 0x00C0 && c <= 0x024F) return c != 0x00D7 && c != 0x00F7;
    return c >= 0x1E00 && c <= 0x1EFF;
}

// 0387 is left out because it is a raised dot, and the three values excluded below are unassigned.
bool IsGreekLetter(char32_t c) {
    if (c == 0x0386 || (c >= 0x0388 && c <= 0x03FF))
        return c != 0x038B && c != 0x038D && c != 0x03A2;
    if (c >= 0x1F00 && c <= 0x1FFF) return !IsSpacingGreekMark(c);
    return false;
}

// Most capitals here lie 0x20 before their small letter. The accented Greek ones have no common
// distance (0386 to 03AC is 0x26, 038C to 03CC is 0x40), so they are listed.
char32_t ToLowerLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if ((c >= 0x0391 && c <= 0x03AB && c != 0x03A2)) return c + 0x20;
    switch (c) {
        case 0x0386:
            return 0x03AC;
        case 0x0388:
            return 0x03AD;
        case 0x0389:
            return 0x03AE;
        case 0x038A:
            return 0x03AF;
        case 0x038C:
            return 0x03CC;
        case 0x038E:
            return 0x03CD;
        case 0x038F:
            return 0x03CE;
        default:
            return c;
    }
}

}  // namespace mondaro
