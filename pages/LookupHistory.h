#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mondaro {

// The words looked up in each source language, newest first, kept across runs in a file of
// each language beside the Filtered lists (one headword a line, in the language's code page, as
// the saved lists are). The entry box shows the source language's list; this keeps the other
// one, and both files.
class LookupHistory {
public:
    static constexpr const char* kFile[2] = {"history1.sav", "history2.sav"};
    // The newest words kept of a list; older ones are left out when it is saved.
    static constexpr size_t kMaxWords = 200;
    // A line longer than a typed key can be, or holding a control character, is no headword:
    // the file is damaged.
    static constexpr size_t kMaxWordBytes = 63;

    // Reads both files from `folder`. A missing file is an empty history; a damaged one is an
    // empty history too, and `notes` gets a line saying so; a file that cannot be read is kept
    // as it is (not written at exit) and named in `notes`.
    void Load(const std::string& folder, std::vector<std::string>& notes);
    // Writes both files (each written whole or not at all); false with `error` naming the file.
    bool Save(const std::string& folder, std::string& error) const;

    // The list of a language code (1 English, 17 Greek; nullptr for another).
    std::vector<std::string>* Words(int language);

    // The words of a file's entries, or nothing when one of them is no headword.
    static std::optional<std::vector<std::string>> Checked(const std::vector<std::string>& lines);

private:
    std::array<std::vector<std::string>, 2> words_;
    std::array<bool, 2> unread_ = {false, false};
};

// Back and forward through the words of the entry box's list (item 0 the newest): the item
// that Alt+Left (step +1, older) or Alt+Right (step -1, newer) goes to from `current` (-1: the
// text typed, before any step), none past either end.
std::optional<int> HistoryStep(int current, int count, int step);

}  // namespace mondaro
