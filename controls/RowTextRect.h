#pragma once

#include <QRect>

namespace mondaro {

// A list row (the word lists, the entry's drop-down) draws its text from 2 pixels inside its left
// edge to 5 pixels before its right edge, and cuts what goes further.
inline constexpr int kRowTextInsetLeft = 2;
inline constexpr int kRowTextInsetRight = 5;

inline QRect RowTextRect(const QRect& row) {
    return row.adjusted(kRowTextInsetLeft, 0, -kRowTextInsetRight, 0);
}

// The width of a row that shows a text `textWidth` wide whole.
inline int RowWidthFor(int textWidth) {
    return textWidth + kRowTextInsetLeft + kRowTextInsetRight;
}

}  // namespace mondaro
