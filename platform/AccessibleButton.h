#pragma once

#include <QAccessibleActionInterface>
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

// A drawn button with the one action Press (a tool bar button, a tab, an on-screen key):
// subclasses say whether it can be pressed now and what pressing does.
class AccessiblePressButton : public AccessibleButton, public QAccessibleActionInterface {
public:
    using AccessibleButton::AccessibleButton;

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        return CanPress() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && CanPress()) Press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    virtual bool CanPress() const { return true; }
    virtual void Press() = 0;
};

}  // namespace mondaro
