#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "PackedTable.h"

namespace mondaro {

// Reader of the base-form index: for a stored form that is no word of its language, the entry
// numbers of the headwords it may belong to, best first. The layout (a packed table used as a
// hash table) is in DictionaryData.h, shared with BaseFormTableWriter. One read at a time, as
// for the PackedTable it reads.
class BaseFormTable {
public:
    // A failed open keeps the table as it was; error() names the file and the reason.
    bool Open(const std::string& path);
    void Close() { table_.Close(); }

    // The word of an entry number of the language being searched.
    using WordOf = std::function<std::string(int entry)>;

    // The form's headwords of the language (index 0 or 1), best first; numbers outside
    // 1..entryCount, which only a damaged file holds, are left out. Empty when the form is not
    // filed. `wordOf` gives the first headword's word, whose start the stored form shares.
    std::vector<int> Entries(std::string_view form, int languageIndex, int entryCount,
                             const WordOf& wordOf);

    const std::string& error() const { return error_; }

private:
    enum class RowForm { Empty, Same, Other };
    // Compares what the row stores of a form; `shared` gets the length of the start that the
    // row leaves to the first headword.
    RowForm Compare(int column, int row, std::string_view form, size_t& shared);

    PackedTable table_;
    std::string error_;
};

}  // namespace mondaro
