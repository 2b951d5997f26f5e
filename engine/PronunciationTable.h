#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "MappedFile.h"

namespace mondaro {

// Reader of the pronunciation file (layout in PronunciationFormat.h), read in place from a
// read-only mapping. Safe for any number of readers at once: it keeps no read state.
class PronunciationTable {
public:
    // A failed open keeps the table as it was; error() names the file and the reason.
    bool Open(const std::string& path);
    void Close();

    // The entry's pronunciation in the language (index 0 or 1) as UTF-8 IPA without slashes;
    // empty when the sources give none, for a number outside 1..count and for a text that a
    // damaged file places outside itself.
    std::string_view Pronunciation(int entry, int languageIndex) const;
    // How many entries the language's part of the file holds.
    uint32_t Count(int languageIndex) const;

    const std::string& error() const { return error_; }

private:
    MappedFile file_;
    uint32_t counts_[2] = {0, 0};
    const uint8_t* offsets_[2] = {nullptr, nullptr};
    const uint8_t* texts_ = nullptr;
    size_t textBytes_ = 0;
    std::string error_;
};

}  // namespace mondaro
