#include "EntryComboBox.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

#include "Clipboard.h"
#include "CodePage.h"
#include "ContextMenuRules.h"
#include "ControlAccessibles.h"
#include "EntryItemDelegate.h"
#include "OwnerDrawMenu.h"
#include "RowTextRect.h"

namespace mondaro {

EntryComboBox::EntryComboBox(Kind kind, QWidget* parent) : QComboBox(parent) {
    InstallControlAccessibles();
    setEditable(kind == Kind::WithEdit);
    // The owner keeps the history: nothing is inserted, completed or matched on its own.
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    TurnOffOwnCompletion();
    WatchEdit();
    setItemDelegate(new EntryItemDelegate(this));
    connect(this, &QComboBox::editTextChanged, this, &EntryComboBox::OnEditTextChanged);
    connect(this, qOverload<int>(&QComboBox::activated), this, &EntryComboBox::OnItemChosen);
}

QRect EntryComboBox::ClosedTextRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the label a pixel in from either side of the edit field.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

QString EntryComboBox::ClosedText() const {
    if (isEditable()) return currentText();
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, ClosedTextRect().width());
}

int EntryComboBox::DropListWidth() const {
    int longest = 0;
    for (int i = 0; i < count(); ++i)
        longest = std::max(longest, fontMetrics().horizontalAdvance(itemText(i)));
    const QAbstractItemView* list = view();
    const bool scrolls = count() > maxVisibleItems();
    const int scrollBar = scrolls ? list->verticalScrollBar()->sizeHint().width() : 0;
    return RowWidthFor(longest) + 2 * list->frameWidth() + scrollBar;
}

void EntryComboBox::showPopup() {
    // The list is at least as wide as the box; wider when an item needs it.
    if (!isEditable()) view()->setMinimumWidth(DropListWidth());
    QComboBox::showPopup();
}

void EntryComboBox::paintEvent(QPaintEvent* event) {
    if (isEditable()) return QComboBox::paintEvent(event);
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ClosedText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool EntryComboBox::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || isEditable()) return QComboBox::event(event);
    // A cut text shows whole as the tip; a whole one needs none.
    if (ClosedTextIsCut())
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentText(), this);
    else
        QToolTip::hideText();
    return true;
}

QString EntryComboBox::TypedText() const {
    return lineEdit() ? lineEdit()->text() : currentText();
}

std::string EntryComboBox::GetEntryText() const {
    return lineEdit() ? CodePage::FromUnicode(lineEdit()->text(), textLanguage) : std::string();
}

void EntryComboBox::SetEntryText(const std::string& bytes) {
    if (lineEdit()) lineEdit()->setText(CodePage::ToUnicode(bytes, textLanguage));
}

void EntryComboBox::InsertItem(int index, const std::string& bytes) {
    if (index < 0 || index > count()) index = count();
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QLineEdit* edit = lineEdit();
    const QString editText = edit ? edit->text() : QString();
    const int cursor = edit ? edit->cursorPosition() : 0;
    // The first item of an empty list becomes the current one, which would rewrite the edit.
    quiet_ = true;
    insertItem(index, CodePage::ToUnicode(bytes, textLanguage), data);
    if (edit && edit->text() != editText) {
        edit->setText(editText);
        edit->setCursorPosition(cursor);
    }
    quiet_ = false;
}

std::string EntryComboBox::ItemText(int index) const {
    return itemData(index).toByteArray().toStdString();
}

void EntryComboBox::ClearAll() {
    const bool hadText = lineEdit() && !lineEdit()->text().isEmpty();
    quiet_ = true;
    clear();
    if (lineEdit()) lineEdit()->clear();
    quiet_ = false;
    if (hadText) emit entryTextChanged();
}

void EntryComboBox::AttachEntryEdit(QLineEdit* edit) {
    setLineEdit(edit);
    TurnOffOwnCompletion();
    WatchEdit();
}

// Without a selection the edit puts nothing on the clipboard, and what another program put
// there stays as it is.
void EntryComboBox::Cut() {
    QLineEdit* edit = lineEdit();
    if (edit == nullptr || !edit->hasSelectedText() || edit->isReadOnly()) return;
    edit->cut();
    RecodeClipboard();
}

