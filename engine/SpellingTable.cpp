/*
 * Looks up the accented spellings of a headword in a mapped file. Open checks that the two indexes
 * fit and sets pointers into the mapping, while the records are checked only as they are read.
 * Spellings finds the entry in its language's index, follows the offset to the record and decodes
 * it into copies; Senses and FormOf search that result, so each of their calls decodes the record
 * anew.
 */
#include "SpellingTable.h"

#include <utility>

#include "BigEndian.h"
#include "CountedFile.h"
#include "SpellingFormat.h"

namespace mondaro {

using namespace spelling;

bool SpellingTable::Open(const std::string& path) {
    MappedFile file;
    uint32_t counts[2] = {0, 0};
    if (!OpenCountedFile(path, kMagic, "a spelling file", file, counts, error_)) return false;
    const size_t size = file.size();
    // Both indexes must lie inside the file; 64 bits so that no count can wrap the sum.
    const uint64_t indexBytes = (uint64_t(counts[0]) + uint64_t(counts[1])) * kIndexPairBytes;
    if (indexBytes > size - kHeaderBytes) {
        error_ = path + ": the file is cut short";
        return false;
    }
    // Everything that can fail is done, so the old mapping is replaced only now, and the pointers
    // below are taken from the mapping that file_ holds.
    file_ = std::move(file);
    counts_[0] = counts[0];
    counts_[1] = counts[1];
    index_[0] = file_.data() + kHeaderBytes;
    index_[1] = index_[0] + size_t(counts[0]) * kIndexPairBytes;
    records_ = file_.data() + kHeaderBytes + indexBytes;
    recordBytes_ = size - kHeaderBytes - indexBytes;
    error_.clear();
    return true;
}

void SpellingTable::Close() {
    file_.Close();
    counts_[0] = counts_[1] = 0;
    index_[0] = index_[1] = nullptr;
    records_ = nullptr;
    recordBytes_ = 0;
}

uint32_t SpellingTable::Count(int languageIndex) const {
    return languageIndex == 0 || languageIndex == 1 ? counts_[languageIndex] : 0;
}

int SpellingTable::EntryAt(uint32_t i, int languageIndex) const {
    // Covers an unknown language too, for which Count is 0.
    if (i >= Count(languageIndex)) return 0;
    return static_cast<int>(ReadBigEndian(index_[languageIndex] + size_t(i) * kIndexPairBytes, 4));
}

std::vector<SpellingSenses> SpellingTable::Spellings(int entry, int languageIndex) const {
    std::vector<SpellingSenses> spellings;
    if (entry < 1) return spellings;
    // The entries rise: halve the index. In a damaged file that breaks the rule, an entry is
    // missed, never read outside the file.
    uint32_t low = 0, high = Count(languageIndex);
    // Finds the first index pair whose entry is not below the wanted one. With entries 3, 7, 9 and
    // 7 wanted, middle is 1 and high becomes 1, then middle is 0 and low becomes 1, where the loop
    // ends.
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        if (EntryAt(middle, languageIndex) < entry)
            low = middle + 1;
        else
            high = middle;
    }
    // The halving may stop past the last pair or at a larger entry; both mean the entry is not
    // listed.
    if (low == Count(languageIndex) || EntryAt(low, languageIndex) != entry) return spellings;
    // The second half of the index pair, the record's offset, is not yet checked against the size
    // of the records; the first byte read does that.
    size_t at = ReadBigEndian(index_[languageIndex] + size_t(low) * kIndexPairBytes + 4, 4);
    // Every read below first checks that its bytes are there.
    auto byte = [this, &at](size_t& value) {
        if (at >= recordBytes_) return false;
        value = records_[at++];
        return true;
    };
    size_t count = 0;
    if (!byte(count)) return spellings;
    for (size_t s = 0; s < count; ++s) {
        SpellingSenses read;
        size_t length = 0, senses = 0;
        // Neither this nor the later steps move `at` past recordBytes_, so the subtraction cannot
        // wrap. A failure returns an empty list, dropping the spellings already decoded.
        if (!byte(length) || length > recordBytes_ - at) return {};
        read.spelling.assign(reinterpret_cast<const char*>(records_) + at, length);
        at += length;
        if (kFormOfBytes > recordBytes_ - at) return {};
        read.formOf = static_cast<int>(ReadBigEndian(records_ + at, kFormOfBytes));
        at += kFormOfBytes;
        // Past what an entry number can be, only a damaged file holds it.
        if (read.formOf < 0) return {};
        if (!byte(senses)) return {};
        for (size_t i = 0; i < senses; ++i) {
            size_t place = 0;
            if (!byte(place)) return {};
            read.senses.push_back(static_cast<int>(place));
        }
        spellings.push_back(std::move(read));
    }
    return spellings;
}

std::vector<int> SpellingTable::Senses(int entry, int languageIndex,
                                       std::string_view spelling) const {
    for (SpellingSenses& found : Spellings(entry, languageIndex)) {
        // The list is a temporary that lives until the loop ends, so its places can be moved out.
        // The match is byte for byte, and the first of equal spellings wins.
        if (found.spelling == spelling) return std::move(found.senses);
    }
    return {};
}

int SpellingTable::FormOf(int entry, int languageIndex, std::string_view spelling) const {
    for (const SpellingSenses& found : Spellings(entry, languageIndex)) {
        if (found.spelling == spelling) return found.formOf;
    }
    return 0;
}

}  // namespace mondaro
