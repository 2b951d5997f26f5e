#include "DictionaryCompiler.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <unordered_map>

#include "CharacterRules.h"
#include "DictionaryData.h"
#include "FunctionWords.h"
#include "GreekVerbForms.h"
#include "Language.h"
#include "PackedTableWriter.h"
#include "PosLabels.h"
#include "TranslationOrder.h"
#include "TranslationRecord.h"
#include "TrieFormat.h"
#include "WordListWriter.h"
#include "WordTrieWriter.h"

namespace mondaro {

namespace {

// Past this rank a word counts as rare: an English word written like a Greek one is then taken
// for the Greek word in Latin letters.
constexpr int kRareRank = 20000;
constexpr std::array<int, 8> kClosedClassLabels = {kLabelArt,  kLabelIntrj, kLabelPrep, kLabelConj,
                                                   kLabelPron, kLabelAux,   kLabelNum,  kLabelPart};

int IndexOf(int language) {
    return language == kEnglish ? 0 : 1;
}
int LanguageOf(int index) {
    return index == 0 ? kEnglish : kGreek;
}

// The text without its parenthesised notes: "ΣΠΙΤΙ (ΤΟ ΚΤΙΡΙΟ)" is the word ΣΠΙΤΙ.
std::string WithoutNotes(const std::string& text) {
    std::string bare;
    int depth = 0;
    for (char c : text) {
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (depth == 0)
            bare += c;
    }
    size_t first = bare.find_first_not_of(' '), last = bare.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : bare.substr(first, last - first + 1);
}

// The closed class (article, preposition, conjunction, ...) on which all labelled translations of
// a row agree, -1 when they agree on none. A function word's translations are function words of
// its kind: "the" has ο, an article, so τα, οι, το are articles too.
int SharedClosedClass(const std::vector<DictionaryCompiler::Translation>& row) {
    int shared = -1;
    for (const DictionaryCompiler::Translation& t : row) {
        if (t.label < 0) continue;
        if (shared >= 0 && t.label != shared) return -1;
        shared = t.label;
    }
    const bool closed = std::find(kClosedClassLabels.begin(), kClosedClassLabels.end(), shared) !=
                        kClosedClassLabels.end();
    return closed ? shared : -1;
}

// Abbreviations that end in a full stop inside a text ("TRITICUM TURGIDUM SUBSP. DURUM", "ΣΥΝΔΕΩ
// ΚΠ. ΜΕ"), in stored form.
constexpr std::string_view kAbbreviations[] = {
    "SUBSP", "SSP", "VAR", "CF", "ETC", "ST", "MR", "DR", "\xCA\xD0", "\xCA\xD4", "\xCA\xCB\xD0",
};

constexpr char kUpsilon = '\xD5', kIota = '\xC9';

// One key for the spellings of a Greek word that differ only in υ for ι.
std::string SpellingKey(std::string word) {
    std::replace(word.begin(), word.end(), kUpsilon, kIota);
    return word;
}

// The class of a function word of the language of index `index` in stored form, -1 for others.
int FunctionWordLabel(int index, const std::string& stored) {
    return index == 0 ? EnglishFunctionWordLabel(stored) : GreekFunctionWordLabel(stored);
}

// Whether a Greek word as its source spells it (code page 1253, with its accents) is a
// comparative or superlative: -ότερος, -ύτερος, -ώτερος, -έστερος, -ότατος, -ύτατος, -έστατος in
// any gender, or πιο and a word. κοφτερός and αριστερός are no comparatives.
bool IsGreekComparative(const std::string& spelling) {
    if (spelling.starts_with("\xF0\xE9\xEF ")) return true;  // πιο
    if (spelling.find(' ') != std::string::npos ||
        GreekFunctionWordLabel(FoldedCapitals(spelling, kGreek)) >= 0)
        return false;
    for (std::string_view stem :
         {"\xFC\xF4\xE5\xF1", "\xFD\xF4\xE5\xF1", "\xFE\xF4\xE5\xF1", "\xDD\xF3\xF4\xE5\xF1",
          "\xFC\xF4\xE1\xF4", "\xFD\xF4\xE1\xF4", "\xDD\xF3\xF4\xE1\xF4"}) {
        const size_t at = spelling.rfind(stem);
        if (at != std::string::npos && at >= 2 && spelling.size() > at + stem.size() &&
            spelling.size() - at - stem.size() <= 2)
            return true;
    }
    return false;
}

// Whether an English stored word may be a comparative or superlative: -ER, -EST, MORE ..., and
// the irregular ones.
bool MayBeEnglishComparative(const std::string& english) {
    static const std::set<std::string, std::less<>> kIrregular = {
        "MORE", "MOST", "LESS", "LEAST", "BETTER", "BEST", "WORSE", "WORST", "FURTHER"};
    const std::string first = english.substr(0, english.find(' '));
    return first.ends_with("ER") || first.ends_with("EST") || kIrregular.count(first) != 0;
}

// Whether a stored form of a Greek verb is a participle (-μένος, -θείς in any gender or case),
// which is used as an adjective or an adverb (αναστατωμένα, agitatedly; δοθείς, given); the
// past of περιμένω, περίμενα, is none.
bool IsGreekParticiple(std::string_view form, std::string_view verb) {
    const size_t passive = form.rfind("\xCC\xC5\xCD");  // -μεν-
    if (passive != std::string_view::npos && form.size() - passive <= 6 &&
        passive + 4 > verb.size())
        return true;
    return form.find("\xC8\xC5\xC9\xD3") != std::string_view::npos ||  // -θεισ-
           form.find("\xC8\xC5\xCD\xD4") != std::string_view::npos;    // -θεντ-
}

bool IsGreekVowel(unsigned char c) {
    // Stored capitals of code page 1253: Α Ε Η Ι Ο Υ Ω and those with a diaeresis.
    return c == 0xC1 || c == 0xC5 || c == 0xC7 || c == 0xC9 || c == 0xCF || c == 0xD5 ||
           c == 0xD9 || c == 0xDA || c == 0xDB;
}

}  // namespace

std::vector<size_t> DictionaryCompiler::SentenceBreaks(std::string_view text) {
    std::vector<size_t> breaks;
    for (size_t at = text.find(". "); at != std::string_view::npos; at = text.find(". ", at + 1)) {
        const size_t wordStart = at == 0 ? 0 : text.find_last_of(" .", at - 1);
        const size_t start = wordStart == std::string_view::npos ? 0 : wordStart + 1;
        const std::string_view before = text.substr(start, at - start);
        if (at == 0 || text[at - 1] == '.' || before.size() < 2) continue;
        std::string upper(before);
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (std::find(std::begin(kAbbreviations), std::end(kAbbreviations), upper) ==
                std::end(kAbbreviations) &&
            std::find(std::begin(kAbbreviations), std::end(kAbbreviations), before) ==
                std::end(kAbbreviations))
            breaks.push_back(at);
    }
    return breaks;
}

bool DictionaryCompiler::IsCutOff(const std::string& word,
                                  const std::vector<std::string>& siblings) {
    if (word.empty() || word.find(' ') != std::string::npos) return false;
    const auto last = static_cast<unsigned char>(word.back());
    if (IsGreekVowel(last) || last == 0xCD || last == 0xD3) return false;  // nor Ν, Σ
    return std::any_of(siblings.begin(), siblings.end(), [&word](const std::string& other) {
        return other.size() > word.size() && other.starts_with(word);
    });
}

bool DictionaryCompiler::IsSplitTail(const std::string& spelling, const std::string& word,
                                     const std::vector<std::string>& siblings) {
    // The piece keeps the accent of its syllable: "ένος" of "βρεγμένος".
    const auto first = spelling.empty() ? 0 : static_cast<unsigned char>(spelling[0]);
    const bool accented = (first >= 0xDC && first <= 0xDF) || (first >= 0xFC && first <= 0xFE);
    if (!accented || word.find(' ') != std::string::npos) return false;
    return std::any_of(siblings.begin(), siblings.end(), [&word](const std::string& other) {
        return other.size() >= word.size() + 2 && other.ends_with(word) &&
               !IsGreekVowel(static_cast<unsigned char>(other[other.size() - word.size() - 1])) &&
               other[other.size() - word.size() - 1] != ' ';
    });
}

bool DictionaryCompiler::IsKnownGreekWord(const std::string& word) const {
    if (greekHeadwords_.count(word) != 0) return true;
    return frequencies_ != nullptr && (*frequencies_)[1].RankOfStored(word) > 0;
}

// The form a typed key takes before the search, so that typing a headword finds it.
std::string DictionaryCompiler::StoredForm(const std::string& text, int language) {
    std::string folded = FoldedCapitals(text, language);
    if (folded.empty() || folded.size() > size_t(trie::kMaxWordLength)) return {};
    return folded;
}

void DictionaryCompiler::Collect(const std::vector<SourceEntry>& entries, int from) {
    int to = 1 - from;
    for (const SourceEntry& entry : entries) {
        std::vector<Target> targets;
        for (const SourceTranslation& translation : entry.translations) {
            std::string target = StoredForm(translation.text, LanguageOf(to));
            if (target.empty()) {
                ++droppedTexts_;
                continue;
            }
            targets.push_back({target, translation.label >= 0 ? translation.label : entry.label,
                               translation.text, entry.headword, int(targets.size())});
        }
        // Pieces of a Greek word that the source left beside the word itself go.
        if (LanguageOf(to) == kGreek) {
            std::vector<std::string> words;
            for (const Target& t : targets)
                words.push_back(t.word);
            std::erase_if(targets, [&](const Target& t) {
                const bool fragment = (IsCutOff(t.word, words) && !IsKnownGreekWord(t.word)) ||
                                      IsSplitTail(t.spelling, t.word, words);
                fragments_ += fragment;
                return fragment;
            });
        }
        // A headword is only kept with something to show for it.
        if (targets.empty()) continue;
        // Two headwords glued into one ("embalm. soothe") are two articles.
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t at : SentenceBreaks(entry.headword)) {
            parts.push_back(entry.headword.substr(start, at - start));
            start = at + 2;
        }
        parts.push_back(entry.headword.substr(start));
        for (const std::string& part : parts) {
            std::string head = StoredForm(part, LanguageOf(from));
            if (head.empty()) {
                ++droppedTexts_;
                continue;
            }
            WordInfo& info = maps_[static_cast<size_t>(from)][head];
            if (info.headLabel < 0) info.headLabel = entry.label;
            for (Target target : targets) {
                target.headSpelling = part;
                info.own.push_back(target);
                maps_[static_cast<size_t>(to)][target.word].reverse.push_back(
                    {head, target.label, part, target.spelling, target.position});
            }
        }
    }
}

