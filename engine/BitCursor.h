#pragma once

#include <cstddef>
#include <cstdint>

namespace mondaro {

// Reads a byte range as a stream of bits, most significant bit of each byte first, or as a
// stream of nibbles (high half first). A read past the end yields 0 and sets overrun(), which
// stays set until the next Seek, so damaged data can never make a reader leave its range.
class BitCursor {
public:
    BitCursor() = default;
    BitCursor(const uint8_t* data, size_t length) : data_(data), bitLength_(uint64_t{length} * 8) {}

    void Seek(uint64_t bitPosition) {
        position_ = bitPosition;
        overrun_ = bitPosition > bitLength_;
    }
    void SeekNibble(uint64_t nibblePosition) { Seek(nibblePosition * 4); }

    bool overrun() const { return overrun_; }
    // Marks the stream as unusable, for a decoder that meets an impossible code.
    void Fail() {
        overrun_ = true;
        position_ = bitLength_;
    }
    uint64_t position() const { return position_; }

    // n from 0 to 32; 0 bits read as 0.
    uint32_t ReadBits(int n) {
        if (n <= 0) return 0;
        if (n > 32 || position_ + static_cast<uint64_t>(n) > bitLength_) {
            Fail();
            return 0;
        }
        uint64_t value = 0;
        int remaining = n;
        while (remaining > 0) {
            size_t byte = static_cast<size_t>(position_ >> 3);
            int offset = static_cast<int>(position_ & 7);
            int take = 8 - offset < remaining ? 8 - offset : remaining;
            uint32_t bits =
                (static_cast<uint32_t>(data_[byte]) >> (8 - offset - take)) & ((1u << take) - 1);
            value = (value << take) | bits;
            position_ += static_cast<uint64_t>(take);
            remaining -= take;
        }
        return static_cast<uint32_t>(value);
    }

    uint32_t ReadBit() { return ReadBits(1); }
    uint32_t ReadNibble() { return ReadBits(4); }

private:
    const uint8_t* data_ = nullptr;
    uint64_t bitLength_ = 0;
    uint64_t position_ = 0;
    bool overrun_ = false;
};

}  // namespace mondaro
