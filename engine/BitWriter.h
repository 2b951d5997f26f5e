#pragma once

#include <cstdint>
#include <vector>

namespace mondaro {

// Appends bits, most significant first, the counterpart of BitCursor.
class BitWriter {
public:
    void Write(uint64_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i)
            WriteBit((value >> i) & 1);
    }
    void WriteNibble(uint32_t nibble) { Write(nibble, 4); }
    void WriteBit(uint64_t bit) {
        if ((bitCount_ & 7) == 0) bytes_.push_back(0);
        if (bit) bytes_.back() |= static_cast<uint8_t>(0x80u >> (bitCount_ & 7));
        ++bitCount_;
    }
    uint64_t bitCount() const { return bitCount_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    uint64_t bitCount_ = 0;
};

// Bits needed to write x (0 for 0).
inline int BitsFor(uint64_t x) {
    int bits = 0;
    while (x != 0) {
        ++bits;
        x >>= 1;
    }
    return bits;
}

}  // namespace mondaro
