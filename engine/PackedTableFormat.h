#pragma once

#include <cstddef>
#include <cstdint>

// The layout of a packed column table file, shared by its reader and its writer.
// All multi-byte integers are unsigned big-endian.
namespace mondaro::packed {

inline constexpr uint8_t kMagic[4] = {'R', 'C', '1', '0'};
inline constexpr size_t kHeaderSize = 10;  // magic, columns (2), rows (3), block shift (1)
inline constexpr size_t kColumnCountOffset = 4;
inline constexpr size_t kRowCountOffset = 6;
inline constexpr size_t kBlockShiftOffset = 9;
inline constexpr int kMaxColumns = 7;
inline constexpr uint32_t kMax24 = 0xFFFFFF;
inline constexpr int kMaxFieldBits = 32;
inline constexpr int kHuffmanCountElementSize = 2;  // whatever the table record says
inline constexpr int kNibbleCodes = 60;             // difference table size limit
inline constexpr int kNibbleOneNibbleCodes = 12;    // codes 0..11 take one nibble
inline constexpr int kNibbleEscape = 15;

enum Flag : uint8_t {
    kIdentity = 0x80,
    kHuffman = 0x40,
    kNibble = 0x20,
    kPair = 0x10,
    kFixed = 0x08,
    kList = 0x04,
    kDelta = 0x02,
};

enum class Coding { None, Identity, Fixed, Pair, Nibble, Huffman };

// A column has exactly one coding: the first of these flags that is set.
constexpr Coding CodingOf(uint8_t flags) {
    if (flags & kIdentity) return Coding::Identity;
    if (flags & kFixed) return Coding::Fixed;
    if (flags & kPair) return Coding::Pair;
    if (flags & kNibble) return Coding::Nibble;
    if (flags & kHuffman) return Coding::Huffman;
    return Coding::None;
}

constexpr bool HasBlockIndex(Coding coding, uint8_t flags) {
    return coding == Coding::Pair || coding == Coding::Nibble || coding == Coding::Huffman ||
           (coding == Coding::Fixed && (flags & kDelta));
}

// LIST matters only to the codings that close each cell with an end marker.
constexpr bool IsListColumn(Coding coding, uint8_t flags) {
    return (flags & kList) &&
           (coding == Coding::Pair || coding == Coding::Nibble || coding == Coding::Huffman);
}

}  // namespace mondaro::packed
