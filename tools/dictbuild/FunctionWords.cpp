/*
 * Gives a word's part of speech from fixed word tables and from the way the word ends. The English
 * lookups compare the stored form directly with capital literals, while the Greek tables and
 * endings are written in UTF-8 and must pass through the code page before they can be compared.
 * Greek has two tables because folding drops the accents: one is keyed by folded capitals, the
 * other by capitals that still carry their accents. The public functions do not call one another,
 * so a caller that wants a listed word to win over its shape must ask for the listed word first.
 * The only state is two maps, each built on first use and not changed afterwards.
 */
#include "FunctionWords.h"

#include <array>
#include <map>
#include <string>
#include <utility>

#include "CharacterRules.h"
#include "CodePageText.h"
#include "Language.h"
#include "PosLabels.h"

namespace mondaro {

namespace {

// Short names that keep the tables below in narrow columns. The tables also use kLabelV and
// kLabelA directly, for forms such as IS and MANY. The lookups hand these numbers straight to the
// caller and use -1 for "not listed", so no label may itself be -1.
constexpr int kArticle = kLabelArt;
constexpr int kAdverb = kLabelAdv;
constexpr int kPreposition = kLabelPrep;
constexpr int kInterjection = kLabelIntrj;
constexpr int kConjunction = kLabelConj;
constexpr int kPronoun = kLabelPron;
constexpr int kAuxiliary = kLabelAux;
constexpr int kNumeral = kLabelNum;
constexpr int kParticle = kLabelPart;

// Words whose usual part of speech is the closed class given; words as often something else
// ("over", "since", "that", "one") are left out.
constexpr std::pair<std::string_view, int> kWords[] = {
    {"A", kArticle},           {"AN", kArticle},          {"THE", kArticle},
    {"OF", kPreposition},      {"WITH", kPreposition},    {"FROM", kPreposition},
    {"TO", kPreposition},      {"BY", kPreposition},      {"FOR", kPreposition},
    {"AT", kPreposition},      {"IN", kPreposition},      {"ON", kPreposition},
    {"INTO", kPreposition},    {"ONTO", kPreposition},    {"UPON", kPreposition},
    {"AMONG", kPreposition},   {"AMONGST", kPreposition}, {"BETWEEN", kPreposition},
    {"WITHOUT", kPreposition}, {"WITHIN", kPreposition},  {"DURING", kPreposition},
    {"TOWARD", kPreposition},  {"TOWARDS", kPreposition}, {"AGAINST", kPreposition},
    {"AND", kConjunction},     {"OR", kConjunction},      {"BUT", kConjunction},
    {"NOR", kConjunction},     {"BECAUSE", kConjunction}, {"ALTHOUGH", kConjunction},
    {"THOUGH", kConjunction},  {"IF", kConjunction},      {"UNLESS", kConjunction},
    {"WHETHER", kConjunction}, {"THAN", kConjunction},    {"I", kPronoun},
    {"YOU", kPronoun},         {"HE", kPronoun},          {"SHE", kPronoun},
    {"IT", kPronoun},          {"WE", kPronoun},          {"THEY", kPronoun},
    {"ME", kPronoun},          {"HIM", kPronoun},         {"HER", kPronoun},
    {"US", kPronoun},          {"THEM", kPronoun},        {"MYSELF", kPronoun},
    {"YOURSELF", kPronoun},    {"HIMSELF", kPronoun},     {"HERSELF", kPronoun},
    {"ITSELF", kPronoun},      {"OURSELVES", kPronoun},   {"THEMSELVES", kPronoun},
    {"WHO", kPronoun},         {"WHOM", kPronoun},        {"WHOSE", kPronoun},
    {"SOMEONE", kPronoun},     {"SOMEBODY", kPronoun},    {"EVERYONE", kPronoun},
    {"EVERYBODY", kPronoun},   {"NOBODY", kPronoun},      {"ANYONE", kPronoun},
    {"ANYBODY", kPronoun},     {"SOMETHING", kPronoun},   {"EVERYTHING", kPronoun},
    {"NOTHING", kPronoun},     {"ANYTHING", kPronoun},    {"MINE", kPronoun},
    {"YOURS", kPronoun},       {"HERS", kPronoun},        {"OURS", kPronoun},
    {"THEIRS", kPronoun},      {"MY", kPronoun},          {"YOUR", kPronoun},
    {"HIS", kPronoun},         {"ITS", kPronoun},         {"OUR", kPronoun},
    {"THEIR", kPronoun},       {"THIS", kPronoun},        {"THESE", kPronoun},
    {"THOSE", kPronoun},       {"WHAT", kPronoun},        {"WHICH", kPronoun},
    {"CAN", kAuxiliary},       {"COULD", kAuxiliary},     {"MAY", kAuxiliary},
    {"MIGHT", kAuxiliary},     {"MUST", kAuxiliary},      {"SHALL", kAuxiliary},
    {"SHOULD", kAuxiliary},    {"WILL", kAuxiliary},      {"WOULD", kAuxiliary},
    {"NOT", kParticle},        {"YES", kParticle},        {"YEAH", kParticle},
    {"OH", kInterjection},     {"HEY", kInterjection},    {"HI", kInterjection},
    {"OK", kInterjection},     {"OKAY", kInterjection},   {"EVERY", kPronoun},
    {"EACH", kPronoun},        {"FIRST", kNumeral},       {"SECOND", kNumeral},
    {"THIRD", kNumeral},       {"IS", kLabelV},           {"ARE", kLabelV},
    {"AM", kLabelV},           {"WAS", kLabelV},          {"WERE", kLabelV},
    {"BE", kLabelV},           {"BEEN", kLabelV},         {"HAVE", kLabelV},
    {"HAS", kLabelV},          {"HAD", kLabelV},          {"DO", kLabelV},
    {"DOES", kLabelV},         {"DID", kLabelV},          {"TWO", kNumeral},
    {"THREE", kNumeral},       {"FOUR", kNumeral},        {"FIVE", kNumeral},
    {"SIX", kNumeral},         {"SEVEN", kNumeral},       {"EIGHT", kNumeral},
    {"NINE", kNumeral},        {"TEN", kNumeral},         {"ELEVEN", kNumeral},
    {"TWELVE", kNumeral},      {"TWENTY", kNumeral},      {"HUNDRED", kNumeral},
    {"THOUSAND", kNumeral},    {"MILLION", kNumeral},     {"HELLO", kInterjection},
    {"ALAS", kInterjection},   {"OUCH", kInterjection},   {"HURRAH", kInterjection},
    {"HOORAY", kInterjection}, {"PERHAPS", kAdverb},      {"MAYBE", kAdverb},
    {"MANY", kLabelA},         {"FEW", kLabelA},          {"SEVERAL", kLabelA},
    {"WHY", kAdverb},          {"HOW", kAdverb},          {"EXCEPT", kPreposition},
};

// Greek in UTF-8, small letters; folded to stored forms when first asked for. Besides the closed
// classes: the commonest adverbs, the adverbs of place in -ω (which end like a verb: γύρω), the
// adjectives of quantity and the forms of είμαι, as the English list has those of "be".
constexpr std::pair<std::string_view, int> kGreekWords[] = {
    {"ο", kArticle},           {"η", kArticle},
    {"το", kArticle},          {"οι", kArticle},
    {"τα", kArticle},          {"του", kArticle},
    {"της", kArticle},         {"των", kArticle},
    {"τον", kArticle},         {"την", kArticle},
    {"τη", kArticle},          {"τους", kArticle},
    {"τις", kArticle},         {"ένας", kArticle},
    {"μια", kArticle},         {"μία", kArticle},
    {"ένα", kArticle},         {"ενός", kArticle},
    {"μιας", kArticle},        {"έναν", kArticle},
    {"εγώ", kPronoun},         {"εσύ", kPronoun},
    {"αυτός", kPronoun},       {"αυτή", kPronoun},
    {"αυτό", kPronoun},        {"εμείς", kPronoun},
    {"εσείς", kPronoun},       {"αυτοί", kPronoun},
    {"αυτές", kPronoun},       {"αυτά", kPronoun},
    {"αυτόν", kPronoun},       {"αυτήν", kPronoun},
    {"αυτούς", kPronoun},      {"εμένα", kPronoun},
    {"εσένα", kPronoun},       {"μένα", kPronoun},
    {"σένα", kPronoun},        {"μου", kPronoun},
    {"σου", kPronoun},         {"μας", kPronoun},
    {"σας", kPronoun},         {"εκείνος", kPronoun},
    {"εκείνη", kPronoun},      {"εκείνο", kPronoun},
    {"εκείνοι", kPronoun},     {"ποιος", kPronoun},
    {"ποια", kPronoun},        {"ποιο", kPronoun},
    {"τι", kPronoun},          {"κάτι", kPronoun},
    {"τίποτα", kPronoun},      {"τίποτε", kPronoun},
    {"κάποιος", kPronoun},     {"κάποια", kPronoun},
    {"κάποιο", kPronoun},      {"κανείς", kPronoun},
    {"κανένας", kPronoun},     {"καθένας", kPronoun},
    {"οποίος", kPronoun},      {"όλοι", kPronoun},
    {"τέτοιος", kPronoun},     {"εαυτός", kPronoun},
    {"κάθε", kPronoun},        {"άλλος", kPronoun},
    {"άλλη", kPronoun},        {"άλλο", kPronoun},
    {"άλλοι", kPronoun},       {"μερικοί", kPronoun},
    {"δικός", kPronoun},       {"δική", kPronoun},
    {"δικό", kPronoun},        {"πρώτος", kNumeral},
    {"πρώτη", kNumeral},       {"πρώτο", kNumeral},
    {"δεύτερος", kNumeral},    {"τρίτος", kNumeral},
    {"σε", kPreposition},      {"από", kPreposition},
    {"για", kPreposition},     {"με", kPreposition},
    {"προς", kPreposition},    {"χωρίς", kPreposition},
    {"ως", kPreposition},      {"κατά", kPreposition},
    {"παρά", kPreposition},    {"αντί", kPreposition},
    {"διά", kPreposition},     {"μέχρι", kPreposition},
    {"έως", kPreposition},     {"μέσω", kPreposition},
    {"στο", kPreposition},     {"στη", kPreposition},
    {"στην", kPreposition},    {"στον", kPreposition},
    {"στα", kPreposition},     {"στις", kPreposition},
    {"στους", kPreposition},   {"στου", kPreposition},
    {"στης", kPreposition},    {"εναντίον", kPreposition},
    {"περί", kPreposition},    {"επί", kPreposition},
    {"υπό", kPreposition},     {"υπέρ", kPreposition},
    {"εκ", kPreposition},      {"εξ", kPreposition},
    {"εν", kPreposition},      {"προ", kPreposition},
    {"συν", kPreposition},     {"άνευ", kPreposition},
    {"πλην", kPreposition},    {"και", kConjunction},
    {"κι", kConjunction},      {"αλλά", kConjunction},
    {"όμως", kConjunction},    {"αν", kConjunction},
    {"εάν", kConjunction},     {"ότι", kConjunction},
    {"επειδή", kConjunction},  {"διότι", kConjunction},
    {"όταν", kConjunction},    {"ενώ", kConjunction},
    {"αφού", kConjunction},    {"ούτε", kConjunction},
    {"μήτε", kConjunction},    {"είτε", kConjunction},
    {"ώστε", kConjunction},    {"οπότε", kConjunction},
    {"καθώς", kConjunction},   {"μα", kConjunction},
    {"παρόλο", kConjunction},  {"να", kParticle},
    {"θα", kParticle},         {"δεν", kParticle},
    {"δε", kParticle},         {"μην", kParticle},
    {"μη", kParticle},         {"ας", kParticle},
    {"δύο", kNumeral},         {"δυο", kNumeral},
    {"τρία", kNumeral},        {"τρεις", kNumeral},
    {"τέσσερα", kNumeral},     {"τέσσερις", kNumeral},
    {"πέντε", kNumeral},       {"έξι", kNumeral},
    {"εφτά", kNumeral},        {"επτά", kNumeral},
    {"οκτώ", kNumeral},        {"οχτώ", kNumeral},
    {"εννιά", kNumeral},       {"εννέα", kNumeral},
    {"δέκα", kNumeral},        {"έντεκα", kNumeral},
    {"δώδεκα", kNumeral},      {"είκοσι", kNumeral},
    {"τριάντα", kNumeral},     {"σαράντα", kNumeral},
    {"πενήντα", kNumeral},     {"εκατό", kNumeral},
    {"χίλια", kNumeral},       {"αχ", kInterjection},
    {"ωχ", kInterjection},     {"ω", kInterjection},
    {"ε", kInterjection},      {"μπα", kInterjection},
    {"όπα", kInterjection},    {"ουφ", kInterjection},
    {"μπράβο", kInterjection}, {"εδώ", kAdverb},
    {"εκεί", kAdverb},         {"κάτω", kAdverb},
    {"πάνω", kAdverb},         {"έξω", kAdverb},
    {"μέσα", kAdverb},         {"πίσω", kAdverb},
    {"τώρα", kAdverb},         {"τότε", kAdverb},
    {"ποτέ", kAdverb},         {"πάντα", kAdverb},
    {"πολύ", kAdverb},         {"λίγο", kAdverb},
    {"καλά", kAdverb},         {"έτσι", kAdverb},
    {"όχι", kAdverb},          {"ναι", kAdverb},
    {"μόνο", kAdverb},         {"μαζί", kAdverb},
    {"ακόμα", kAdverb},        {"ακόμη", kAdverb},
    {"ίσως", kAdverb},         {"ξανά", kAdverb},
    {"πια", kAdverb},          {"ήδη", kAdverb},
    {"σήμερα", kAdverb},       {"αύριο", kAdverb},
    {"χθες", kAdverb},         {"χτες", kAdverb},
    {"απόψε", kAdverb},        {"πώς", kAdverb},
    {"μακριά", kAdverb},       {"κοντά", kAdverb},
    {"αμέσως", kAdverb},       {"πότε", kAdverb},
    {"γιατί", kConjunction},   {"όπως", kConjunction},
    {"μετά", kAdverb},         {"πριν", kAdverb},
    {"λοιπόν", kAdverb},       {"πιο", kAdverb},
    {"τόσο", kAdverb},         {"εντάξει", kAdverb},
    {"γύρω", kAdverb},         {"άνω", kAdverb},
    {"έσω", kAdverb},          {"παραπάνω", kAdverb},
    {"παρακάτω", kAdverb},     {"υπεράνω", kAdverb},
    {"αποκάτω", kAdverb},      {"είμαι", kLabelV},
    {"είσαι", kLabelV},        {"είναι", kLabelV},
    {"είμαστε", kLabelV},      {"είστε", kLabelV},
    {"ήμουν", kLabelV},        {"ήσουν", kLabelV},
    {"ήταν", kLabelV},         {"ήμασταν", kLabelV},
    {"ήσασταν", kLabelV},      {"πολύς", kLabelA},
    {"πολλή", kLabelA},        {"πολλοί", kLabelA},
    {"πολλές", kLabelA},       {"πολλά", kLabelA},
    {"λίγος", kLabelA},        {"λίγη", kLabelA},
    {"λίγοι", kLabelA},        {"λίγες", kLabelA},
    {"λίγα", kLabelA},         {"σαν", kConjunction},
};

// Function words that fold with a word of another class (εκτός, έκτος; ζήτω, ζητώ), in UTF-8.
constexpr std::pair<std::string_view, int> kAccentedGreekWords[] = {
    {"εκτός", kPreposition},
    {"έκτος", kNumeral},
    {"ζήτω", kInterjection},
};

// Turns kGreekWords into a map from folded capitals to label, the form in which
// GreekFunctionWordLabel receives its words. The map lives until the program ends, so the returned
// reference stays valid.
const std::map<std::string, int>& GreekWords() {
    // The initialiser of a local static runs once, on the first call, and the language makes other
    // threads wait for it. Later calls only read the finished map, so they need no lock.
    static const std::map<std::string, int> words = [] {
        std::map<std::string, int> stored;
        std::string bytes;
        for (const auto& [word, label] : kGreekWords) {
            // A word that the code page cannot hold is left out, and `bytes` is read only after a
            // successful conversion. When two spellings fold to the same key, emplace keeps the
            // earlier one: μια and μία both become ΜΙΑ, and the second changes nothing. If such a
            // pair ever had different labels, their order in the table would decide.
            if (ToCodePage(word, kGreek, bytes))
                stored.emplace(FoldedCapitals(bytes, kGreek), label);
        }
        return stored;
    }();
    return words;
}

// Tells whether a stored Greek word has the given ending with at least two letters before it. The
// ending is written in UTF-8 small letters and is converted on each call; the word must already be
// in folded capitals.
bool EndsWith(std::string_view word, std::string_view utf8Ending) {
    std::string ending;
    // An ending that cannot be converted matches nothing. Without this return, a failed conversion
    // could leave an ending that fits words it should not.
    if (!ToCodePage(utf8Ending, kGreek, ending)) return false;
    // Folding gives the ending the same shape as the stored word: capitals without accents, with
    // the final ς as Σ. One unaccented ending therefore covers both -ω and -ώ.
    ending = FoldedCapitals(ending, kGreek);
    // Code page 1253 uses one byte for a letter, so sizes count letters. For the ending Ω the word
    // needs more than 2 bytes: ΛΕΩ has 3 and passes, ΖΩ has 2 and does not. This keeps very short
    // words from being judged by their last letter.
    return word.size() > ending.size() + 1 && word.ends_with(ending);
}

}  // namespace

// Expects a word that is already folded; small letters or accents are not folded here and simply
// find nothing.
int GreekFunctionWordLabel(std::string_view storedWord) {
    const auto& words = GreekWords();
    // The map compares std::string keys only, so the view has to be copied into a string for the
    // search.
    auto found = words.find(std::string(storedWord));
    return found == words.end() ? -1 : found->second;
}

// Looks the spelling up in a small map of its own whose keys keep their accents. The plain
// capitals ΕΚΤΟΣ, which could be either word, match no key and give -1.
int GreekAccentedFunctionWordLabel(std::string_view spelling) {
    static const std::map<std::string, int> words = [] {
        std::map<std::string, int> capitals;
        std::string bytes;
        for (const auto& [word, label] : kAccentedGreekWords) {
            // UpperCase is used here instead of FoldedCapitals because the accent is all that
            // separates these words. Folded, εκτός and έκτος would share one key, and the second
            // label would be lost.
            if (ToCodePage(word, kGreek, bytes)) capitals.emplace(UpperCase(bytes, kGreek), label);
        }
        return capitals;
    }();
    // The spelling goes through the same UpperCase as the keys, so εκτός and Εκτός both reach the
    // same entry. Changing one side without the other would make every lookup miss.
    auto found = words.find(UpperCase(spelling, kGreek));
    return found == words.end() ? -1 : found->second;
}

// Tries the endings from the strongest evidence to the weakest: verb, then sure adjective, then
// the bare adjective endings. The first hit returns, so `adjectiveElsewhere` cannot overrule a
// verb ending. The word tables are not consulted: ΕΓΩ and ΓΥΡΩ come out as verbs here, although
// the table has them as pronoun and adverb.
int GreekShapeLabel(std::string_view storedWord, bool adjectiveElsewhere) {
    // One word: a phrase's last word says nothing of the phrase.
    if (storedWord.find(' ') != std::string_view::npos) return -1;
    // The present's lemma, then the endings of the other persons and of the passive aorist,
    // which no noun or adjective has.
    for (std::string_view ending :
         {"ομαι", "αμαι", "ουμαι", "ιεμαι", "ω", "ει", "ουν", "ουνε", "ουμε", "ετε", "εται",
          "ονται", "ομαστε", "ηκα", "ηκε", "ηκαμε", "ηκατε", "ηκαν", "ηκανε"})
        if (EndsWith(storedWord, ending)) return kLabelV;
    // Participles, adjectives of -ικός and the comparative and superlative are adjectives
    // whatever the other language says.
    for (std::string_view ending :
         {"μενος", "μενη", "μενο", "ικος", "ικη", "ικο", "τερος", "τατος"})
        if (EndsWith(storedWord, ending)) return kLabelA;
    // These endings are shared with many nouns (ΔΡΟΜΟΣ), so they count only when the other
    // language supports them. ΜΙΚΡΟΣ has no ending from the lists above; with the flag set, its 6
    // letters against the 2 of ΟΣ give A, and without the flag the result is -1.
    if (adjectiveElsewhere) {
        for (std::string_view ending : {"ος", "η", "ο"})
            if (EndsWith(storedWord, ending)) return kLabelA;
    }
    // Reached by words such as ΣΠΙΤΙ, which has none of the endings, and by words too short for
    // EndsWith, including an empty one.
    return -1;
}

// Judges by the last letters alone and compares with capitals, so a word in small letters gives
// false. The endings are plain ASCII and need no conversion, unlike the Greek ones.
bool HasEnglishAdjectiveShape(std::string_view storedWord) {
    // The minimum counts the whole word, ending included. It keeps out short words that merely end
    // alike, such as RED, FIVE and FISH, while FAMOUS passes with 6 letters. Phrases are refused,
    // as in GreekShapeLabel.
    if (storedWord.size() < 5 || storedWord.find(' ') != std::string_view::npos) return false;
    for (std::string_view ending : {"FUL", "OUS", "IVE", "ABLE", "IBLE", "LESS", "ISH", "ED"})
        if (storedWord.ends_with(ending)) return true;
    return false;
}

// Searches kWords from the start for an exact match: THE gives the article label, "the" gives -1.
// The answer is not always a closed class, since the table also lists verb forms (IS, HAD) as V
// and words of quantity (MANY, FEW) as A.
int EnglishFunctionWordLabel(std::string_view storedWord) {
    // The table is a compile-time array in no sorted order, so a new entry can go anywhere, but a
    // binary search would not work on it. If a word were listed twice, the earlier entry would
    // win.
    for (const auto& [word, label] : kWords)
        if (word == storedWord) return label;
    return -1;
}

}  // namespace mondaro
