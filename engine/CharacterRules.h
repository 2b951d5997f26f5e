#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mondaro {

// FoldChar's answer for the English ligature 0x8C, which folds to the two letters "OE".
inline constexpr int kLigatureMarker = 0x100;

// Code-page class of a language code: -2 invalid, -1 ASCII only, 0 to 8 for code pages 1250 to
// 1258.
int CodePageClass(int language);

// Upper case of a single byte. Greek (code page 1253) and English (code page 1252) also
// upper-case their accented small letters; every other language upper-cases ASCII only.
unsigned char ToUpperChar(unsigned char c, int language);

// Removes the accent of a capital: the folded byte, or kLigatureMarker for English 0x8C.
int FoldChar(int language, unsigned char c);

// Folds a NUL-terminated key in place, expanding the ligature to "OE". Writes at most `capacity`
// bytes: a key that no longer fits is cut short, and the result is always NUL-terminated.
void FoldKey(int language, char* key, size_t capacity);

// The byte's weight in the language's collation table; the byte itself for a language without one.
int CollationWeight(int language, unsigned char c);

// -1, 0 or 1 by collation weight; 1 for a language without a table.
int CompareChars(int language, unsigned char a, unsigned char b);

// Every byte upper-cased, the accents kept: the form in which spellings that differ only by
// accent are told apart, whatever their case.
std::string UpperCase(std::string_view text, int language);

// Every byte upper-cased, then the whole text folded: the form in which keys are compared.
std::string FoldedCapitals(std::string_view text, int language);

// The order of two characters in the word files: by weight, then by byte, so that only equal
// bytes are equal. Returns -1, 0 or 1.
int CompareCollationChars(int language, unsigned char a, unsigned char b);

// The order of the word files: by the sequence of (weight, byte) pairs, a word before its
// extensions. Returns -1, 0 or 1.
int CompareCollation(int language, std::string_view a, std::string_view b);

}  // namespace mondaro
