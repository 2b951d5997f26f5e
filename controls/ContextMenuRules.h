#pragma once

namespace mondaro {

// Which items of the shared context menu a control enables before showing it.
struct ContextItems {
    bool addToFiltered;
    bool cut;
    bool copy;
    bool paste;
    bool selectAll;
    // Speaks the selected headword or the focused translation (where speech can).
    bool pronounce = false;
    // Writes the Filtered list as tab-separated text (the Filtered list only).
    bool exportList = false;
    bool operator==(const ContextItems&) const = default;
};

enum class FieldEditing { Editable, ReadOnly };

// Text fields and the word entry: Cut and Copy need a selection, Paste text on the clipboard,
// Select all some text; a read-only field offers neither Cut nor Paste; Add to Filtered serves
// the word lists only.
ContextItems TextFieldItems(bool hasSelection, bool clipboardHasText, bool hasText,
                            FieldEditing editing = FieldEditing::Editable);

// The word lists: Add to Filtered, Copy and Pronounce take the selected headword.
ContextItems WordListItems(bool hasSelectedRow);

// The translation view and the Filtered list: Copy and Pronounce take the focused row's last
// column.
ContextItems ListViewItems(bool hasFocusedRow);
// The Filtered list besides: Export while it has rows.
ContextItems FilteredListItems(bool hasFocusedRow, bool hasRows);

}  // namespace mondaro
