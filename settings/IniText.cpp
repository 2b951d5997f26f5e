/*
 * Splits the bytes of an INI file into lines once, in the constructor, and fills two stores from
 * them: entries for looking up single values, and parts that keep the raw lines of each section.
 * Values stay escaped in the entries; quotes and escapes are undone only when one is asked for.
 * Numbers are parsed separately and strictly from the resulting text.
 */
#include "IniText.h"

#include <charconv>
#include <cstdint>

namespace mondaro {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text, so it must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

void AppendUtf8(std::string& out, uint32_t code) {
    // Surrogates and numbers beyond the Unicode range have no UTF-8 form, so U+FFFD takes their
    // place.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        // The lead byte takes the top bits and each following byte six more: 0xE9 becomes C3 A9.
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

int DigitValue(char c, int base) {
    // 99 is above both bases in use, so a character that is no digit ends as -1, as does '8' in
    // base 8.
    int value = 99;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// A number after "\x" (hexadecimal) or "\0" (octal), as the toolkit's writer escapes a
// character; digits beyond what a character can take end it.
uint32_t EscapedNumber(std::string_view text, size_t& at, int base, size_t maxDigits) {
    // The digit limit keeps this from overflowing: six hexadecimal digits fill 24 bits. `at` is
    // left on the first character not taken, where the caller reads on.
    uint32_t code = 0;
    for (size_t digits = 0; at < text.size() && digits < maxDigits; ++at, ++digits) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0) break;
        code = code * uint32_t(base) + uint32_t(digit);
    }
    return code;
}

char SimpleEscape(char c) {
    switch (c) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        default:
            return c;  // '"', '\'', '\\', '?' and anything unknown stand for themselves
    }
}

// The value's text with quotes and escapes undone; whitespace outside quotes at either end
// dropped. A comma, which the toolkit would read as a list, stays part of the text.
std::optional<std::string> PlainValue(std::string_view raw) {
    std::string out;
    std::string space;  // unquoted whitespace, kept only when more text follows
    bool quoted = false;
    for (size_t at = 0; at < raw.size();) {
        const char c = raw[at];
        if (c == '"') {
            quoted = !quoted;
            ++at;
            // Whitespace before an opening quote counts once text precedes it: a "b" gives a b.
            // Inside quotes nothing is held back, so the closing quote finds `space` empty.
            if (!out.empty()) out += space;
            space.clear();
            continue;
        }
        if (!quoted && IsSpace(c)) {
            if (!out.empty()) space += c;
            ++at;
            continue;
        }
        out += space;
        space.clear();
        // A backslash that ends the value has nothing to escape and stands for itself.
        if (c != '\\' || at + 1 == raw.size()) {
            out += c;
            ++at;
            continue;
        }
        const char escape = raw[at + 1];
        at += 2;
        if (escape == 'x') {
            AppendUtf8(out, EscapedNumber(raw, at, 16, 6));
        } else if (escape >= '0' && escape <= '7') {
            // The digit just read belongs to the number, so step back onto it: \101 is read as 1,
            // 0, 1 and gives 65, the letter A.
            --at;
            AppendUtf8(out, EscapedNumber(raw, at, 8, 3));
        } else {
            out += SimpleEscape(escape);
        }
    }
    // "@@" is how the toolkit writes a text that begins with "@"; any other "@" begins a
    // serialized value, which is no plain text.
    if (out.starts_with("@@")) return out.substr(1);
    if (out.starts_with('@')) return std::nullopt;
    return out;
}

}  // namespace

IniText::IniText(std::string_view bytes) {
    std::string section;
    while (!bytes.empty()) {
        size_t end = bytes.find_first_of("\r\n");
        size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        // CR LF is one line end; a lone CR or LF is one too.
        if (end != std::string_view::npos && bytes[end] == '\r' && next < bytes.size() &&
            bytes[next] == '\n')
            ++next;
        const std::string_view whole = bytes.substr(0, next);
        // Without a line end `end` is npos, which the minimum turns into the rest of the text.
        const std::string_view line = Trimmed(bytes.substr(0, std::min(end, bytes.size())));
        bytes.remove_prefix(next);
        if (line.starts_with('[')) {
            // The last bracket closes the name, so "[a]b]" names the section "a]b"; without one
            // the rest of the line is the name.
            const size_t close = line.rfind(']');
            section = std::string(line.substr(1, close == std::string_view::npos || close == 0
                                                     ? std::string_view::npos
                                                     : close - 1));
            // A repeated header opens a new part, which SectionText joins to the earlier ones.
            parts_.push_back({section, {}});
        }
        if (!parts_.empty()) {
            parts_.back().lines.append(whole);
            // Only the file's last line can lack a line end; it gets one so that text put after it
            // starts a new line.
            if (!whole.ends_with('\n') && !whole.ends_with('\r')) parts_.back().lines += '\n';
        }
        if (line.empty() || line.starts_with('[') || line.starts_with(';') || line.starts_with('#'))
            continue;
        // The first '=' divides the line: "a=b=c" has the key "a" and the value "b=c".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        entries_.push_back({section, std::string(Trimmed(line.substr(0, equals))),
                            std::string(line.substr(equals + 1))});
    }
}

// The search stops at the last matching entry, even if that one is a serialized value and an
// earlier one is plain.
std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        if (entry->section == section && entry->key == key) return PlainValue(entry->value);
    return std::nullopt;
}

// Blank lines and comments come along, but lines before the first header belong to no part.
std::string IniText::SectionText(std::string_view section) const {
    std::string text;
    for (const Part& part : parts_)
        if (part.section == section) text += part.lines;
    return text;
}

std::string IniText::Line(std::string_view key, int value) {
    return std::string(key) + '=' + std::to_string(value) + '\n';
}

std::optional<int> ParseInt32(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" fails because parsing stops before the end, 2147483648 because it is out of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace mondaro
