#include "EntryComboBox.h"

#include <QContextMenuEvent>
#include <QLineEdit>

#include "CodePage.h"
#include "EntryItemDelegate.h"

namespace mondaro {

EntryComboBox::EntryComboBox(Kind kind, QWidget* parent) : QComboBox(parent) {
    setEditable(kind == Kind::WithEdit);
    // The owner keeps the history: nothing is inserted, completed or matched on its own.
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    TurnOffOwnCompletion();
    setItemDelegate(new EntryItemDelegate(this));
    connect(this, &QComboBox::editTextChanged, this, &EntryComboBox::OnEditTextChanged);
    connect(this, qOverload<int>(&QComboBox::activated), this, &EntryComboBox::OnItemChosen);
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
}

void EntryComboBox::contextMenuEvent(QContextMenuEvent* event) {
    // The shared context menu (Cut, Copy, Paste, Select all) is not built yet: requests are
    // consumed whether contextMenuEnabled is 0 or 1.
    event->accept();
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

void EntryComboBox::TurnOffOwnCompletion() {
    // Qt gives every new edit of a combo box an inline completer; the history is the owner's.
    if (lineEdit()) setCompleter(nullptr);
}

}  // namespace mondaro
