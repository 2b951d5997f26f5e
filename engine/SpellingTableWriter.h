#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "SpellingTable.h"

namespace mondaro {

// Writer of the spelling file (layout in SpellingFormat.h, read by SpellingTable).
class SpellingTableWriter {
public:
    // By language index: the listed entries with their spellings.
    using Rows = std::map<int, std::vector<SpellingSenses>>;

    // False, with error() saying why, for an entry number below 1, a field that one byte cannot
    // hold, or a file that cannot be written.
    bool Write(const std::string& path, const std::array<Rows, 2>& rows);

    const std::string& error() const { return error_; }

private:
    std::string error_;
};

}  // namespace mondaro
