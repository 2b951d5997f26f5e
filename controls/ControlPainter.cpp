/*
 * Draws frames, row fills and focus marks straight onto the painter it is given and keeps no state
 * between calls. The double, etched and push button frames are all made of EdgeFrame calls that
 * differ in colours and offsets, while the focus mark is left to the widget's style.
 */
#include "ControlPainter.h"

#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace mondaro {

void ControlPainter::EdgeFrame(QPainter& painter, const QRect& r, SystemColor topLeft,
                               SystemColor bottomRight) {
    if (r.width() <= 0 || r.height() <= 0) return;
    const QColor light = SystemColorOf(topLeft);
    const QColor dark = SystemColorOf(bottomRight);
    // The light lines stop a pixel short: in a frame 4 wide and 3 high they cover 3 pixels of the
    // top row and 2 of the left column, leaving the corners (3, 0) and (0, 2) to the dark lines.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), light);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), light);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
}

void ControlPainter::RaisedDoubleFrame(QPainter& painter, const QRect& frame) {
    EdgeFrame(painter, frame, SystemColor::ButtonHighlight, SystemColor::DarkShadow3D);
    // In a frame at most two pixels wide or high the inner rectangle is empty, and EdgeFrame skips
    // it.
    EdgeFrame(painter, frame.adjusted(1, 1, -1, -1), SystemColor::Light3D,
              SystemColor::ButtonShadow);
}

void ControlPainter::SunkenDoubleFrame(QPainter& painter, const QRect& frame) {
    EdgeFrame(painter, frame, SystemColor::ButtonShadow, SystemColor::ButtonHighlight);
    EdgeFrame(painter, frame.adjusted(1, 1, -1, -1), SystemColor::DarkShadow3D,
              SystemColor::Light3D);
}

void ControlPainter::EtchedFrame(QPainter& painter, const QRect& frame) {
    // Two one-colour rectangles, offset by a pixel: in a 10 by 10 frame the shadow runs from 0 to
    // 8 and the highlight from 1 to 9. The highlight comes second and wins where they cross, at
    // (8, 1) and (1, 8).
    EdgeFrame(painter, frame.adjusted(0, 0, -1, -1), SystemColor::ButtonShadow,
              SystemColor::ButtonShadow);
    EdgeFrame(painter, frame.adjusted(1, 1, 0, 0), SystemColor::ButtonHighlight,
              SystemColor::ButtonHighlight);
}

void ControlPainter::PushButtonFrame(QPainter& painter, const QRect& frame, bool pushed) {
    // The face covers the whole of `frame`, edges included, so it has to come before the frame
    // lines.
    painter.fillRect(frame, SystemColorOf(SystemColor::ButtonFace));
    if (pushed)
        SunkenDoubleFrame(painter, frame);
    else
        RaisedDoubleFrame(painter, frame);
}

QColor ControlPainter::RowBackground(bool selected) {
    return SystemColorOf(selected ? SystemColor::Highlight : SystemColor::Window);
}

QColor ControlPainter::RowText(bool selected) {
    return SystemColorOf(selected ? SystemColor::HighlightText : SystemColor::WindowText);
}

// The pen stays set on return, for the caller to draw the row's text with.
void ControlPainter::BeginRow(QPainter& painter, const QRect& row, bool selected) {
    painter.fillRect(row, RowBackground(selected));
    painter.setPen(RowText(selected));
}

void ControlPainter::FocusFrame(QPainter& painter, const QWidget& widget, const QRect& frame,
                                const QColor& background) {
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    // Set after initFrom, which fills in the whole widget's rectangle.
    option.rect = frame;
    option.backgroundColor = background;
    // The style may change the pen or brush; restoring them keeps, for one, the text pen that
    // BeginRow set.
    painter.save();
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
    painter.restore();
}

void ControlPainter::FocusFrame(QPainter& painter, const QWidget& widget, const QRect& frame) {
    FocusFrame(painter, widget, frame, SystemColorOf(SystemColor::ButtonFace));
}

}  // namespace mondaro
