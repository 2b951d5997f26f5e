#pragma once

#include "ContextMenuRules.h"
#include "OwnerDrawMenu.h"

namespace mondaro {

// Enables the items of the shared context menu that a text field offers now: Cut and Copy with
// a selection, Paste with text on the clipboard (Cut and Paste only where the field can be
// edited), Select all with some text, Add to Filtered never.
void PrepareTextFieldMenu(bool hasSelection, bool hasText, bool readOnly);

// Carries out a chosen command on any of the toolkit's edit fields; others are ignored.
template <class Edit>
void RunTextFieldCommand(Edit& edit, int command) {
    switch (command) {
        case OwnerDrawMenu::kCopy:
            edit.copy();
            break;
        case OwnerDrawMenu::kCut:
            edit.cut();
            break;
        case OwnerDrawMenu::kPaste:
            edit.paste();
            break;
        case OwnerDrawMenu::kSelectAll:
            edit.selectAll();
            break;
        default:
            break;
    }
}

}  // namespace mondaro
