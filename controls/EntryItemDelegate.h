#pragma once

#include <QStyledItemDelegate>

namespace mondaro {

class EntryComboBox;

// Draws the items of an EntryComboBox's list: one line in the combo box's font, aligned by
// its text language, an ampersand underlining the next character.
class EntryItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit EntryItemDelegate(EntryComboBox* combo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    EntryComboBox* combo_;
};

// The item's text rectangle: 2 pixels in on the left, 5 on the right.
QRect EntryItemTextRect(const QRect& item);

}  // namespace mondaro
