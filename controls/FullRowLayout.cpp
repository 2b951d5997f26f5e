/*
 * Computes where a list row's parts go, how high rows are and how wide the last column is, with no
 * view or painter involved. LayOutFullRow walks the columns from the left, each starting where the
 * one before it ended. Right edges are exclusive here, unlike QRect::right().
 */
#include "FullRowLayout.h"

#include <QFontInfo>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "HeaderCaptionLayout.h"

namespace mondaro {

namespace {

// Win32-style right edge: one past the last pixel.
int EndOf(const QRect& rect) {
    return rect.x() + rect.width();
}

// An empty rectangle, never a negative one, when the right edge falls left of the left edge.
QRect FromEdges(int left, int top, int right, int bottom) {
    return QRect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

}  // namespace

FullRowLayout LayOutFullRow(const QRect& bounds, const QRect& label,
                            const std::vector<int>& columnWidths, int offset) {
    FullRowLayout layout;
    const int top = bounds.y();
    const int bottom = bounds.y() + bounds.height();
    layout.highlight = FromEdges(label.x(), top, EndOf(bounds), bottom);
    const int column0Width = columnWidths.empty() ? 0 : columnWidths[0];
    layout.labelClip = QRect(bounds.x(), top, column0Width, bounds.height());
    layout.labelText = FromEdges(label.x() + kCaptionInset, label.y(), EndOf(label) - offset,
                                 label.y() + label.height());
    layout.columnsClip =
        FromEdges(bounds.x(), top, std::max(EndOf(bounds), EndOf(layout.highlight)), bottom);
    int columnLeft = bounds.x() + column0Width;
    // With bounds at 0, widths 100 and 200 and an offset of 8, column 1 runs from 100 to 300 and
    // its text from 108 to 292. Column c is stored at index c - 1.
    for (size_t c = 1; c < columnWidths.size(); ++c) {
        const int columnRight = columnLeft + columnWidths[c];
        layout.columnTexts.push_back(
            FromEdges(columnLeft + offset, top, columnRight - offset, bottom));
        columnLeft = columnRight;
    }
    return layout;
}

bool IsRowHighlighted(bool dropHighlighted, bool selected, bool viewHasFocus,
                      SelectionWithoutFocus showSelection) {
    if (dropHighlighted) return true;
    return selected && (viewHasFocus || showSelection == SelectionWithoutFocus::Shown);
}

int RowHeightFor(const QFont& windowFont) {
    return std::abs(QFontInfo(windowFont).pixelSize()) + 4;
}

int LastColumnWidth(int clientWidth, const std::vector<int>& columnWidths, int minimumWidth) {
    if (columnWidths.empty()) return 0;
    // The last column's present width is left out: widths 100, 80 and 50 in a client width of 300
    // give 120, and in 150 the minimum.
    const int others = std::accumulate(columnWidths.begin(), columnWidths.end() - 1, 0);
    return std::max(clientWidth - others, minimumWidth);
}

}  // namespace mondaro
