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

FlatGroupBox::Caption FlatGroupBox::CaptionLayout() const {
    const QFontMetrics metrics(drawingFont ? *drawingFont : font());
    const QString caption = SpacedCaption(title());
    // The band follows the letters, not the face's line height: a face whose line is far
    // higher than its letters (the Arabic one) would otherwise push the caption down into the
    // controls that the template puts just under the frame's top.
    QRect ink = metrics.tightBoundingRect(title());
    if (ink.isEmpty()) ink = QRect(0, -metrics.ascent(), 1, metrics.ascent());
    const int height = ink.height() + 1;
    return {CaptionRect(QSize(metrics.horizontalAdvance(caption), height)), 1 - ink.top()};
}

void FlatGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (drawingFont) painter.setFont(*drawingFont);
    const Caption caption = CaptionLayout();
    ControlPainter::EtchedFrame(painter, rect().adjusted(0, caption.rect.height() / 2, 0, 0));
    painter.fillRect(caption.rect, SystemColorOf(SystemColor::WindowFace));
    painter.setPen(SystemColorOf(SystemColor::WindowFaceText));
    painter.drawText(caption.rect.left(), caption.baseline, SpacedCaption(title()));
}

}  // namespace mondaro
