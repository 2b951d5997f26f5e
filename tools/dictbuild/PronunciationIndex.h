#pragma once

#include <array>
#include <string>
#include <vector>

#include "DictionaryCompiler.h"
#include "FreedictSource.h"

namespace mondaro {

// Every headword's pronunciation, from the article of its own dictionary: English headwords from
// the English-Greek source, Greek ones from the Greek-English source (the other dictionary gives
// none for the words it translates into). Where several articles fold to one headword (λαός and
// Λάος are both ΛΑΟΣ) the article that gives the headword's first translation speaks for it.
class PronunciationIndex {
public:
    void Build(const DictionaryCompiler& compiler, const std::vector<SourceEntry>& englishGreek,
               const std::vector<SourceEntry>& greekEnglish);
    bool Write(const std::string& folder, std::string& error) const;
    // Reads the written file back: every entry's text as built, and each of them IPA. One line
    // per failure (at most a few) goes to `failures`; true when there is none.
    bool Verify(const std::string& folder, std::vector<std::string>& failures) const;

    // By language index, the pronunciation of entry n at n - 1; empty for none.
    const std::vector<std::string>& texts(int index) const {
        return texts_[static_cast<size_t>(index)];
    }
    // How many headwords of the language have one.
    size_t count(int index) const;

private:
    std::array<std::vector<std::string>, 2> texts_;
};

}  // namespace mondaro
