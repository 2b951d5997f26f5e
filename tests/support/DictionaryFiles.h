#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "BaseFormTableWriter.h"
#include "CharacterRules.h"
#include "DictionaryData.h"
#include "PackedTableWriter.h"
#include "PronunciationTableWriter.h"
#include "SpellingTableWriter.h"
#include "TempDir.h"
#include "WordListWriter.h"
#include "WordTrieWriter.h"

// Small dictionaries for tests, written with the project's own writers into a TempDir.

// The words in the order of a word file: by collation, repeats removed.
inline std::vector<std::string> SortedWords(std::vector<std::string> words, int language) {
    std::sort(words.begin(), words.end(), [language](const auto& a, const auto& b) {
        return mondaro::CompareCollation(language, a, b) < 0;
    });
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// NAME.bin and its companion NAME.tab.
inline bool WriteWordFiles(const TempDir& dir, const std::string& name,
                           const std::vector<std::string>& words) {
    mondaro::WordTrieWriter writer;
    return writer.Build(words) &&
           writer.WriteFiles(dir.File(name + ".bin"), dir.File(name + ".tab"));
}

// The word file, its companion and the stored word list of the language with that index (0 or 1),
// under the names the dictionary opens.
inline bool WriteLanguageFiles(const TempDir& dir, int index,
                               const std::vector<std::string>& words) {
    mondaro::WordTrieWriter trie;
    mondaro::WordListWriter list;
    const auto i = static_cast<size_t>(index);
    return trie.Build(words) &&
           trie.WriteFiles(dir.File(mondaro::dictdata::kWordFile[i]),
                           dir.File(mondaro::dictdata::kCompanionFile[i])) &&
           list.Write(dir.File(mondaro::dictdata::kWordListFile[i]), words);
}

// The translations of one entry: (target word number, label number) pairs, in display order.
using TranslationRow = std::vector<std::pair<int, int>>;

// A direction table: row r + 1 holds rows[r], its labels stored as the dictionary reads them. Rows
// listed in `withoutLabels` (numbered from 1) keep their translations but get an empty label list.
inline bool WriteDirectionTable(const TempDir& dir, const std::string& name,
                                const std::vector<TranslationRow>& rows,
                                const std::vector<int>& withoutLabels = {}) {
    using mondaro::PackedTableWriter;
    std::vector<uint32_t> first;
    std::vector<std::vector<uint32_t>> labels, words;
    for (size_t r = 0; r < rows.size(); ++r) {
        first.push_back(static_cast<uint32_t>(r + 1));
        labels.emplace_back();
        words.emplace_back();
        std::vector<int> rowLabels;
        for (auto [word, label] : rows[r]) {
            words.back().push_back(static_cast<uint32_t>(word));
            rowLabels.push_back(label);
        }
        if (std::count(withoutLabels.begin(), withoutLabels.end(), static_cast<int>(r + 1)) == 0)
            labels.back() = mondaro::dictdata::StoredLabels(rowLabels);
    }
    PackedTableWriter writer(2);
    writer.AddColumn(PackedTableWriter::SingleValues(first));
    writer.AddColumn(PackedTableWriter::Lists(labels));
    writer.AddColumn(PackedTableWriter::Lists(words));
    return writer.Write(dir.File(name));
}

// Forms of one language with their headwords' entry numbers, best first.
using BaseFormRows = std::vector<std::pair<std::string, std::vector<int>>>;

// The base-form index of a data folder with these word lists; a folder without inflected forms
// still needs the file.
inline bool WriteBaseFormFile(const TempDir& dir, const std::vector<std::string>& englishWords,
                              const std::vector<std::string>& greekWords,
                              const BaseFormRows& english = {}, const BaseFormRows& greek = {}) {
    mondaro::BaseFormTableWriter writer(englishWords, greekWords);
    for (const auto& [form, entries] : english)
        writer.Add(0, form, entries);
    for (const auto& [form, entries] : greek)
        writer.Add(1, form, entries);
    return writer.Write(dir.File(mondaro::dictdata::kBaseFormFile));
}

// Pronunciations by entry number: the text of entry n of a language at n - 1.
using Pronunciations = std::vector<std::pair<int, std::string>>;

// The pronunciation file of a data folder with word lists of these sizes; entries not listed have
// none. A folder without pronunciations still needs the file.
inline bool WritePronunciationFile(const TempDir& dir, size_t englishWords, size_t greekWords,
                                   const Pronunciations& english = {},
                                   const Pronunciations& greek = {}) {
    std::array<std::vector<std::string>, 2> texts;
    texts[0].resize(englishWords);
    texts[1].resize(greekWords);
    for (const auto& [entry, text] : english)
        texts[0].at(size_t(entry - 1)) = text;
    for (const auto& [entry, text] : greek)
        texts[1].at(size_t(entry - 1)) = text;
    mondaro::PronunciationTableWriter writer;
    return writer.Write(dir.File(mondaro::dictdata::kPronunciationFile), texts);
}

// The spelling file of a data folder: by language index, entries with their source spellings. A
// folder whose words have one spelling each still needs the file.
inline bool WriteSpellingFile(const TempDir& dir,
                              const std::array<mondaro::SpellingTableWriter::Rows, 2>& rows = {}) {
    mondaro::SpellingTableWriter writer;
    return writer.Write(dir.File(mondaro::dictdata::kSpellingFile), rows);
}
