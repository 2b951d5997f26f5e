/*
 * Keeps one popup whose actions carry their command numbers as data, and each later request finds
 * its action by that number. Rebuild() makes the popup, EnableItems() sets it up for the current
 * context and Track() shows it and turns the chosen action back into a number. While there is no
 * popup, lookups find nothing and Track() answers 0. Measuring and drawing share the font and the
 * check-mark width, so they must change together.
 */
#include "OwnerDrawMenu.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QStyle>

#include "ContextMenuRules.h"
#include "OwnerDrawMenuStyle.h"
#include "SystemColors.h"

namespace mondaro {

// Constructed before main(), so the constructor creates no style or widget; both wait for
// Rebuild(), which needs the application.
OwnerDrawMenu TheContextMenu;

namespace {

// Command 0 is refused up front because data that is not a number also reads as 0. If two items
// share a command, the first is found.
QAction* FindAction(QMenu* menu, int command) {
    if (menu == nullptr || command == 0) return nullptr;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->data().toInt() == command) return action;
    return nullptr;
}

}  // namespace

OwnerDrawMenu::OwnerDrawMenu() = default;

OwnerDrawMenu::~OwnerDrawMenu() {
    // Without the application the popup cannot be deleted any more; the process is ending.
    if (QCoreApplication::instance() != nullptr) Destroy();
}

void OwnerDrawMenu::Rebuild(const std::vector<Item>& items) {
    Destroy();
    // One style serves every later popup. QWidget::setStyle() takes no ownership, so the style
    // must outlive the popup; the destructor deletes the popup before the members go.
    if (!style_) style_ = std::make_unique<OwnerDrawMenuStyle>(*this);
    menu_ = new QMenu;
    menu_->setStyle(style_.get());
    // A disabled item may say why (Pronounce without a voice).
    menu_->setToolTipsVisible(true);
    for (const Item& item : items) {
        if (item.command == 0) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(item.text);
        action->setData(item.command);
    }
}

// The QPointer turns null when the popup is deleted, so a second call does nothing.
void OwnerDrawMenu::Destroy() {
    delete menu_.data();
}

void OwnerDrawMenu::EnableItem(int command, bool enabled) {
    if (QAction* action = FindAction(menu_, command)) action->setEnabled(enabled);
}

bool OwnerDrawMenu::IsItemEnabled(int command) const {
    const QAction* action = FindAction(menu_, command);
    return action != nullptr && action->isEnabled();
}

void OwnerDrawMenu::EnableItems(const ContextItems& items, int language) {
    // An empty reason has two meanings: the context offers no Pronounce, or speech works. Hence
    // the item needs both conditions below, and setting the tip each time clears an old reason.
    const QString why = !items.pronounce    ? QString()
                        : speechUnavailable ? speechUnavailable(language)
                                            : QStringLiteral("speech is not set up");
    EnableItem(kPronounce, items.pronounce && why.isEmpty());
    if (QAction* action = FindAction(menu_, kPronounce)) action->setToolTip(why);
    EnableItem(kExport, items.exportList);
    EnableItem(kAddToFiltered, items.addToFiltered);
    EnableItem(kCut, items.cut);
    EnableItem(kCopy, items.copy);
    EnableItem(kPaste, items.paste);
    EnableItem(kSelectAll, items.selectAll);
}

QString OwnerDrawMenu::ItemText(int command) const {
    const QAction* action = FindAction(menu_, command);
    return action ? action->text() : QString();
}

int OwnerDrawMenu::Track(QPoint screenPoint) {
    if (menu_ == nullptr) return 0;
    // exec() blocks until the popup closes and gives null when it is dismissed.
    const QAction* chosen = menu_->exec(screenPoint);
    return chosen ? chosen->data().toInt() : 0;
}

int OwnerDrawMenu::CheckMarkWidth() {
    return QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
}

QSize OwnerDrawMenu::MeasureItem(const QString& text) const {
    const QFontMetrics metrics(font ? *font : QApplication::font());
    // Same mnemonic flag as in DrawItem(), so the ampersand of "&Copy" adds no width. A text 60
    // wide with a 13 pixel indicator measures 73.
    const QSize size = metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text);
    return QSize(size.width() + CheckMarkWidth(), size.height());
}

void OwnerDrawMenu::DrawItem(QPainter& painter, const QRect& item, bool selected, bool disabled,
                             const QString& text) const {
    painter.save();
    painter.fillRect(item, SystemColorOf(selected ? SystemColor::Highlight : SystemColor::Menu));
    if (font) painter.setFont(*font);
    QRect textRect = item;
    if (rightToLeft)
        textRect.setRight(textRect.right() - CheckMarkWidth());
    else
        textRect.setLeft(textRect.left() + CheckMarkWidth());
    const int format = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignVCenter |
                       (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    SystemColor colour = SystemColor::MenuText;
    // Tested first, so that a disabled item under the highlight gets plain grey text without
    // embossing.
    if (selected && disabled) {
        colour = SystemColor::GrayText;
    } else if (selected) {
        colour = SystemColor::HighlightText;
    } else if (disabled) {
        // Embossed: a light copy one pixel down and right under the shadow-coloured text.
        painter.setPen(SystemColorOf(SystemColor::ButtonHighlight));
        // The light copy goes first; the shadow-coloured text drawn below must cover it.
        painter.drawText(textRect.translated(1, 1), format, text);
        colour = SystemColor::ButtonShadow;
    }
    painter.setPen(SystemColorOf(colour));
    painter.drawText(textRect, format, text);
    painter.restore();
}

}  // namespace mondaro
