#include "ContextLineEdit.h"

#include <QContextMenuEvent>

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

}  // namespace mondaro
