#pragma once

#include "DrawnPartsAccessible.h"

namespace mondaro {

class ToolBar;

// A tool bar as assistive technology sees it: a tool bar of buttons, each named by its tip
// text in the interface language, disabled or checked as the bar shows it, and pressed by
// the same message a click sends.
class ToolBarAccessible : public DrawnPartsAccessible {
public:
    explicit ToolBarAccessible(ToolBar* bar);
    ~ToolBarAccessible() override;

    // The button the keyboard has chosen while the bar has the focus.
    QAccessibleInterface* focusChild() const override;

    ToolBar* bar() const;

    // The toolkit's factory hook: the interface of a ToolBar, none for anything else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

protected:
    // The buttons.
    int PartCount() const override;
    QAccessibleInterface* MakePart(int index) override;
    int PartAt(QPoint local) const override;
};

}  // namespace mondaro
