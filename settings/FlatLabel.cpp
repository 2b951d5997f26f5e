#include "FlatLabel.h"

#include <QPainter>

#include "SystemColors.h"

namespace mondaro {

FlatLabel::FlatLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void FlatLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A label is painted on the face of the window it stands on, in that face's text colour.
    painter.fillRect(rect(), SystemColorOf(SystemColor::WindowFace));
    painter.setPen(SystemColorOf(SystemColor::WindowFaceText));
    const Qt::Alignment horizontal = alignment() & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(rect(), Qt::TextSingleLine | Qt::AlignVCenter | horizontal, text());
}

}  // namespace mondaro
