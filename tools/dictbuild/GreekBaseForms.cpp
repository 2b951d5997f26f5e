#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "BaseFormRules.h"
#include "CodePageText.h"
#include "DictionaryCompiler.h"
#include "DictionaryData.h"
#include "GreekStemmer.h"
#include "GreekVerbForms.h"
#include "Language.h"
#include "PosLabels.h"

namespace mondaro {

namespace {

constexpr size_t kMostWordsPerForm = 3;

// An inflection class: the ending of the word as the dictionary lists it, and the endings of its
// other forms (monotonic spelling; stored forms carry no accents).
struct InflectionClass {
    std::string_view ending;
    bool verbal;
    std::vector<std::string_view> forms;
    // The forms of an adjective only: a noun in -ος has no feminine (κάπνες is κάπνα's, not
    // καπνός's; λόρδες λόρδα's, not λόρδος's).
    std::vector<std::string_view> adjectiveForms = {};
    // A form that the spelling dictionary must list for the word to be of the class: a plural in
    // -ες (ώρες) is no masculine in -ές (καφές) unless it has the plural καφέδες.
    std::string_view witness = {};
};

const std::vector<InflectionClass>& Classes() {
    static const std::vector<InflectionClass> classes = {
        // Masculine nouns and adjectives in -ος with the adjective's feminine, neuter and
        // comparative.
        {"ος",
         false,
         {"ου", "ο", "ον", "ε", "οι", "ων", "ους", "η"},  // η: also κράτη of the neuter κράτος
         {"ης", "ες", "α", "ας", "οτερος", "οτερη", "οτερο", "οτεροι", "οτερες", "οτερα"}},
        {"ης", false, {"η", "ες", "ων", "ηδες", "ηδων", "ους", "εις"}},
        {"ας", false, {"α", "ες", "ων", "αδες", "αδων"}},
        {"εας", false, {"εα", "εις", "εων"}},
        {"ους", false, {"ου", "ουδες", "ουδων"}},
        // The masculines in -ές: καφές, καφέ, καφέδες.
        {"ες", false, {"ε", "εδες", "εδων"}, {}, "εδες"},
        {"η", false, {"ης", "ες", "ων", "εις", "εων"}},
        {"α", false, {"ας", "ες", "ων", "αδες"}},
        {"μα", false, {"ματος", "ματα", "ματων"}},
        {"ο", false, {"ου", "α", "ων"}},
        // The neuters in -όν of the participles: προϊόν, προϊόντος; ενδιαφέρον, ενδιαφέροντα.
        {"ον", false, {"οντος", "οντα", "οντων"}},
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
        // The contracted presents: λέω, λες; ακούω, ακούς; φτάω (φτάνω), φτάνε.
        {"εω",
         true,
         {"ες", "εει", "εμε", "ετε", "ενε", "ει", "γα", "γες", "γε", "γαμε", "γατε", "γαν"}},
        // Ακούω, ακούς; the imperative άκου.
        {"ουω",
         true,
         {"ους", "ουει", "ουμε", "ουτε", "ουνε", "ουγα", "ουσα", "ουσε", "ουσαν", "ου"}},
        {"αω", true, {"ας", "αει", "αμε", "ατε", "ανε", "αγα", "αγε"}},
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
        // The elided forms before a vowel, with their apostrophe and without it.
        {"κι", {"και"}},
        {"δε", {"δεν"}},
        {"μη", {"μην"}},
        {"σ'", {"σε"}},
        {"σ", {"σε"}},
        {"μ'", {"με"}},
        {"μ", {"με"}},
        {"τ'", {"το", "τα"}},
        {"τ", {"το", "τα"}},
        {"θ'", {"θα"}},
        {"θ", {"θα"}},
        {"ν'", {"να"}},
        {"ν", {"να"}},
        {"απ'", {"από"}},
        {"απ", {"από"}},
        {"γι'", {"για"}},
        {"γι", {"για"}},
        {"ν'", {"να"}},
        // κανένας, καμία, κανένα: the negative pronoun declined as ένας.
        {"κανέναν", {"κανένας"}},
        {"κανενός", {"κανένας", "κανένα"}},
        {"καμία", {"κανένας"}},
        {"καμιά", {"κανένας"}},
        {"καμίας", {"κανένας"}},
        {"καμιάς", {"κανένας"}},
        {"σένα", {"εσύ"}},
        {"μένα", {"εγώ"}},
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
        // The masculines in -ος with a neuter plural, which no ending of their class makes.
        {"λόγια", {"λόγος"}},
        {"λογιών", {"λόγος"}},
        {"χρόνια", {"χρόνος"}},
        {"χρονιών", {"χρόνος"}},
        {"βράχια", {"βράχος"}},
        {"βραχιών", {"βράχος"}},
        {"δεσμά", {"δεσμός"}},
    };
    return forms;
}

constexpr unsigned char kIotaDiaeresis = 0xDA;
constexpr unsigned char kUpsilonDiaeresis = 0xDB;

// A single word of Greek capitals (stored bytes 0xC1 to 0xD9, and Ϊ, Ϋ).
bool IsGreekWord(const std::string& word) {
    for (char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0xC1 || c > kUpsilonDiaeresis) return false;
    }
    return word.size() >= 2;
}

// The word as typed without its diaeresis (ΠΡΟΙΟΝ for ΠΡΟΪΟΝ); the word itself when it has none.
std::string WithoutDiaeresis(std::string word) {
    static const char iota = StoredGreek("ι")[0];
    static const char upsilon = StoredGreek("υ")[0];
    for (char& c : word) {
        if (static_cast<unsigned char>(c) == kIotaDiaeresis) c = iota;
        if (static_cast<unsigned char>(c) == kUpsilonDiaeresis) c = upsilon;
    }
    return word;
}

// Χθες, σκέφθηκα, φτιάχθηκε: the learned spelling of the last χτ or φτ, where the passive's
// ending has it; the word itself when it has none.
std::string LearnedSpelling(std::string word) {
    static const char tau = StoredGreek("τ")[0];
    static const char theta = StoredGreek("θ")[0];
    static const char chi = StoredGreek("χ")[0];
    static const char phi = StoredGreek("φ")[0];
    for (size_t i = word.size(); i-- > 1;) {
        if (word[i] == tau && (word[i - 1] == chi || word[i - 1] == phi)) {
            word[i] = theta;
            break;
        }
    }
    return word;
}

struct StoredClass {
    std::string ending;
    bool verbal;
    std::vector<std::string> forms;
    std::vector<std::string> adjectiveForms;
    std::string witness;
};

std::vector<StoredClass> StoredClasses() {
    std::vector<StoredClass> classes;
    for (const InflectionClass& c : Classes()) {
        StoredClass stored{StoredGreek(c.ending), c.verbal, {}, {}, StoredGreek(c.witness)};
        for (std::string_view form : c.forms)
            stored.forms.push_back(StoredGreek(form));
        for (std::string_view form : c.adjectiveForms)
            stored.adjectiveForms.push_back(StoredGreek(form));
        classes.push_back(std::move(stored));
    }
    // The longest ending decides: -ομαι before -ω... and -μα before -α.
    std::stable_sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) {
        return a.ending.size() > b.ending.size();
    });
    return classes;
}

