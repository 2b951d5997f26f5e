#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mondaro {

// The Filtered list of each source language while that language is not the source; the shown
// language's list lives in the Filtered page.
extern std::vector<std::string> FilteredWordsLang1;  // English (1)
extern std::vector<std::string> FilteredWordsLang2;  // Greek (17)

// The array that holds the list of `language` while it is not the source; nullptr for a
// language other than 1 and 17.
std::vector<std::string>* FilteredWordsOf(int language);

// The saved-list files, one entry a line, in the folder the program runs in.
inline constexpr const char* kSavedList1 = "lang1.sav";
inline constexpr const char* kSavedList2 = "lang2.sav";

// The entries of a saved-list file's bytes: lines ended by CR LF or LF, each kept whole whatever
// its length; a last line without a line end is an entry too.
std::vector<std::string> ParseSavedList(std::string_view bytes);
// The entries of a saved-list file; a missing or unreadable file gives no entries.
std::vector<std::string> ReadSavedList(const std::string& path);

// Replaces the file with the entries, each followed by CR LF. The new content is written to a
// temporary file in the same folder and renamed over the old one, so a failure at any point
// (a full disk included, which may only show when the last bytes are flushed) leaves the old
// file whole. False when the file could not be replaced; `error` then names the file and why.
bool WriteSavedList(const std::string& path, const std::vector<std::string>& entries,
                    std::string* error = nullptr);

// Empties both arrays, then fills them from "lang1.sav" and "lang2.sav" in `folder`.
void LoadFilteredLists(const std::string& folder = ".");

// Writes "lang1.sav" and "lang2.sav" in `folder`: the source language's list is `shownRows`
// (the Filtered page's rows), the other language's its array. Nothing is written for a source
// other than 1 and 17, and nothing at all when "lang1.sav" cannot be replaced. Empties both
// arrays at the end. False when a file could not be replaced (it is then kept as it was);
// `error` says which and why.
bool SaveFilteredLists(int sourceLanguage, const std::vector<std::string>& shownRows,
                       const std::string& folder = ".", std::string* error = nullptr);

}  // namespace mondaro
