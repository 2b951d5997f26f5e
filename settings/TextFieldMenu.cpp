#include "TextFieldMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "ContextEditRules.h"
#include "OwnerDrawMenu.h"

namespace mondaro {

void PrepareTextFieldMenu(bool hasSelection, bool hasText) {
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    const ContextItems items =
        TextFieldItems(hasSelection, clipboard != nullptr && clipboard->hasText(), hasText);
    TheContextMenu.EnableItem(OwnerDrawMenu::kAddToFiltered, items.addToFiltered);
    TheContextMenu.EnableItem(OwnerDrawMenu::kCut, items.cut);
    TheContextMenu.EnableItem(OwnerDrawMenu::kCopy, items.copy);
    TheContextMenu.EnableItem(OwnerDrawMenu::kPaste, items.paste);
    TheContextMenu.EnableItem(OwnerDrawMenu::kSelectAll, items.selectAll);
}

}  // namespace mondaro
