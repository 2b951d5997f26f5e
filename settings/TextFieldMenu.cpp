/*
 * Sets which shared menu items are enabled, asking the clipboard anew on each call.
 */
#include "TextFieldMenu.h"

#include "Clipboard.h"
#include "ContextMenuRules.h"
#include "OwnerDrawMenu.h"

namespace mondaro {

void PrepareTextFieldMenu(bool hasSelection, bool hasText) {
    TheContextMenu.EnableItems(TextFieldItems(hasSelection, ClipboardHasText(), hasText));
}

}  // namespace mondaro
