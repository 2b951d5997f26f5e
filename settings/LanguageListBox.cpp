/*
 * Holds the items' scripts and alignments beside the list's own items and answers the delegate's
 * questions about them by row.
 */
#include "LanguageListBox.h"

#include "LanguageItemDelegate.h"

namespace mondaro {

LanguageListBox::LanguageListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new LanguageItemDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

// Each call needs one matching addItem, or later rows are drawn in another row's style.
void LanguageListBox::AddItemStyle(int script, bool rightAligned) {
    scripts_.push_back(script);
    rightAligned_.push_back(rightAligned);
}

void LanguageListBox::ClearAll() {
    clear();
    scripts_.clear();
    rightAligned_.clear();
}

const QFont* LanguageListBox::ItemFont(int index) const {
    // Without a font source the item falls back on the painter's font.
    if (index < 0 || index >= StyleCount() || !fontOf_) return nullptr;
    return fontOf_(scripts_[static_cast<size_t>(index)]);
}

bool LanguageListBox::ItemRightAligned(int index) const {
    return index >= 0 && index < StyleCount() && rightAligned_[static_cast<size_t>(index)];
}

}  // namespace mondaro
