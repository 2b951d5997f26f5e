#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mondaro {

// How often the words of one language are used, read from a frequency table in rank order: one
// word a line in UTF-8, the most frequent first, optionally followed by a tab and its count. A
// word is asked for in the code page of its language, either as it is spelled (case does not
// count, accents do: the Greek δουλειά and δουλεία have ranks of their own) or in its stored
// form, where the spellings that fold to one form share the best rank among them.
class WordFrequency {
public:
    // Reads the table of `language` (1 English, 17 Greek). False with a message when the file
    // cannot be read or holds no word; a line whose word the code page cannot hold is skipped.
    bool Load(const std::string& path, int language, std::string& error);

    // The 1-based rank of a spelling in code-page bytes, 0 when the table does not list it.
    int RankOf(std::string_view spelling) const;
    // The best rank of the spellings whose stored form (folded capitals) is `stored`, 0 for none.
    int RankOfStored(std::string_view stored) const;

    int language() const { return language_; }
    size_t size() const { return bySpelling_.size(); }

private:
    int language_ = 0;
    std::unordered_map<std::string, int> bySpelling_;  // capitals with their accents
    std::unordered_map<std::string, int> byStored_;
};

// The compiler's two tables by language index (0 English, 1 Greek) and their files in its
// frequency folder; scripts/make-frequency-tables.sh names their sources.
using WordFrequencies = std::array<WordFrequency, 2>;
inline constexpr const char* kFrequencyTableFile[2] = {"english.tsv", "greek.txt"};

// Reads both tables from `folder`; false with a message when either cannot be read.
bool LoadFrequencyTables(const std::string& folder, WordFrequencies& tables, std::string& error);

}  // namespace mondaro
