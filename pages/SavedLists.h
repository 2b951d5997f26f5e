#pragma once

#include <array>
#include <cstddef>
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
// A saved list larger than this is not the program's own (a hundred thousand words take 2 MB):
// it is not read, and kept as it is.
inline constexpr size_t kMaxSavedListBytes = size_t(64) << 20;

// The entries of a saved-list file. A missing file gives no entries; so does one that is there
// but cannot be used (a folder, a pipe, a device, a file that cannot be read, someone else's
// file), and `problem` then says which and why.
std::vector<std::string> ReadSavedList(const std::string& path, std::string* problem = nullptr);

// Replaces the file with the entries, each followed by CR LF. The new content is written to a
// new file in the same folder and renamed over the old one, so a failure at any point (a full
// disk included) leaves the old file whole. False when the file could not be replaced; `error`
// then names the file and why.
bool WriteSavedList(const std::string& path, const std::vector<std::string>& entries,
                    std::string* error = nullptr);

// The saved lists that are there but could not be read at load, by language index (0 for
// "lang1.sav"): "path: why", empty for a file that was read or is missing. Such a file is never
// written over, so that what it holds is not lost.
using UnreadLists = std::array<std::string, 2>;

// Empties both arrays, then fills them from "lang1.sav" and "lang2.sav" in `folder`.
UnreadLists LoadFilteredLists(const std::string& folder = ".");

// Writes "lang1.sav" and "lang2.sav" in `folder`, except a file named in `unread`: the source
// language's list is `shownRows` (the Filtered page's rows), the other language's its array.
// Nothing is written for a source other than 1 and 17, and nothing at all when "lang1.sav"
// cannot be replaced. The arrays are left as they are. False when a file could not be replaced
// (it is then kept as it was); `error` says which, why, and what was kept.
bool WriteFilteredLists(int sourceLanguage, const std::vector<std::string>& shownRows,
                        const std::string& folder, const UnreadLists& unread,
                        std::string* error = nullptr);

// WriteFilteredLists at the end of a run: empties both arrays afterwards.
bool SaveFilteredLists(int sourceLanguage, const std::vector<std::string>& shownRows,
                       const std::string& folder = ".", std::string* error = nullptr,
                       const UnreadLists& unread = {});

}  // namespace mondaro
