#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace mondaro {

// Who had the keyboard focus when a key reached the main window unhandled.
enum class FocusHolder {
    Window,     // the main window itself, or no widget at all
    TextField,  // an edit or editable combo box: it keeps every key it handles or passes on
    Control,    // a list, the tabs, the grip: controls that pass text keys on
};

// What the main window does with a key press that no child took.
enum class UnhandledKey {
    StaysWithFocus,  // nothing: the focus and the key stay where they are
    FocusEntry,      // the entry box takes the focus; the key goes no further
    TypeIntoEntry,   // the entry box takes the focus and receives the key
};

// Keys typed in the window itself go to the entry box; a character typed in a list arrives
// there whole. A text field's keys (modifiers, shortcuts, navigation) stay with the field,
// as do a control's keys that type nothing.
UnhandledKey DecideUnhandledKey(FocusHolder holder, const QString& text,
                                Qt::KeyboardModifiers modifiers);

// The kind of focus holder `focus` is, as seen from the main window `window`.
FocusHolder FocusHolderOf(const QWidget* focus, const QWidget* window);

}  // namespace mondaro
