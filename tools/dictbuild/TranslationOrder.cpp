#include "TranslationOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>

#include "Language.h"

namespace mondaro {

namespace {

// A place near the start of an article says more than one further down.
double Early(int position) {
    return position < 0 ? 0.0 : 1.0 / (1.0 + position);
}

// Frequency of use, from 1 for the commonest word down to 0 past rank 100,000: ten times the
// rank costs a fifth.
double Usual(int rank) {
    if (rank <= 0) return 0.0;
    return std::max(0.0, 1.0 - std::log10(static_cast<double>(rank)) / 5.0);
}

bool IsCapital(unsigned char c, int language) {
    if (c >= 'A' && c <= 'Z') return true;
    // Code page 1253: the capitals with and without their accents.
    return language == kGreek &&
           (c == 0xA2 || (c >= 0xB8 && c <= 0xBF) || (c >= 0xC1 && c <= 0xDB));
}

bool IsSmall(unsigned char c, int language) {
    if (c >= 'a' && c <= 'z') return true;
    return language == kGreek ? c >= 0xDC && c <= 0xFE : c >= 0xDF;
}

// One Latin skeleton for both scripts: each Greek sound and each of its Latin spellings are
// written alike (η, ι, υ, ει, οι and i, y, ee as I; χ and ch, h, kh as X).
std::string Skeleton(std::string_view text,
                     const std::pair<std::string_view, std::string_view>* rules, size_t ruleCount) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool matched = false;
        for (size_t r = 0; r < ruleCount && !matched; ++r) {
            if (text.substr(i).starts_with(rules[r].first)) {
                out += rules[r].second;
                i += rules[r].first.size();
                matched = true;
            }
        }
        if (!matched) return {};  // a character outside the letters: not a plain word
    }
    return out;
}

// Stored Greek capitals of code page 1253; the digraphs before their letters.
constexpr std::pair<std::string_view, std::string_view> kGreekSounds[] = {
    {"\xCF\xD5", "U"}, {"\xC1\xC9", "E"}, {"\xC5\xC9", "I"},  {"\xCF\xC9", "I"}, {"\xCC\xD0", "B"},
    {"\xCD\xD4", "D"}, {"\xC3\xCA", "G"}, {"\xC3\xC3", "NG"}, {"\xC1", "A"},     {"\xC2", "V"},
    {"\xC3", "G"},     {"\xC4", "D"},     {"\xC5", "E"},      {"\xC6", "Z"},     {"\xC7", "I"},
    {"\xC8", "TH"},    {"\xC9", "I"},     {"\xCA", "K"},      {"\xCB", "L"},     {"\xCC", "M"},
    {"\xCD", "N"},     {"\xCE", "KS"},    {"\xCF", "O"},      {"\xD0", "P"},     {"\xD1", "R"},
    {"\xD3", "S"},     {"\xD4", "T"},     {"\xD5", "I"},      {"\xD6", "F"},     {"\xD7", "X"},
    {"\xD8", "PS"},    {"\xD9", "O"},
};
constexpr std::pair<std::string_view, std::string_view> kLatinSpellings[] = {
    {"OU", "U"}, {"AI", "E"}, {"EI", "I"}, {"OI", "I"},  {"EE", "I"},  {"MP", "B"},  {"NT", "D"},
    {"CH", "X"}, {"KH", "X"}, {"PH", "F"}, {"TH", "TH"}, {"PS", "PS"}, {"KS", "KS"}, {"A", "A"},
    {"B", "V"},  {"C", "K"},  {"D", "D"},  {"E", "E"},   {"F", "F"},   {"G", "G"},   {"H", "X"},
    {"I", "I"},  {"J", "I"},  {"K", "K"},  {"L", "L"},   {"M", "M"},   {"N", "N"},   {"O", "O"},
    {"P", "P"},  {"Q", "K"},  {"R", "R"},  {"S", "S"},   {"T", "T"},   {"U", "U"},   {"V", "V"},
    {"W", "O"},  {"X", "KS"}, {"Y", "I"},  {"Z", "Z"},
};

}  // namespace

bool IsNameSpelling(std::string_view spelling, int language) {
    if (spelling.empty() || spelling == "I") return false;
    if (!IsCapital(static_cast<unsigned char>(spelling[0]), language)) return false;
    return std::any_of(spelling.begin(), spelling.end(), [language](char c) {
        return IsSmall(static_cast<unsigned char>(c), language);
    });
}

bool LooksRomanised(std::string_view greekStored, std::string_view englishStored) {
    if (englishStored.size() < 3) return false;
    const std::string greek = Skeleton(greekStored, kGreekSounds, std::size(kGreekSounds));
    return !greek.empty() &&
           greek == Skeleton(englishStored, kLatinSpellings, std::size(kLatinSpellings));
}

double TranslationScore(const TranslationEvidence& e) {
    double score =
        1.5 * Early(e.sourcePosition) + 1.5 * Early(e.backPosition) + 3.0 * Usual(e.rank);
    if (e.confirmed) score += 1.0;
    // "for" is a preposition, so is για; εδώ, which gives "for" back, is an adverb.
    if (e.sameClass) score += 1.0;
    // "great" is μεγάλος, though μεγαλύτερος gives "great" back.
    if (e.otherDegree) score -= 1.0;
    // The English table lists every word its subtitles use a few times, so a word it lacks
    // (alehouse, cinematograph) is seldom the one meant, where Greek's shorter list knows
    // nothing of a word it lacks.
    if (e.unused) score -= 0.5;
    // A phrase is rarely what the reader of one word means first.
    if (e.severalWords) score -= 0.5;
    // The plain word before the same word with a note.
    if (e.noted) score -= 0.75;
    return score;
}

std::vector<size_t> TranslationOrder(const std::vector<TranslationEvidence>& evidence) {
    std::vector<size_t> order(evidence.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<double> scores(evidence.size());
    for (size_t i = 0; i < evidence.size(); ++i)
        scores[i] = TranslationScore(evidence[i]);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const TranslationEvidence& x = evidence[a];
        const TranslationEvidence& y = evidence[b];
        return std::make_tuple(x.marginal, !x.usualSpelling, -scores[a]) <
               std::make_tuple(y.marginal, !y.usualSpelling, -scores[b]);
    });
    return order;
}

}  // namespace mondaro