// `pronominal`: the endings are those of -ος, by which a pronoun declines as an adjective does
// (άλλος, άλλου, άλλα; δικός, δική).
bool FitsClass(const std::set<int>& labels, bool verbal, bool adjectival = false,
               bool pronominal = false) {
    if (pronominal && labels.count(kLabelPron) != 0) return true;
    if (adjectival) return labels.count(kLabelA) != 0;
    return verbal ? labels.count(kLabelV) != 0
                  : labels.count(kLabelN) != 0 || labels.count(kLabelA) != 0;
}

// What one made form knows of each word that may be its base.
struct Candidate {
    std::string word;
    bool irregular;  // the grammar's own stems of the word made the form
    bool made;       // the word's class made the form
    bool fits;       // the word's part of speech fits the ending's class
    bool verbal;     // the form was made by a verb's ending
};

}  // namespace

std::string StoredGreek(std::string_view utf8) {
    // The rules convert the same few endings for every word: each is converted once per thread.
    thread_local std::unordered_map<std::string, std::string> converted;
    auto found = converted.find(std::string(utf8));
    if (found != converted.end()) return found->second;
    std::string bytes;
    std::string stored =
        ToCodePage(utf8, kGreek, bytes) ? DictionaryCompiler::StoredForm(bytes, kGreek) : "";
    converted.emplace(utf8, stored);
    return stored;
}

