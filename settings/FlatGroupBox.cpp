#include "FlatGroupBox.h"

#include <QPainter>

#include "ControlPainter.h"

namespace mondaro {

namespace {

QString SpacedCaption(const QString& title) {
    return QLatin1Char(' ') + title + QLatin1Char(' ');
}

}  // namespace

FlatGroupBox::FlatGroupBox(QWidget* parent) : QGroupBox(parent) {}

QRect FlatGroupBox::CaptionRect(const QSize& caption) const {
    const int inset = caption.height() / 2;
    const int left = captionRightAligned_ ? width() - inset - caption.width() : inset;
    return QRect(left, 0, caption.width(), caption.height());
}

void FlatGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (drawingFont) painter.setFont(*drawingFont);
    const QString caption = SpacedCaption(title());
    const QSize size = painter.fontMetrics().size(Qt::TextSingleLine, caption);
    ControlPainter::EtchedFrame(painter, rect().adjusted(0, size.height() / 2, 0, 0));
    const QRect captionRect = CaptionRect(size);
    painter.fillRect(captionRect, SystemColorOf(SystemColor::ButtonFace));
    painter.setPen(SystemColorOf(SystemColor::WindowText));
    painter.drawText(captionRect, Qt::TextSingleLine | Qt::AlignVCenter | Qt::AlignLeft, caption);
}

}  // namespace mondaro
