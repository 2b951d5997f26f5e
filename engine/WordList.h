#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "MappedFile.h"

namespace mondaro {

// Reader of a stored word list (layout in WordListFormat.h), mapped read-only. Opening checks the
// header against the size and that the block ends with a NUL, so that no read of a word leaves
// it; the words themselves are checked by the one pass that reads them all (WordCache::Build).
// Read-only afterwards, so any number of readers may share it.
class WordList {
public:
    WordList() = default;
    // Moving hands the mapping over; the source is left closed.
    WordList(WordList&& other) noexcept { *this = std::move(other); }
    WordList& operator=(WordList&& other) noexcept;

    // False, with error() naming the file and the reason, for a file that cannot be read or is
    // not a sound list; the list is then empty.
    bool Open(const std::string& path);
    void Close();

    bool isOpen() const { return file_.isOpen(); }
    // The number of words the header states.
    int count() const { return count_; }
    // The words one after another, each ended by its NUL; empty for an empty list.
    std::string_view block() const { return block_; }
    const std::string& error() const { return error_; }

private:
    bool Refuse(const std::string& why);

    MappedFile file_;
    std::string_view block_;
    int count_ = 0;
    std::string error_;
};

}  // namespace mondaro
