/*
 * Routes the sizing and drawing of a popup's command items to its OwnerDrawMenu and passes all
 * other requests to QProxyStyle. Both overrides use the same test, so an item the menu measures is
 * also one it draws.
 */
#include "OwnerDrawMenuStyle.h"

#include <QStyleOptionMenuItem>

#include "OwnerDrawMenu.h"

namespace mondaro {

namespace {

// Returns null for an option that is not a menu item and for other item types, such as separators
// and submenus; callers take null as the sign to fall back.
const QStyleOptionMenuItem* CommandItem(const QStyleOption* option) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item != nullptr && item->menuItemType == QStyleOptionMenuItem::Normal ? item : nullptr;
}

}  // namespace

OwnerDrawMenuStyle::OwnerDrawMenuStyle(const OwnerDrawMenu& menu) : menu_(menu) {}

void OwnerDrawMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const QStyleOptionMenuItem* item = element == CE_MenuItem ? CommandItem(option) : nullptr;
    if (item == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    menu_.DrawItem(*painter, item->rect, item->state & State_Selected,
                   !(item->state & State_Enabled), item->text);
}

QSize OwnerDrawMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                           const QSize& size, const QWidget* widget) const {
    const QStyleOptionMenuItem* item = type == CT_MenuItem ? CommandItem(option) : nullptr;
    if (item == nullptr) return QProxyStyle::sizeFromContents(type, option, size, widget);
    // The size proposed by the toolkit is dropped, as the menu measures in its own font.
    return menu_.MeasureItem(item->text);
}

}  // namespace mondaro
