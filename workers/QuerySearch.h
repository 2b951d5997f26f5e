#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace mondaro {

class Dictionary;

// The query in the form the word files store their words: upper-cased, then folded.
std::string QueryKey(const std::string& query, int language);

// Walks words 1 to `entryCount` of `language` and hands each word that contains the query to
// `onMatch`, in list order. `onProgress` receives i / 10 whenever the next number i is a multiple
// of 100. `stop` is read before every word. The words between two progress steps are read under
// one hold of the dictionary's lock; their matches are handed out after it is released, and a
// stop seen meanwhile ends the handing out too.
void SearchQuery(const std::string& query, Dictionary& dictionary, int language, int entryCount,
                 const std::atomic<int32_t>& stop,
                 const std::function<void(const std::string&)>& onMatch,
                 const std::function<void(int)>& onProgress);

}  // namespace mondaro
