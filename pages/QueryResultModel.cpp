/*
 * Brackets each change to the vector of word numbers with the Qt model notifications, so an
 * attached view stays in step with it, and answers a row outside the vector with 0 or an empty
 * string.
 */
#include "QueryResultModel.h"

#include "Dictionary.h"

namespace mondaro {

QueryResultModel::QueryResultModel(Dictionary& dictionary, const int& textLanguage, QObject* parent)
    : WordListModel(textLanguage, parent), dictionary_(dictionary) {}

void QueryResultModel::Append(const std::vector<int>& numbers) {
    if (numbers.empty()) return;
    const int first = rowCount();
    // Qt takes the last row inclusively: 3 numbers added to 5 rows announce rows 5 to 7. An empty
    // batch would announce a last row below the first, hence the early return.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(numbers.size()) - 1);
    numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    endInsertRows();
}

int QueryResultModel::Number(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return numbers_[static_cast<size_t>(row)];
}

std::string QueryResultModel::RowBytes(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return dictionary_.Word(numbers_[static_cast<size_t>(row)], textLanguage_);
}

void QueryResultModel::Clear() {
    if (numbers_.empty()) return;
    beginResetModel();
    // The numbers are plain ints: clearing keeps the block and touches none of them.
    numbers_.clear();
    endResetModel();
}

int QueryResultModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(numbers_.size());
}

}  // namespace mondaro
