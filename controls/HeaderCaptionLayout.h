#pragma once

#include <QRect>
#include <QSize>

namespace mondaro {

enum class CaptionAlignment { Left, Right };

// Where a caption begins inside its item on its aligned side: the one-pixel edge, then the
// margin. The rows' labels start there as well, so that they line up with their header.
inline constexpr int kCaptionEdge = 1;
inline constexpr int kCaptionNearMargin = 5;
inline constexpr int kCaptionInset = kCaptionEdge + kCaptionNearMargin;

// Where a header item's face and caption go, in the header's coordinates.
struct HeaderCaptionLayout {
    QRect face;         // inside the edges, filled with the button face
    bool showsCaption;  // items narrower than 8 pixels show none
    QRect captionClip;  // the face less the caption margins; the caption's opaque ground
    QRect captionBox;   // the measured caption, its top taken from the header's top edge
};

HeaderCaptionLayout LayOutHeaderCaption(const QRect& item, QSize captionSize,
                                        CaptionAlignment alignment);

}  // namespace mondaro
