#include "BaseFormChoice.h"

#include <algorithm>

#include "CharacterRules.h"
#include "DictionaryData.h"
#include "FunctionWords.h"
#include "Language.h"
#include "PosLabels.h"

namespace mondaro {

namespace {

// How much less used than its supposed form a base's best spelling may be.
constexpr int kMostRankRatio = 8;
// The translations of a base that say what it mainly means.
constexpr size_t kMainTranslations = 3;

// Case does not tell two readings apart, accents do.
std::string Capitals(const std::string& spelling) {
    std::string capitals = spelling;
    for (char& c : capitals)
        c = static_cast<char>(ToUpperChar(static_cast<unsigned char>(c), kGreek));
    return capitals;
}

// How many accented letters a spelling in capitals has.
size_t Accents(const std::string& spelling) {
    const std::string folded = FoldedCapitals(spelling, kGreek);
    size_t accents = 0;
    for (size_t i = 0; i < spelling.size() && i < folded.size(); ++i)
        accents += spelling[i] != folded[i];
    return accents;
}

// Whether rank `a` is a better one than `b` (0: not ranked).
bool Better(int a, int b) {
    return a > 0 && (b <= 0 || a < b);
}

}  // namespace

BaseFormChoice::BaseFormChoice(const DictionaryCompiler& compiler, const WordFrequencies& frequency,
                               const std::vector<std::string>& greekSpellings,
                               const std::vector<std::string>& greekSourceWords)
    : compiler_(compiler), frequency_(frequency) {
    for (const std::string& word : greekSourceWords) {
        std::string stored = DictionaryCompiler::StoredForm(word, kGreek);
        if (!stored.empty()) sourceSpellings_[stored].insert(Capitals(word));
    }
    for (size_t index = 0; index < 2; ++index) {
        const std::vector<std::string>& words = compiler.language(int(index)).words;
        for (size_t n = 0; n < words.size(); ++n)
            numberOf_[index][words[n]] = static_cast<int>(n + 1);
    }
    for (const std::string& spelling : greekSpellings) {
        std::string stored = DictionaryCompiler::StoredForm(spelling, kGreek);
        if (!stored.empty()) spellingsOf_[stored].push_back(Capitals(spelling));
    }
}

BaseFormChoice::Reading BaseFormChoice::ReadingOf(const std::string& form,
                                                  const std::string& headword) const {
    auto spellings = spellingsOf_.find(form);
    auto headwordSpellings = spellingsOf_.find(headword);
    Reading best;
    if (spellings == spellingsOf_.end() || headwordSpellings == spellingsOf_.end()) return best;
    // Each of the headword's spellings reads the form as the spelling that shares the longest
    // start with it (χωριό: χωριού, χωρίο: χωρίου); the reading used most is the headword's.
    for (const std::string& own : headwordSpellings->second) {
        Reading nearest;
        size_t nearestShared = 0;
        for (const std::string& spelling : spellings->second) {
            const size_t shared = dictdata::SharedStart(spelling, own);
            const int rank = frequency_[1].RankOf(spelling);
            if (nearest.spelling.empty() || shared > nearestShared ||
                (shared == nearestShared && Better(rank, nearest.rank))) {
                nearest = {spelling, rank};
                nearestShared = shared;
            }
        }
        if (best.spelling.empty() || Better(nearest.rank, best.rank)) best = nearest;
    }
    return best;
}

std::string BaseFormChoice::DistinctReading(const std::string& headword, const std::string& base,
                                            const std::vector<std::string>& ownSpellings) const {
    auto spellings = spellingsOf_.find(headword);
    auto baseSpellings = spellingsOf_.find(base);
    if (spellings == spellingsOf_.end() || baseSpellings == spellingsOf_.end()) return "";
    auto own = [&ownSpellings](const std::string& s) {
        return std::find(ownSpellings.begin(), ownSpellings.end(), s) != ownSpellings.end();
    };
    if (std::none_of(spellings->second.begin(), spellings->second.end(), own)) return "";
    // The base's reading: the spellings that share the longest start with one of its own.
    size_t best = 0;
    std::vector<std::pair<size_t, const std::string*>> shared;
    for (const std::string& spelling : spellings->second) {
        size_t start = 0;
        for (const std::string& of : baseSpellings->second)
            start = std::max(start, dictdata::SharedStart(spelling, of));
        best = std::max(best, start);
        shared.push_back({start, &spelling});
    }
    // Of those, the one used most, as in ReadingOf; one that is the headword's own tells nothing.
    const std::string* chosen = nullptr;
    int chosenRank = 0;
    for (const auto& [start, spelling] : shared) {
        if (start != best || Accents(*spelling) > 1) continue;
        const int rank = frequency_[1].RankOf(*spelling);
        if (chosen == nullptr || Better(rank, chosenRank)) {
            chosen = spelling;
            chosenRank = rank;
        }
    }
    return chosen == nullptr || own(*chosen) ? "" : *chosen;
}

int BaseFormChoice::OtherSpellingRank(const std::string& word, const std::string& except) const {
    auto spellings = spellingsOf_.find(word);
    int best = -1;
    if (spellings == spellingsOf_.end()) return best;
    for (const std::string& spelling : spellings->second) {
        if (spelling == except) continue;
        const int rank = frequency_[1].RankOf(spelling);
        if (best < 0 || Better(rank, best)) best = rank;
    }
    return best;
}

int BaseFormChoice::BestRank(const std::string& word) const {
    auto spellings = spellingsOf_.find(word);
    int best = 0;
    if (spellings == spellingsOf_.end()) return best;
    for (const std::string& spelling : spellings->second) {
        const int rank = frequency_[1].RankOf(spelling);
        if (Better(rank, best)) best = rank;
    }
    return best;
}

void BaseFormChoice::OrderByReading(Forms& greekForms) const {
    const std::vector<std::string>& words = compiler_.language(1).words;
    for (auto& [form, entries] : greekForms) {
        if (entries.size() < 2) continue;
        std::vector<Reading> readings;
        for (int entry : entries)
            readings.push_back(ReadingOf(form, words[size_t(entry - 1)]));
        size_t best = 0;
        for (size_t i = 1; i < readings.size(); ++i) {
            if (Better(readings[i].rank, readings[best].rank)) best = i;
        }
        // One spelling for both readings tells nothing of which one is meant.
        if (best == 0 || readings[best].spelling == readings[0].spelling) continue;
        std::rotate(entries.begin(), entries.begin() + static_cast<long>(best),
                    entries.begin() + static_cast<long>(best) + 1);
    }
}

bool BaseFormChoice::Ranks(int index, const std::string& headword, const std::string& base,
                           int& formRank, int& ownRank) const {
    if (index == 0) {
        formRank = frequency_[0].RankOfStored(base);
        ownRank = frequency_[0].RankOfStored(headword);
        return true;
    }
    const Reading reading = ReadingOf(headword, base);
    // Where the sources spell the headword only as the base's reading of it, one word has both
    // readings (χώρα, γυναίκα, έξω): nothing tells them apart. (Πόδια is a source's word too, as
    // the translation of feet, but ποδιά is the headword's own spelling.) A base whose own
    // spellings are not ranked is not one a reader has in mind.
    if (reading.spelling.empty() || BestRank(base) == 0) return false;
    // Nor where the spelling is used far more than any of the base's own: it is mostly another
    // word's (μια is the article, not the plural of the note μι).
    if (reading.rank > 0 && BestRank(base) > kMostRankRatio * reading.rank) return false;
    auto spelled = sourceSpellings_.find(headword);
    if (spelled != sourceSpellings_.end() &&
        std::all_of(spelled->second.begin(), spelled->second.end(),
                    [&reading](const std::string& s) { return s == reading.spelling; }))
        return false;
    formRank = reading.rank;
    ownRank = OtherSpellingRank(headword, reading.spelling);
    return ownRank >= 0;
}

bool BaseFormChoice::TranslatesAsForm(int index, int headword, int base,
                                      const std::array<Forms, 2>& headwordForms,
                                      const std::array<Forms, 2>& forms) const {
    const DictionaryCompiler::Language& language = compiler_.language(index);
    const std::vector<std::string>& targetWords = compiler_.language(1 - index).words;
    const auto& own = language.rows[size_t(headword - 1)];
    const auto& baseRow = language.rows[size_t(base - 1)];
    // A participle the sources make an adjective of is a word of its own (απογοητευμένος:
    // disappointed; determined), not read as its verb.
    if (own.empty() || own.front().label == kLabelA || own.front().label == kLabelAdv) return false;
    std::string first = targetWords[size_t(own.front().word - 1)];
    // A Greek verb's form translated with its subject (ήπιε: he drank) is read by its verb.
    const size_t space = first.find(' ');
    if (index == 1 && space != std::string::npos &&
        EnglishFunctionWordLabel(std::string_view(first).substr(0, space)) == kLabelPron)
        first.erase(0, space + 1);
    for (const Forms* inflected : {&forms[size_t(1 - index)], &headwordForms[size_t(1 - index)]}) {
        auto found = inflected->find(first);
        if (found == inflected->end()) continue;
        for (size_t i = 0; i < baseRow.size() && i < kMainTranslations; ++i) {
            if (std::find(found->second.begin(), found->second.end(), baseRow[i].word) !=
                found->second.end())
                return true;
        }
    }
    return false;
}

void BaseFormChoice::FileHeadwordForms(int index, const std::array<Forms, 2>& headwordForms,
                                       std::array<Forms, 2>& forms,
                                       std::set<std::string>& filed) const {
    const std::vector<std::string>& words = compiler_.language(index).words;
    std::vector<std::pair<std::string, std::vector<int>>> chosen;
    for (const auto& [form, bases] : headwordForms[size_t(index)]) {
        auto number = numberOf_[size_t(index)].find(form);
        if (number == numberOf_[size_t(index)].end()) continue;
        const int headword = number->second;
        int best = 0, bestRank = 0;
        for (int base : bases) {
            int formRank = 0, ownRank = 0;
            if (!Ranks(index, form, words[size_t(base - 1)], formRank, ownRank)) continue;
            if (Better(formRank, ownRank) && Better(formRank, bestRank)) {
                best = base;
                bestRank = formRank;
            }
        }
        // Where the ranks cannot tell, the headword's own entry can: its first translation is a
        // form of a main translation of the base (ώρες: hours, of ώρα: hour; children: παιδιά,
        // of child: παιδί).
        for (auto base = bases.begin(); best == 0 && base != bases.end(); ++base) {
            if (TranslatesAsForm(index, headword, *base, headwordForms, forms)) best = *base;
        }
        if (best > 0) chosen.push_back({form, {best, headword}});
    }
    // Filed after all are chosen, so that no choice sees another's.
    for (auto& [form, entries] : chosen) {
        forms[size_t(index)][form] = std::move(entries);
        filed.insert(form);
    }
}

}  // namespace mondaro
