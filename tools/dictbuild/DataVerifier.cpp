#include "DataVerifier.h"

#include <algorithm>
#include <cstring>

#include "CharacterRules.h"
#include "Dictionary.h"

namespace mondaro {

namespace {

constexpr int kReportedFailures = 20;

// The number of the first word in the list that does not collate before `key`: the word a
// list scrolled to the typed key stands at, since every word that begins with the key is
// among those and comes first.
int FirstNotBefore(const std::vector<std::string>& words, const std::string& key, int language) {
    auto at = std::lower_bound(words.begin(), words.end(), key,
                               [language](const std::string& word, const std::string& k) {
                                   return CompareCollation(language, word, k) < 0;
                               });
    return static_cast<int>(at - words.begin()) + 1;
}

}  // namespace

void DataVerifier::Fail(const std::string& what) {
    if (++failureCount_ <= kReportedFailures) failures_.push_back(what);
}

bool DataVerifier::Verify(const std::string& folder, const DictionaryCompiler& compiler,
                          const BaseFormIndex& baseForms) {
    failures_.clear();
    failureCount_ = 0;
    nearestSearches_ = 0;
    Dictionary dictionary;
    if (!dictionary.Open(compiler.language(0).code, compiler.language(1).code, folder)) {
        Fail(dictionary.error());
        return false;
    }
    VerifyLanguage(dictionary, compiler, 0);
    VerifyLanguage(dictionary, compiler, 1);
    VerifyWordCaches(folder, compiler);
    VerifyBaseForms(dictionary, baseForms, 0, compiler.language(0).code);
    VerifyBaseForms(dictionary, baseForms, 1, compiler.language(1).code);
    if (failureCount_ > kReportedFailures)
        failures_.push_back("... " + std::to_string(failureCount_ - kReportedFailures) + " more");
    return failureCount_ == 0;
}

void DataVerifier::VerifyLanguage(Dictionary& dictionary, const DictionaryCompiler& compiler,
                                  int index) {
    const DictionaryCompiler::Language& language = compiler.language(index);
    const DictionaryCompiler::Language& target = compiler.language(1 - index);
    const int code = language.code;
    const int count = index == 0 ? dictionary.wordCount1 : dictionary.wordCount2;
    const std::string name = "language " + std::to_string(code);
    if (count != static_cast<int>(language.words.size()))
        Fail(name + ": " + std::to_string(count) + " words read, " +
             std::to_string(language.words.size()) + " written");
    dictionary.entryCount = count;

    std::string previous;
    for (int n = 1; n <= count; ++n) {
        std::string word = dictionary.Word(n, code);
        std::string at = name + " word " + std::to_string(n) + " \"" + word + "\"";
        if (n <= static_cast<int>(language.words.size()) && word != language.words[size_t(n - 1)])
            Fail(at + ": differs from the word written");
        if (n > 1 && CompareCollation(code, previous, word) >= 0) Fail(at + ": out of order");
        previous = word;

        std::string key = word;
        if (dictionary.FindEntry(key, code, EntryMatch::Exact) != n)
            Fail(at + ": exact lookup misses it");
        // The word itself and each of its beginnings land on the first word that begins with
        // them, as the list's own order has it.
        for (size_t length = 1; length <= word.size(); ++length) {
            key = word.substr(0, length);
            int expected = length == word.size() ? n : FirstNotBefore(language.words, key, code);
            int nearest = dictionary.FindEntry(key, code, EntryMatch::Nearest);
            ++nearestSearches_;
            if (nearest != expected)
                Fail(at + ": nearest lookup of \"" + word.substr(0, length) + "\" gives " +
                     std::to_string(nearest) + ", not " + std::to_string(expected));
        }

        if (n > static_cast<int>(language.rows.size())) continue;
        const auto& row = language.rows[size_t(n - 1)];
        TranslationRecord record =
            dictionary.Translation(n, code, target.code, TranslationTexts::All);
        if (record.count != static_cast<int>(row.size())) {
            Fail(at + ": " + std::to_string(record.count) + " translations read");
            continue;
        }
        const char* text = record.texts;
        for (size_t i = 0; i < row.size(); ++i) {
            if (row[i].word < 1 || row[i].word > static_cast<int>(target.words.size()) ||
                target.words[size_t(row[i].word - 1)] != text || record.labels[i] != row[i].label)
                Fail(at + ": translation " + std::to_string(i + 1) + " differs");
            text += std::strlen(text) + 1;
        }
    }
}

// The lists as the program reads them from their stored lists (every check of the words again,
// lookups included), as the lookup tool reads the lists alone, and as a window or a scan walks
// the trees: in one walk. So every stored list holds the tree's words, in its order.
void DataVerifier::VerifyWordCaches(const std::string& folder, const DictionaryCompiler& compiler) {
    const int codes[2] = {compiler.language(0).code, compiler.language(1).code};
    Dictionary walked, cached, listsAlone;
    cached.SetWordCaching(WordCaching::Lazy);
    if (!walked.Open(codes[0], codes[1], folder) || !cached.Open(codes[0], codes[1], folder) ||
        !listsAlone.Open(codes[0], codes[1], folder, DataSet::WordLists))
        return Fail("the dictionary does not open three times");
    std::string key = "A";
    cached.FindEntry(key, codes[0], EntryMatch::Nearest);
    if (!cached.WaitForWordCaches()) return Fail("the stored word lists cannot be read");
    for (int index = 0; index < 2; ++index) {
        const std::vector<std::string>& words = compiler.language(index).words;
        const int count = static_cast<int>(words.size());
        const std::string name = "language " + std::to_string(codes[index]);
        if (walked.Words(1, count, codes[index]) != words)
            Fail(name + ": the words in one walk differ from the words written");
        if (listsAlone.Words(1, count + 1, codes[index]) != words)
            Fail(name + ": the stored word list differs from the words written");
        VerifyLanguage(cached, compiler, index);
    }
}

// Every form of the index reads back with its headwords in their order.
void DataVerifier::VerifyBaseForms(Dictionary& dictionary, const BaseFormIndex& baseForms,
                                   int index, int code) {
    for (const auto& [form, entries] : baseForms.forms(index)) {
        if (dictionary.BaseForms(form, code) != entries)
            Fail("language " + std::to_string(code) + " form \"" + form +
                 "\": its base forms read back differ");
    }
}

}  // namespace mondaro
