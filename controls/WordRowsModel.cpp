/*
 * Holds the rows in a vector and wraps each change in the begin and end calls that keep attached
 * views in step.
 */
#include "WordRowsModel.h"

namespace mondaro {

void WordRowsModel::Append(const std::string& bytes) {
    const int row = rowCount();
    // The new row's number is the count before the push: with 3 rows, 3 to 3.
    beginInsertRows(QModelIndex(), row, row);
    rows_.push_back(bytes);
    endInsertRows();
}

void WordRowsModel::SetRows(std::vector<std::string> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

std::string WordRowsModel::RowBytes(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return rows_[static_cast<size_t>(row)];
}

void WordRowsModel::Clear() {
    if (rows_.empty()) return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int WordRowsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

}  // namespace mondaro
