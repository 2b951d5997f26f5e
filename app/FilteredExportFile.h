#pragma once

#include <string>
#include <vector>

namespace mondaro {

class Dictionary;

// Writes the Filtered list's words (code-page bytes of `source`) to `path` as UTF-8
// tab-separated text, one word a line: headword, first translations, pronunciation. The file is
// replaced whole or not at all; false with `error` ("path: why") when it is not.
bool WriteFilteredExport(Dictionary& dictionary, const std::vector<std::string>& words, int source,
                         int target, const std::string& path, std::string& error);

}  // namespace mondaro
