#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "MappedFile.h"

namespace mondaro {

// One source spelling of a headword and the places of its translations in the headword's row;
// or a spelling by which the headword is the form of another entry, and that entry.
struct SpellingSenses {
    std::string spelling;  // capitals with their accents, in the language's code page
    std::vector<int> senses;
    int formOf = 0;  // the entry the spelling is a form of; 0 for the headword's own spelling

    bool operator==(const SpellingSenses&) const = default;
};

// Reader of the spelling file (layout in SpellingFormat.h), read in place from a read-only
// mapping. Safe for any number of readers at once: it keeps no read state.
class SpellingTable {
public:
    // A failed open keeps the table as it was; error() names the file and the reason.
    bool Open(const std::string& path);
    void Close();

    // The spellings of the entry of the language (index 0 or 1), in the order stored; empty when
    // the entry is not listed, and for a record that a damaged file cuts short or places outside
    // itself.
    std::vector<SpellingSenses> Spellings(int entry, int languageIndex) const;
    // The places of the translations that came from `spelling` (capitals with accents), in row
    // order; empty when the entry has no such spelling.
    std::vector<int> Senses(int entry, int languageIndex, std::string_view spelling) const;
    // The entry that `spelling` of the entry is a form of (ΆΛΛΑ of ΑΛΛΑ: ΑΛΛΟΣ); 0 when the
    // spelling is the entry's own or not listed.
    int FormOf(int entry, int languageIndex, std::string_view spelling) const;

    // How many entries of the language are listed, and the entry number of the i-th (from 0).
    uint32_t Count(int languageIndex) const;
    int EntryAt(uint32_t i, int languageIndex) const;

    const std::string& error() const { return error_; }

private:
    MappedFile file_;
    uint32_t counts_[2] = {0, 0};
    const uint8_t* index_[2] = {nullptr, nullptr};
    const uint8_t* records_ = nullptr;
    size_t recordBytes_ = 0;
    std::string error_;
};

}  // namespace mondaro
