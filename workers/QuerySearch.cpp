#include "QuerySearch.h"

#include "CharacterRules.h"
#include "Dictionary.h"

namespace mondaro {

namespace {

constexpr char kContinuationWord[] = "<NEXT>";
constexpr int kProgressStep = 100;
constexpr int kProgressScale = 10;

}  // namespace

std::string QueryKey(const std::string& query, int language) {
    // The word files store folded capitals, so the query is folded too: a query typed with its
    // accents would otherwise never match.
    return FoldedCapitals(query, language);
}

void SearchQuery(const std::string& query, Dictionary& dictionary, int language, int entryCount,
                 const std::atomic<int32_t>& stop,
                 const std::function<void(const std::string&)>& onMatch,
                 const std::function<void(int)>& onProgress) {
    const std::string key = QueryKey(query, language);
    for (int i = 1; stop.load() == 0 && i <= entryCount;) {
        std::string word = dictionary.Word(i, language);
        if (word.find(key) != std::string::npos && word != kContinuationWord) onMatch(word);
        ++i;
        if (i % kProgressStep == 0) onProgress(i / kProgressScale);
    }
}

}  // namespace mondaro
