#pragma once

#include <QPlainTextEdit>

namespace mondaro {

// The longest line that inserting `text` leaves where the cursor's line has `before`
// characters before the insertion and `after` after it (a selection it replaces excluded).
int LongestLineAfterInsert(QStringView text, int before, int after);

// A free-text field with the program's shared context menu (TheContextMenu) and the reading
// direction of its text's language: a right-to-left language makes it a right-aligned field.
// Tab types a tab into an editable field; Ctrl+Tab and Ctrl+Shift+Tab leave it.
class ContextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ContextEdit(QWidget* parent = nullptr);

    // Records the language of the text. When its reading direction differs from the previous
    // language's, the field is made anew for the new direction: right-aligned, scrolling by
    // itself without a scroll bar for right to left; left-aligned with a scroll bar for left
    // to right. Its text is not carried over. True when the field was made anew.
    bool SetTextLanguage(int language);
    int language() const { return language_; }
    bool rightAligned() const { return rightAligned_; }

    // The menu's commands: Copy, Cut, Paste, Select all; others are ignored.
    void RunCommand(int command);
    // Enables the items of TheContextMenu that apply to the field now.
    void PrepareContextMenu();

    // The longest line a paste or a drop may leave, 0 for no limit: the toolkit lays a line out
    // anew at each key stroke in it, so a line of a million characters takes a second a key.
    // A longer one is not inserted, and insertRefused() says so.
    void SetLineLimit(int characters) { lineLimit_ = characters; }
    int lineLimit() const { return lineLimit_; }

signals:
    void insertRefused();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void ApplyDirection();

    int language_ = 0;
    bool rightAligned_ = false;
    int lineLimit_ = 0;
};

}  // namespace mondaro
