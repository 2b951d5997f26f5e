/*
 * Keeps each row's bytes as given and converts them on request, so a new textLanguage needs no
 * change to the items.
 */
#include "WordListItem.h"

#include "CodePage.h"
#include "WordListBox.h"

namespace mondaro {

WordListItem::WordListItem(const std::string& bytes)
    : QListWidgetItem(nullptr, UserType), bytes_(bytes) {}

QVariant WordListItem::data(int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QListWidgetItem::data(role);
    // An item outside a WordListBox is converted with language 0.
    const auto* list = qobject_cast<const WordListBox*>(listWidget());
    return CodePage::ToUnicode(bytes_, list != nullptr ? list->textLanguage : 0);
}

}  // namespace mondaro
