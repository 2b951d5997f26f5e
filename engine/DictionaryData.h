#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "DataFileNames.h"

// The rules of the dictionary's data, shared by the dictionary that reads it and the compiler
// that writes it: the files of a data folder, the columns of a direction table, how labels are
// stored, and how a translation text is shown.
namespace mondaro::dictdata {

// The folder, relative to the working directory, that holds the data files and their manifest.
inline constexpr char kFolder[] = "data";

// The file names (kWordFile, kTableFile, ..., kDataFiles) come from the list in DataFiles.txt.

// Columns of a direction table. Row n belongs to word n of the source language; column 1 only
// numbers the rows, 2 holds the labels and 3 the translations as word numbers of the target
// language, both as lists ended by 0.
inline constexpr int kLabelColumn = 2;
inline constexpr int kTranslationColumn = 3;
inline constexpr int kColumnCount = 3;

// A label is stored as its number + 1, so that 0 can end the list; unsigned, so that no
// stored value overflows either way.
constexpr uint32_t StoredLabel(int label) {
    return static_cast<uint32_t>(label) + 1u;
}
constexpr int LabelOf(uint32_t stored) {
    return static_cast<int>(stored - 1u);
}

// The label list runs in the reverse order of the translations: translation i of a row with
// `count` labels has stored label count - 1 - i.
constexpr size_t StoredLabelIndex(size_t translation, size_t count) {
    return count - 1 - translation;
}

// A row's label list as stored, from the labels in translation order.
inline std::vector<uint32_t> StoredLabels(const std::vector<int>& labels) {
    std::vector<uint32_t> stored(labels.size());
    for (size_t i = 0; i < labels.size(); ++i)
        stored[StoredLabelIndex(i, labels.size())] = StoredLabel(labels[i]);
    return stored;
}

// The base-form index is a packed table used as a hash table of the forms that are no word of
// their language. By language index, one column holds a form's characters and the next the entry
// numbers of the headwords it may belong to, best first. The characters are kept short: the
// list's first value is the number of characters that the form shares with the start of its
// first headword, plus one (so that no stored form is an empty list), and the rest of the list
// is the form's other characters (lives, under life: 4, V, E, S). A form sits in the row
// BaseFormRow names or, when that is taken, in one of the rows after it (the last row is
// followed by the first), never more than kMaxBaseFormProbes rows on; an empty row ends the
// search sooner.
inline constexpr int kBaseFormColumn[2] = {1, 3};
inline constexpr int kBaseEntryColumn[2] = {2, 4};
inline constexpr int kBaseFormColumnCount = 4;
inline constexpr int kMaxBaseFormProbes = 32;

// The first value of a form's character list: the length of the start it shares with its first
// headword, plus one.
constexpr uint32_t StoredSharedStart(size_t shared) {
    return static_cast<uint32_t>(shared) + 1u;
}

// How many characters a form shares with the start of a headword.
constexpr size_t SharedStart(std::string_view form, std::string_view headword) {
    size_t shared = 0;
    while (shared < form.size() && shared < headword.size() && form[shared] == headword[shared])
        ++shared;
    return shared;
}

// The 1-based row at which the search for a stored form starts in a table of `rows` rows (FNV-1a
// over its bytes), 0 when the table has no rows.
constexpr int BaseFormRow(std::string_view form, int rows) {
    if (rows <= 0) return 0;
    uint32_t hash = 2166136261u;
    for (char c : form)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash % static_cast<uint32_t>(rows)) + 1;
}

// The row after `row` in the search, the first after the last.
constexpr int NextBaseFormRow(int row, int rows) {
    return row >= rows ? 1 : row + 1;
}

// The text of an entry without translations (entry 0, or a row that reads nothing).
inline constexpr char kNoTranslation[] = "???";

// A translation text may be a head, this separator and the rest; wherever it is shown or used
// as a translation only the rest counts.
inline constexpr std::string_view kHeadSeparator = ": ";

// The part of a translation text that is shown: what follows its first ": ", else all of it.
constexpr std::string_view ShownTranslation(std::string_view text) {
    size_t separator = text.find(kHeadSeparator);
    return separator == std::string_view::npos ? text
                                               : text.substr(separator + kHeadSeparator.size());
}

}  // namespace mondaro::dictdata