// A translation without a label takes the label that the other dictionary gives the same pair,
// then the class of a function word of either language (a closed class or an adverb also
// overrules a source's N, and a Greek adverb a source's A), then the class that a Greek word's
// shape tells, then ADV for an English adverb of an adjective (REALLY), then the label of the
// target word's own entry, then that of the row's own headword
// ("construct" has none, but its translation χτίζω is a verb); -1 when none of them is known.
int DictionaryCompiler::KnownLabel(const Target& target, const std::string& head,
                                   const WordInfo& info, int index) {
    // Either side may be a function word, which the sources rarely tag, or tag as nouns (θα).
    const std::string& english = index == 0 ? head : target.word;
    const std::string greek = WithoutNotes(index == 0 ? target.word : head);
    const int englishWord = EnglishFunctionWordLabel(english);
    int greekWord = GreekFunctionWordLabel(greek);
    if (greekWord < 0)
        greekWord =
            GreekAccentedFunctionWordLabel(index == 0 ? target.spelling : target.headSpelling);
    const bool grammarKnows = englishWord >= 0 || greekWord >= 0;
    auto functionClass = [&]() {
        if (englishWord >= 0) {
            ++labelSources_.functionWord;
            return englishWord;
        }
        ++labelSources_.greekWord;
        return greekWord;
    };
    // A function word is no noun, whatever a source says; a verb or adjective of the lists may
    // well be one too (το είναι, being).
    auto isClosed = [](int label) {
        return std::find(kClosedClassLabels.begin(), kClosedClassLabels.end(), label) !=
                   kClosedClassLabels.end() ||
               label == kLabelAdv;
    };
    const bool noNoun = isClosed(englishWord) || isClosed(greekWord);
    // An adverb does not inflect: a source's A for πίσω, κάτω is a slip.
    const bool noAdjective = greekWord == kLabelAdv;
    // The sources call "particle" what the grammar names a conjunction or a preposition (σαν,
    // like; μα, by); να, "to", is one.
    const bool noParticle = grammarKnows && englishWord != kLabelPart && greekWord != kLabelPart;
    auto taken = [noNoun, noAdjective, noParticle](int label) {
        return label >= 0 && !(noNoun && label == kLabelN) && !(noAdjective && label == kLabelA) &&
               !(noParticle && label == kLabelPart);
    };
    if (taken(target.label)) {
        ++labelSources_.given;
        return target.label;
    }
    // A row holds each pair as given by both dictionaries: one of them may label it.
    for (const std::vector<Target>* given : {&info.own, &info.reverse}) {
        for (const Target& pair : *given) {
            if (pair.word == target.word && taken(pair.label)) {
                ++labelSources_.otherPair;
                return pair.label;
            }
        }
    }
    if (grammarKnows) return functionClass();
    // Then the shape of the Greek word: both say more of the pair than the label of a whole
    // article.
    const bool adjective = KnownAdjective(english) || HasEnglishAdjectiveShape(english);
    const int shape = GreekShapeLabel(greek, adjective);
    if (shape >= 0) {
        ++labelSources_.greekShape;
        return shape;
    }
    if (IsVerbFormPair(english, greek) ||
        (IsGreekVerbForm(greek) &&
         (englishVerbForms_.count(english) != 0 || SourceLabels(0, english).count(kLabelV) != 0))) {
        ++labelSources_.verbForm;
        return kLabelV;
    }
    // An English adverb of -LY, unless its Greek word is an adjective's (ζωηρός, lively).
    if (IsAdverbOfAdjective(english) && !greek.ends_with("\xCF\xD3") &&
        !greek.ends_with("\xC7\xD3")) {
        ++labelSources_.englishShape;
        return kLabelAdv;
    }
    const WordMap& other = maps_[static_cast<size_t>(1 - index)];
    for (const std::string& word : {target.word, WithoutNotes(target.word)}) {
        auto found = other.find(word);
        if (found != other.end() && found->second.headLabel >= 0) {
            ++labelSources_.targetEntry;
            return found->second.headLabel;
        }
    }
    if (info.headLabel >= 0) {
        ++labelSources_.ownEntry;
        return info.headLabel;
    }
    return -1;
}

