/*
 * Splits a header item's rectangle into a face, a caption clip and a caption box; it paints
 * nothing itself. One pair of left and right edges is narrowed in two steps, first by the edge,
 * then by the margins, and the rectangles are taken from it along the way.
 */
#include "HeaderCaptionLayout.h"

#include <algorithm>

namespace mondaro {

namespace {

constexpr int kMinimumCaptionWidth = 8;
// The margins lean towards the side the caption is aligned to: 5 pixels there, 3 opposite.
constexpr int kNearMargin = kCaptionNearMargin;
constexpr int kFarMargin = 3;

QRect FromEdges(int left, int top, int right, int bottom) {
    return QRect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

}  // namespace

HeaderCaptionLayout LayOutHeaderCaption(const QRect& item, QSize captionSize,
                                        CaptionAlignment alignment) {
    // An item that starts left of the header has its face cut at 0, and the width test below sees
    // only what remains.
    int left = std::max(item.x() + kCaptionEdge, 0);
    int right = item.x() + item.width() - kCaptionEdge;
    const int top = item.y() + kCaptionEdge;
    const int bottom = item.y() + item.height() - kCaptionEdge;

    HeaderCaptionLayout layout;
    layout.face = FromEdges(left, top, right, bottom);
    layout.showsCaption = right - left >= kMinimumCaptionWidth;
    if (!layout.showsCaption) return layout;

    const int height = bottom - top;
    const int y = captionSize.height() < height ? (height - captionSize.height()) / 2 : 0;
    int captionLeft = 0;
    if (alignment == CaptionAlignment::Right) {
        left += kFarMargin;
        right -= kNearMargin;
        // For an item from 0 to 100 the clip runs from 4 to 94, so a caption 30 wide begins at 64;
        // one wider than the clip loses its beginning.
        captionLeft = right - captionSize.width();
    } else {
        left += kNearMargin;
        right -= kFarMargin;
        captionLeft = left;
    }
    layout.captionClip = FromEdges(left, top, right, bottom);
    layout.captionBox = QRect(captionLeft, y, captionSize.width(), captionSize.height());
    return layout;
}

}  // namespace mondaro
