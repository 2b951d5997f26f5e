#pragma once

#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>

#include <memory>
#include <vector>

class QPainter;
class QPoint;
class QRect;
class QSize;
class QWidget;

namespace mondaro {

class OwnerDrawMenuStyle;
struct ContextItems;

// The program's context menu: items drawn in the interface font, right-aligned for the
// right-to-left interface languages. The menu object lives for the whole run; its popup is
// rebuilt with every interface language and owned here (Destroy() before the application
// ends). The window that tracks it enables the items that apply and carries out the command.
class OwnerDrawMenu {
public:
    enum Command {
        kAddToFiltered = 1094,
        kCopy = 1093,
        kCut = 32785,
        kPaste = 32786,
        kSelectAll = 32788,
        kPronounce = 1096,
        kExport = 1097,
    };
    // An item of Rebuild(); command 0 is a separator.
    struct Item {
        int command;
        QString text;
    };

    OwnerDrawMenu();
    ~OwnerDrawMenu();
    OwnerDrawMenu(const OwnerDrawMenu&) = delete;
    OwnerDrawMenu& operator=(const OwnerDrawMenu&) = delete;

    // Destroys the popup and builds a new one with these items, in order.
    void Rebuild(const std::vector<Item>& items);
    void Destroy();
    QMenu* menu() const { return menu_; }

    // Commands not in the menu are ignored; a command not in the menu reads disabled, no text.
    void EnableItem(int command, bool enabled);
    bool IsItemEnabled(int command) const;
    // Enables and disables the items at once; Pronounce only where `language` can be spoken,
    // else disabled with the reason as its tip.
    void EnableItems(const ContextItems& items, int language = 0);
    // Why text of a language cannot be spoken, empty when it can; the program's speech sets it.
    // Unset, Pronounce stays disabled.
    std::function<QString(int language)> speechUnavailable;
    QString ItemText(int command) const;

    // Shows the menu at a screen point and waits for the choice: the chosen command, or 0.
    int Track(QPoint screenPoint);

    // Measuring and drawing of an item, as the toolkit asks for them.
    QSize MeasureItem(const QString& text) const;
    void DrawItem(QPainter& painter, const QRect& item, bool selected, bool disabled,
                  const QString& text) const;
    // The check-mark column kept free before the text (after it, right to left).
    static int CheckMarkWidth();

    // The interface font; nullptr for the default font. Not owned: the script fonts own it.
    const QFont* font = nullptr;
    // 1 for the interface languages written right to left.
    int rightToLeft = 0;

private:
    std::unique_ptr<OwnerDrawMenuStyle> style_;
    QPointer<QMenu> menu_;
};

// The one context menu of the program.
extern OwnerDrawMenu TheContextMenu;

}  // namespace mondaro
