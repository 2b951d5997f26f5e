/*
 * Finds a form in a packed table used as a hash table. Open() checks a table's shape before taking
 * it over; Entries() then walks the rows from the form's own row on, with Compare() testing each
 * one. Cell() starts a list and NextValue() continues it, so one cell must be finished before the
 * next is begun.
 */
#include "BaseFormTable.h"

#include "DictionaryData.h"

namespace mondaro {

namespace {

// A headword list longer than this is only found in a damaged file.
constexpr size_t kMaxEntries = 64;

}  // namespace

bool BaseFormTable::Open(const std::string& path) {
    PackedTable opened;
    if (!opened.Open(path)) {
        error_ = opened.error();
        return false;
    }
    if (opened.ColumnCount() < dictdata::kBaseFormColumnCount) {
        error_ = path + ": fewer than four columns";
        return false;
    }
    if (opened.RowCount() < 1) {
        error_ = path + ": no rows";
        return false;
    }
    // The columns must be lists: a single-value column would read every form as one character.
    for (int column = 1; column <= dictdata::kBaseFormColumnCount; ++column) {
        const uint8_t flags = opened.ColumnFlags(column);
        if (!packed::IsListColumn(packed::CodingOf(flags), flags)) {
            error_ = path + ": column " + std::to_string(column) + " is not a list column";
            return false;
        }
    }
    table_ = std::move(opened);
    error_.clear();
    return true;
}

BaseFormTable::RowForm BaseFormTable::Compare(int column, int row, std::string_view form,
                                              size_t& shared) {
    int value = table_.Cell(column, row);
    if (value == 0) return RowForm::Empty;
    // The first value is the shared length plus one, leaving 0 for an empty row. A length beyond
    // the form is refused, since substr() would throw.
    if (value < 1 || static_cast<size_t>(value) - 1 > form.size()) return RowForm::Other;
    shared = static_cast<size_t>(value) - 1;
    value = table_.NextValue();
    for (char c : form.substr(shared)) {
        if (value != static_cast<unsigned char>(c)) return RowForm::Other;
        value = table_.NextValue();
    }
    // The list must end with the form; otherwise a longer form is stored here.
    return value == 0 ? RowForm::Same : RowForm::Other;
}

std::vector<int> BaseFormTable::Entries(std::string_view form, int languageIndex, int entryCount,
                                        const WordOf& wordOf) {
    std::vector<int> entries;
    if (form.empty() || languageIndex < 0 || languageIndex > 1) return entries;
    const int rows = table_.RowCount();
    int row = dictdata::BaseFormRow(form, rows);
    for (int probe = 0; row != 0 && probe < dictdata::kMaxBaseFormProbes; ++probe) {
        size_t shared = 0;
        RowForm found = Compare(dictdata::kBaseFormColumn[languageIndex], row, form, shared);
        // The writer never passes over an empty row when placing a form, so the form is not filed.
        if (found == RowForm::Empty) break;
        if (found == RowForm::Same) {
            std::vector<int> stored;
            for (int entry = table_.Cell(dictdata::kBaseEntryColumn[languageIndex], row);
                 entry > 0 && stored.size() < kMaxEntries; entry = table_.NextValue())
                stored.push_back(entry);
            // The form's end matches; its start must be that of its first headword.
            const int first = stored.empty() ? 0 : stored.front();
            // A row for "walking" under "walk" stores length 4 and "ing", which "talking" matches
            // too. Comparing with the headword's start tells them apart, and the search goes on.
            // The number is checked before wordOf gets it.
            if (shared == 0 || (first <= entryCount && first > 0 &&
                                dictdata::SharedStart(form, wordOf(first)) >= shared)) {
                for (int entry : stored) {
                    if (entry <= entryCount) entries.push_back(entry);
                }
                break;
            }
        }
        row = dictdata::NextBaseFormRow(row, rows);
    }
    return entries;
}

}  // namespace mondaro