// For a translation of which nothing is known: the closed class that the row's known labels share
// (see SharedClosedClass), else PHR for a text of several words, else N.
int DictionaryCompiler::FallbackLabel(const std::string& word, int sharedClosedClass) {
    if (sharedClosedClass >= 0) {
        ++labelSources_.closedClass;
        return sharedClosedClass;
    }
    if (WithoutNotes(word).find(' ') != std::string::npos) {
        ++labelSources_.phrase;
        return kLabelPhr;
    }
    ++labelSources_.noun;
    return kLabelN;
}

// The frequency rank of a spelling of language index `index`, 0 without tables or when unlisted;
// a phrase ranks as its rarest word.
int DictionaryCompiler::Rank(int index, const std::string& spelling) const {
    if (frequencies_ == nullptr) return 0;
    const WordFrequency& table = (*frequencies_)[static_cast<size_t>(index)];
    int rarest = 0;
    size_t start = 0;
    while (start <= spelling.size()) {
        size_t end = std::min(spelling.find(' ', start), spelling.size());
        if (end > start) {
            const int rank = table.RankOf(std::string_view(spelling).substr(start, end - start));
            if (rank == 0) return 0;
            rarest = std::max(rarest, rank);
        }
        start = end + 1;
    }
    return rarest;
}

