#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "ContextMenuRules.h"
#include "OwnerDrawMenu.h"

// The program's shared context menu with its six items for the fixture's lifetime, and the
// requests a user makes of it.
class ContextMenuFixture {
public:
    ContextMenuFixture() {
        using mondaro::OwnerDrawMenu;
        mondaro::TheContextMenu.Rebuild({{OwnerDrawMenu::kAddToFiltered, "Add to Filtered"},
                                         {0, {}},
                                         {OwnerDrawMenu::kCopy, "Copy"},
                                         {OwnerDrawMenu::kCut, "Cut"},
                                         {OwnerDrawMenu::kPaste, "Paste"},
                                         {0, {}},
                                         {OwnerDrawMenu::kSelectAll, "Select all"},
                                         {0, {}},
                                         {OwnerDrawMenu::kPronounce, "Pronounce"},
                                         {OwnerDrawMenu::kExport, "Export..."}});
    }
    ~ContextMenuFixture() { mondaro::TheContextMenu.Destroy(); }
    ContextMenuFixture(const ContextMenuFixture&) = delete;
    ContextMenuFixture& operator=(const ContextMenuFixture&) = delete;

    // The items the menu has enabled now.
    static mondaro::ContextItems Enabled() {
        using mondaro::OwnerDrawMenu;
        const mondaro::OwnerDrawMenu& menu = mondaro::TheContextMenu;
        return {menu.IsItemEnabled(OwnerDrawMenu::kAddToFiltered),
                menu.IsItemEnabled(OwnerDrawMenu::kCut),
                menu.IsItemEnabled(OwnerDrawMenu::kCopy),
                menu.IsItemEnabled(OwnerDrawMenu::kPaste),
                menu.IsItemEnabled(OwnerDrawMenu::kSelectAll),
                menu.IsItemEnabled(OwnerDrawMenu::kPronounce),
                menu.IsItemEnabled(OwnerDrawMenu::kExport)};
    }

    // A right click's request at `point` of `widget`: the items enabled while the menu shows,
    // then `command` chosen in it (0: the menu is closed without a choice). No value when the
    // request showed no menu.
    static std::optional<mondaro::ContextItems> Request(QWidget* widget, QPoint point,
                                                        int command = 0) {
        std::optional<mondaro::ContextItems> shown;
        // Ends with the request: a request that shows no menu leaves nothing queued behind.
        QTimer whileShown;
        whileShown.setSingleShot(true);
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (popup == nullptr) return;
            shown = Enabled();
            for (QAction* action : popup->actions())
                if (command != 0 && action->data().toInt() == command) {
                    popup->setActiveAction(action);
                    QTest::keyClick(popup, Qt::Key_Return);
                    return;
                }
            popup->close();
        });
        whileShown.start(0);
        QContextMenuEvent request(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
        QApplication::sendEvent(widget, &request);
        return shown;
    }
};
