#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace mondaro {

// One decoding table under construction (A, B, C or D of a word file): values counted by use,
// then laid out most used first so that the frequent ones get one-byte indices. A value that
// needs more than 16 bits, or any value when wide is asked for, takes two elements.
class TrieValueTable {
public:
    void Clear();
    void Count(uint32_t value);
    // Lays out the counted values; those whose index would pass maxIndex are left out.
    void Build(uint32_t maxIndex, bool wide);
    // Index of a laid-out value; false for a value that was left out or never counted.
    bool Find(uint32_t value, uint32_t& index) const;

    const std::vector<uint16_t>& elements() const { return elements_; }
    int wideValues() const { return wideValues_; }

private:
    std::unordered_map<uint32_t, uint32_t> uses_;
    std::unordered_map<uint32_t, uint32_t> indices_;
    std::vector<uint16_t> elements_;
    int wideValues_ = 0;
};

}  // namespace mondaro
