/*
 * Maps inflected forms to the entry numbers of their headwords, for English and Greek, and writes
 * both maps as one table file. Build gathers the word lists, has the rules name the bases of each
 * form, numbers them, then lets BaseFormChoice reorder the bases and add headwords that are forms
 * of others. Write expects the compiler that Build had, because the entries are positions in its
 * word lists.
 */
#include "BaseFormIndex.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "BaseFormChoice.h"
#include "BaseFormTableWriter.h"
#include "DictionaryData.h"
#include "GreekStemmer.h"
#include "Language.h"
#include "SpellingDictionary.h"

namespace mondaro {

namespace {

// The exception lists by part of speech; a form in several takes the verb's base first ("was",
// "left"), the adjective's before the adverb's ("better": good, well).
constexpr const char* kExceptionLists[] = {"verb.exc", "noun.exc", "adj.exc", "adv.exc"};

// Entry numbers count from 1 in the order of language.words: the third word is entry 3, its row
// rows[2]. The bases keep their order, best first.
BaseFormIndex::Forms Numbered(const BaseFormList& list,
                              const DictionaryCompiler::Language& language) {
    std::unordered_map<std::string, int> numberOf;
    for (size_t n = 0; n < language.words.size(); ++n)
        numberOf[language.words[n]] = static_cast<int>(n + 1);
    BaseFormIndex::Forms forms;
    for (const auto& [form, bases] : list) {
        std::vector<int>& entries = forms[form];
        // at() throws for a base that is not a headword, so the rules may name only words of this
        // language.
        for (const std::string& base : bases)
            entries.push_back(numberOf.at(base));
    }
    return forms;
}

}  // namespace

LabelledWords BaseFormIndex::WordsOf(const DictionaryCompiler::Language& language) {
    LabelledWords words;
    for (size_t n = 0; n < language.words.size(); ++n) {
        // Indexing creates the entry, so a word without translations stays in the result with an
        // empty label set.
        std::set<int>& labels = words[language.words[n]];
        for (const DictionaryCompiler::Translation& t : language.rows[n])
            labels.insert(t.label);
    }
    return words;
}

MainLabels BaseFormIndex::MainLabelsOf(const DictionaryCompiler::Language& language) {
    MainLabels labels;
    for (size_t n = 0; n < language.words.size(); ++n) {
        // Words without translations are left out, as front() needs a non-empty row.
        if (!language.rows[n].empty()) labels[language.words[n]] = language.rows[n].front().label;
    }
    return labels;
}

// Each failure returns before the first member is assigned, so a failed call leaves the previous
// index as it was.
bool BaseFormIndex::Build(const DictionaryCompiler& compiler, const std::string& exceptionFolder,
                          const std::string& greekSpelling, const WordFrequencies& frequency,
                          const std::vector<std::string>& greekSourceWords, std::string& error) {
    std::vector<std::string> lists;
    for (const char* name : kExceptionLists) {
        const std::string path = exceptionFolder + "/" + name;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = path + ": cannot be read";
            return false;
        }
        lists.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    GreekStemmer stemmer;
    if (!stemmer.isReady()) {
        error = "the Greek stemmer does not start";
        return false;
    }
    SpellingDictionary spelling;
    if (!spelling.ReadGreek(greekSpelling, error)) return false;
    std::set<std::string> spelled;
    for (const std::string& word : spelling.words()) {
        std::string stored = DictionaryCompiler::StoredForm(word, kGreek);
        if (!stored.empty()) spelled.insert(std::move(stored));
    }
    const DictionaryCompiler::Language& english = compiler.language(0);
    const DictionaryCompiler::Language& greek = compiler.language(1);
    BaseFormList headwordForms[2];
    forms_[0] = Numbered(
        EnglishBaseForms(WordsOf(english), lists, &headwordForms[0], MainLabelsOf(english)),
        english);
    const BaseFormChoice choice(compiler, frequency, spelling.words(), greekSourceWords);
    forms_[1] = Numbered(
        GreekBaseForms(WordsOf(greek), stemmer, spelled, &headwordForms[1],
                       [&choice](const std::string& word) { return choice.WordRank(word); }),
        greek);
    // Comes before the filing below, whose entries end with the headword itself: reordering those
    // could put the headword ahead of its base.
    choice.OrderByReading(forms_[1]);
    offered_ = {Numbered(headwordForms[0], english), Numbered(headwordForms[1], greek)};
    // Filing in one language also looks up forms of the other, so both maps must be numbered by
    // now. The sets are cleared because filing only inserts.
    for (int index = 0; index < 2; ++index) {
        filedHeadwords_[size_t(index)].clear();
        choice.FileHeadwordForms(index, offered_, forms_, filedHeadwords_[size_t(index)]);
    }
    filedFormSpellings_.clear();
    for (const std::string& form : filedHeadwords_[1]) {
        // Filing stored the base first and the headword second: with entries {12, 40} the base is
        // 12, spelled greek.words[11].
        const int base = forms_[1].at(form).front();
        filedFormSpellings_[form] = choice.FormSpelling(form, greek.words[size_t(base - 1)]);
    }
    formReadings_.clear();
    std::unordered_map<std::string, int> greekNumber;
    for (size_t n = 0; n < greek.words.size(); ++n)
        greekNumber[greek.words[n]] = static_cast<int>(n + 1);
    for (const auto& [form, bases] : offered_[1]) {
        // Filed headwords already have their spelling in filedFormSpellings_; only the rest need
        // readings here.
        if (filedHeadwords_[1].count(form) != 0) continue;
        const int headword = greekNumber.at(form);
        std::vector<std::string> own;
        for (const SpellingSenses& s : greek.spellings[size_t(headword - 1)])
            own.push_back(s.spelling);
        std::vector<Reading>& readings = formReadings_[headword];
        for (int base : bases) {
            const std::string spelling =
                choice.DistinctReading(form, greek.words[size_t(base - 1)], own);
            // Bases come best first, so when entries 7 and 9 give the same spelling, only 7 is
            // kept for it.
            if (!spelling.empty() &&
                std::none_of(readings.begin(), readings.end(),
                             [&spelling](const Reading& r) { return r.spelling == spelling; }))
                readings.push_back({spelling, base});
        }
        // The lookup above created the entry, so it is removed again when no base gave a distinct
        // spelling.
        if (readings.empty()) formReadings_.erase(headword);
    }
    return true;
}

bool BaseFormIndex::Write(const DictionaryCompiler& compiler, const std::string& folder,
                          std::string& error) const {
    BaseFormTableWriter writer(compiler.language(0).words, compiler.language(1).words);
    for (int index = 0; index < 2; ++index) {
        for (const auto& [form, entries] : forms_[static_cast<size_t>(index)])
            writer.Add(index, form, entries);
    }
    if (!writer.Write(folder + "/" + dictdata::kBaseFormFile)) {
        error = writer.error();
        return false;
    }
    return true;
}

}  // namespace mondaro
