#include "ContextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTextOption>

#include "ContextEditRules.h"
#include "ControlText.h"
#include "OwnerDrawMenu.h"

namespace mondaro {

ContextEdit::ContextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    ApplyDirection();
}

bool ContextEdit::SetTextLanguage(int language) {
    const bool wasRightToLeft = IsRightToLeftLanguage(language_);
    const bool isRightToLeft = IsRightToLeftLanguage(language);
    language_ = language;
    if (wasRightToLeft == isRightToLeft) return false;
    rightAligned_ = isRightToLeft;
    // The field is made anew: nothing of the old one's state (text, selection, scrolling) stays.
    clear();
    ApplyDirection();
    return true;
}

void ContextEdit::ApplyDirection() {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(rightAligned_ ? Qt::AlignRight : Qt::AlignLeft);
    option.setTextDirection(rightAligned_ ? Qt::RightToLeft : Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    setLayoutDirection(rightAligned_ ? Qt::RightToLeft : Qt::LeftToRight);
    setVerticalScrollBarPolicy(rightAligned_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void ContextEdit::RunCommand(int command) {
    switch (command) {
        case OwnerDrawMenu::kCopy:
            copy();
            break;
        case OwnerDrawMenu::kCut:
            cut();
            break;
        case OwnerDrawMenu::kPaste:
            paste();
            break;
        case OwnerDrawMenu::kSelectAll:
            selectAll();
            ensureCursorVisible();
            break;
        default:
            break;
    }
}

void ContextEdit::PrepareContextMenu() {
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    const ContextItems items =
        TextFieldItems(textCursor().hasSelection(), clipboard != nullptr && clipboard->hasText(),
                       !document()->isEmpty());
    TheContextMenu.EnableItem(OwnerDrawMenu::kAddToFiltered, items.addToFiltered);
    TheContextMenu.EnableItem(OwnerDrawMenu::kCut, items.cut);
    TheContextMenu.EnableItem(OwnerDrawMenu::kCopy, items.copy);
    TheContextMenu.EnableItem(OwnerDrawMenu::kPaste, items.paste);
    TheContextMenu.EnableItem(OwnerDrawMenu::kSelectAll, items.selectAll);
}

void ContextEdit::contextMenuEvent(QContextMenuEvent* event) {
    setFocus(Qt::PopupFocusReason);
    PrepareContextMenu();
    // From the keyboard the menu opens at the caret, not where the pointer happens to be.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? viewport()->mapToGlobal(cursorRect().bottomLeft())
                          : event->globalPos();
    RunCommand(TheContextMenu.Track(at));
    event->accept();
}

}  // namespace mondaro
