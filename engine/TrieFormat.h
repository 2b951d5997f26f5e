#pragma once

#include <cstddef>
#include <cstdint>

// The layout of a word file and of its companion (the decoding tables), shared by the reader
// and the writer. Multi-byte integers of the companion are unsigned big-endian.
namespace mondaro::trie {

// Node flags: the high byte of a node code.
inline constexpr uint8_t kWordEnd = 0x80;
inline constexpr uint8_t kHasCount = 0x40;  // a subtree word count follows (table C)
inline constexpr uint8_t kHasExtra = 0x20;  // an extra count follows (table B), read and dropped
inline constexpr uint8_t kSiblingMask = 0x18;
inline constexpr uint8_t kChildMask = 0x07;

// Sibling link kinds (flags & kSiblingMask).
inline constexpr uint8_t kLastSibling = 0x00;
inline constexpr uint8_t kSiblingFollows = 0x08;      // right after the whole record
inline constexpr uint8_t kSiblingShortOffset = 0x10;  // one byte: index into table E
inline constexpr uint8_t kSiblingLongOffset = 0x18;   // short index v, byte b: (v << 8) | b

// Child link kinds (flags & kChildMask); 5 to 7 are not valid.
inline constexpr uint8_t kNoChild = 0;
inline constexpr uint8_t kChildFollows = 1;      // right after the record
inline constexpr uint8_t kChildDistance = 2;     // short index into D: distance from the base
inline constexpr uint8_t kChildShortOffset = 3;  // one byte: index into table E
inline constexpr uint8_t kChildLongOffset = 4;   // short index v, byte b: (v << 8) | b
inline constexpr uint8_t kLastChildKind = 4;

inline constexpr uint8_t kPadding = 0xFF;
// A short index is one byte below this, otherwise two bytes holding 12 bits.
inline constexpr uint8_t kTwoByteIndex = 0xF0;
inline constexpr uint32_t kMaxShortIndex = 0xFFF;
inline constexpr uint32_t kMaxOneByteIndex = kTwoByteIndex - 1;
// A node code index starts its record: a two-byte form beginning 0xFF would read as padding.
inline constexpr uint32_t kMaxCodeIndex = 0xEFF;
// A table element at or above this starts a 24-bit value taking two elements.
inline constexpr uint16_t kWideValue = 0xFF00;
inline constexpr uint32_t kMaxValue = 0xFFFFFF;
inline constexpr uint32_t kMaxLongOffset = (kMaxShortIndex << 8) | 0xFF;
inline constexpr uint32_t kMaxShortOffset = 0xFFFF;  // table E holds 16-bit offsets
inline constexpr size_t kShortOffsetSlots = 256;

inline constexpr int kMaxWordLength = 63;
inline constexpr int kMaxLevels = kMaxWordLength;
inline constexpr int kWordBufferSize = kMaxWordLength + 1;

// Companion: magic, root offset (4), then tables A to E, each a 16-bit count and its elements.
inline constexpr uint8_t kCompanionMagic[4] = {'W', 'T', '1', '0'};
inline constexpr size_t kCompanionHeaderSize = 8;
inline constexpr size_t kMaxTableElements = 0xFFFF;

}  // namespace mondaro::trie
