#pragma once

#include <QAccessibleWidget>

#include <vector>

#include "AccessibleChildren.h"

namespace mondaro {

class ToolBar;

// A tool bar as assistive technology sees it: a tool bar of buttons, each named by its tip
// text in the interface language, disabled or checked as the bar shows it, and pressed by
// the same message a click sends.
class ToolBarAccessible : public QAccessibleWidget {
public:
    explicit ToolBarAccessible(ToolBar* bar);
    ~ToolBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The button the keyboard has chosen while the bar has the focus.
    QAccessibleInterface* focusChild() const override;

    ToolBar* bar() const;

    // The toolkit's factory hook: the interface of a ToolBar, none for anything else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

private:
    // Made on first use, registered with the toolkit and withdrawn with the bar's interface.
    mutable AccessibleChildren buttons_;
};

}  // namespace mondaro
