#pragma once

#include <array>
#include <string>
#include <vector>

namespace mondaro {

// Writer of the pronunciation file (layout in PronunciationFormat.h, read by PronunciationTable).
class PronunciationTableWriter {
public:
    // By language index, the pronunciation of entry n at n - 1 (UTF-8 IPA without slashes, empty
    // for none). False, with error() saying why, for a text longer than the format allows or a
    // file that cannot be written.
    bool Write(const std::string& path, const std::array<std::vector<std::string>, 2>& texts);

    const std::string& error() const { return error_; }

private:
    std::string error_;
};

}  // namespace mondaro
