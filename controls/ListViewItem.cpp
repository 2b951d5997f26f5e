#include "ListViewItem.h"

#include "CodePage.h"

namespace mondaro {

ListViewItem::ListViewItem(const std::string& bytes, const int& language)
    : bytes_(bytes), language_(language) {
    // The view draws the rows; the cells are neither edited nor dragged.
    setEditable(false);
    setDragEnabled(false);
}

void ListViewItem::SetBytes(const std::string& bytes) {
    if (bytes == bytes_) return;
    bytes_ = bytes;
    emitDataChanged();
}

QVariant ListViewItem::data(int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return QStandardItem::data(role);
    return CodePage::ToUnicode(bytes_, language_);
}

}  // namespace mondaro
