#pragma once

#include <string_view>
#include <vector>

namespace mondaro {

// What is known of one translation of an entry when its place in the entry is decided.
struct TranslationEvidence {
    int sourcePosition = -1;  // place in the entry's own source article, -1 when not there
    int backPosition = -1;    // the headword's place in the translation's own article, -1 none
    bool confirmed = false;   // both dictionaries give the pair
    int rank = 0;             // the translation's frequency rank in its language, 0 unlisted
    bool severalWords = false;
    bool noted = false;         // carries a note in brackets: "σπίτι (το χτίριο)"
    bool usualSpelling = true;  // given under the headword's most frequent spelling
    bool marginal = false;      // an affix, a proper name or a romanised word
    bool sameClass = false;     // both words are function words of one class: for, για
    bool otherDegree = false;   // a Greek comparative for an English word that is none
    bool unused = false;        // an English word that the English table does not list at all
};

// The order in which an entry shows its translations, as indexes into `evidence`: ordinary words
// before affixes, proper names and romanised words; within each, the senses of the headword's
// most frequent spelling first (δουλειά before δουλεία), then by how strongly the sources and
// the frequency of use speak for them. Ties keep the given order, and nothing is dropped.
std::vector<size_t> TranslationOrder(const std::vector<TranslationEvidence>& evidence);

// The weight of the evidence of one translation; more is shown earlier.
double TranslationScore(const TranslationEvidence& evidence);

// Whether a spelling in code-page bytes is written as a proper name: its first letter a capital,
// and not every letter (an abbreviation such as CD); the English "I" is no name.
bool IsNameSpelling(std::string_view spelling, int language);

// Whether an English stored form is the Greek stored form written in Latin letters (ΜΑΤΙ, MATI;
// ΧΩΡΑ, CHORA), after the usual ways of writing each Greek sound in Latin letters.
bool LooksRomanised(std::string_view greekStored, std::string_view englishStored);

}  // namespace mondaro
