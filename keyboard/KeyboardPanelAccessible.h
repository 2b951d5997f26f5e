#pragma once

#include "DrawnPartsAccessible.h"

namespace mondaro {

class KeyboardPanel;

// The panel as assistive technology sees it: a group of buttons, one per key of the on-screen
// keyboard, each named by the label the keyboard shows on it.
class KeyboardPanelAccessible : public DrawnPartsAccessible {
public:
    explicit KeyboardPanelAccessible(KeyboardPanel* panel);
    ~KeyboardPanelAccessible() override;

    KeyboardPanel* panel() const;

    // The toolkit's factory hook: the interface of a KeyboardPanel, none for anything else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

protected:
    // The keys, row by row.
    int PartCount() const override;
    QAccessibleInterface* MakePart(int index) override;
    int PartAt(QPoint local) const override;
};

}  // namespace mondaro
