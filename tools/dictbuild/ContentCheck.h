#pragma once

#include <set>
#include <string>
#include <vector>

#include "BaseFormIndex.h"
#include "DictionaryCompiler.h"

namespace mondaro {

// Rules about the whole compiled content that the mends of the source's faults must keep: no
// stored word begins with a note in brackets or mixes the two scripts within one word, the words
// that those faults used to make do not occur, and the common words that the source's split
// phrases used to give junk translations have none of them. And rules about every form of the
// base-form index: it is written in its language's script, its headwords are words of its
// language, each once, and it is no headword itself unless the rules filed it as the form of
// another headword (then that headword comes first, one the exception lists or the endings made
// it a form of, and the form itself follows).
class ContentCheck {
public:
    bool Check(const DictionaryCompiler& compiler, const BaseFormIndex& baseForms);
    // The rules of the base-form index over one language's forms; adds to failures().
    // `offered`: the headwords that the rules make as forms of others, with those others.
    void CheckBaseForms(const DictionaryCompiler::Language& language,
                        const BaseFormIndex::Forms& forms, const BaseFormIndex::Forms& offered);

    // One line per broken rule and word.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    void CheckLanguage(const DictionaryCompiler& compiler, int index);

    std::vector<std::string> failures_;
};

}  // namespace mondaro
