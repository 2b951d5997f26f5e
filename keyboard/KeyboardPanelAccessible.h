#pragma once

#include <QAccessibleWidget>

#include <vector>

#include "AccessibleChildren.h"

#include "PanelKeyTable.h"

namespace mondaro {

class KeyboardPanel;

// The panel as assistive technology sees it: a group of buttons, one per key of the on-screen
// keyboard, each named by the label the keyboard shows on it.
class KeyboardPanelAccessible : public QAccessibleWidget {
public:
    explicit KeyboardPanelAccessible(KeyboardPanel* panel);
    ~KeyboardPanelAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    KeyboardPanel* panel() const;

    // The toolkit's factory hook: the interface of a KeyboardPanel, none for anything else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

private:
    // Made on first use, registered with the toolkit and withdrawn with the panel's interface.
    mutable AccessibleChildren keys_;
};

}  // namespace mondaro
