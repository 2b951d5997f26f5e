#include "ContextLineEdit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "TextFieldMenu.h"

namespace mondaro {

void ContextLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    setFocus(Qt::PopupFocusReason);
    // From the keyboard the menu opens at the caret, not where the pointer happens to be.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? mapToGlobal(cursorRect().bottomLeft())
                          : event->globalPos();
    PrepareTextFieldMenu(hasSelectedText(), !text().isEmpty(), isReadOnly());
    const int command = TheContextMenu.Track(at);
    RunTextFieldCommand(*this, command);
    if (command == OwnerDrawMenu::kCopy || command == OwnerDrawMenu::kCut) emit copiedToClipboard();
    event->accept();
}

// The field restarts its caret's blinking on a key's press, and again on its release, which
// repaints the caret a second time for every typed key although it is shown already. The release
// goes on to the owner as any field's unused key.
bool ContextLineEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyRelease) return QWidget::event(event);
    return QLineEdit::event(event);
}

void ContextLineEdit::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

}  // namespace mondaro
