#pragma once

#include <cstddef>
#include <cstdint>

#include "CountedFile.h"

// The pronunciation file: for each of the two languages, every headword's pronunciation (IPA in
// UTF-8, without the slashes; empty where the sources give none), by entry number. Shared by the
// reader (PronunciationTable) and the writer (PronunciationTableWriter).
//
//   magic                      8 bytes, kMagic
//   count[2]                   4 bytes each: the entry count of each language
//   offsets of language 1      count[0] + 1 values of 4 bytes
//   offsets of language 2      count[1] + 1 values of 4 bytes
//   texts                      the UTF-8 texts one after the other
//
// Entry n's text runs from offset n - 1 to offset n, both counted from the start of the texts;
// every integer is big-endian. A language's offsets never fall and its last one is the end of its
// texts, so a reader checks one entry's pair and nothing else.
namespace mondaro::pronunciation {

inline constexpr uint8_t kMagic[kMagicBytes] = {'M', 'D', 'I', 'P', 'A', 0, 0, 1};
inline constexpr size_t kHeaderBytes = kCountedHeaderBytes;
inline constexpr int kOffsetBytes = 4;
// A pronunciation longer than this is no pronunciation of one headword; the writer refuses it and
// the reader gives nothing for it.
inline constexpr size_t kMaxTextBytes = 255;

}  // namespace mondaro::pronunciation
