#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mondaro {

class Dictionary;

// The query in the form the word files store their words: upper-cased, then folded.
std::string QueryKey(const std::string& query, int language);

// Whether a word that contains the query is listed: "<NEXT>", which continues a headword in the
// list, is none.
bool IsQueryResult(std::string_view word);

// Walks words 1 to `entryCount` of `language` and hands the number of each word that contains
// the query to `onMatch`, in list order. `onProgress` receives i / 10 whenever the next number i is
// a multiple of 100. `stop` is read before every step and every match. The words between two
// progress steps are searched under one hold of the dictionary's lock; their matches are handed out
// after it is released, and a stop seen meanwhile ends the handing out too.
void SearchQuery(const std::string& query, Dictionary& dictionary, int language, int entryCount,
                 const std::atomic<int32_t>& stop, const std::function<void(int)>& onMatch,
                 const std::function<void(int)>& onProgress);

// The same matches in one pass over the whole list, without steps, progress or stop: for a
// caller that only prints them. `onMatch` must not call the dictionary.
void ListQueryMatches(const std::string& query, Dictionary& dictionary, int language,
                      int entryCount, const std::function<void(const char*)>& onMatch);

}  // namespace mondaro
