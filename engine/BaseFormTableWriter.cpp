#include "BaseFormTableWriter.h"

#include <algorithm>

#include "DictionaryData.h"
#include "FileBytes.h"
#include "PackedTableWriter.h"

namespace mondaro {

namespace {

// Rows per form at first: a sparse table keeps the probe runs short.
constexpr double kRowsPerForm = 1.3;
// Blocks of 16 rows: a probe decodes at most the 15 cells before its own, and the block index
// costs half of what blocks of 8 would.
constexpr int kBlockShift = 4;
constexpr int kMaxRows = (1 << 24) - 1;

}  // namespace

BaseFormTableWriter::BaseFormTableWriter(std::vector<std::string> words1,
                                         std::vector<std::string> words2)
    : words_{std::move(words1), std::move(words2)} {}

void BaseFormTableWriter::Add(int languageIndex, const std::string& form,
                              const std::vector<int>& entries) {
    if (languageIndex < 0 || languageIndex > 1 || form.empty()) return;
    std::vector<uint32_t>& filed = forms_[languageIndex][form];
    for (int entry : entries) {
        const auto value = static_cast<uint32_t>(entry);
        if (entry > 0 && std::find(filed.begin(), filed.end(), value) == filed.end())
            filed.push_back(value);
    }
}

// Slot lists by language: slots[language][row - 1] is the index of the form placed there, -1
// for an empty row. False when some form would sit further from its row than a reader looks.
// The forms are placed the Robin Hood way: a form that has come further from its own row takes
// the place of one that is nearer to its own, which keeps the longest run short in a full table.
bool BaseFormTableWriter::Place(int rows, std::vector<std::vector<int>>& slots) const {
    slots.assign(2, std::vector<int>(static_cast<size_t>(rows), -1));
    for (int language = 0; language < 2; ++language) {
        std::vector<int>& slot = slots[size_t(language)];
        std::vector<int> home;
        for (const auto& entry : forms_[language])
            home.push_back(dictdata::BaseFormRow(entry.first, rows));
        auto distance = [rows](int row, int from) { return (row - from + rows) % rows; };
        for (int index = 0; index < static_cast<int>(home.size()); ++index) {
            int placing = index;
            int row = home[size_t(placing)];
            for (int probe = 0;; ++probe) {
                if (probe == dictdata::kMaxBaseFormProbes) return false;
                int& occupant = slot[size_t(row - 1)];
                if (occupant == -1) {
                    occupant = placing;
                    break;
                }
                if (distance(row, home[size_t(occupant)]) < probe) {
                    std::swap(occupant, placing);
                    probe = distance(row, home[size_t(placing)]);
                }
                row = dictdata::NextBaseFormRow(row, rows);
            }
        }
    }
    return true;
}

bool BaseFormTableWriter::Build(std::vector<uint8_t>& bytes) {
    const size_t most = std::max(forms_[0].size(), forms_[1].size());
    int rows = std::max(1, static_cast<int>(static_cast<double>(most) * kRowsPerForm));
    std::vector<std::vector<int>> slots;
    while (!Place(rows, slots)) {
        if (rows >= kMaxRows) {
            error_ = "too many forms for the table";
            return false;
        }
        rows = std::min(kMaxRows, rows + rows / 8 + 1);
    }

    PackedTableWriter writer(kBlockShift);
    for (int language = 0; language < 2; ++language) {
        std::vector<const std::pair<const std::string, std::vector<uint32_t>>*> byIndex;
        for (const auto& entry : forms_[language])
            byIndex.push_back(&entry);
        std::vector<std::vector<uint32_t>> characters(static_cast<size_t>(rows));
        std::vector<std::vector<uint32_t>> entries(static_cast<size_t>(rows));
        for (size_t r = 0; r < size_t(rows); ++r) {
            const int index = slots[size_t(language)][r];
            if (index < 0) continue;
            const std::string& form = byIndex[size_t(index)]->first;
            entries[r] = byIndex[size_t(index)]->second;
            const uint32_t first = entries[r].empty() ? 0 : entries[r].front();
            const std::vector<std::string>& words = words_[language];
            const size_t shared = first >= 1 && first <= words.size()
                                      ? dictdata::SharedStart(form, words[first - 1])
                                      : 0;
            characters[r].push_back(dictdata::StoredSharedStart(shared));
            for (size_t i = shared; i < form.size(); ++i)
                characters[r].push_back(static_cast<unsigned char>(form[i]));
        }
        writer.AddColumn(PackedTableWriter::Lists(characters));
        writer.AddColumn(PackedTableWriter::Lists(entries));
    }
    if (!writer.Build(bytes)) {
        error_ = writer.error();
        return false;
    }
    rowCount_ = rows;
    return true;
}

bool BaseFormTableWriter::Write(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!Build(bytes)) {
        error_ = path + ": " + error_;
        return false;
    }
    return WriteFileBytes(path, bytes, error_);
}

}  // namespace mondaro
