/*
 * Paints one row of the combo box's list by fetching its bytes from the combo box by row number
 * and converting them at every paint, so a change of the box's font or textLanguage shows at the
 * next repaint without touching the items.
 */
#include "EntryItemDelegate.h"

#include <QPainter>

#include "CodePage.h"
#include "ControlPainter.h"
#include "ControlText.h"
#include "EntryComboBox.h"
#include "RowTextRect.h"

namespace mondaro {

EntryItemDelegate::EntryItemDelegate(EntryComboBox* combo)
    : QStyledItemDelegate(combo), combo_(combo) {}

QRect EntryItemTextRect(const QRect& item) {
    return RowTextRect(item);
}

void EntryItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    ControlPainter::BeginRow(*painter, option.rect, selected);
    // An invalid index still gets its row background, but no text is looked up for it.
    if (index.isValid()) {
        painter->setFont(combo_->font());
        const int format =
            Qt::TextSingleLine | Qt::TextShowMnemonic | LineAlignmentFor(combo_->textLanguage);
        painter->drawText(EntryItemTextRect(option.rect), format,
                          CodePage::ToUnicode(combo_->ItemText(index.row()), combo_->textLanguage));
    }
    painter->restore();
}

}  // namespace mondaro
