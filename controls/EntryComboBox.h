#pragma once

#include <QComboBox>

#include <string>

class QLineEdit;

namespace mondaro {

// The word entry: an edit field over the history of earlier entries. Every change of the
// edit's text, however it comes about, is reported once through entryTextChanged(); the
// owner keeps the history itself. Texts are code-page bytes in textLanguage. A cut or copy out
// of the edit leaves the text on the clipboard as plain text and as rich text for textLanguage.
class EntryComboBox : public QComboBox {
    Q_OBJECT
public:
    enum class Kind { WithEdit, DropDownList };

    // What a key pressed in the entry box is for: the edit (and the box's own keys, Alt+Down
    // and F4 for the history), the word list under the box (Up, Down, Page Up and Page Down
    // move it while the typed word stays), or Enter.
    enum class KeyUse { Edit, WordList, Enter };
    static KeyUse KeyUseOf(int key, Qt::KeyboardModifiers modifiers);

    explicit EntryComboBox(Kind kind = Kind::WithEdit, QWidget* parent = nullptr);

    std::string GetEntryText() const;
    // The text in the edit as it shows it; the shown item's for a box without an edit.
    QString TypedText() const;
    // Replaces the edit's text; reported like any other change.
    void SetEntryText(const std::string& bytes);

    // History: inserting an item never touches the edit.
    void InsertItem(int index, const std::string& bytes);
    int ItemCount() const { return count(); }
    std::string ItemText(int index) const;
    // Empties the history and the edit.
    void ClearAll();

    // Replaces the edit field (the owner's own edit class); the combo box takes ownership.
    void AttachEntryEdit(QLineEdit* edit);

    // The edit's Cut and Copy, followed by RecodeClipboard().
    void Cut();
    void Copy();
    // The text just cut or copied out of the edit goes on the clipboard again in both forms.
    void RecodeClipboard();

    // Enables the items of TheContextMenu that apply now.
    void PrepareContextMenu();
    // The menu's commands: Copy, Cut, Paste, Select all; others are ignored.
    void RunCommand(int command);

    // Language code of the text; items of a right-to-left language are right-aligned.
    int textLanguage = 0;
    // 1: context-menu requests are served; 0: they are consumed.
    int contextMenuEnabled = 0;

    // A drop-down list without an edit: its list opens as wide as its longest item, and the
    // closed box cuts a text too long for it with an ellipsis and shows it whole as its tip.
    // The text the closed box shows, and whether that is less than the whole.
    QString ClosedText() const;
    bool ClosedTextIsCut() const { return ClosedText() != currentText(); }
    // The width the dropped list takes: its longest item's, with the list's frame and scroll bar.
    int DropListWidth() const;
    void showPopup() override;

signals:
    void entryTextChanged();
    // A key of KeyUse::WordList, for the owner to hand to the list; the box does nothing more.
    void wordListKey(int key, Qt::KeyboardModifiers modifiers);
    void enterPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hidePopup() override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void OnEditTextChanged();
    void OnItemChosen(int index);
    void TurnOffOwnCompletion();
    void WatchEdit();
    bool RunClipboardKey(const QKeyEvent& key);
    QRect ClosedTextRect() const;

    // Set while the combo box rewrites its edit for its own bookkeeping.
    bool quiet_ = false;
};

}  // namespace mondaro
