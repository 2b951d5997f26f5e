#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace mondaro {

// Where a tab's caption of size `caption` starts: centred in the tab's rectangle, a caption
// wider or higher than the tab reaching out on both sides alike.
QPoint CentredCaptionOrigin(const QRect& tab, QSize caption);

// Every tab is as wide as the widest caption plus the margins on both sides, and as high as
// the font plus the margins above and below.
QSize FixedTabSize(const QStringList& captions, const QFontMetrics& metrics, QSize margins);

}  // namespace mondaro
