/*
 * Maps a file and accepts it only with a full header and the expected magic; `counts` is written
 * only on success.
 */
#include "CountedFile.h"

#include <cstring>

#include "BigEndian.h"

namespace mondaro {

bool OpenCountedFile(const std::string& path, const uint8_t (&magic)[kMagicBytes], const char* kind,
                     MappedFile& file, uint32_t (&counts)[2], std::string& error) {
    if (!file.Open(path)) {
        error = path + ": " + MappedFileStatusText(file.status());
        return false;
    }
    // The size test comes first, so the memcmp and both count reads stay inside the mapping.
    if (file.size() < kCountedHeaderBytes || std::memcmp(file.data(), magic, kMagicBytes) != 0) {
        error = path + ": not " + kind;
        return false;
    }
    counts[0] = ReadBigEndian(file.data() + kMagicBytes, 4);
    counts[1] = ReadBigEndian(file.data() + kMagicBytes + 4, 4);
    return true;
}

}  // namespace mondaro
