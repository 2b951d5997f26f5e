#include "GreekVerbForms.h"

#include <string_view>

#include "BaseFormRules.h"

namespace mondaro {

namespace {

// The rules are written in small unaccented letters and applied to stored forms.
struct Rule {
    std::string_view from;  // the end of the present stem
    std::string_view to;    // the end of the new stem
};

// Active aorist: the stem's last sound and the sigmatic stem it makes (γράφ-ω, γράψ-ω; ανοίγ-ω,
// ανοίξ-ω; χάν-ω, χάσ-ω; αγοράζ-ω, αγοράσ-ω and παίζ-ω, παίξ-ω; πεθαίν-ω, πεθάν-ω). The longer
// end is tried first and decides.
constexpr Rule kAoristStems[] = {
    {"αιν", "αν"}, {"ευ", "εψ"}, {"αυ", "αψ"}, {"πτ", "ψ"}, {"φτ", "ψ"}, {"χν", "ξ"}, {"γγ", "ξ"},
    {"σκ", "ξ"},   {"π", "ψ"},   {"β", "ψ"},   {"φ", "ψ"},  {"κ", "ξ"},  {"γ", "ξ"},  {"χ", "ξ"},
    {"ζ", "σ"},    {"ζ", "ξ"},   {"ν", "σ"},   {"θ", "σ"},  {"δ", "σ"},
};

// Passive aorist stems of the verbs in -ομαι and of the active verbs: σκέφτ-ομαι, σκέφτ-ηκα;
// παντρεύ-ομαι, παντρεύτ-ηκα; δέχ-ομαι, δέχτ-ηκα; χάν-ομαι, χάθ-ηκα; ετοιμάζ-ομαι, ετοιμάστ-ηκα;
// γράφ-ω, γράφτ-ηκα; φτιάχν-ω, φτιάχτ-ηκα; ανακαλύπτ-ω, ανακαλύφτ-ηκα.
constexpr Rule kPassiveStems[] = {
    {"χν", "χτ"}, {"πτ", "φτ"}, {"φτ", "φτ"}, {"χτ", "χτ"}, {"στ", "στ"}, {"ευ", "ευτ"},
    {"π", "φτ"},  {"β", "φτ"},  {"φ", "φτ"},  {"κ", "χτ"},  {"γ", "χτ"},  {"χ", "χτ"},
    {"ν", "θ"},   {"ζ", "στ"},  {"ζ", "χτ"},  {"θ", "στ"},
};

constexpr std::string_view kPastEndings[] = {"α", "ες", "ε", "αμε", "ατε", "αν", "ανε"};
// The persons whose form keeps the augment when it is short: έ-γραψα but γράψαμε.
constexpr std::string_view kAugmentedEndings[] = {"α", "ες", "ε", "αν"};
constexpr std::string_view kSubjunctiveEndings[] = {"ω",   "εις",  "ει",  "ουμε",
                                                    "ετε", "ειτε", "ουν", "ουνε"};
constexpr std::string_view kImperativeEndings[] = {"ε", "τε"};
constexpr std::string_view kPassivePastEndings[] = {"ηκα",   "ηκες", "ηκε",  "ηκαμε",
                                                    "ηκατε", "ηκαν", "ηκανε"};
// The passive aorist's subjunctive (γραφτ-ώ, γραφτ-εί) and imperative (γράψ-ου is the active
// stem's; γραφτ-είτε).
constexpr std::string_view kPassiveSubjunctiveEndings[] = {"ω",    "εις", "ει",  "ουμε",
                                                           "ειτε", "ουν", "ουνε"};
// The passive present and imperfect of the verbs in -ω (γράφ-εται, γράφ-ονταν) and in -ώ of
// the second conjugation (θεωρ-είται, θεωρ-ούνταν).
constexpr std::string_view kPassivePresentEndings[] = {
    "ομαι",  "εσαι", "εται",  "ομαστε",  "εστε",    "ονται", "ομουν",   "ομουνα",
    "οσουν", "οταν", "οτανε", "ομασταν", "οσασταν", "ονταν", "οντουσαν"};
constexpr std::string_view kContractedPassiveEndings[] = {
    "ουμαι", "εισαι", "ειται", "ουμαστε", "ειστε", "ουνται",  "ουμουν", "ουσουν", "ουνταν",
    "ιεμαι", "ιεσαι", "ιεται", "ιομαστε", "ιεστε", "ιουνται", "ιοταν",  "ιονταν"};
// The passive participle from the passive aorist stem's end: γραφτ-, γραμμ-ένος; ανοιχτ-,
// ανοιγμ-ένος; χτιστ-, χτισμ-ένος; σκοτωθ-, σκοτωμ-ένος; παντρευτ-, παντρεμ-ένος.
constexpr Rule kParticipleStems[] = {
    {"ευτ", "εμ"}, {"φτ", "μμ"}, {"χτ", "γμ"}, {"στ", "σμ"}, {"θ", "μ"},
};
// The present participle of the passive: γραφ-όμενος, ερχ-όμενος; κρατ-ούμενος.
constexpr std::string_view kPresentParticipleStems[] = {"ομ", "ουμ"};
constexpr std::string_view kParticipleEndings[] = {"ενος",  "ενου", "ενο",  "ενε",  "ενοι", "ενων",
                                                   "ενους", "ενη",  "ενης", "ενες", "ενα"};

// The irregular verbs of the grammar, whose past or aorist stem no rule makes from the present:
// each with its past stems (augment included) and its aorist subjunctive stems, and the few
// forms that follow no ending of these (συνέβη, έλα, the short present of πηγαίνω).
struct IrregularVerb {
    std::string_view verb;
    std::vector<std::string_view> pastStems;
    std::vector<std::string_view> aoristStems;
    std::vector<std::string_view> forms;
};

const std::vector<IrregularVerb>& IrregularVerbs() {
    static const std::vector<IrregularVerb> verbs = {
        {"ανεβαινω", {"ανεβηκ"}, {"ανεβ"}, {}},
        {"βαζω", {"εβαλ", "βαλ"}, {"βαλ"}, {}},
        {"βγαζω", {"εβγαλ", "βγαλ"}, {"βγαλ"}, {}},
        {"βγαινω", {"βγηκ"}, {"βγ"}, {}},
        {"βλεπω", {"ειδ"}, {"δ"}, {}},
        {"βρισκω", {"βρηκ"}, {"βρ"}, {}},
        {"γινομαι", {"εγιν", "γιν"}, {"γιν"}, {}},
        {"διαβαινω", {"διαβηκ"}, {"διαβ"}, {}},
        {"δινω", {"εδωσ", "δωσ"}, {"δωσ"}, {}},
        {"ερχομαι", {"ηρθ", "ηλθ"}, {"ερθ", "ρθ"}, {"ελα", "ελατε", "ερχεσαι", "ερχεται"}},
        {"εχω", {"ειχ"}, {}, {}},
        {"θελω", {"ηθελ", "θελησ", "ηθελησ"}, {"θελησ"}, {"θες"}},
        {"καθομαι", {"καθισ", "κατσ"}, {"κατσ", "καθισ"}, {"κατσε"}},
        {"καταλαβαινω", {"καταλαβ"}, {"καταλαβ"}, {}},
        {"κατεβαινω", {"κατεβηκ"}, {"κατεβ"}, {}},
        {"λεω", {"ειπ", "ελεγ"}, {"π"}, {"πες", "πειτε"}},
        {"μαθαινω", {"εμαθ", "μαθ"}, {"μαθ"}, {}},
        {"μενω", {"εμειν", "μειν"}, {"μειν"}, {}},
        {"μπαινω", {"μπηκ"}, {"μπ"}, {}},
        {"ξερω", {"ηξερ"}, {}, {}},
        {"παθαινω", {"επαθ", "παθ"}, {"παθ"}, {}},
        {"παιρνω", {"πηρ"}, {"παρ"}, {}},
        {"πηγαινω", {"πηγ"}, {"πα"}, {"παω", "πας", "παει", "παμε", "πατε", "πανε", "πηγαινε"}},
        {"πεφτω", {"επεσ", "πεσ"}, {"πεσ"}, {}},
        {"πινω", {"ηπι"}, {"πι"}, {}},
        {"στελνω", {"εστειλ", "στειλ"}, {"στειλ"}, {}},
        {"συμβαινω", {"συνεβ"}, {"συμβ"}, {"συνεβη", "συνεβησαν"}},
        {"τρωω",
         {"εφαγ", "φαγ"},
         {"φα", "φαγ"},
         {"τρως", "τρωει", "τρωμε", "τρωτε", "τρωνε", "φας", "φαμε", "φατε", "φανε"}},
        {"φερνω", {"εφερ", "φερ"}, {"φερ"}, {}},
        {"φευγω", {"εφυγ", "φυγ"}, {"φυγ"}, {}},
    };
    return verbs;
}

// The passive stems that no rule makes from the present (δίνω, δόθηκε; λέω, λέγεται and
// ειπώθηκε; κόβω, κόπηκε), with the stems of their passive present.
struct IrregularPassive {
    std::string_view verb;
    std::vector<std::string_view> aoristStems;
    std::vector<std::string_view> presentStems;
};

const std::vector<IrregularPassive>& IrregularPassives() {
    static const std::vector<IrregularPassive> verbs = {
        {"δινω", {"δοθ"}, {"διν"}},
        {"λεω", {"ειπωθ", "λεχθ"}, {"λεγ"}},
        {"ακουω", {"ακουστ"}, {"ακουγ"}},
        {"στελνω", {"σταλθ", "σταλ"}, {}},
        {"πλενω", {"πλυθ"}, {}},
        {"βρισκω", {"βρεθ"}, {}},
        {"κοβω", {"κοπ"}, {}},
        {"βλεπω", {"ειδωθ", "φαν"}, {}},
        {"παιρνω", {"παρθ", "ληφθ"}, {}},
        {"βαζω", {"βαλθ"}, {}},
        {"τρωω", {"φαγωθ"}, {"τρωγ"}},
        {"πινω", {"πιωθ"}, {}},
        {"φερνω", {"φερθ"}, {}},
        {"σπερνω", {"σπαρθ", "σπαρ"}, {}},
        {"δερνω", {"δαρθ", "δαρ"}, {}},
        {"γερνω", {"γειρ"}, {}},
        {"βρεχω", {"βραχ", "βρεχτ"}, {}},
        {"στρεφω", {"στραφ", "στρεφτ"}, {}},
        {"τρεφω", {"τραφ"}, {}},
        {"κλεβω", {"κλαπ", "κλεφτ"}, {}},
        {"θαβω", {"ταφ", "θαφτ"}, {}},
        {"πλεκω", {"πλεχτ", "πλακ"}, {}},
    };
    return verbs;
}

// The syllables of a stored form: its vowel groups, with ι before a vowel read into the next
// syllable (πιά-σα, δου-λειά), as the spoken language has it.
int Syllables(const std::string& form) {
    static const std::string vowels = StoredGreek("αεηιουω") + StoredGreek("ϊϋ");
    static const char iota = StoredGreek("ι")[0];
    int count = 0;
    bool inVowel = false;
    for (size_t i = 0; i < form.size(); ++i) {
        const bool vowel = vowels.find(form[i]) != std::string::npos;
        if (vowel && !inVowel) ++count;
        // ι between a consonant and a vowel belongs to the vowel's syllable.
        if (vowel && form[i] == iota && i > 0 && i + 1 < form.size() &&
            vowels.find(form[i - 1]) == std::string::npos &&
            vowels.find(form[i + 1]) != std::string::npos)
            --count;
        inVowel = vowel;
    }
    return count;
}

bool StartsWithConsonant(const std::string& form) {
    static const std::string vowels = StoredGreek("αεηιουω");
    return !form.empty() && vowels.find(form[0]) == std::string::npos;
}

void Add(std::vector<std::string>& forms, std::string form) {
    if (!form.empty()) forms.push_back(std::move(form));
}

// The past of a stem: έ-γραψα, γράψαμε; a form of two syllables takes the augment ε- (the
// irregular verbs name theirs in their past stems: ήθελα, ήξερα).
void AddPast(std::vector<std::string>& forms, const std::string& stem, bool augment) {
    static const std::string e = StoredGreek("ε");
    for (std::string_view ending : kPastEndings) {
        const std::string form = stem + StoredGreek(ending);
        Add(forms, form);
        if (!augment || !StartsWithConsonant(stem) || Syllables(form) > 2) continue;
        for (std::string_view augmented : kAugmentedEndings) {
            if (augmented == ending) Add(forms, e + form);
        }
    }
}

void AddEndings(std::vector<std::string>& forms, const std::string& stem, const auto& endings) {
    for (std::string_view ending : endings)
        Add(forms, stem + StoredGreek(ending));
}

// The new stems of a present stem by the rules, the first fitting end only (both of ζ).
std::vector<std::string> NewStems(const std::string& stem, const auto& rules) {
    std::vector<std::string> stems;
    std::string_view matched;
    for (const Rule& rule : rules) {
        const std::string from = StoredGreek(rule.from);
        if (!matched.empty() && rule.from != matched) break;
        if (stem.size() <= from.size() || !stem.ends_with(from)) continue;
        matched = rule.from;
        stems.push_back(stem.substr(0, stem.size() - from.size()) + StoredGreek(rule.to));
    }
    return stems;
}

bool IsIrregular(const std::string& verb) {
    for (const IrregularVerb& irregular : IrregularVerbs()) {
        if (StoredGreek(irregular.verb) == verb) return true;
    }
    return false;
}

void AddIrregular(std::vector<std::string>& forms, const std::string& verb) {
    for (const IrregularVerb& irregular : IrregularVerbs()) {
        if (StoredGreek(irregular.verb) != verb) continue;
        for (std::string_view stem : irregular.pastStems)
            AddPast(forms, StoredGreek(stem), false);
        for (std::string_view stem : irregular.aoristStems) {
            AddEndings(forms, StoredGreek(stem), kSubjunctiveEndings);
            AddEndings(forms, StoredGreek(stem), kImperativeEndings);
        }
        for (std::string_view form : irregular.forms)
            Add(forms, StoredGreek(form));
    }
}

// The passive aorist of a passive stem (γραφτ-ηκα, γραφτ-ώ) and its participle (γραμμένος).
void AddPassiveAorist(std::vector<std::string>& forms, const std::string& passiveStem) {
    AddEndings(forms, passiveStem, kPassivePastEndings);
    AddEndings(forms, passiveStem, kPassiveSubjunctiveEndings);
    for (const std::string& participle : NewStems(passiveStem, kParticipleStems))
        AddEndings(forms, participle, kParticipleEndings);
}

// Both stems are made; the one the verb does not take is no word.
void AddPresentParticiple(std::vector<std::string>& forms, const std::string& stem) {
    for (std::string_view participle : kPresentParticipleStems)
        AddEndings(forms, stem + StoredGreek(participle), kParticipleEndings);
}

void AddIrregularPassive(std::vector<std::string>& forms, const std::string& verb) {
    for (const IrregularPassive& irregular : IrregularPassives()) {
        if (StoredGreek(irregular.verb) != verb) continue;
        for (std::string_view stem : irregular.aoristStems)
            AddPassiveAorist(forms, StoredGreek(stem));
        for (std::string_view stem : irregular.presentStems)
            AddEndings(forms, StoredGreek(stem), kPassivePresentEndings);
    }
}

}  // namespace

std::vector<std::string> GreekVerbForms(const std::string& verb) {
    static const std::string active = StoredGreek("ω");
    static const std::string passive = StoredGreek("ομαι");
    static const std::string contractedPassive[] = {StoredGreek("αμαι"), StoredGreek("ουμαι")};
    static const std::string eta = StoredGreek("η");
    std::vector<std::string> forms;
    if (verb.ends_with(passive) && verb.size() > passive.size()) {
        const std::string stem = verb.substr(0, verb.size() - passive.size());
        for (const std::string& passiveStem : NewStems(stem, kPassiveStems))
            AddPassiveAorist(forms, passiveStem);
        AddPresentParticiple(forms, stem);
        return forms;
    }
    for (const std::string& ending : contractedPassive) {
        // Κοιμάμαι, κοιμήθηκα; αρνούμαι, αρνήθηκα.
        if (!verb.ends_with(ending) || verb.size() <= ending.size()) continue;
        const std::string stem = verb.substr(0, verb.size() - ending.size());
        AddPassiveAorist(forms, stem + eta + StoredGreek("θ"));
        AddPresentParticiple(forms, stem);
        return forms;
    }
    if (!verb.ends_with(active) || verb.size() <= active.size()) return forms;
    const std::string stem = verb.substr(0, verb.size() - active.size());
    AddPresentParticiple(forms, stem);
    AddPast(forms, stem, true);  // the imperfect of the verbs that keep their stem
    // An irregular verb of the grammar has the aorist of its own stems only (έμεινα, not μέσω,
    // of μένω; no έξω of έχω).
    std::vector<std::string> aorists;
    if (!IsIrregular(verb)) {
        aorists = NewStems(stem, kAoristStems);
        // Αγαπώ, αγάπησα; βοηθώ, βοήθησα: the contracted verbs, which the stored form does not
        // tell apart from the others.
        aorists.push_back(stem + eta + StoredGreek("σ"));
    }
    for (const std::string& aorist : aorists) {
        AddPast(forms, aorist, true);
        AddEndings(forms, aorist, kSubjunctiveEndings);
        AddEndings(forms, aorist, kImperativeEndings);
    }
    // The passive: γράφ-εται, γράφ-τηκε, γραφτ-εί, γραμμ-ένος; of a contracted verb θεωρ-είται,
    // αγαπ-ιέται, δημιουργ-ήθηκε. A verb in -νω takes -θ- or -στ- (χάθηκε, κλείστηκε), which
    // the stored form cannot tell: both are made.
    AddEndings(forms, stem, kPassivePresentEndings);
    AddEndings(forms, stem, kContractedPassiveEndings);
    std::vector<std::string> passives = NewStems(stem, kPassiveStems);
    if (stem.ends_with(StoredGreek("ν")))
        passives.push_back(stem.substr(0, stem.size() - 1) + StoredGreek("στ"));
    passives.push_back(stem + eta + StoredGreek("θ"));
    // Ιδρύ-ω, ιδρύθ-ηκα: a stem that ends in a vowel.
    static const std::string vowels = StoredGreek("αεηιουω");
    if (vowels.find(stem.back()) != std::string::npos) passives.push_back(stem + StoredGreek("θ"));
    for (const std::string& passive : passives)
        AddPassiveAorist(forms, passive);
    return forms;
}

std::vector<std::string> GreekIrregularVerbForms(const std::string& verb) {
    std::vector<std::string> forms;
    AddIrregular(forms, verb);
    AddIrregularPassive(forms, verb);
    return forms;
}

}  // namespace mondaro
