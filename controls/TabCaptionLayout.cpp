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

}  // namespace mondaro
