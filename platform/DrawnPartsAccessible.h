#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace mondaro {

// A widget that draws its parts itself (tool bar buttons, page tabs, on-screen keys) as
// assistive technology sees it: one child interface per part, made on first use, registered
// with the toolkit and withdrawn when this interface goes. A widget's interface names how many
// parts there are, makes the interface of one, and finds the part under a point.
class DrawnPartsAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    ~DrawnPartsAccessible() override {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }
    DrawnPartsAccessible(const DrawnPartsAccessible&) = delete;
    DrawnPartsAccessible& operator=(const DrawnPartsAccessible&) = delete;

    int childCount() const override { return PartCount(); }

    // Making part i's interface makes those of every part before it that has none yet.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= PartCount()) return nullptr;
        auto* self = const_cast<DrawnPartsAccessible*>(this);
        while (static_cast<int>(ids_.size()) <= index)
            ids_.push_back(QAccessible::registerAccessibleInterface(
                self->MakePart(static_cast<int>(ids_.size()))));
        return QAccessible::accessibleInterface(ids_[static_cast<size_t>(index)]);
    }

    // The part number of an interface made here, -1 for any other.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const int part = PartAt(widget()->mapFromGlobal(QPoint(x, y)));
        return part >= 0 ? child(part) : nullptr;
    }

protected:
    virtual int PartCount() const = 0;
    // A new interface of part `index`, whose parent is this interface.
    virtual QAccessibleInterface* MakePart(int index) = 0;
    // The part at `local`, a point of the widget; -1 for none.
    virtual int PartAt(QPoint local) const = 0;

private:
    mutable std::vector<QAccessible::Id> ids_;
};

}  // namespace mondaro
