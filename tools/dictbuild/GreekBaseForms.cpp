#include <algorithm>
#include <string_view>

#include "BaseFormRules.h"
#include "CodePageText.h"
#include "DictionaryCompiler.h"
#include "GreekStemmer.h"
#include "Language.h"

namespace mondaro {

namespace {

constexpr int kAdjective = 0;
constexpr int kNoun = 2;
constexpr int kVerb = 6;
constexpr size_t kMostWordsPerForm = 3;

// An inflection class: the ending of the word as the dictionary lists it, and the endings of its
// other forms (monotonic spelling; stored forms carry no accents).
struct InflectionClass {
    std::string_view ending;
    bool verbal;
    std::vector<std::string_view> forms;
};

const std::vector<InflectionClass>& Classes() {
    static const std::vector<InflectionClass> classes = {
        // Masculine nouns and adjectives in -ος with the adjective's feminine, neuter and
        // comparative.
        {"ος",
         false,
         {"ου", "ο", "ε", "οι", "ων", "ους", "η", "ης", "ες", "α", "ας", "οτερος", "οτερη", "οτερο",
          "οτεροι", "οτερες", "οτερα"}},
        {"ης", false, {"η", "ες", "ων", "ηδες", "ηδων", "ους", "εις"}},
        {"ας", false, {"α", "ες", "ων", "αδες", "αδων"}},
        {"εας", false, {"εα", "εις", "εων"}},
        {"ους", false, {"ου", "ουδες", "ουδων"}},
        {"η", false, {"ης", "ες", "ων", "εις", "εων"}},
        {"α", false, {"ας", "ες", "ων", "αδες"}},
        {"μα", false, {"ματος", "ματα", "ματων"}},
        {"ο", false, {"ου", "α", "ων"}},
        {"ι", false, {"ιου", "ια", "ιων"}},
        {"υ", false, {"υου", "υα", "υων"}},
        {"ου", false, {"ουδες", "ουδων"}},
        // Verbs: present, past and future of both conjugations, the passive, the participles.
        {"ω", true, {"εις",    "ει",    "ουμε",    "ετε",    "ουν",     "ουνε",  "ειτε",  "οντας",
                     "α",      "ες",    "ε",       "αμε",    "ατε",     "αν",    "ανε",   "ομαι",
                     "εσαι",   "εται",  "ομαστε",  "εστε",   "ονται",   "οταν",  "ονταν", "μενος",
                     "μενη",   "μενο",  "ας",      "αει",    "ουσα",    "ουσες", "ουσε",  "ουσαμε",
                     "ουσατε", "ουσαν", "ησα",     "ησες",   "ησε",     "ησαμε", "ησατε", "ησαν",
                     "ησω",    "ησεις", "ησει",    "ησουμε", "ησετε",   "ησουν", "ωντας", "ιεμαι",
                     "ιεσαι",  "ιεται", "ιομαστε", "ιεστε",  "ιουνται", "ηθηκα", "ηθηκε"}},
        {"ομαι",
         true,
         {"εσαι", "εται", "ομαστε", "εστε", "ονται", "ουνται", "ομουν", "οσουν", "οταν", "ομασταν",
          "οσασταν", "ονταν", "ουνταν", "μενος", "μενη", "μενο"}},
        {"αμαι", true, {"ασαι", "αται", "ομαστε", "αστε", "ουνται", "ανται", "ομουν", "οταν"}},
        {"ουμαι", true, {"εισαι", "ειται", "ουμαστε", "ειστε", "ουνται"}},
    };
    return classes;
}

// Forms of the closed classes, each with the words it belongs to, best first: the definite and
// indefinite article, the personal pronouns (strong and weak forms), σε joined with the article,
// and είμαι, whose forms share no stem.
struct GrammarForm {
    std::string_view form;
    std::vector<std::string_view> words;
};

const std::vector<GrammarForm>& GrammarForms() {
    static const std::vector<GrammarForm> forms = {
        {"του", {"ο", "το", "αυτός"}},
        {"της", {"η", "αυτή"}},
        {"τον", {"ο", "αυτός"}},
        {"την", {"η", "αυτή"}},
        {"τη", {"η", "αυτή"}},
        {"των", {"ο", "η", "το"}},
        {"τους", {"ο", "αυτοί"}},
        {"τις", {"η", "αυτές"}},
        {"τα", {"το", "αυτά"}},
        {"οι", {"ο", "η"}},
        {"ενός", {"ένας", "ένα"}},
        {"έναν", {"ένας"}},
        {"μιας", {"μία", "μια"}},
        {"μίας", {"μία", "μια"}},
        {"μια", {"μία"}},
        {"μου", {"εγώ"}},
        {"με", {"εγώ"}},
        {"εμένα", {"εγώ"}},
        {"σου", {"εσύ"}},
        {"εσένα", {"εσύ"}},
        {"μας", {"εμείς"}},
        {"εμάς", {"εμείς"}},
        {"σας", {"εσείς"}},
        {"εσάς", {"εσείς"}},
        {"αυτού", {"αυτός"}},
        {"αυτόν", {"αυτός"}},
        {"αυτής", {"αυτή"}},
        {"αυτών", {"αυτός"}},
        {"αυτούς", {"αυτός"}},
        {"στο", {"σε", "το"}},
        {"στον", {"σε", "ο"}},
        {"στη", {"σε", "η"}},
        {"στην", {"σε", "η"}},
        {"στου", {"σε", "ο"}},
        {"στης", {"σε", "η"}},
        {"στα", {"σε", "το"}},
        {"στους", {"σε", "ο"}},
        {"στις", {"σε", "η"}},
        {"στων", {"σε", "ο"}},
        {"είσαι", {"είμαι"}},
        {"είναι", {"είμαι"}},
        {"είμαστε", {"είμαι"}},
        {"είστε", {"είμαι"}},
        {"είσαστε", {"είμαι"}},
        {"ήμουν", {"είμαι"}},
        {"ήμουνα", {"είμαι"}},
        {"ήσουν", {"είμαι"}},
        {"ήσουνα", {"είμαι"}},
        {"ήταν", {"είμαι"}},
        {"ήτανε", {"είμαι"}},
        {"ήμασταν", {"είμαι"}},
        {"ήσασταν", {"είμαι"}},
    };
    return forms;
}

std::string Stored(std::string_view utf8) {
    std::string bytes;
    if (!ToCodePage(utf8, kGreek, bytes)) return {};
    return DictionaryCompiler::StoredForm(bytes, kGreek);
}

// A single word of Greek capitals (stored bytes 0xC1 to 0xD9).
bool IsGreekWord(const std::string& word) {
    for (char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0xC1 || c > 0xD9) return false;
    }
    return word.size() >= 2;
}

struct StoredClass {
    std::string ending;
    bool verbal;
    std::vector<std::string> forms;
};

std::vector<StoredClass> StoredClasses() {
    std::vector<StoredClass> classes;
    for (const InflectionClass& c : Classes()) {
        StoredClass stored{Stored(c.ending), c.verbal, {}};
        for (std::string_view form : c.forms)
            stored.forms.push_back(Stored(form));
        classes.push_back(std::move(stored));
    }
    // The longest ending decides: -ομαι before -ω... and -μα before -α.
    std::stable_sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) {
        return a.ending.size() > b.ending.size();
    });
    return classes;
}