// Whether an English word is an adjective by any label the sources give it.
bool DictionaryCompiler::KnownAdjective(const std::string& english) const {
    return SourceLabels(0, english).count(kLabelA) != 0;
}

void DictionaryCompiler::UseEnglishVerbForms(std::string_view exceptionList) {
    englishVerbForms_.clear();
    size_t start = 0;
    while (start < exceptionList.size()) {
        size_t end = std::min(exceptionList.find('\n', start), exceptionList.size());
        const std::string_view line = exceptionList.substr(start, end - start);
        start = end + 1;
        const size_t space = line.find(' ');
        if (space == std::string_view::npos) continue;
        const std::string_view form = line.substr(0, space);
        const std::string_view base = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
        if (form == base || form.find('_') != std::string_view::npos) continue;
        std::string stored = StoredForm(std::string(form), kEnglish);
        if (!stored.empty()) englishVerbForms_.insert(std::move(stored));
    }
}

// The labels that the sources give a word in any pair, without -1.
std::set<int> DictionaryCompiler::SourceLabels(int index, const std::string& word) const {
    std::set<int> labels;
    const WordMap& map = maps_[static_cast<size_t>(index)];
    auto found = map.find(word);
    if (found == map.end()) return labels;
    labels.insert(found->second.headLabel);
    for (const std::vector<Target>* given : {&found->second.own, &found->second.reverse})
        for (const Target& t : *given)
            labels.insert(t.label);
    labels.erase(-1);
    return labels;
}

