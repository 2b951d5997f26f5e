#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

namespace mondaro {

// Where a tab's caption of size `caption` starts: centred in the tab's rectangle, a caption
// wider or higher than the tab reaching out on both sides alike.
QPoint CentredCaptionOrigin(const QRect& tab, QSize caption);

// Every tab is as wide as the widest caption plus the margins on both sides, and as high as
// the font plus the margins above and below.
QSize FixedTabSize(const QStringList& captions, const QFontMetrics& metrics, QSize margins);

// The width of tab `index` of tabs whose captions are `captionWidths` wide, within `available`
// pixels: the fixed width (widest caption plus `margin` on both sides) when all tabs fit so;
// else each tab its own caption's width with the margins made as small as needed; else an
// equal share. Long captions of some languages would otherwise push the last tab out of sight.
int TabWidthWithin(const std::vector<int>& captionWidths, int index, int margin, int available);

}  // namespace mondaro
