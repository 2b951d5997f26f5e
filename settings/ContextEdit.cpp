/*
 * Keeps a plain-text field's reading direction, line length and menu in step with the program. A
 * paste or drop is measured before the toolkit sees it, and is either passed on whole or refused
 * with a signal. A change of language reaches the document and the widget through one flag, from
 * which the alignment, direction and scroll bar policy are all derived. The context menu runs in
 * fixed steps: focus, item states, tracking, then the chosen command.
 */
#include "ContextEdit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextOption>

#include <algorithm>

#include "ControlText.h"
#include "OwnerDrawMenu.h"
#include "TextFieldMenu.h"

namespace mondaro {

// Only the first line of the insertion gains `before` and only the last gains `after`. With
// "ab\ncd", 3 before and 4 after, the lines are 5 and 6 long, so the result is 6. CR LF counts as
// two breaks, but the empty line between them cannot raise the maximum.
int LongestLineAfterInsert(QStringView text, int before, int after) {
    int longest = 0;
    int line = before;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator) {
            longest = std::max(longest, line);
            line = 0;
        } else {
            ++line;
        }
    }
    return std::max(longest, line + after);
}

void ContextEdit::insertFromMimeData(const QMimeData* source) {
    if (lineLimit_ > 0 && source && source->hasText()) {
        const QTextCursor cursor = textCursor();
        const QTextBlock block = document()->findBlock(cursor.selectionStart());
        const QTextBlock last = document()->findBlock(cursor.selectionEnd());
        const int before = cursor.selectionStart() - block.position();
        // A block's length includes its separator, hence the 1 taken off.
        const int after = last.position() + last.length() - 1 - cursor.selectionEnd();
        if (LongestLineAfterInsert(source->text(), before, after) > lineLimit_) {
            emit insertRefused();
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

ContextEdit::ContextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    ApplyDirection();
}

bool ContextEdit::SetTextLanguage(int language) {
    const bool wasRightToLeft = IsRightToLeftLanguage(language_);
    const bool isRightToLeft = IsRightToLeftLanguage(language);
    language_ = language;
    // The language is recorded even when the direction, and so the field's text, stays as it was.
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

void ContextEdit::PrepareContextMenu() {
    PrepareTextFieldMenu(textCursor().hasSelection(), !document()->isEmpty(), isReadOnly());
}

void ContextEdit::RunCommand(int command) {
    RunTextFieldCommand(*this, command);
    if (command == OwnerDrawMenu::kSelectAll) ensureCursorVisible();
}

void ContextEdit::keyPressEvent(QKeyEvent* event) {
    // Qt reports Shift+Tab as Backtab, so both keys have to be tested.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // The field's own answer keeps an editable field's focus; the widget's moves it.
        QWidget::focusNextPrevChild(!back);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ContextEdit::contextMenuEvent(QContextMenuEvent* event) {
    setFocus(Qt::PopupFocusReason);
    // From the keyboard the menu opens at the caret, not where the pointer happens to be.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? viewport()->mapToGlobal(cursorRect().bottomLeft())
                          : event->globalPos();
    PrepareContextMenu();
    RunCommand(TheContextMenu.Track(at));
    event->accept();
}

}  // namespace mondaro
