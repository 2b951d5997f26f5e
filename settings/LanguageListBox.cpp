/*
 * Keeps a font and an alignment for each list item in two vectors that run parallel to the items.
 * Styles are appended apart from the items, so the caller must add both in the same order.
 */
#include "LanguageListBox.h"

#include "LanguageItemDelegate.h"

namespace mondaro {

LanguageListBox::LanguageListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new LanguageItemDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void LanguageListBox::AddItemStyle(const QFont* font, bool rightAligned) {
    fonts_.push_back(font);
    rightAligned_.push_back(rightAligned);
}

// Calling clear() alone would leave the old styles, and the next items would be drawn with them.
void LanguageListBox::ClearAll() {
    clear();
    fonts_.clear();
    rightAligned_.clear();
}

const QFont* LanguageListBox::ItemFont(int index) const {
    return index >= 0 && index < StyleCount() ? fonts_[static_cast<size_t>(index)] : nullptr;
}

bool LanguageListBox::ItemRightAligned(int index) const {
    return index >= 0 && index < StyleCount() && rightAligned_[static_cast<size_t>(index)];
}

}  // namespace mondaro
