#pragma once

#include <QStyledItemDelegate>

namespace mondaro {

class LanguageListBox;

// Draws a LanguageListBox item: the row fill, and the name on one line in the item's own font
// and alignment, 2 pixels in on the left and 5 on the right.
class LanguageItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LanguageItemDelegate(LanguageListBox* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    LanguageListBox* list_;
};

}  // namespace mondaro
