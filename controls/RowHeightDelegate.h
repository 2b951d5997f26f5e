#pragma once

#include <QStyledItemDelegate>

namespace mondaro {

// Answers the row height of a FullRowListView: its window font's height plus 4. The view
// draws its rows itself, so this delegate only measures.
class RowHeightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit RowHeightDelegate(QWidget* view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QWidget* view_;
};

}  // namespace mondaro