bool FitsClass(const std::set<int>& labels, bool verbal) {
    return verbal ? labels.count(kVerb) != 0
                  : labels.count(kNoun) != 0 || labels.count(kAdjective) != 0;
}

// What one made form knows of each word that may be its base.
struct Candidate {
    std::string word;
    bool made;  // the word's class made the form
    bool fits;  // the word's part of speech fits the ending's class
};

}  // namespace

BaseFormList GreekBaseForms(const LabelledWords& words, GreekStemmer& stemmer) {
    const std::vector<StoredClass> classes = StoredClasses();
    std::map<std::string, std::vector<std::string>> wordsOfStem;
    std::map<std::string, std::string> stemOf;
    for (const auto& entry : words) {
        if (!IsGreekWord(entry.first)) continue;
        std::string stem = stemmer.Stem(entry.first);
        if (stem.empty()) continue;
        wordsOfStem[stem].push_back(entry.first);
        stemOf[entry.first] = stem;
    }

    // form -> (its stem, whether verbal, the words whose class made it)
    struct Made {
        std::string stem;
        bool verbal = false;
        std::vector<std::string> by;
    };
    std::map<std::string, Made> made;
    for (const auto& [word, stem] : stemOf) {
        for (const StoredClass& c : classes) {
            if (!word.ends_with(c.ending) || word.size() <= c.ending.size()) continue;
            const std::string root = word.substr(0, word.size() - c.ending.size());
            for (const std::string& ending : c.forms) {
                const std::string form = root + ending;
                if (words.count(form) != 0 || stemmer.Stem(form) != stem) continue;
                Made& m = made[form];
                m.stem = stem;
                m.verbal = c.verbal;
                if (std::find(m.by.begin(), m.by.end(), word) == m.by.end()) m.by.push_back(word);
            }
            break;  // only the longest ending's class
        }
    }

    BaseFormList forms;
    for (const auto& [form, m] : made) {
        std::vector<Candidate> candidates;
        for (const std::string& word : wordsOfStem[m.stem]) {
            const bool by = std::find(m.by.begin(), m.by.end(), word) != m.by.end();
            candidates.push_back({word, by, FitsClass(words.at(word), m.verbal)});
        }
        std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
            return std::pair(a.made, a.fits) > std::pair(b.made, b.fits);
        });
        // The rest of a large stem's words are seldom what the form means.
        for (size_t i = 0; i < std::min(candidates.size(), kMostWordsPerForm); ++i)
            forms[form].push_back(candidates[i].word);
    }

    for (const GrammarForm& g : GrammarForms()) {
        const std::string form = Stored(g.form);
        if (form.empty() || words.count(form) != 0) continue;
        std::vector<std::string> bases;
        for (std::string_view word : g.words) {
            const std::string base = Stored(word);
            if (words.count(base) != 0 &&
                std::find(bases.begin(), bases.end(), base) == bases.end())
                bases.push_back(base);
        }
        // The grammar knows these forms better than an ending does.
        if (!bases.empty()) forms[form] = bases;
    }
    return forms;
}

}  // namespace mondaro