void EntryComboBox::Copy() {
    QLineEdit* edit = lineEdit();
    if (edit == nullptr || !edit->hasSelectedText()) return;
    edit->copy();
    RecodeClipboard();
}

void EntryComboBox::RecodeClipboard() {
    RecodeClipboardText(textLanguage);
}

void EntryComboBox::PrepareContextMenu() {
    const QLineEdit* edit = lineEdit();
    TheContextMenu.EnableItems(TextFieldItems(edit != nullptr && edit->hasSelectedText(),
                                              ClipboardHasText(),
                                              edit != nullptr && !edit->text().isEmpty()));
}

void EntryComboBox::RunCommand(int command) {
    QLineEdit* edit = lineEdit();
    if (edit == nullptr) return;
    switch (command) {
        case OwnerDrawMenu::kCopy:
            Copy();
            break;
        case OwnerDrawMenu::kCut:
            Cut();
            break;
        case OwnerDrawMenu::kPaste:
            edit->paste();
            break;
        case OwnerDrawMenu::kSelectAll:
            edit->selectAll();
            break;
        default:
            break;
    }
}

// The Cut and Copy keys: the same as the menu's, with the recoding after them.
bool EntryComboBox::RunClipboardKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Copy)) {
        Copy();
        return true;
    }
    if (key.matches(QKeySequence::Cut)) {
        Cut();
        return true;
    }
    return false;
}

EntryComboBox::KeyUse EntryComboBox::KeyUseOf(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers shortcut =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier;
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return (modifiers & shortcut) ? KeyUse::Edit : KeyUse::WordList;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return (modifiers & (shortcut & ~Qt::ShiftModifier)) ? KeyUse::Edit : KeyUse::Enter;
        default:
            return KeyUse::Edit;
    }
}

void EntryComboBox::keyPressEvent(QKeyEvent* event) {
    // The box holds the focus for its edit and hands the edit its keys itself.
    if (RunClipboardKey(*event)) {
        event->accept();
        return;
    }
    // Only while the history list is closed: an open list takes its keys itself.
    if (lineEdit() != nullptr) {
        switch (KeyUseOf(event->key(), event->modifiers())) {
            case KeyUse::Edit:
                break;
            case KeyUse::WordList:
                event->accept();
                emit wordListKey(event->key(), event->modifiers());
                return;
            case KeyUse::Enter:
                event->accept();
                emit enterPressed();
                return;
        }
    }
    QComboBox::keyPressEvent(event);
}

bool EntryComboBox::eventFilter(QObject* watched, QEvent* event) {
    // Keys sent to the edit itself.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress &&
        RunClipboardKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

void EntryComboBox::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // Until the owner enables it, a request shows nothing.
    if (contextMenuEnabled == 0 || lineEdit() == nullptr) return;
    PrepareContextMenu();
    RunCommand(TheContextMenu.Track(event->globalPos()));
}

void EntryComboBox::hidePopup() {
    QComboBox::hidePopup();
    if (lineEdit()) lineEdit()->update();
}

void EntryComboBox::OnEditTextChanged() {
    if (!quiet_) emit entryTextChanged();
}

void EntryComboBox::OnItemChosen(int index) {
    QLineEdit* edit = lineEdit();
    if (index < 0 || edit == nullptr) return;
    // The list usually has put the text there already; a text already there is no change.
    const QString text = CodePage::ToUnicode(ItemText(index), textLanguage);
    if (edit->text() != text) edit->setText(text);
    edit->setFocus(Qt::OtherFocusReason);
    edit->update();
}

void EntryComboBox::WatchEdit() {
    if (lineEdit()) lineEdit()->installEventFilter(this);
}

void EntryComboBox::TurnOffOwnCompletion() {
    // Qt gives every new edit of a combo box an inline completer; the history is the owner's.
    if (lineEdit()) setCompleter(nullptr);
}

}  // namespace mondaro