// Whether a pair is a Greek verb's past (είπε, ήξερα, είχαμε) and an English verb form (said,
// knew) or a clause of a subject pronoun and a verb (we had): the Greek word ends as a past does,
// and neither word is a noun or an adjective by the sources.
bool DictionaryCompiler::IsVerbFormPair(const std::string& english,
                                        const std::string& greek) const {
    constexpr std::string_view kPastEndings[] = {"\xC1",         "\xC5",         "\xC5\xD3",
                                                 "\xC1\xCC\xC5", "\xC1\xD4\xC5", "\xC1\xCD",
                                                 "\xC1\xCD\xC5"};  // -α -ε -ες -αμε -ατε -αν -ανε
    // A noun of -μα ends as a past does.
    if (greek.size() < 3 || greek.find(' ') != std::string::npos || greek.ends_with("\xCC\xC1") ||
        std::none_of(std::begin(kPastEndings), std::end(kPastEndings),
                     [&greek](std::string_view ending) { return greek.ends_with(ending); }))
        return false;
    if (!OnlyVerbBySources(greek)) return false;
    const size_t space = english.find(' ');
    if (space == std::string::npos) {
        // The -ing forms are as often nouns (letting, νοίκιασμα).
        if (englishVerbForms_.count(english) == 0 || english.ends_with("ING")) return false;
        const std::set<int> labels = SourceLabels(0, english);
        return labels.count(kLabelN) == 0 && labels.count(kLabelA) == 0;
    }
    static const std::set<std::string, std::less<>> kSubjects = {"I",  "YOU", "HE",  "SHE",
                                                                 "IT", "WE",  "THEY"};
    const size_t next = english.find(' ', space + 1);
    const std::string verb =
        english.substr(space + 1, next == std::string::npos ? next : next - space - 1);
    const int verbClass = EnglishFunctionWordLabel(verb);
    return kSubjects.count(english.substr(0, space)) != 0 &&
           (verbClass < 0 || verbClass == kLabelV || verbClass == kLabelAux);
}

// The forms that the grammar makes of every Greek verb of the data (είδα of βλέπω, περίμενε of
// περιμένω): a Greek word the sources leave unlabelled or call a verb is a verb when it is one.
void DictionaryCompiler::CollectGreekVerbForms() {
    greekVerbForms_.clear();
    for (const auto& [word, info] : maps_[1]) {
        if (GreekShapeLabel(word, false) != kLabelV || word.find(' ') != std::string::npos)
            continue;
        for (std::vector<std::string> forms : {GreekVerbForms(word), GreekIrregularVerbForms(word)})
            for (std::string& form : forms)
                if (form != word && !IsGreekParticiple(form, word))
                    greekVerbForms_.insert(std::move(form));
    }
}

