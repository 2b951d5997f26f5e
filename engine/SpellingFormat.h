#pragma once

#include <cstddef>
#include <cstdint>

#include "CountedFile.h"

// The spelling file: for the headwords whose stored form (capitals without accents) stands for
// more than one spelling of the sources (η and ή, λαός and Λάος), each spelling in capitals with
// its accents and the places, in the headword's row of its direction table, of the translations
// that came from it; and the spellings by which the headword is a form of another headword that a
// reader means when it is typed so (άλλα of άλλος, where the headword is αλλά; δική of δικός,
// where it is δίκη), each with that headword's entry number and no places. Shared by the reader
// (SpellingTable) and the writer (SpellingTableWriter).
//
//   magic                      8 bytes, kMagic
//   count[2]                   4 bytes each: how many headwords of each language are listed
//   index of language 1        count[0] pairs of 4 bytes each: entry number, record offset
//   index of language 2        count[1] pairs, the same
//   records                    one after the other
//
// A record: the number of spellings (1 byte), then for each spelling its length (1 byte), its
// bytes (code page of the language), the entry it is a form of (4 bytes, 0 for a spelling of the
// headword's own), the number of its translations (1 byte) and their places (1 byte each, 0 for
// the first translation, in the row's order). Every integer is big-endian; a
// language's entries rise, so that a reader finds one by halving; a record's offset counts from
// the start of the records.
namespace mondaro::spelling {

inline constexpr uint8_t kMagic[kMagicBytes] = {'M', 'D', 'S', 'P', 'L', 0, 0, 2};
inline constexpr size_t kHeaderBytes = kCountedHeaderBytes;
inline constexpr size_t kIndexPairBytes = 8;
inline constexpr size_t kFormOfBytes = 4;
// The largest value of a one-byte field: a spelling's length, the number of spellings of a
// headword, of translations of a spelling, and a translation's place (a row holds at most 250).
inline constexpr size_t kMaxByteValue = 255;

}  // namespace mondaro::spelling
