#pragma once

#include <QLineEdit>

namespace mondaro {

// The word entry's edit field: a one-line field with the program's shared context menu, as the
// free-text fields have it. Attached to the entry combo box, which then owns it and recodes
// what the field cuts or copies.
class ContextLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ContextLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

signals:
    // The menu's Cut or Copy has put the selection on the clipboard.
    void copiedToClipboard();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace mondaro
