#pragma once

#include <QRect>

namespace mondaro {

// A list row (the word lists, the entry's drop-down) draws its text from 2 pixels inside its left
// edge to 5 pixels before its right edge, and cuts what goes further.
inline QRect RowTextRect(const QRect& row) {
    return row.adjusted(2, 0, -5, 0);
}

}  // namespace mondaro
