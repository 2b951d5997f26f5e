/*
 * Paints the whole button itself without the base class: the frame first, the caption over it, and
 * the focus frame last so that nothing covers it.
 */
#include "FlatButton.h"

#include <QPainter>

#include "ControlPainter.h"

namespace mondaro {

FlatButton::FlatButton(QWidget* parent) : QPushButton(parent) {}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ControlPainter::PushButtonFrame(painter, rect(), isDown());
    if (drawingFont) painter.setFont(*drawingFont);
    painter.setPen(SystemColorOf(SystemColor::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) ControlPainter::FocusFrame(painter, *this, rect().adjusted(4, 4, -4, -4));
}

}  // namespace mondaro
