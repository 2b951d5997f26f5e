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

BaseFormTable::RowForm BaseFormTable::Compare(int column, int row, std::string_view form) {
    int value = table_.Cell(column, row);
    if (value == 0) return RowForm::Empty;
    for (char c : form) {
        if (value != static_cast<unsigned char>(c)) return RowForm::Other;
        value = table_.NextValue();
    }
    return value == 0 ? RowForm::Same : RowForm::Other;
}

std::vector<int> BaseFormTable::Entries(std::string_view form, int languageIndex, int entryCount) {
    std::vector<int> entries;
    if (form.empty() || languageIndex < 0 || languageIndex > 1) return entries;
    const int rows = table_.RowCount();
    int row = dictdata::BaseFormRow(form, rows);
    for (int probe = 0; row != 0 && probe < dictdata::kMaxBaseFormProbes; ++probe) {
        RowForm found = Compare(dictdata::kBaseFormColumn[languageIndex], row, form);
        if (found == RowForm::Empty) break;
        if (found == RowForm::Same) {
            for (int entry = table_.Cell(dictdata::kBaseEntryColumn[languageIndex], row);
                 entry > 0 && entries.size() < kMaxEntries; entry = table_.NextValue()) {
                if (entry <= entryCount) entries.push_back(entry);
            }
            break;
        }
        row = dictdata::NextBaseFormRow(row, rows);
    }
    return entries;
}

}  // namespace mondaro
