/*
 * Ranks counted values by use and gives each an index into one array of 16-bit elements, so
 * counting has to come before Build; Find answers from the last Build, and the counts outlast it
 * until Clear drops them.
 */
#include "TrieValueTable.h"

#include <algorithm>
#include <utility>

#include "TrieFormat.h"

namespace mondaro {

void TrieValueTable::Clear() {
    uses_.clear();
    indices_.clear();
    elements_.clear();
    wideValues_ = 0;
}

void TrieValueTable::Count(uint32_t value) {
    ++uses_[value];
}

void TrieValueTable::Build(uint32_t maxIndex, bool wide) {
    std::vector<std::pair<uint32_t, uint32_t>> byUse(uses_.begin(), uses_.end());
    // Most used first; equal use in value order so that the layout does not depend on hashing.
    std::sort(byUse.begin(), byUse.end(), [](const auto& x, const auto& y) {
        return x.second != y.second ? x.second > y.second : x.first < y.first;
    });
    indices_.clear();
    elements_.clear();
    wideValues_ = 0;
    for (const auto& [value, uses] : byUse) {
        // The index is an element position, so a wide value moves the next index on by two.
        uint32_t index = static_cast<uint32_t>(elements_.size());
        if (index > maxIndex || value > trie::kMaxValue) continue;
        indices_[value] = index;
        if (wide || value >= trie::kWideValue) {
            // The marker element also holds the top byte: 0x012345 becomes kWideValue | 0x01, then
            // 0x2345.
            elements_.push_back(static_cast<uint16_t>(trie::kWideValue | (value >> 16)));
            elements_.push_back(static_cast<uint16_t>(value & 0xFFFF));
            ++wideValues_;
        } else {
            elements_.push_back(static_cast<uint16_t>(value));
        }
    }
}

bool TrieValueTable::Find(uint32_t value, uint32_t& index) const {
    auto found = indices_.find(value);
    if (found == indices_.end()) return false;
    index = found->second;
    return true;
}

}  // namespace mondaro
