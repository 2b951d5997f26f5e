/*
 * Presents the painted buttons to assistive tools as children of the bar, though they are no
 * widgets. A child keeps only its parent and its index and asks the bar for a fresh copy of the
 * button at each query, so later changes show without any notice to it. A press goes through the
 * bar's PressButton, as one from the keyboard does.
 */
#include "ToolBarAccessible.h"

#include <QAccessibleActionInterface>

#include "AccessibleButton.h"
#include "ToolBar.h"

namespace mondaro {

namespace {

// One button of the bar; it has no object of its own.
class ToolBarButtonAccessible : public AccessiblePressButton {
public:
    ToolBarButtonAccessible(ToolBarAccessible* parent, int index)
        : AccessiblePressButton(parent), parent_(parent), index_(index) {}

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? Button().name : QString();
    }
    QRect rect() const override {
        const QRect local = Button().rect.ToQRect();
        return QRect(parent_->bar()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const ToolBarButton button = Button();
        state.disabled = button.disabled;
        state.invisible = !parent_->bar()->isVisible();
        // Follows latched, so that an ordinary button is not reported as a toggle that is off.
        state.checkable = button.latched;
        state.checked = button.latched;
        state.focusable = !button.disabled;
        state.focused = parent_->bar()->hasFocus() && parent_->bar()->FocusedButton() == index_;
        return state;
    }

    // What a click does: the button's message to the bar's parent.
    bool CanPress() const override { return !Button().disabled; }
    void Press() override { parent_->bar()->PressButton(index_); }
    QStringList keyBindingsForAction(const QString& action) const override {
        const QString key = Button().shortcut;
        // The shortcut belongs to the press action alone; other actions get an empty list.
        if (action != pressAction() || key.isEmpty()) return {};
        return {key};
    }

private:
    ToolBarButton Button() const { return parent_->bar()->Button(index_); }

    ToolBarAccessible* parent_;
    int index_;
};

}  // namespace

ToolBarAccessible::ToolBarAccessible(ToolBar* bar)
    : DrawnPartsAccessible(bar, QAccessible::ToolBar) {}

ToolBarAccessible::~ToolBarAccessible() = default;

ToolBar* ToolBarAccessible::bar() const {
    // The constructor accepts nothing but a ToolBar, which is why the cast holds.
    return static_cast<ToolBar*>(widget());
}

int ToolBarAccessible::PartCount() const {
    return bar()->ButtonCount();
}

QAccessibleInterface* ToolBarAccessible::MakePart(int index) {
    return new ToolBarButtonAccessible(this, index);
}

int ToolBarAccessible::PartAt(QPoint local) const {
    // Where rectangles overlap, the button added first wins; -1 means the point is on none.
    for (int i = 0; i < PartCount(); ++i)
        if (bar()->Button(i).rect.Contains(local)) return i;
    return -1;
}

QAccessibleInterface* ToolBarAccessible::focusChild() const {
    return bar()->hasFocus() && bar()->FocusedButton() >= 0 ? child(bar()->FocusedButton())
                                                            : nullptr;
}

QAccessibleInterface* ToolBarAccessible::Create(const QString& className, QObject* object) {
    // The name Qt passes includes the namespace. For other classes the null answer lets Qt go on
    // to its other factories.
    if (className == QLatin1String("mondaro::ToolBar") && object->isWidgetType())
        return new ToolBarAccessible(static_cast<ToolBar*>(object));
    return nullptr;
}

}  // namespace mondaro
