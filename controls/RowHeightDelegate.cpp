/*
 * Measures from the view's current font at each call and ignores the index, so all rows come out
 * alike.
 */
#include "RowHeightDelegate.h"

#include "FullRowLayout.h"

namespace mondaro {

RowHeightDelegate::RowHeightDelegate(QWidget* view) : QStyledItemDelegate(view), view_(view) {}

QSize RowHeightDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(1, RowHeightFor(view_->font()));
}

}  // namespace mondaro
