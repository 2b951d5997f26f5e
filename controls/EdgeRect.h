#pragma once

#include <QPoint>
#include <QRect>

namespace mondaro {

// A rectangle given by its edges; right and bottom lie just outside it, so (0, 0, 33, 33)
// is 33 pixels wide. An empty rectangle (all zeros) contains no point.
struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(QPoint point) const {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }
    EdgeRect Shifted(QPoint by) const {
        return {left + by.x(), top + by.y(), right + by.x(), bottom + by.y()};
    }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const EdgeRect&) const = default;
};

}  // namespace mondaro
