/*
 * Computes tab sizes and caption positions from plain measurements, without needing a tab bar.
 * FixedTabSize gives the size all tabs would like, and TabWidthWithin keeps that width while it
 * fits and narrows the tabs when it does not.
 */
#include "TabCaptionLayout.h"

#include <algorithm>

#include "ControlText.h"

namespace mondaro {

QPoint CentredCaptionOrigin(const QRect& tab, QSize caption) {
    // Integer division toward zero, as the drawing has always done.
    return QPoint(tab.x() + (tab.width() - caption.width()) / 2,
                  tab.y() + (tab.height() - caption.height()) / 2);
}

QSize FixedTabSize(const QStringList& captions, const QFontMetrics& metrics, QSize margins) {
    int widest = 0;
    for (const QString& caption : captions)
        widest = std::max(widest, metrics.horizontalAdvance(CaptionOf(caption)));
    return QSize(widest + 2 * margins.width(), metrics.height() + 2 * margins.height());
}

int TabWidthWithin(const std::vector<int>& captionWidths, int index, int margin, int available) {
    // Also turns away an empty list, so count is at least 1 in the divisions below.
    if (index < 0 || index >= static_cast<int>(captionWidths.size())) return 0;
    const int count = static_cast<int>(captionWidths.size());
    int widest = 0, total = 0;
    for (int width : captionWidths) {
        widest = std::max(widest, width);
        total += width;
    }
    if ((widest + 2 * margin) * count <= available) return widest + 2 * margin;
    if (total <= available) {
        // Captions of 40, 60 and 80 with margin 12 want 3 * 104 = 312 pixels; given 220, the
        // margin becomes 40 / 6 = 6 and the tabs 52, 72 and 92.
        const int fitted = std::min(margin, (available - total) / (2 * count));
        return captionWidths[static_cast<size_t>(index)] + 2 * fitted;
    }
    // The captions do not fit even without margins; a negative width available gives 0.
    return std::max(0, available / count);
}

}  // namespace mondaro
