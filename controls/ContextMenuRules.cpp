/*
 * Turns a few facts about a control into the set of menu items to enable, without asking any
 * widget or the clipboard itself.
 */
#include "ContextMenuRules.h"

namespace mondaro {

ContextItems TextFieldItems(bool hasSelection, bool clipboardHasText, bool hasText,
                            FieldEditing editing) {
    const bool editable = editing == FieldEditing::Editable;
    // The values follow the member order of ContextItems; the two left out, pronounce and
    // exportList, stay false.
    return {false, editable && hasSelection, hasSelection, editable && clipboardHasText, hasText};
}

ContextItems WordListItems(bool hasSelectedRow) {
    return {hasSelectedRow, false, hasSelectedRow, false, false, hasSelectedRow};
}

ContextItems ListViewItems(bool hasFocusedRow) {
    return {false, false, hasFocusedRow, false, false, hasFocusedRow};
}

ContextItems FilteredListItems(bool hasFocusedRow, bool hasRows) {
    ContextItems items = ListViewItems(hasFocusedRow);
    items.exportList = hasRows;
    return items;
}

}  // namespace mondaro
