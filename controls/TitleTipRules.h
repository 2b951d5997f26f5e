#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace mondaro {

// Whether a row of `rowWidth` gets a title tip for a text of `textWidth`: when the text and 4
// pixels do not fit in the row. The row already cuts texts a little narrower (94 to 96 pixels of
// a 100-pixel row); those stay without a tip, as the list has always shown them.
bool NeedsTitleTip(int rowWidth, int textWidth);
// Room a text must leave in its row to count as fitting.
inline constexpr int kTitleTipMargin = 4;

// Where the tip of a row goes, in screen coordinates: from the row's left edge and one pixel above
// it, as large as the text with 2 pixels across and 1 down on either side, so that its text lies
// where the row draws it.
QRect TitleTipRect(const QRect& rowOnScreen, QSize textSize);

// Whether the pointer at `screenPoint` keeps the tip of the row `rowOnScreen` up: anywhere on the
// row and on the pixel beyond its right edge, the pixel above it and the pixel below it.
bool KeepsTitleTip(const QRect& rowOnScreen, QPoint screenPoint);

}  // namespace mondaro
