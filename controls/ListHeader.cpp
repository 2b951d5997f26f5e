#include "ListHeader.h"

#include <QMouseEvent>
#include <QPainter>

#include "ControlText.h"
#include "SystemColors.h"

namespace mondaro {

namespace {

// A raised inner edge on the left, right and bottom sides; the top stays open.
void DrawRaisedEdgeWithoutTop(QPainter& painter, const QRect& rect) {
    const int left = rect.x();
    const int right = rect.x() + rect.width() - 1;
    const int bottom = rect.y() + rect.height() - 1;
    painter.setPen(SystemColorOf(SystemColor::ButtonHighlight));
    painter.drawLine(left, rect.y(), left, bottom - 1);
    painter.setPen(SystemColorOf(SystemColor::ButtonShadow));
    painter.drawLine(right, rect.y(), right, bottom);
    painter.drawLine(left, bottom, right, bottom);
}

}  // namespace

ListHeader::ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setSortIndicatorShown(false);
    setStretchLastSection(false);
    setHighlightSections(false);
    // Columns may be made as narrow as the user likes, down to nothing.
    setMinimumSectionSize(0);
}

void ListHeader::SetHeaderFont(const QFont* font) {
    headerFont_ = font;
    // The header's own font sets its height; an empty font goes back to the inherited one.
    setFont(font != nullptr ? *font : QFont());
    viewport()->update();
}

void ListHeader::SetCaptionAlignment(CaptionAlignment alignment) {
    captionAlignment_ = alignment;
    viewport()->update();
}

void ListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    painter->save();
    DrawRaisedEdgeWithoutTop(*painter, rect);
    if (headerFont_ != nullptr) painter->setFont(*headerFont_);
    const QString caption = CaptionAt(logicalIndex);
    const QFontMetrics metrics = painter->fontMetrics();
    const QSize captionSize(metrics.horizontalAdvance(caption), metrics.height());
    const HeaderCaptionLayout layout = LayOutHeaderCaption(rect, captionSize, captionAlignment_);
    const QColor face = SystemColorOf(SystemColor::ButtonFace);
    painter->fillRect(layout.face, face);
    if (layout.showsCaption) {
        painter->fillRect(layout.captionClip, face);
        painter->setClipRect(layout.captionClip, Qt::IntersectClip);
        painter->setPen(SystemColorOf(SystemColor::WindowText));
        painter->drawText(layout.captionBox, Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop,
                          caption);
    }
    painter->restore();
}

int ListHeader::CaptionWidth(int logicalIndex) const {
    const QFontMetrics metrics(headerFont_ != nullptr ? *headerFont_ : font());
    // The edges take a pixel on each side, the caption margins 5 and 3.
    return metrics.horizontalAdvance(CaptionAt(logicalIndex)) + 2 + 8;
}

QString ListHeader::CaptionAt(int logicalIndex) const {
    if (model() == nullptr) return {};
    const QString caption =
        CaptionOf(model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
    const QString note =
        model()->headerData(logicalIndex, orientation(), Qt::AccessibleDescriptionRole).toString();
    // The note follows the caption after a wide gap: "Translation   /hˈaʊs/".
    return note.isEmpty() ? caption : caption + QStringLiteral("   ") + note;
}

void ListHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit leftButtonReleased();
    QHeaderView::mouseReleaseEvent(event);
}

}  // namespace mondaro
