/*
 * Turns a word list sorted by use into two maps from word to rank, one keyed by accented capitals
 * and one by folded capitals. Load fills both and sets the language whose case rules RankOf
 * applies to its argument, so it comes before any lookup by spelling. RankOfStored takes its
 * argument as already folded. A word that is not held gives 0, which no listed word has.
 */
#include "WordFrequency.h"

#include <fstream>

#include "CharacterRules.h"
#include "CodePageText.h"
#include "Language.h"

namespace mondaro {

namespace {

// Case does not count in a spelling, its accents do.
std::string SpellingKey(std::string_view bytes, int language) {
    std::string key(bytes);
    for (char& c : key)
        c = static_cast<char>(ToUpperChar(static_cast<unsigned char>(c), language));
    return key;
}

int Lookup(const std::unordered_map<std::string, int>& ranks, const std::string& key) {
    auto found = ranks.find(key);
    return found == ranks.end() ? 0 : found->second;
}

}  // namespace

bool WordFrequency::Load(const std::string& path, int language, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    // Filled apart from the members, so a failed load leaves the table as it was.
    std::unordered_map<std::string, int> bySpelling, byStored;
    std::string line, bytes;
    int rank = 0;
    while (std::getline(in, line)) {
        const std::string_view word = std::string_view(line).substr(0, line.find_first_of("\t\r"));
        if (word.empty()) continue;
        // Counted before the conversion: if the third word cannot be converted, the fourth still
        // has rank 4. Empty lines take no rank.
        ++rank;
        if (!ToCodePage(word, language, bytes)) continue;
        // The first line of a spelling is its rank; a later one (another case) adds nothing.
        bySpelling.emplace(SpellingKey(bytes, language), rank);
        // emplace keeps the first entry of a key, and ranks only grow, so spellings folding to one
        // form keep their lowest rank.
        byStored.emplace(FoldedCapitals(bytes, language), rank);
    }
    if (bySpelling.empty()) {
        error = path + ": holds no word";
        return false;
    }
    language_ = language;
    bySpelling_ = std::move(bySpelling);
    byStored_ = std::move(byStored);
    return true;
}

int WordFrequency::RankOf(std::string_view spelling) const {
    return Lookup(bySpelling_, SpellingKey(spelling, language_));
}

int WordFrequency::RankOfStored(std::string_view stored) const {
    return Lookup(byStored_, std::string(stored));
}

bool LoadFrequencyTables(const std::string& folder, WordFrequencies& tables, std::string& error) {
    for (size_t index = 0; index < tables.size(); ++index) {
        const int language = index == 0 ? kEnglish : kGreek;
        if (!tables[index].Load(folder + "/" + kFrequencyTableFile[index], language, error))
            return false;
    }
    return true;
}

}  // namespace mondaro
