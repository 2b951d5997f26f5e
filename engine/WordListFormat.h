#pragma once

#include <cstddef>
#include <cstdint>

// The stored word list of a language: the words of its word file in the file's order, as plain
// text, so that a scan of every word (the Query, a substring search of the lookup tool) reads one
// block instead of walking the tree. Shared by the reader (WordList) and the writer
// (WordListWriter); the data compiler checks it against the tree word for word.
//
//   magic    8 bytes, kMagic
//   count    4 bytes, big-endian: the number of words
//   words    each word's bytes (1 to 63, none of them NUL) and a NUL, word 1 first
//
// Nothing follows the last word's NUL.
namespace mondaro::wordlist {

inline constexpr uint8_t kMagic[8] = {'M', 'D', 'W', 'L', 'S', 'T', 0, 1};
inline constexpr size_t kHeaderBytes = sizeof(kMagic) + 4;
inline constexpr size_t kMaxWordBytes = 63;

}  // namespace mondaro::wordlist
