#include "QuerySearch.h"

#include <algorithm>
#include <string_view>
#include <vector>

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

namespace {

// Keeps the matches of a walk, as the walk finds them; the stop flag ends it at the next match.
class MatchCollector : public WordVisitor {
public:
    explicit MatchCollector(const std::atomic<int32_t>& stop) : stop_(stop) {}
    WalkCommand OnWord(const char* word, int number) override {
        if (stop_.load() != 0) return WalkCommand::Stop;
        if (IsQueryResult(word)) matches.push_back(number);
        return WalkCommand::Next;
    }
    std::vector<int> matches;

private:
    const std::atomic<int32_t>& stop_;
};

}  // namespace

bool IsQueryResult(std::string_view word) {
    return word != kContinuationWord;
}

void SearchQuery(const std::string& query, Dictionary& dictionary, int language, int entryCount,
                 const std::atomic<int32_t>& stop, const std::function<void(int)>& onMatch,
                 const std::function<void(int)>& onProgress) {
    const std::string key = QueryKey(query, language);
    for (int i = 1; stop.load() == 0 && i <= entryCount;) {
        // Up to the word after which the next number is a multiple of the step.
        const int stepEnd = std::min(entryCount, (i / kProgressStep + 1) * kProgressStep - 1);
        MatchCollector matcher(stop);
        const int walked = dictionary.WordsContaining(i, stepEnd - i + 1, language, key, matcher);
        for (int number : matcher.matches) {
            if (stop.load() != 0) return;
            onMatch(number);
        }
        // A word the list does not give ends the walk, as the end of the list does.
        if (walked < stepEnd - i + 1) return;
        i = stepEnd + 1;
        if (i % kProgressStep == 0) onProgress(i / kProgressScale);
    }
}

void ListQueryMatches(const std::string& query, Dictionary& dictionary, int language,
                      int entryCount, const std::function<void(const char*)>& onMatch) {
    class Lister : public WordVisitor {
    public:
        explicit Lister(const std::function<void(const char*)>& onMatch) : onMatch_(onMatch) {}
        WalkCommand OnWord(const char* word, int) override {
            if (IsQueryResult(word)) onMatch_(word);
            return WalkCommand::Next;
        }

    private:
        const std::function<void(const char*)>& onMatch_;
    };
    Lister lister(onMatch);
    dictionary.WordsContaining(1, entryCount, language, QueryKey(query, language), lister);
}

}  // namespace mondaro
