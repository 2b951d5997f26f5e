#pragma once

#include <QAccessible>

#include <vector>

namespace mondaro {

// The accessible interfaces of the parts a widget draws itself (tool bar buttons, on-screen
// keys): made on first use, registered with the toolkit, and withdrawn when their owner, the
// widget's own interface, goes.
class AccessibleChildren {
public:
    AccessibleChildren() = default;
    ~AccessibleChildren() {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }
    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;

    // The interface of part `index` (not negative); `make(i)` makes those of part i and of
    // every part before it that has none yet.
    template <typename Make>
    QAccessibleInterface* At(int index, Make make) {
        while (static_cast<int>(ids_.size()) <= index)
            ids_.push_back(
                QAccessible::registerAccessibleInterface(make(static_cast<int>(ids_.size()))));
        return QAccessible::accessibleInterface(ids_[static_cast<size_t>(index)]);
    }

    // The part number of an interface made here, -1 for any other.
    int IndexOf(const QAccessibleInterface* child) const {
        for (size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
        return -1;
    }

private:
    std::vector<QAccessible::Id> ids_;
};

}  // namespace mondaro