// Whether the sources label a Greek word nothing but a verb, if anything.
bool DictionaryCompiler::OnlyVerbBySources(const std::string& greek) const {
    const std::set<int> labels = SourceLabels(1, greek);
    return std::all_of(labels.begin(), labels.end(), [](int l) { return l == kLabelV; });
}

bool DictionaryCompiler::IsGreekVerbForm(const std::string& greek) const {
    return greekVerbForms_.count(greek) != 0 && OnlyVerbBySources(greek);
}

// Whether an English stored form is an adverb made of a known adjective with -LY: REALLY of
// REAL, HAPPILY of HAPPY, PROBABLY of PROBABLE, FULLY of FULL, BASICALLY of BASIC.
bool DictionaryCompiler::IsAdverbOfAdjective(const std::string& english) const {
    if (english.size() < 5 || !english.ends_with("LY") || english.find(' ') != std::string::npos)
        return false;
    const std::string stem = english.substr(0, english.size() - 2);
    std::vector<std::string> bases = {stem, stem + "L"};
    if (stem.ends_with('I')) bases.push_back(stem.substr(0, stem.size() - 1) + "Y");
    if (stem.ends_with("B")) bases.push_back(stem + "LE");
    if (stem.ends_with("ICAL")) bases.push_back(stem.substr(0, stem.size() - 2));
    return std::any_of(bases.begin(), bases.end(),
                       [this](const std::string& base) { return KnownAdjective(base); });
}

