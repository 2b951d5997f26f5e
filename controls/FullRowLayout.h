#pragma once

#include <QFont>
#include <QRect>

#include <vector>

namespace mondaro {

// Where one row of a FullRowListView is drawn, in the view's viewport coordinates.
struct FullRowLayout {
    QRect highlight;                 // from column 0's label to the row's right end
    QRect labelClip;                 // column 0: nothing of the label reaches column 1
    QRect labelText;                 // the label rectangle less the caption inset at its left
                                     // (under the header's caption) and the offset at its right
    QRect columnsClip;               // the row's bounds, reaching at least to the highlight's end
    std::vector<QRect> columnTexts;  // columns 1, 2, ...: each narrowed by the offset on both sides
};

// `bounds` spans every column of the row; `label` is column 0's label area; `columnWidths`
// holds the width of every column, column 0 first; `offset` is twice a space's width.
FullRowLayout LayOutFullRow(const QRect& bounds, const QRect& label,
                            const std::vector<int>& columnWidths, int offset);

enum class SelectionWithoutFocus { Hidden, Shown };

bool IsRowHighlighted(bool dropHighlighted, bool selected, bool viewHasFocus,
                      SelectionWithoutFocus showSelection);

// Rows are as high as the view's window font (not the row font) plus 4 pixels.
int RowHeightFor(const QFont& windowFont);

// The last column takes what the other columns leave of the client width, but never less
// than `minimumWidth`.
int LastColumnWidth(int clientWidth, const std::vector<int>& columnWidths, int minimumWidth);

}  // namespace mondaro
