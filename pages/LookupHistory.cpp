/*
 * Loads, checks and saves one word list for each of two source languages, and steps through such a
 * list by index. Slot 0 is English and slot 1 Greek in the words, the file names and the unread
 * flags alike, so the three must keep the same order.
 */
#include "LookupHistory.h"

#include <algorithm>

#include "Language.h"
#include "SavedLists.h"

namespace mondaro {

namespace {

int IndexOf(int language) {
    return language == kEnglish ? 0 : language == kGreek ? 1 : -1;
}

bool IsHeadwordLine(const std::string& line) {
    return !line.empty() && line.size() <= LookupHistory::kMaxWordBytes &&
           std::none_of(line.begin(), line.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

std::optional<std::vector<std::string>> LookupHistory::Checked(
    const std::vector<std::string>& lines) {
    if (!std::all_of(lines.begin(), lines.end(), IsHeadwordLine)) return std::nullopt;
    return lines;
}

void LookupHistory::Load(const std::string& folder, std::vector<std::string>& notes) {
    for (size_t i = 0; i < 2; ++i) {
        const std::string path = folder + "/" + kFile[i];
        std::string problem;
        const std::vector<std::string> lines = ReadSavedList(path, &problem);
        // Save skips a slot with this flag, so a file that could not be read is not overwritten by
        // an empty list.
        unread_[i] = !problem.empty();
        if (unread_[i]) notes.push_back(problem + "; the history there is kept as it is");
        const std::optional<std::vector<std::string>> words = Checked(lines);
        if (!words) notes.push_back(path + ": damaged; the history starts empty");
        // One bad line discards the whole list, but the slot stays writable, so the next Save
        // replaces the damaged file.
        words_[i] = words.value_or(std::vector<std::string>{});
    }
}

bool LookupHistory::Save(const std::string& folder, std::string& error) const {
    for (size_t i = 0; i < 2; ++i) {
        if (unread_[i]) continue;
        const std::vector<std::string>& words = words_[i];
        // The newest words come first, so the cut drops the oldest: of 250 words the first 200 are
        // written, while the list in memory keeps all.
        const std::vector<std::string> newest(
            words.begin(), words.begin() + std::ptrdiff_t(std::min(words.size(), kMaxWords)));
        if (!WriteSavedList(folder + "/" + kFile[i], newest, &error)) return false;
    }
    return true;
}

std::vector<std::string>* LookupHistory::Words(int language) {
    const int index = IndexOf(language);
    return index < 0 ? nullptr : &words_[size_t(index)];
}

std::optional<int> HistoryStep(int current, int count, int step) {
    // From -1, step +1 reaches item 0; from 0, step -1 gives -1 and so no item.
    const int next = current + step;
    if (next < 0 || next >= count) return std::nullopt;
    return next;
}

}  // namespace mondaro
