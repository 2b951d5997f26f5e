#pragma once

namespace mondaro {

// Which items of the shared context menu a text field enables before showing it.
struct ContextItems {
    bool addToFiltered;  // always off: it serves the word lists
    bool cut;
    bool copy;
    bool paste;
    bool selectAll;
};

// Cut and Copy need a selection, Paste text on the clipboard, Select all some text.
ContextItems TextFieldItems(bool hasSelection, bool clipboardHasText, bool hasText);

}  // namespace mondaro
