/*
 * Answers a view's requests from what the derived model supplies through rowCount() and
 * RowBytes(), converting the bytes anew each time and caching nothing.
 */
#include "WordListModel.h"

#include <QSize>

#include "CodePage.h"

namespace mondaro {

WordListModel::WordListModel(const int& textLanguage, QObject* parent)
    : QAbstractListModel(parent), textLanguage_(textLanguage) {}

void WordListModel::SetRowHeight(int height) {
    if (height == rowHeight_) return;
    rowHeight_ = height;
    // An empty model has no last row to name; rows added later report the new height when asked.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
}

QModelIndex WordListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0 || parent.isValid() || row >= rowCount()) return {};
    return createIndex(row, 0);
}

QVariant WordListModel::data(const QModelIndex& index, int role) const {
    // An index can outlive its row when the model shrinks.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return CodePage::ToUnicode(RowBytes(index.row()), textLanguage_);
        case Qt::SizeHintRole:
            return QSize(1, rowHeight_);
        default:
            return {};
    }
}

}  // namespace mondaro