// The distinct translations of a row, each once (the first pair that gives it, its own entry's
// before the other dictionary's), in the order in which the entry shows them.
std::vector<DictionaryCompiler::Target> DictionaryCompiler::Ordered(const WordInfo& info,
                                                                    const std::string& head,
                                                                    int index) const {
    const int from = LanguageOf(index), to = LanguageOf(1 - index);
    std::vector<Target> targets;
    std::vector<TranslationEvidence> evidence;
    std::vector<int> headRanks;
    std::unordered_map<std::string, size_t> at;
    std::set<std::string> ownBare, reverseBare;
    for (const Target& t : info.own)
        ownBare.insert(WithoutNotes(t.word));
    for (const Target& t : info.reverse)
        reverseBare.insert(WithoutNotes(t.word));
    // Pronouns are left out: the Greek article's forms are pronouns too (της, her).
    int headClass = FunctionWordLabel(index, head);
    if (headClass == kLabelPron) headClass = -1;
    auto take = [&](const Target& t, bool own) {
        const bool marginal = t.label == kLabelPref || IsNameSpelling(t.spelling, to) ||
                              IsNameSpelling(t.headSpelling, from);
        const int headRank = Rank(index, t.headSpelling);
        auto [place, added] = at.emplace(t.word, targets.size());
        if (added) {
            targets.push_back(t);
            TranslationEvidence e;
            const std::string bare = WithoutNotes(t.word);
            e.confirmed = ownBare.count(bare) != 0 && reverseBare.count(bare) != 0;
            e.severalWords = bare.find(' ') != std::string::npos;
            e.noted = bare != t.word;
            e.rank = Rank(1 - index, WithoutNotes(t.spelling));
            e.unused = to == kEnglish && frequencies_ != nullptr && e.rank == 0;
            e.marginal = marginal;
            // A Greek word that folds with one of another class is told by its accent (εκτός).
            const int pairClass = headClass >= 0 || index == 0
                                      ? headClass
                                      : GreekAccentedFunctionWordLabel(t.headSpelling);
            int otherClass = FunctionWordLabel(1 - index, bare);
            if (otherClass < 0 && index == 0)
                otherClass = GreekAccentedFunctionWordLabel(t.spelling);
            e.sameClass = pairClass >= 0 && pairClass == otherClass;
            const std::string& greek = index == 0 ? t.spelling : t.headSpelling;
            const std::string& english = index == 0 ? head : bare;
            e.otherDegree = IsGreekComparative(greek) && !MayBeEnglishComparative(english);
            if (index == 1 && !e.severalWords && (e.rank == 0 || e.rank > kRareRank) &&
                LooksRomanised(head, bare))
                e.marginal = true;
            evidence.push_back(e);
            headRanks.push_back(headRank);
        }
        TranslationEvidence& e = evidence[place->second];
        int& position = own ? e.sourcePosition : e.backPosition;
        if (position < 0 || t.position < position) position = t.position;
        // A pair is marginal only when every source that gives it makes it so.
        e.marginal = e.marginal && marginal;
        int& rank = headRanks[place->second];
        if (headRank > 0 && (rank == 0 || headRank < rank)) rank = headRank;
    };
    // A piece of a Greek word that another article gives beside the word itself goes too.
    std::vector<std::string> rowWords;
    if (index == 0) {
        for (const std::vector<Target>* given : {&info.own, &info.reverse})
            for (const Target& t : *given)
                rowWords.push_back(t.word);
    }
    auto piece = [&](const Target& t) {
        return index == 0 && IsCutOff(t.word, rowWords) && !IsKnownGreekWord(t.word);
    };
    for (const Target& t : info.own)
        if (!piece(t)) take(t, true);
    for (const Target& t : info.reverse)
        if (!piece(t)) take(t, false);
    int best = 0;
    for (int rank : headRanks)
        if (rank > 0 && (best == 0 || rank < best)) best = rank;
    for (size_t i = 0; i < evidence.size(); ++i)
        evidence[i].usualSpelling = best == 0 || headRanks[i] == best;
    // Two spellings of one Greek word (ΜΑΚΡΙΑ and the older ΜΑΚΡΥΑ) are shown once, in the
    // place of the first: the more frequent spelling, else the one with ι.
    std::vector<Target> ordered;
    std::vector<int> orderedRanks;
    std::unordered_map<std::string, size_t> bySpelling;
    for (size_t i : TranslationOrder(evidence)) {
        if (index == 1) {
            ordered.push_back(targets[i]);
            continue;
        }
        auto [place, added] = bySpelling.emplace(SpellingKey(targets[i].word), ordered.size());
        if (added) {
            ordered.push_back(targets[i]);
            orderedRanks.push_back(evidence[i].rank);
            continue;
        }
        const size_t kept = place->second;
        const int rank = evidence[i].rank, keptRank = orderedRanks[kept];
        const bool better = rank > 0 && (keptRank == 0 || rank < keptRank);
        const bool tie =
            rank == keptRank &&
            std::count(targets[i].word.begin(), targets[i].word.end(), kUpsilon) <
                std::count(ordered[kept].word.begin(), ordered[kept].word.end(), kUpsilon);
        if (better || tie) {
            ordered[kept] = targets[i];
            orderedRanks[kept] = rank;
        }
    }
    return ordered;
}

// Which of the row's translations each source spelling of its headword gave: a pair of the
// headword's own article under that spelling, or the other dictionary's pair that spells it so.
std::vector<SpellingSenses> DictionaryCompiler::RowSpellings(const WordInfo& info, int index,
                                                             size_t row) const {
    const Language& language = languages_[static_cast<size_t>(index)];
    const Language& target = languages_[static_cast<size_t>(1 - index)];
    std::map<std::string, std::set<std::string>> given;  // spelling: the translations it gave
    for (const std::vector<Target>* pairs : {&info.own, &info.reverse}) {
        for (const Target& t : *pairs)
            given[UpperCase(t.headSpelling, language.code)].insert(t.word);
    }
    std::vector<SpellingSenses> spellings;
    for (const auto& [spelling, words] : given) {
        SpellingSenses senses{spelling, {}};
        const std::vector<Translation>& translations = language.rows[row];
        for (size_t i = 0; i < translations.size(); ++i) {
            if (words.count(target.words[size_t(translations[i].word - 1)]) != 0)
                senses.senses.push_back(int(i));
        }
        if (!senses.senses.empty()) spellings.push_back(std::move(senses));
    }
    return spellings;
}

void DictionaryCompiler::Number(int index) {
    Language& language = languages_[static_cast<size_t>(index)];
    language.code = LanguageOf(index);
    language.words.clear();
    for (const auto& [word, info] : maps_[static_cast<size_t>(index)])
        language.words.push_back(word);
    std::sort(language.words.begin(), language.words.end(), [&](const auto& a, const auto& b) {
        return CompareCollation(language.code, a, b) < 0;
    });
}

