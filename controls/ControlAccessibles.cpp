/*
 * Describes three controls to assistive technology and hooks these descriptions into Qt through a
 * factory. Each interface keeps no copy of what it reports but reads the live widget at every
 * call, and its actions call the widget's own methods. The tabs are no widgets, so the tab bar's
 * interface makes a part for each by index, and the part answers through the bar.
 */
#include "ControlAccessibles.h"

#include <QAccessibleActionInterface>
#include <QLineEdit>

#include "AccessibleButton.h"
#include "ControlText.h"
#include "EntryComboBox.h"
#include "HyperLink.h"
#include "PageTabBar.h"

namespace mondaro {

namespace {

// One tab of the bar; it has no object of its own.
class PageTabAccessible : public AccessiblePressButton {
public:
    // The index is fixed: part 1 describes whichever tab stands second when it is asked.
    // Everything it reports is read through `parent_`, which must therefore outlive it.
    PageTabAccessible(PageTabBarAccessible* parent, int index)
        : AccessiblePressButton(parent), parent_(parent), index_(index) {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? CaptionOf(parent_->bar()->tabText(index_)) : QString();
    }
    QRect rect() const override {
        const QRect local = parent_->bar()->tabRect(index_);
        // Screen coordinates are wanted here, while tabRect counts from the bar's corner; only the
        // position needs mapping.
        return QRect(parent_->bar()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override {
        const PageTabBar* bar = parent_->bar();
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.selected = bar->currentIndex() == index_;
        // The same condition as in PageTabBarAccessible::focusChild, so that the bar and its tabs
        // agree on where the focus is.
        state.focused = state.selected && bar->hasFocus();
        state.invisible = !bar->isVisible();
        state.disabled = !bar->isTabEnabled(index_);
        return state;
    }
    void Press() override { parent_->bar()->setCurrentIndex(index_); }

private:
    PageTabBarAccessible* parent_;
    int index_;
};

}  // namespace

EntryComboBoxAccessible::EntryComboBoxAccessible(EntryComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

// Only the value is answered here; the name and the other texts come from the base class.
QString EntryComboBoxAccessible::text(QAccessible::Text type) const {
    const auto* box = static_cast<const EntryComboBox*>(widget());
    if (type == QAccessible::Value) return box->TypedText();
    return QAccessibleWidget::text(type);
}

QStringList EntryComboBoxAccessible::actionNames() const {
    return {showMenuAction()};
}

void EntryComboBoxAccessible::doAction(const QString& action) {
    if (action == showMenuAction()) static_cast<EntryComboBox*>(widget())->showPopup();
}

QStringList EntryComboBoxAccessible::keyBindingsForAction(const QString& action) const {
    if (action != showMenuAction()) return {};
    // KeyUseOf leaves Down with a modifier to QComboBox, which opens its list on Alt+Down, so the
    // key named here does what the action does.
    return {QKeySequence(Qt::AltModifier | Qt::Key_Down).toString(QKeySequence::NativeText)};
}

PageTabBarAccessible::PageTabBarAccessible(PageTabBar* bar)
    : DrawnPartsAccessible(bar, QAccessible::PageTabList) {}

PageTabBar* PageTabBarAccessible::bar() const {
    return static_cast<PageTabBar*>(widget());
}

int PageTabBarAccessible::PartCount() const {
    return bar()->count();
}

QAccessibleInterface* PageTabBarAccessible::MakePart(int index) {
    return new PageTabAccessible(this, index);
}

int PageTabBarAccessible::PartAt(QPoint local) const {
    return bar()->tabAt(local);
}

// While the bar lacks the keyboard focus no tab is reported, though one may still be current.
QAccessibleInterface* PageTabBarAccessible::focusChild() const {
    return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
}

HyperLinkAccessible::HyperLinkAccessible(HyperLink* link)
    : QAccessibleWidget(link, QAccessible::Link) {}

QString HyperLinkAccessible::text(QAccessible::Text type) const {
    const auto* link = static_cast<const HyperLink*>(widget());
    if (type == QAccessible::Name || type == QAccessible::Value) return link->text();
    return QAccessibleWidget::text(type);
}

QStringList HyperLinkAccessible::actionNames() const {
    return {pressAction()};
}

void HyperLinkAccessible::doAction(const QString& action) {
    // The names offered by actionNames and accepted here must match; any other action is ignored.
    if (action == pressAction()) static_cast<HyperLink*>(widget())->Follow();
}

// Qt asks with the object's class name and then with those of its base classes, so an object of a
// derived class is served too and the casts hold for it. A null result lets Qt go on looking, in
// the end finding its own interface for a widget.
QAccessibleInterface* CreateControlAccessible(const QString& className, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    if (className == QLatin1String("mondaro::EntryComboBox"))
        return new EntryComboBoxAccessible(static_cast<EntryComboBox*>(object));
    if (className == QLatin1String("mondaro::PageTabBar"))
        return new PageTabBarAccessible(static_cast<PageTabBar*>(object));
    if (className == QLatin1String("mondaro::HyperLink"))
        return new HyperLinkAccessible(static_cast<HyperLink*>(object));
    return nullptr;
}

// Every EntryComboBox constructor calls this. The initialiser of a local static runs on the first
// call only, so the later calls do nothing.
void InstallControlAccessibles() {
    static const bool installed = [] {
        QAccessible::installFactory(CreateControlAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace mondaro
