/*
 * Paints a label as one line of text on an opaque background, taking from QLabel only the text and
 * the alignment.
 */
#include "FlatLabel.h"

#include <QPainter>

#include "SystemColors.h"

namespace mondaro {

FlatLabel::FlatLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void FlatLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SystemColorOf(SystemColor::ButtonFace));
    painter.setPen(SystemColorOf(SystemColor::WindowText));
    // Centred and justified labels come out left-aligned.
    const Qt::Alignment horizontal = alignment() & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(rect(), Qt::TextSingleLine | Qt::AlignVCenter | horizontal, text());
}

}  // namespace mondaro