BaseFormList GreekBaseForms(const LabelledWords& words, GreekStemmer& stemmer,
                            const std::set<std::string>& spelled, BaseFormList* headwordForms,
                            const std::function<int(const std::string&)>& wordRank) {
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

    // form -> the words whose class or verb rules made it, each with whether its part of speech
    // fits the rule that made it
    std::map<std::string, std::vector<Candidate>> made;
    auto note = [&](const std::string& form, const std::string& word, bool verbal,
                    bool irregular = false, bool adjectival = false, bool pronominal = false) {
        if (!spelled.empty() && spelled.count(form) == 0) return;
        const bool fits = FitsClass(words.at(word), verbal, adjectival, pronominal);
        if (words.count(form) != 0) {
            if (headwordForms == nullptr || spelled.empty() || form == word || !fits) return;
            std::vector<std::string>& bases = (*headwordForms)[form];
            if (std::find(bases.begin(), bases.end(), word) == bases.end()) bases.push_back(word);
            return;
        }
        std::vector<Candidate>& by = made[form];
        for (Candidate& c : by) {
            if (c.word != word) continue;
            c.irregular = c.irregular || irregular;
            c.fits = c.fits || fits;
            return;
        }
        by.push_back({word, irregular, true, fits, verbal});
    };
    static const std::string neuterPlural = StoredGreek("α");
    static const std::string masculine = StoredGreek("ος");
    for (const auto& [word, stem] : stemOf) {
        for (const StoredClass& c : classes) {
            if (!word.ends_with(c.ending) || word.size() <= c.ending.size()) continue;
            const std::string root = word.substr(0, word.size() - c.ending.size());
            if (!c.witness.empty() && !spelled.empty() && spelled.count(root + c.witness) == 0)
                continue;
            const bool pronominal = c.ending == masculine;
            for (const std::string& ending : c.forms)
                note(root + ending, word, c.verbal, false, false, pronominal);
            // The sources label many an adjective only as a noun (ακαδημαϊκός, the academic);
            // its neuter plural as an adjective or adverb (ακαδημαϊκά) tells it is one.
            auto plural = words.find(root + neuterPlural);
            const bool adjective = plural != words.end() && (plural->second.count(kLabelA) ||
                                                             plural->second.count(kLabelAdv));
            for (const std::string& ending : c.adjectiveForms)
                note(root + ending, word, c.verbal, false, !adjective, pronominal);
            break;  // only the longest ending's class
        }
        for (const std::string& form : GreekVerbForms(word)) {
            note(form, word, true);
            note(LearnedSpelling(form), word, true);
        }
        for (const std::string& form : GreekIrregularVerbForms(word))
            note(form, word, true, true);
    }

    BaseFormList forms;
    for (const auto& [form, by] : made) {
        // The words that made the form, then the other words of their stems, each group with
        // the words whose part of speech fits first.
        std::vector<Candidate> candidates = by;
        for (const Candidate& maker : by) {
            for (const std::string& word : wordsOfStem[stemOf.at(maker.word)])
                candidates.push_back(
                    {word, false, false, FitsClass(words.at(word), maker.verbal), maker.verbal});
        }
        // The grammar's own stems first (δόθηκε is δίνω's, not δονώ's). Among equals, the word
        // that shares the longer start with the form: λες is λέω's rather than λα's, θες
        // θέλω's rather than θα's; then the word used more (κόρες: κόρη before κόρα).
        auto key = [&form, &wordRank](const Candidate& c) {
            const int rank = wordRank && c.made ? wordRank(c.word) : 0;
            return std::tuple(c.irregular, c.made, c.fits, dictdata::SharedStart(form, c.word),
                              rank > 0 ? -rank : std::numeric_limits<int>::min());
        };
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&key](const auto& a, const auto& b) { return key(a) > key(b); });
        // The rest of a large stem's words are seldom what the form means.
        std::vector<std::string>& bases = forms[form];
        for (const Candidate& c : candidates) {
            if (bases.size() == kMostWordsPerForm) break;
            if (std::find(bases.begin(), bases.end(), c.word) == bases.end())
                bases.push_back(c.word);
        }
    }

    // The forms of the spelling dictionary that no ending of a headword's class makes (its
    // words of other classes, derived words the rules do not know): the words of their stem,
    // those that share the longest start with the form first.
    for (const std::string& form : spelled) {
        if (words.count(form) != 0 || forms.count(form) != 0 || !IsGreekWord(form)) continue;
        auto stemWords = wordsOfStem.find(stemmer.Stem(form));
        if (stemWords == wordsOfStem.end()) continue;
        std::vector<std::string> candidates = stemWords->second;
        auto distance = [&form](const std::string& word) {
            const size_t shared = dictdata::SharedStart(form, word);
            return std::pair(-static_cast<long>(shared), std::labs(static_cast<long>(word.size()) -
                                                                   static_cast<long>(form.size())));
        };
        std::stable_sort(
            candidates.begin(), candidates.end(),
            [&distance](const auto& a, const auto& b) { return distance(a) < distance(b); });
        if (candidates.size() > kMostWordsPerForm) candidates.resize(kMostWordsPerForm);
        forms[form] = std::move(candidates);
    }

    for (const auto& entry : words) {
        if (!IsGreekWord(entry.first)) continue;
        const std::string variant = LearnedSpelling(entry.first);
        if (variant == entry.first || words.count(variant) != 0) continue;
        std::vector<std::string>& bases = forms[variant];
        if (std::find(bases.begin(), bases.end(), entry.first) == bases.end())
            bases.insert(bases.begin(), entry.first);
    }

    for (const GrammarForm& g : GrammarForms()) {
        const std::string form = StoredGreek(g.form);
        if (form.empty() || words.count(form) != 0) continue;
        std::vector<std::string> bases;
        for (std::string_view word : g.words) {
            const std::string base = StoredGreek(word);
            if (words.count(base) != 0 &&
                std::find(bases.begin(), bases.end(), base) == bases.end())
                bases.push_back(base);
        }
        // The grammar knows these forms better than an ending does.
        if (!bases.empty()) forms[form] = bases;
    }

    // Προιόν, προιόντων: a word typed without its diaeresis, where that spelling is no other word.
    BaseFormList undotted;
    for (const auto& entry : words) {
        const std::string variant = WithoutDiaeresis(entry.first);
        if (variant != entry.first && IsGreekWord(entry.first)) undotted[variant] = {entry.first};
    }
    for (const auto& [form, bases] : forms) {
        const std::string variant = WithoutDiaeresis(form);
        if (variant != form) undotted[variant] = bases;
    }
    for (auto& [form, bases] : undotted) {
        if (words.count(form) == 0 && forms.count(form) == 0) forms[form] = std::move(bases);
    }
    return forms;
}

}  // namespace mondaro
