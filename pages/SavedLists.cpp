/*
 * Loads and saves the two per-language entry lists as plain text files. Loading goes from
 * ReadSavedList through ParseSavedList into the two arrays, and saving goes from
 * WriteFilteredLists through WriteSavedList to userfile::Replace. The UnreadLists that loading
 * returns has to be handed back when saving, because a non-empty slot is what keeps that file from
 * being replaced.
 */
#include "SavedLists.h"

#include <filesystem>

#include "Language.h"
#include "UserFile.h"

namespace mondaro {

std::vector<std::string> FilteredWordsLang1;
std::vector<std::string> FilteredWordsLang2;

namespace {

// Absolute, so that a message names the file wherever the user reads it.
std::string PathIn(const std::string& folder, const char* name) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    // The overload with an error code does not throw; when no absolute path can be made, the path
    // is used as it was joined.
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    return (failed ? path : absolute.lexically_normal()).string();
}

// The line's bytes without its line end: LF, or CR LF written on other platforms.
std::string WithoutLineEnd(std::string_view line) {
    // One CR at most is dropped, so a line that ends in two keeps the first as part of its entry.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}

std::string SavedListBytes(const std::vector<std::string>& entries) {
    std::string content;
    for (const std::string& entry : entries)
        content.append(entry).append("\r\n");
    return content;
}

}  // namespace

std::vector<std::string>* FilteredWordsOf(int language) {
    if (language == kEnglish) return &FilteredWordsLang1;
    if (language == kGreek) return &FilteredWordsLang2;
    return nullptr;
}

std::vector<std::string> ParseSavedList(std::string_view bytes) {
    std::vector<std::string> entries;
    std::string_view rest(bytes);
    // "a\r\nb" gives "a" and "b". After "a\r\n" nothing is left, so the final line end adds no
    // empty entry, while a blank line between two others does give one.
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            entries.push_back(WithoutLineEnd(rest));
            break;
        }
        entries.push_back(WithoutLineEnd(rest.substr(0, end)));
        rest.remove_prefix(end + 1);
    }
    return entries;
}

std::vector<std::string> ReadSavedList(const std::string& path, std::string* problem) {
    const userfile::ReadResult file = userfile::Read(path, kMaxSavedListBytes);
    // The caller's string is written for an unusable file alone, so it has to start out empty if
    // it is to be tested afterwards, as the slots of UnreadLists do.
    if (file.status == userfile::ReadResult::Status::Unusable && problem) *problem = file.error;
    return ParseSavedList(file.bytes);
}

bool WriteSavedList(const std::string& path, const std::vector<std::string>& entries,
                    std::string* error) {
    std::string why;
    if (userfile::Replace(path, SavedListBytes(entries), why)) return true;
    if (error) *error = why;
    return false;
}

UnreadLists LoadFilteredLists(const std::string& folder) {
    UnreadLists unread;
    FilteredWordsLang1.clear();
    FilteredWordsLang2.clear();
    FilteredWordsLang1 = ReadSavedList(PathIn(folder, kSavedList1), &unread[0]);
    FilteredWordsLang2 = ReadSavedList(PathIn(folder, kSavedList2), &unread[1]);
    return unread;
}

bool WriteFilteredLists(int sourceLanguage, const std::vector<std::string>& shownRows,
                        const std::string& folder, const UnreadLists& unread, std::string* error) {
    if (sourceLanguage != kEnglish && sourceLanguage != kGreek) return true;
    const bool englishShown = sourceLanguage == kEnglish;
    // With English as the source, the first file gets shownRows and the second FilteredWordsLang2;
    // what FilteredWordsLang1 holds is then ignored. The references avoid copying either list.
    const std::vector<std::string>& english = englishShown ? shownRows : FilteredWordsLang1;
    const std::vector<std::string>& greek = englishShown ? FilteredWordsLang2 : shownRows;
    std::string why;
    // "lang1.sav" first: when it cannot be replaced, neither file is touched.
    if (unread[0].empty() && !WriteSavedList(PathIn(folder, kSavedList1), english, &why)) {
        if (error)
            *error = why + "\n\nBoth lists are kept as they were saved before (" + kSavedList1 +
                     " and " + kSavedList2 + ").";
        return false;
    }
    // A failure here does not undo the first file, so the message says that one was saved, unless
    // it was skipped as unread.
    if (unread[1].empty() && !WriteSavedList(PathIn(folder, kSavedList2), greek, &why)) {
        if (error)
            *error = why + "\n\n" +
                     (unread[0].empty() ? std::string(kSavedList1) + " was saved; " : "") +
                     kSavedList2 + " is kept as it was saved before.";
        return false;
    }
    return true;
}

bool SaveFilteredLists(int sourceLanguage, const std::vector<std::string>& shownRows,
                       const std::string& folder, std::string* error, const UnreadLists& unread) {
    const bool saved = WriteFilteredLists(sourceLanguage, shownRows, folder, unread, error);
    // The arrays are emptied even when writing failed. A second call would therefore save the
    // language that is not shown as an empty list, so this belongs at the very end of a run.
    FilteredWordsLang1.clear();
    FilteredWordsLang2.clear();
    return saved;
}

}  // namespace mondaro
