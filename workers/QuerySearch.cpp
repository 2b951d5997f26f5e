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

void SearchQuery(const std::string& query, Dictionary& dictionary, int language, int entryCount,
                 const std::atomic<int32_t>& stop,
                 const std::function<void(const std::string&)>& onMatch,
                 const std::function<void(int)>& onProgress) {
    // The words of one step, read in one walk: the matches are kept as the walk finds them.
    class StepMatcher : public WordVisitor {
    public:
        StepMatcher(const std::string& key, const std::atomic<int32_t>& stop)
            : key_(key), stop_(stop) {}
        WalkCommand OnWord(const char* word, int) override {
            if (stop_.load() != 0) return WalkCommand::Stop;
            ++walked;
            const std::string_view text(word);
            if (text.find(key_) != std::string_view::npos && text != kContinuationWord)
                matches.emplace_back(text);
            return WalkCommand::Next;
        }
        std::vector<std::string> matches;
        int walked = 0;

    private:
        const std::string& key_;
        const std::atomic<int32_t>& stop_;
    };

    const std::string key = QueryKey(query, language);
    for (int i = 1; stop.load() == 0 && i <= entryCount;) {
        // Up to the word after which the next number is a multiple of the step.
        const int stepEnd = std::min(entryCount, (i / kProgressStep + 1) * kProgressStep - 1);
        StepMatcher matcher(key, stop);
        dictionary.Words(i, stepEnd - i + 1, language, matcher);
        for (const std::string& word : matcher.matches) {
            if (stop.load() != 0) return;
            onMatch(word);
        }
        // A word the list does not give ends the walk, as the end of the list does.
        if (matcher.walked < stepEnd - i + 1) return;
        i = stepEnd + 1;
        if (i % kProgressStep == 0) onProgress(i / kProgressScale);
    }
}

}  // namespace mondaro
