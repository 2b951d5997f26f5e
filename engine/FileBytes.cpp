/*
 * Replaces a file's content in one pass; a stream's error state persists, so one test after
 * closing covers opening, writing and the final flush.
 */
#include "FileBytes.h"

#include <fstream>

namespace mondaro {

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace mondaro