void DictionaryCompiler::Compile(const std::vector<SourceEntry>& englishGreek,
                                 const std::vector<SourceEntry>& greekEnglish) {
    maps_ = {};
    droppedTexts_ = 0;
    fragments_ = 0;
    greekHeadwords_.clear();
    for (const SourceEntry& entry : greekEnglish)
        greekHeadwords_.insert(StoredForm(entry.headword, kGreek));
    labelSources_ = {};
    Collect(englishGreek, IndexOf(kEnglish));
    Collect(greekEnglish, IndexOf(kGreek));
    Number(0);
    Number(1);
    CollectGreekVerbForms();

    for (int index = 0; index < 2; ++index) {
        const Language& target = languages_[static_cast<size_t>(1 - index)];
        std::unordered_map<std::string, int> numberOf;
        for (size_t n = 0; n < target.words.size(); ++n)
            numberOf[target.words[n]] = int(n + 1);

        Language& language = languages_[static_cast<size_t>(index)];
        language.rows.assign(language.words.size(), {});
        language.spellings.assign(language.words.size(), {});
        for (size_t n = 0; n < language.words.size(); ++n) {
            const WordInfo& info = maps_[static_cast<size_t>(index)].at(language.words[n]);
            std::set<int> seen;
            size_t textBytes = 0;
            auto add = [&](const Target& t) {
                int word = numberOf.at(t.word);
                if (!seen.insert(word).second) return;
                // Keep every row within what one translation record holds.
                if (language.rows[n].size() == TranslationRecord::kMaxTranslations ||
                    textBytes + t.word.size() + 1 > TranslationRecord::kTextBytes)
                    return;
                textBytes += t.word.size() + 1;
                language.rows[n].push_back({word, KnownLabel(t, language.words[n], info, index)});
            };
            for (const Target& t : Ordered(info, language.words[n], index))
                add(t);
            const int shared = SharedClosedClass(language.rows[n]);
            for (Translation& t : language.rows[n]) {
                if (t.label < 0) t.label = FallbackLabel(target.words[size_t(t.word - 1)], shared);
            }
            language.spellings[n] = RowSpellings(info, index, n);
        }
    }
}

bool DictionaryCompiler::WriteFiles(const std::string& folder, std::string& error) const {
    for (int index = 0; index < 2; ++index) {
        const Language& language = languages_[static_cast<size_t>(index)];
        WordTrieWriter trie;
        const std::string wordFile = folder + "/" + dictdata::kWordFile[index];
        if (!trie.Build(language.words) ||
            !trie.WriteFiles(wordFile, folder + "/" + dictdata::kCompanionFile[index])) {
            error = wordFile + ": " + trie.error();
            return false;
        }
        WordListWriter list;
        if (!list.Write(folder + "/" + dictdata::kWordListFile[index], language.words)) {
            error = list.error();
            return false;
        }

        std::vector<uint32_t> entries(language.rows.size());
        std::vector<std::vector<uint32_t>> labels(language.rows.size()),
            words(language.rows.size());
        for (size_t n = 0; n < language.rows.size(); ++n) {
            entries[n] = static_cast<uint32_t>(n + 1);
            std::vector<int> rowLabels;
            for (const Translation& t : language.rows[n]) {
                words[n].push_back(static_cast<uint32_t>(t.word));
                rowLabels.push_back(t.label);
            }
            labels[n] = dictdata::StoredLabels(rowLabels);
        }
        PackedTableWriter table;
        table.AddColumn(
            PackedTableWriter::SingleValues(entries, PackedTableWriter::Choice::Identity));
        table.AddColumn(PackedTableWriter::Lists(labels));
        table.AddColumn(PackedTableWriter::Lists(words));
        std::string path = folder + "/" + dictdata::kTableFile[index];
        if (!table.Write(path)) {
            error = path + ": " + table.error();
            return false;
        }
    }
    return true;
}

}  // namespace mondaro
