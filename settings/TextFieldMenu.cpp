#include "TextFieldMenu.h"

#include "Clipboard.h"
#include "ContextMenuRules.h"
#include "OwnerDrawMenu.h"

namespace mondaro {

void PrepareTextFieldMenu(bool hasSelection, bool hasText, bool readOnly) {
    const FieldEditing editing = readOnly ? FieldEditing::ReadOnly : FieldEditing::Editable;
    // A read-only field does not ask the clipboard: it would not paste.
    const bool clipboardHasText = !readOnly && ClipboardHasText();
    TheContextMenu.EnableItems(TextFieldItems(hasSelection, clipboardHasText, hasText, editing));
}

}  // namespace mondaro
