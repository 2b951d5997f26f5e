#include <algorithm>
#include <sstream>
#include <string_view>

#include "BaseFormRules.h"
#include "DictionaryCompiler.h"
#include "Language.h"

namespace mondaro {

namespace {

constexpr int kAdjective = 0;
constexpr int kNoun = 2;
constexpr int kVerb = 6;
constexpr int kAuxiliary = 13;

bool IsVowel(char c) {
    return std::string_view("AEIOU").find(c) != std::string_view::npos;
}

bool IsLetterWord(const std::string& word) {
    for (char c : word) {
        if (c < 'A' || c > 'Z') return false;
    }
    return word.size() >= 2;
}

// Stopping, bigger: a word of one vowel group that ends consonant, vowel, consonant doubles its
// last consonant before -ed, -ing, -er and -est (w, x and y never double).
bool DoublesLastConsonant(const std::string& word) {
    const size_t n = word.size();
    if (n < 3 || IsVowel(word[n - 1]) ||
        std::string_view("WXY").find(word[n - 1]) != std::string_view::npos)
        return false;
    if (!IsVowel(word[n - 2]) || IsVowel(word[n - 3])) return false;
    int groups = 0;
    for (size_t i = 0; i < n; ++i)
        groups += IsVowel(word[i]) && (i == 0 || !IsVowel(word[i - 1]));
    return groups == 1;
}

bool EndsInSibilant(const std::string& word) {
    return word.ends_with('S') || word.ends_with('X') || word.ends_with('Z') ||
           word.ends_with("CH") || word.ends_with("SH");
}

bool EndsInConsonantY(const std::string& word) {
    return word.size() >= 2 && word.back() == 'Y' && !IsVowel(word[word.size() - 2]);
}

// Houses, boxes, cities, potatoes, men.
std::vector<std::string> NounForms(const std::string& word) {
    const std::string stem = word.substr(0, word.size() - 1);
    if (EndsInConsonantY(word)) return {stem + "IES"};
    if (word.ends_with("MAN")) return {word.substr(0, word.size() - 3) + "MEN", word + "S"};
    if (EndsInSibilant(word)) return {word + "ES"};
    if (word.ends_with('O')) return {word + "S", word + "ES"};
    return {word + "S"};
}

// Goes, tries, loved, played, tried, making, seeing, stopped, stopping.
std::vector<std::string> VerbForms(const std::string& word) {
    const std::string stem = word.substr(0, word.size() - 1);
    std::vector<std::string> forms;
    if (EndsInConsonantY(word))
        forms = {stem + "IES", stem + "IED"};
    else if (EndsInSibilant(word) || word.ends_with('O'))
        forms = {word + "ES"};
    else
        forms = {word + "S"};
    if (word.ends_with('E')) {
        forms.push_back(word + "D");
        if (!word.ends_with("EE")) forms.push_back(stem + "ING");
    } else if (!EndsInConsonantY(word)) {
        forms.push_back(word + "ED");
    }
    if (!word.ends_with('E') || word.ends_with("EE")) forms.push_back(word + "ING");
    if (DoublesLastConsonant(word)) {
        forms.push_back(word + word.back() + "ED");
        forms.push_back(word + word.back() + "ING");
    }
    return forms;
}

// Taller, tallest, nicer, happier, bigger.
std::vector<std::string> AdjectiveForms(const std::string& word) {
    const std::string stem = word.substr(0, word.size() - 1);
    if (word.ends_with('E')) return {word + "R", word + "ST"};
    if (EndsInConsonantY(word)) return {stem + "IER", stem + "IEST"};
    std::vector<std::string> forms = {word + "ER", word + "EST"};
    if (DoublesLastConsonant(word)) {
        forms.push_back(word + word.back() + "ER");
        forms.push_back(word + word.back() + "EST");
    }
    return forms;
}

void File(BaseFormList& forms, const LabelledWords& words, const std::string& form,
          const std::string& base) {
    if (form.empty() || words.count(form) != 0 || words.count(base) == 0) return;
    std::vector<std::string>& bases = forms[form];
    if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
}

// An exception list's words: lower case, with "_" between the words of a phrase.
std::string StoredExceptionWord(std::string word) {
    for (char& c : word) {
        if (c == '_') c = ' ';
    }
    return DictionaryCompiler::StoredForm(word, kEnglish);
}

}  // namespace

BaseFormList EnglishBaseForms(const LabelledWords& words,
                              const std::vector<std::string>& exceptionLists) {
    BaseFormList forms;
    // The exceptions come first: "was" is a form of "be" whatever a rule would make of it.
    for (const std::string& list : exceptionLists) {
        std::istringstream lines(list);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string form, base;
            if (!(fields >> form)) continue;
            const std::string stored = StoredExceptionWord(form);
            while (fields >> base)
                File(forms, words, stored, StoredExceptionWord(base));
        }
    }
    for (const auto& [word, labels] : words) {
        if (!IsLetterWord(word)) continue;
        std::vector<std::string> made;
        if (labels.count(kVerb) || labels.count(kAuxiliary)) {
            auto verb = VerbForms(word);
            made.insert(made.end(), verb.begin(), verb.end());
        }
        if (labels.count(kNoun)) {
            auto noun = NounForms(word);
            made.insert(made.end(), noun.begin(), noun.end());
        }
        if (labels.count(kAdjective)) {
            auto adjective = AdjectiveForms(word);
            made.insert(made.end(), adjective.begin(), adjective.end());
        }
        for (const std::string& form : made)
            File(forms, words, form, word);
    }
    return forms;
}

}  // namespace mondaro
