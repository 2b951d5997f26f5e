#include <algorithm>
#include <sstream>
#include <string_view>

#include "BaseFormRules.h"
#include "DictionaryCompiler.h"
#include "Language.h"
#include "PosLabels.h"

namespace mondaro {

namespace {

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
    if (DoublesLastConsonant(word)) {
        // Only the doubled spelling: hoped and hoping are forms of hope, not of hop.
        forms.push_back(word + word.back() + "ED");
        forms.push_back(word + word.back() + "ING");
        return forms;
    }
    if (word.ends_with('E')) {
        forms.push_back(word + "D");
        if (!word.ends_with("EE")) forms.push_back(stem + "ING");
    } else if (!EndsInConsonantY(word)) {
        forms.push_back(word + "ED");
    }
    if (!word.ends_with('E') || word.ends_with("EE")) forms.push_back(word + "ING");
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

void Note(BaseFormList& list, const std::string& form, const std::string& base) {
    std::vector<std::string>& bases = list[form];
    if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
}

// Files the form under the base; a form that is a headword itself goes to `headwordForms`
// instead, where the caller keeps them (the rules that only guess leave them out).
void File(BaseFormList& forms, const LabelledWords& words, const std::string& form,
          const std::string& base, BaseFormList* headwordForms = nullptr) {
    if (form.empty() || form == base || words.count(base) == 0) return;
    if (words.count(form) == 0)
        Note(forms, form, base);
    else if (headwordForms != nullptr)
        Note(*headwordForms, form, base);
}

// Totally, happily, simply, basically: the adverb of an adjective.
std::vector<std::string> AdverbForms(const std::string& word) {
    const std::string stem = word.substr(0, word.size() - 1);
    if (EndsInConsonantY(word)) return {stem + "ILY"};
    if (word.ends_with("LE")) return {stem + "Y"};
    if (word.ends_with("IC")) return {word + "ALLY"};
    if (word.ends_with("LL")) return {word + "Y"};
    return {word + "LY"};
}

// The closed classes of the grammar that no suffix rule reaches: the contracted negation of the
// auxiliaries and modals (with their forms from the exception lists), the clitics written apart
// from their host, the possessive and reflexive pronouns and the reduced forms of informal
// speech (gonna, 'em, ya).
struct GrammarForm {
    std::string_view form;
    std::string_view base;
};

constexpr std::string_view kNegatedAuxiliaries[] = {
    "DO",  "DOES",  "DID",   "IS",     "ARE",  "WAS",  "WERE",  "HAS", "HAVE",
    "HAD", "WOULD", "COULD", "SHOULD", "MUST", "NEED", "MIGHT", "DARE"};

constexpr GrammarForm kGrammarForms[] = {
    {"CAN'T", "CAN"},
    {"WON'T", "WILL"},
    {"SHAN'T", "SHALL"},
    {"AIN'T", "BE"},
    {"AIN", "BE"},
    {"T", "NOT"},
    {"S", "IS"},
    {"M", "AM"},
    {"LL", "WILL"},
    {"RE", "ARE"},
    {"VE", "HAVE"},
    {"D", "WOULD"},
    {"'EM", "THEM"},
    {"EM", "THEM"},
    {"YOURS", "YOUR"},
    {"HERS", "HER"},
    {"THEIRS", "THEIR"},
    {"OURS", "OUR"},
    {"MINE", "MY"},
    {"MYSELF", "I"},
    {"YOURSELF", "YOU"},
    {"YOURSELVES", "YOU"},
    {"HIMSELF", "HE"},
    {"HERSELF", "SHE"},
    {"ITSELF", "IT"},
    {"OURSELVES", "WE"},
    {"THEMSELVES", "THEY"},
    // The reduced forms of informal speech.
    {"GONNA", "GO"},
    {"GOTTA", "GET"},
    {"WANNA", "WANT"},
    {"HAFTA", "HAVE"},
    {"OUGHTA", "OUGHT"},
    {"OUTTA", "OUT"},
    {"KINDA", "KIND"},
    {"SORTA", "SORT"},
    {"LOTTA", "LOT"},
    {"GIMME", "GIVE"},
    {"LEMME", "LET"},
    {"DUNNO", "KNOW"},
    {"YA", "YOU"},
    {"Y'ALL", "YOU"},
    {"TIL", "UNTIL"},
};

// The two apostrophes of English text: the typewriter one and the typographic one of the code
// page.
constexpr char kApostrophe = '\'';
constexpr char kTypographicApostrophe = '\x92';

// An exception list's words: lower case, with "_" between the words of a phrase.
std::string StoredExceptionWord(std::string word) {
    for (char& c : word) {
        if (c == '_') c = ' ';
    }
    return DictionaryCompiler::StoredForm(word, kEnglish);
}

// The bases of a word: itself when it is a headword, else those filed for it.
std::vector<std::string> BasesOf(const BaseFormList& forms, const LabelledWords& words,
                                 const std::string& word) {
    if (words.count(word) != 0) return {word};
    auto filed = forms.find(word);
    return filed == forms.end() ? std::vector<std::string>{} : filed->second;
}

// Files the form, and when it has an apostrophe its spelling with the typographic one too.
void FileSpellings(BaseFormList& forms, const LabelledWords& words, const std::string& form,
                   const std::string& base) {
    File(forms, words, form, base);
    if (form.find(kApostrophe) == std::string::npos) return;
    std::string typographic = form;
    std::replace(typographic.begin(), typographic.end(), kApostrophe, kTypographicApostrophe);
    File(forms, words, typographic, base);
}

void FileGrammarForms(BaseFormList& forms, const LabelledWords& words) {
    // Don't, it's: the headwords themselves with the typographic apostrophe (one word, as the
    // Source Text looks up the words that no phrase takes).
    for (const auto& entry : words) {
        if (entry.first.find(kApostrophe) != std::string::npos &&
            entry.first.find(' ') == std::string::npos)
            FileSpellings(forms, words, entry.first, entry.first);
    }
    for (const GrammarForm& g : kGrammarForms) {
        for (const std::string& base : BasesOf(forms, words, std::string(g.base)))
            FileSpellings(forms, words, std::string(g.form), base);
    }
    // Didn't, isn't: the auxiliary's own base; "didn" is what remains when a text is split at
    // the apostrophe.
    for (std::string_view auxiliary : kNegatedAuxiliaries) {
        const std::string host(auxiliary);
        for (const std::string& base : BasesOf(forms, words, host)) {
            File(forms, words, host + "N", base);
            FileSpellings(forms, words, host + "N'T", base);
        }
    }
}

}  // namespace

BaseFormList EnglishBaseForms(const LabelledWords& words,
                              const std::vector<std::string>& exceptionLists,
                              BaseFormList* headwordForms, const MainLabels& mainLabels) {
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
                File(forms, words, stored, StoredExceptionWord(base), headwordForms);
        }
    }
    for (const auto& [word, labels] : words) {
        // Anymore, everyday: a two-word headword written as one word.
        const size_t space = word.find(' ');
        if (space != std::string::npos && word.find(' ', space + 1) == std::string::npos) {
            std::string joined = word;
            joined.erase(space, 1);
            if (IsLetterWord(joined)) File(forms, words, joined, word);
        }
        if (!IsLetterWord(word)) continue;
        auto main = mainLabels.find(word);
        const int mainLabel = main == mainLabels.end() ? -1 : main->second;
        // A rule's forms that are headwords are offered as forms only where the rule is that of
        // the word's main part of speech.
        auto fileAll = [&](const std::vector<std::string>& made, bool mainReading) {
            for (const std::string& form : made)
                File(forms, words, form, word, mainReading ? headwordForms : nullptr);
        };
        if (labels.count(kLabelV) || labels.count(kLabelAux))
            fileAll(VerbForms(word), mainLabel == kLabelV || mainLabel == kLabelAux);
        if (labels.count(kLabelN)) fileAll(NounForms(word), mainLabel == kLabelN);
        if (labels.count(kLabelA)) {
            // Stranger, foreigner, latter; frankly, fully: mostly words of their own.
            fileAll(AdjectiveForms(word), false);
            fileAll(AdverbForms(word), false);
        }
    }
    // The sources label many a word by one part of speech that English also uses as another
    // ("figure" only N, "folk" only A): a noun's verb forms and an adjective's plural, where no
    // rule of a labelled part of speech has filed the form.
    for (const auto& [word, labels] : words) {
        if (!IsLetterWord(word)) continue;
        std::vector<std::string> made;
        if (labels.count(kLabelN) && !labels.count(kLabelV) && !labels.count(kLabelAux))
            made = VerbForms(word);
        if (labels.count(kLabelA) && !labels.count(kLabelN)) {
            auto noun = NounForms(word);
            made.insert(made.end(), noun.begin(), noun.end());
        }
        for (const std::string& form : made) {
            if (forms.count(form) == 0) File(forms, words, form, word);
        }
    }
    FileGrammarForms(forms, words);
    return forms;
}

}  // namespace mondaro
