#pragma once

#include <array>
#include <cstddef>

namespace mondaro::codepage {

// The code pages 1250 + index whose every character is one byte and back, so that a table of
// their upper half converts them exactly: all but 1255 and 1258, whose converters also compose
// and split combining marks. Bytes below 0x80 are ASCII in each.
inline constexpr size_t kTableCodePageCount = 7;
using HighHalf = std::array<char16_t, 128>;
extern const std::array<HighHalf, kTableCodePageCount> kHighHalves;

// The table of code page 1250 + index (0 to 8), or null for one without a table.
inline const HighHalf* HighHalfOf(int index) {
    constexpr std::array<int, 9> kSlots = {0, 1, 2, 3, 4, -1, 5, 6, -1};
    if (index < 0 || index >= static_cast<int>(kSlots.size()) || kSlots[size_t(index)] < 0)
        return nullptr;
    return &kHighHalves[static_cast<size_t>(kSlots[static_cast<size_t>(index)])];
}

}  // namespace mondaro::codepage
