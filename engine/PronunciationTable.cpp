/*
 * Reads pronunciations straight out of a mapped file. Open checks only that the offset lists fit
 * and then sets pointers into the mapping; Pronunciation checks the one pair of offsets it uses on
 * each call. The views it returns point into the mapping, so they must not be used after Close or
 * a later successful Open.
 */
#include "PronunciationTable.h"

#include <utility>

#include "BigEndian.h"
#include "CountedFile.h"
#include "PronunciationFormat.h"

namespace mondaro {

using namespace pronunciation;

bool PronunciationTable::Open(const std::string& path) {
    MappedFile file;
    uint32_t counts[2] = {0, 0};
    if (!OpenCountedFile(path, kMagic, "a pronunciation file", file, counts, error_)) return false;
    const size_t size = file.size();
    // Both offset lists must lie inside the file; 64 bits so that no count can wrap the sum.
    const uint64_t offsetBytes = (uint64_t(counts[0]) + 1 + uint64_t(counts[1]) + 1) * kOffsetBytes;
    if (offsetBytes > size - kHeaderBytes) {
        error_ = path + ": the file is cut short";
        return false;
    }
    // Up to here only locals and error_ have changed, which is how a failed open leaves the
    // earlier table usable.
    file_ = std::move(file);
    counts_[0] = counts[0];
    counts_[1] = counts[1];
    offsets_[0] = file_.data() + kHeaderBytes;
    // Skips count + 1 offsets: with 2 entries in language 1, its list takes 12 bytes.
    offsets_[1] = offsets_[0] + (size_t(counts[0]) + 1) * kOffsetBytes;
    texts_ = file_.data() + kHeaderBytes + offsetBytes;
    textBytes_ = size - kHeaderBytes - offsetBytes;
    error_.clear();
    return true;
}

void PronunciationTable::Close() {
    file_.Close();
    counts_[0] = counts_[1] = 0;
    offsets_[0] = offsets_[1] = nullptr;
    texts_ = nullptr;
    textBytes_ = 0;
}

uint32_t PronunciationTable::Count(int languageIndex) const {
    return languageIndex == 0 || languageIndex == 1 ? counts_[languageIndex] : 0;
}

std::string_view PronunciationTable::Pronunciation(int entry, int languageIndex) const {
    // Count gives 0 for an unknown language, so this test also guards the array index below.
    if (entry < 1 || uint32_t(entry) > Count(languageIndex)) return {};
    const uint8_t* at = offsets_[languageIndex] + size_t(entry - 1) * kOffsetBytes;
    const uint32_t begin = ReadBigEndian(at, kOffsetBytes);
    const uint32_t end = ReadBigEndian(at + kOffsetBytes, kOffsetBytes);
    if (begin > end || end > textBytes_ || end - begin > kMaxTextBytes) return {};
    return {reinterpret_cast<const char*>(texts_) + begin, end - begin};
}

}  // namespace mondaro
