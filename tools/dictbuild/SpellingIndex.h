#pragma once

#include <array>
#include <string>
#include <vector>

#include "BaseFormIndex.h"
#include "DictionaryCompiler.h"
#include "SpellingTableWriter.h"

namespace mondaro {

// The spelling file's content: the Greek headwords whose stored form stands for several source
// spellings that gave different translations (η: the, ή: or), each spelling with the places of
// its translations in the headword's row. A headword that the base-form index files as more
// likely another's form lists the spellings that are its own and not that form's (κανείς, not
// κάνεις of κάνω), so that typed so it means itself; one that is not filed lists the spellings
// by which it is the form of another headword, with that headword (άλλα of άλλος, where the
// headword is αλλά), so that typed so it means the form. English spellings differ only by case,
// which tells nothing of the word a reader typed, so the English part stays empty.
class SpellingIndex {
public:
    void Build(const DictionaryCompiler& compiler, const BaseFormIndex& baseForms);
    bool Write(const std::string& folder, std::string& error) const;
    // Reads the written file back and checks it over the whole data: every listed entry is a
    // headword, read back as built; every spelling folds to its headword; every place names a
    // translation of the row, in rising order; a spelling that is another headword's form names
    // that headword and no places. One line per failure (at most a few) goes to
    // `failures`; true when there is none.
    bool Verify(const std::string& folder, const DictionaryCompiler& compiler,
                std::vector<std::string>& failures) const;

    // By language index: the listed entries with their spellings.
    const SpellingTableWriter::Rows& rows(int index) const {
        return rows_[static_cast<size_t>(index)];
    }

private:
    std::array<SpellingTableWriter::Rows, 2> rows_;
};

}  // namespace mondaro
