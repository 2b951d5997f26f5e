#pragma once

#include <QLineEdit>

namespace mondaro {

// The word entry's edit field: a one-line field with the program's shared context menu, as the
// free-text fields have it. Attached to the entry combo box, which then owns it.
class ContextLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ContextLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace mondaro
