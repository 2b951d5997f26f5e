#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "DictionaryCompiler.h"
#include "WordFrequency.h"

namespace mondaro {

// The choice among the headwords a form may belong to, by how often each reading is used. A
// Greek spelling dictionary keeps the accents that stored forms lose, so each headword's reading
// of a form has a spelling of its own (ημέρες of ημέρα, ήμερες of ήμερος) and the frequency
// table ranks the spellings; English forms have one spelling, so the headwords' own ranks count.
class BaseFormChoice {
public:
    // Forms with the entry numbers of their headwords, best first.
    using Forms = std::map<std::string, std::vector<int>>;

    // `greekSpellings`: the words of the Greek spelling dictionary, accents kept (code page 1253);
    // `greekSourceWords`: the Greek words as the source dictionaries spell them.
    BaseFormChoice(const DictionaryCompiler& compiler, const WordFrequencies& frequency,
                   const std::vector<std::string>& greekSpellings,
                   const std::vector<std::string>& greekSourceWords);

    // How often a stored Greek word is used: the best rank among its spellings, 0 for none.
    int WordRank(const std::string& word) const { return BestRank(word); }

    // A stored Greek form as the headword spells it when it inflects it (ΚΑΝΕΙΣ of ΚΑΝΩ: ΚΆΝΕΙΣ),
    // in capitals with accents; empty when the spelling dictionary does not tell.
    std::string FormSpelling(const std::string& form, const std::string& headword) const {
        return ReadingOf(form, headword).spelling;
    }

    // The spelling by which a stored Greek headword is the form of `base` (ΆΛΛΑ of ΑΛΛΟΣ, where
    // the headword is αλλά), chosen as FormSpelling chooses but never one with a second accent,
    // which only a following enclitic gives (αίτιά μου); empty unless the accents tell that
    // reading from the headword's own: the spelling dictionary spells the form both ways, and
    // none of `ownSpellings` (capitals with accents) is the base's.
    std::string DistinctReading(const std::string& headword, const std::string& base,
                                const std::vector<std::string>& ownSpellings) const;

    // Puts first, among a Greek form's headwords, the one whose spelling of the form is used
    // most, where the headwords spell the form differently.
    void OrderByReading(Forms& greekForms) const;

    // Files the headwords of language `index` that the rules make as forms of other headwords
    // (`headwordForms`, by language index) under the headword whose reading is used more,
    // followed by themselves: πόδια is more often πόδι's plural than ποδιά, saw more often the
    // past of see than the tool, went the past of go. Even where the headword's own entry
    // translates the form (χέρια: hands, went: πήγα), the reader is shown the word it inflects
    // first, as for every other form. Where the spellings' ranks cannot tell the readings apart
    // (ώρες, both the plural and the headword, spelled alike), the headword is filed when its
    // first translation is a form of one of the base's main translations (hours, of hour). The
    // filed headwords are added to `forms`, by language index, and to `filed`.
    void FileHeadwordForms(int index, const std::array<Forms, 2>& headwordForms,
                           std::array<Forms, 2>& forms, std::set<std::string>& filed) const;

private:
    struct Reading {
        std::string spelling;  // the form as the headword spells it, empty when unknown
        int rank = 0;          // that spelling's rank, 0 for none
    };
    // The spelling of a stored Greek form that shares the longest start with a spelling of the
    // headword, and its rank.
    Reading ReadingOf(const std::string& form, const std::string& headword) const;
    // The best rank among the spellings of a stored Greek word other than `except`; -1 when it
    // has no other spelling.
    int BestRank(const std::string& word) const;
    int OtherSpellingRank(const std::string& word, const std::string& except) const;
    // The ranks of the headword's reading of the form and of its own reading; false when they
    // are not known.
    bool Ranks(int index, const std::string& headword, const std::string& base, int& formRank,
               int& ownRank) const;

    // Whether the first translation of the headword (entry numbers of language `index`) is an
    // inflected form, by the forms of the other language, of a main translation of the base; never
    // where that translation is an adjective or adverb.
    bool TranslatesAsForm(int index, int headword, int base,
                          const std::array<Forms, 2>& headwordForms,
                          const std::array<Forms, 2>& forms) const;

    const DictionaryCompiler& compiler_;
    const WordFrequencies& frequency_;
    std::map<std::string, std::vector<std::string>> spellingsOf_;   // capitals, by stored form
    std::unordered_map<std::string, int> numberOf_[2];              // entry numbers of the words
    std::map<std::string, std::set<std::string>> sourceSpellings_;  // the same, of the sources
};

}  // namespace mondaro
