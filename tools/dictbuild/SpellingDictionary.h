#pragma once

#include <string>
#include <vector>

namespace mondaro {

// The word list of a spelling dictionary in the form of the hunspell family: a .dic file (a
// count, then one word a line, each perhaps followed by "/" and its affix flags) beside its .aff,
// whose SET line names the character set. The Greek dictionary of Debian is shipped expanded,
// every form a line of its own, so its words are all its forms.
class SpellingDictionary {
public:
    // Reads the words of `dicPath` as Greek text of code page 1253, accents kept. False, with
    // `error` saying why, when either file cannot be read or its character set is not ISO 8859-7
    // or UTF-8. Words with a character outside the code page are left out.
    bool ReadGreek(const std::string& dicPath, std::string& error);

    const std::vector<std::string>& words() const { return words_; }

private:
    std::vector<std::string> words_;
};

}  // namespace mondaro
