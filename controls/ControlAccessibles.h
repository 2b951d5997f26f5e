#pragma once

#include <QAccessibleWidget>

#include "DrawnPartsAccessible.h"

namespace mondaro {

class EntryComboBox;
class HyperLink;
class PageTabBar;

// The entry box as assistive technology sees it: a combo box named by its accessible name in
// the interface language, its typed text its value (the toolkit's own interface names it after
// its text), and a drop-down action for the history.
class EntryComboBoxAccessible : public QAccessibleWidget {
public:
    explicit EntryComboBoxAccessible(EntryComboBox* box);

    QString text(QAccessible::Text type) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;
};

// The page tabs: a page tab list whose tabs are named by their captions, selected as the bar
// shows them, focused only while the bar has the keyboard focus (the toolkit's own tabs all
// say the current one is focused), and chosen by the Press action.
class PageTabBarAccessible : public DrawnPartsAccessible {
public:
    explicit PageTabBarAccessible(PageTabBar* bar);

    QAccessibleInterface* focusChild() const override;

    PageTabBar* bar() const;

protected:
    // The tabs.
    int PartCount() const override;
    QAccessibleInterface* MakePart(int index) override;
    int PartAt(QPoint local) const override;
};

// A link in the About box: a link named by its address, followed by the Press action.
class HyperLinkAccessible : public QAccessibleWidget {
public:
    explicit HyperLinkAccessible(HyperLink* link);

    QString text(QAccessible::Text type) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
};

// The toolkit's factory hook for the three: their interface, none for any other object.
QAccessibleInterface* CreateControlAccessible(const QString& className, QObject* object);
// Installs the factory once.
void InstallControlAccessibles();

}  // namespace mondaro
