/*
 * Paints one row of the language list from the item's text and the style the list keeps under the
 * same row number. Fill, name and focus frame go over one another in that order, between a save
 * and a restore, so that one row's font and pen do not reach the next.
 */
#include "LanguageItemDelegate.h"

#include <QPainter>

#include "ControlPainter.h"
#include "EntryItemDelegate.h"
#include "LanguageListBox.h"

namespace mondaro {

LanguageItemDelegate::LanguageItemDelegate(LanguageListBox* list)
    : QStyledItemDelegate(list), list_(list) {}

void LanguageItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    painter->save();
    ControlPainter::BeginRow(*painter, option.rect, option.state & QStyle::State_Selected);
    const int row = index.row();
    // A row without a style yet still gets its fill and focus frame, but no name.
    if (index.isValid() && row < list_->StyleCount()) {
        if (const QFont* font = list_->ItemFont(row)) painter->setFont(*font);
        const Qt::Alignment alignment =
            list_->ItemRightAligned(row) ? Qt::AlignRight : Qt::AlignLeft;
        painter->drawText(EntryItemTextRect(option.rect),
                          Qt::TextSingleLine | Qt::AlignVCenter | alignment,
                          index.data(Qt::DisplayRole).toString());
    }
    // The current row of the focused list carries the focus frame.
    if (option.state & QStyle::State_HasFocus)
        ControlPainter::FocusFrame(
            *painter, *list_, option.rect,
            ControlPainter::RowBackground(option.state & QStyle::State_Selected));
    painter->restore();
}

}  // namespace mondaro
