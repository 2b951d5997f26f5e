#pragma once

#include <string>
#include <vector>

namespace mondaro {

// Writer of a stored word list (layout in WordListFormat.h, read by WordList).
class WordListWriter {
public:
    // The words in the order of their word file. False, with error() saying why, for a word the
    // format cannot hold (empty, longer than 63 bytes, with a NUL) or a file that cannot be
    // written.
    bool Write(const std::string& path, const std::vector<std::string>& words);

    const std::string& error() const { return error_; }

private:
    std::string error_;
};

}  // namespace mondaro
