#pragma once

#include <QColor>

#include "SystemColors.h"

class QPainter;
class QRect;
class QWidget;

namespace mondaro {

// The drawing every owner-drawn control shares: the 3-D frames of the tool bar, the word list
// page and the translation area, and the fill of a list row, all in the system colour roles
// read at drawing time.
class ControlPainter {
public:
    // A one-pixel frame on the edge of `frame`: `topLeft` along the top and left sides,
    // `bottomRight` along the others, which own the corners they share with them. An empty
    // rectangle draws nothing.
    static void EdgeFrame(QPainter& painter, const QRect& frame, SystemColor topLeft,
                          SystemColor bottomRight);
    // Two frames, the second one pixel inside: light above and to the left (raised) or shadow
    // there (sunken).
    static void RaisedDoubleFrame(QPainter& painter, const QRect& frame);
    static void SunkenDoubleFrame(QPainter& painter, const QRect& frame);
    // A group box's etched line: a sunken frame with a raised one a pixel inside.
    static void EtchedFrame(QPainter& painter, const QRect& frame);
    // A push button's face and frame, raised or pushed in.
    static void PushButtonFrame(QPainter& painter, const QRect& frame, bool pushed);

    // The system style's focus frame of `widget` around `frame`, over `background`: the mark
    // every owner-drawn control shows where the keyboard is.
    static void FocusFrame(QPainter& painter, const QWidget& widget, const QRect& frame,
                           const QColor& background);
    static void FocusFrame(QPainter& painter, const QWidget& widget, const QRect& frame);

    // A list row's background and text colour, selected (highlighted) or not.
    static QColor RowBackground(bool selected);
    static QColor RowText(bool selected);
    // Fills the row and sets the pen for its text.
    static void BeginRow(QPainter& painter, const QRect& row, bool selected);
};

}  // namespace mondaro
