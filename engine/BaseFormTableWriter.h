#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mondaro {

// Writes the base-form index that BaseFormTable reads: each language's forms with the entry
// numbers of their headwords, placed as DictionaryData.h lays the table out.
class BaseFormTableWriter {
public:
    // The words of the two word files, entry n being words[n - 1]: a form is stored by what it
    // does not share with its first headword.
    BaseFormTableWriter(std::vector<std::string> words1, std::vector<std::string> words2);

    // Files a stored form of the language (index 0 or 1) under headword entries, best first;
    // a form filed again gets the new entries after the ones it has.
    void Add(int languageIndex, const std::string& form, const std::vector<int>& entries);

    bool Build(std::vector<uint8_t>& bytes);
    bool Write(const std::string& path);

    // Rows of the last Build.
    int rowCount() const { return rowCount_; }
    const std::string& error() const { return error_; }

private:
    bool Place(int rows, std::vector<std::vector<int>>& slots) const;

    std::vector<std::string> words_[2];
    std::map<std::string, std::vector<uint32_t>> forms_[2];
    int rowCount_ = 0;
    std::string error_;
};

}  // namespace mondaro
