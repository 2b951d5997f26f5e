#pragma once

#include <QAccessibleInterface>

namespace mondaro {

// A button that a widget draws itself, as assistive technology sees it: it has no object of
// its own and no children, and is valid while its parent's interface is. Subclasses give its
// name, rectangle and state.
class AccessibleButton : public QAccessibleInterface {
public:
    explicit AccessibleButton(QAccessibleInterface* parent) : parent_(parent) {}

    bool isValid() const override { return parent_->isValid(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QAccessibleInterface* parent_;
};

}  // namespace mondaro
