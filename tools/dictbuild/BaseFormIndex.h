#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BaseFormRules.h"
#include "DictionaryCompiler.h"
#include "WordFrequency.h"

namespace mondaro {

// The base-form index of both languages, made from the compiled words by the rules of
// BaseFormRules.h: each form with the entry numbers of its headwords, best first.
class BaseFormIndex {
public:
    using Forms = std::map<std::string, std::vector<int>>;

    // False, with `error` saying why, when the exception lists or the Greek spelling dictionary
    // (a hunspell .dic file) cannot be read or the stemmer does not start.
    // The frequency tables and the Greek words as the sources spell them choose among the
    // headwords of a form (BaseFormChoice.h).
    bool Build(const DictionaryCompiler& compiler, const std::string& exceptionFolder,
               const std::string& greekSpelling, const WordFrequencies& frequency,
               const std::vector<std::string>& greekSourceWords, std::string& error);
    // The words of the compiled languages name the entries.
    bool Write(const DictionaryCompiler& compiler, const std::string& folder,
               std::string& error) const;

    // By language index (0 English, 1 Greek).
    const Forms& forms(int index) const { return forms_[static_cast<size_t>(index)]; }
    // The forms that are headwords themselves: each filed under the headword a reader more
    // likely means, then itself.
    const std::set<std::string>& filedHeadwords(int index) const {
        return filedHeadwords_[static_cast<size_t>(index)];
    }
    // The headwords that the rules make as forms of other headwords, with those headwords: the
    // ones the filed headwords may be filed under.
    const Forms& offeredHeadwords(int index) const { return offered_[static_cast<size_t>(index)]; }

    // By stored form, the spelling that each filed Greek headword has as the form of the headword
    // it is filed under (ΚΑΝΕΙΣ: ΚΆΝΕΙΣ, of ΚΑΝΩ, where the headword itself is κανείς); empty
    // where the spelling dictionary does not tell.
    const std::map<std::string, std::string>& filedFormSpellings() const {
        return filedFormSpellings_;
    }

    // A spelling by which a Greek headword that is not filed is the form of another headword.
    struct Reading {
        std::string spelling;  // capitals with accents (ΆΛΛΑ)
        int base = 0;          // the entry it is a form of (ΑΛΛΟΣ)
    };
    // By entry number of the Greek headword (ΑΛΛΑ, spelled αλλά by the sources): the spellings by
    // which the headword is another headword's form that its accents tell apart.
    const std::map<int, std::vector<Reading>>& formReadings() const { return formReadings_; }

    // The words of a compiled language with the labels of their rows.
    static LabelledWords WordsOf(const DictionaryCompiler::Language& language);
    // The label of each word's first translation.
    static MainLabels MainLabelsOf(const DictionaryCompiler::Language& language);

private:
    std::array<Forms, 2> forms_;
    std::array<std::set<std::string>, 2> filedHeadwords_;
    std::array<Forms, 2> offered_;
    std::map<std::string, std::string> filedFormSpellings_;
    std::map<int, std::vector<Reading>> formReadings_;
};

}  // namespace mondaro
