#pragma once

#include <cstdint>
#include <vector>

namespace mondaro {

// Unsigned big-endian integers of 1 to 4 bytes, the byte order of every data file.

// The integer of `bytes` bytes at `at`; the caller has checked that they are there.
inline uint32_t ReadBigEndian(const uint8_t* at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

// Appends the low `bytes` bytes of value, most significant first.
inline void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace mondaro
