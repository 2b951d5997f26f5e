/*
 * Draws the tool bar and corner button pictures as vector shapes, looked up by resource number in
 * one constant table. A request finds its table entry, and Render scales a painter from the
 * entry's design units to the wanted size, lays down a glow or a pressed edge if the look has one,
 * and calls the entry's drawing function. Drawing functions see only the painter and a lit flag;
 * greying happens afterwards on the finished pixels. Nothing is cached, so a picture has the
 * system colours of the moment it was drawn, and a caller that keeps it must ask again after a
 * palette change.
 */
#include "ToolBarPictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "PictureImage.h"
#include "SystemColors.h"

#include <cmath>
#include <numbers>

namespace mondaro {

namespace {

// Every picture is drawn in a square of `units` design units, scaled to the pixmap's size.
enum class Look { Normal, Hot, Disabled, Pressed };
using Drawing = void (*)(QPainter&, bool lit);

// Ties a resource number to a drawing and a look. Several entries share one drawing, so a change
// to a drawing function shows in its normal, hot and disabled pictures alike.
struct PictureEntry {
    int id;
    Drawing draw;
    Look look;
    int size;  // the size it is made for, in pixels and in design units
};

// A dark stroke that would vanish on the face the pictures stand on (a dark palette's) takes
// the face's text colour instead; read when the picture is drawn.
QColor Stroke(QColor colour) {
    const QColor face = SystemColorOf(SystemColor::WindowFace);
    return ContrastRatio(colour, face) >= kVisibleContrast
               ? colour
               : SystemColorOf(SystemColor::WindowFaceText);
}

// A factor of 125 raises the colour's HSV value by a quarter: the blue 2F6FB5 goes from a value of
// 181 to about 226. White is already at the top and stays white.
QColor Lit(QColor colour, bool lit) {
    return lit ? colour.lighter(125) : colour;
}

// Round caps reach half the pen width past both ends, so a line from 4 to 21 with width 3.4 covers
// 2.3 to 22.7.
QPen RoundPen(QColor colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The rim straddles the circle, so radius 13 reaches 13.6 with its 1.2 pen. The pen and brush stay
// set on return, so the caller must set its own before drawing on the disc.
void FillDisc(QPainter& painter, QPointF centre, qreal radius, QColor fill, QColor rim) {
    painter.setPen(QPen(Stroke(rim), 1.2));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

// A filled arrow head with its tip at `tip`, pointing along `direction` (+1 right, -1 left).
void ArrowHead(QPainter& painter, QPointF tip, int direction, qreal length, qreal half,
               QColor colour) {
    // The base lies `length` behind the tip, against the direction. For the exit arrow, tip 30.5
    // and length 8 put it at 22.5, so the head hides the round end of a shaft that stops at 24.
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - direction * length, tip.y() - half);
    head.lineTo(tip.x() - direction * length, tip.y() + half);
    head.closeSubpath();
    painter.fillPath(head, colour);
}

// ---- 32 x 32 ----

void DrawAbout(QPainter& painter, bool lit) {
    FillDisc(painter, {16, 16}, 13, Lit(QColor(0x2F, 0x6F, 0xB5), lit), QColor(0x1B, 0x45, 0x75));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 9.5), 2.3, 2.3);
    // The stem spans 13.2 to 24.7; the upper serif shares its top edge and the lower one its
    // bottom edge (22.9 + 1.8), so the three white shapes merge into one letter.
    painter.drawRoundedRect(QRectF(14.1, 13.2, 3.8, 11.5), 1, 1);
    painter.drawRect(QRectF(12.6, 13.2, 3, 1.8));
    painter.drawRect(QRectF(12.6, 22.9, 6.8, 1.8));
}

void DrawHelp(QPainter& painter, bool lit) {
    FillDisc(painter, {16, 16}, 13, Lit(QColor(0x22, 0x8B, 0x6E), lit), QColor(0x14, 0x5A, 0x47));
    const QRectF bow(10.8, 7.2, 10.4, 10.4);
    QPainterPath hook;
    // Qt measures angles counter-clockwise from three o'clock, so the negative sweep runs
    // clockwise from 165 over the top to -60 degrees, at the lower right. The line then leads back
    // to the middle, above the dot.
    hook.arcMoveTo(bow, 165);
    hook.arcTo(bow, 165, -225);
    hook.lineTo(16, 19.8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(RoundPen(Qt::white, 3.2));
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 24.6), 2, 2);
}

void DrawProperties(QPainter& painter, bool lit) {
    // A gear: eight teeth around a hub with a hole.
    constexpr int kTeeth = 8;
    constexpr double kStep = 2 * std::numbers::pi / kTeeth;
    QPainterPath gear;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // Four corners make a tooth: root, tip, tip, root, at radii 10.2 and 14. With a step of 45
        // degrees the root is 27 degrees wide, and the straight line to the next tooth bridges the
        // other 18.
        const double a = tooth * kStep;
        const double corners[4][2] = {{a - 0.30 * kStep, 10.2},
                                      {a - 0.17 * kStep, 14},
                                      {a + 0.17 * kStep, 14},
                                      {a + 0.30 * kStep, 10.2}};
        for (int c = 0; c < 4; ++c) {
            const QPointF point(16 + corners[c][1] * std::cos(corners[c][0]),
                                16 + corners[c][1] * std::sin(corners[c][0]));
            if (tooth == 0 && c == 0)
                gear.moveTo(point);
            else
                gear.lineTo(point);
        }
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(16, 16), 4.6, 4.6);
    // A point in the hole lies inside both the outline and the ellipse, an even count, so it stays
    // unfilled and the background shows through.
    gear.setFillRule(Qt::OddEvenFill);
    painter.setPen(QPen(Stroke(QColor(0x2B, 0x3F, 0x5C)), 1.2));
    painter.setBrush(Lit(QColor(0x5B, 0x7D, 0xA8), lit));
    painter.drawPath(gear);
}

void DrawExit(QPainter& painter, bool lit) {
    // An open door and an arrow leading out of it.
    painter.setPen(QPen(Stroke(QColor(0x4A, 0x30, 0x1C)), 1.6));
    painter.setBrush(Lit(QColor(0xF3, 0xE9, 0xD8), lit));
    painter.drawRect(QRectF(4.5, 4, 14, 24));
    QPainterPath leaf;
    leaf.moveTo(4.5, 4);
    leaf.lineTo(13.5, 7);
    leaf.lineTo(13.5, 30.5);
    leaf.lineTo(4.5, 28);
    leaf.closeSubpath();
    // The leaf is painted over the left part of the frame, so it must follow it; the strip from
    // 13.5 to 18.5 remains as the opening the arrow starts in.
    painter.setBrush(Lit(QColor(0xA0, 0x52, 0x2D), lit));
    painter.drawPath(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF0, 0xC0, 0x40));
    painter.drawEllipse(QPointF(11.5, 18), 1.2, 1.2);
    const QColor arrow = Lit(QColor(0xC6, 0x28, 0x28), lit);
    painter.setPen(RoundPen(arrow, 3.2));
    painter.drawLine(QPointF(16, 16), QPointF(24, 16));
    ArrowHead(painter, {30.5, 16}, +1, 8, 6, arrow);
}

// The lower arrow is the upper one turned by half a circle around (16, 16): tip (29.5, 10.5)
// becomes (2.5, 21.5). Move both together to keep the balance.
void DrawSwap(QPainter& painter, bool lit) {
    const QColor upper = Lit(QColor(0x2F, 0x6F, 0xB5), lit);
    const QColor lower = Lit(QColor(0xC6, 0x28, 0x28), lit);
    painter.setPen(RoundPen(upper, 3.4));
    painter.drawLine(QPointF(4, 10.5), QPointF(21, 10.5));
    ArrowHead(painter, {29.5, 10.5}, +1, 9, 6.5, upper);
    painter.setPen(RoundPen(lower, 3.4));
    painter.drawLine(QPointF(11, 21.5), QPointF(28, 21.5));
    ArrowHead(painter, {2.5, 21.5}, -1, 9, 6.5, lower);
}

void DrawKeyboard(QPainter& painter, bool lit) {
    painter.setPen(QPen(Stroke(QColor(0x1E, 0x21, 0x26)), 1.2));
    painter.setBrush(Lit(QColor(0x44, 0x4A, 0x54), lit));
    painter.drawRoundedRect(QRectF(1.5, 8, 29, 17), 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Lit(QColor(0xEC, 0xEE, 0xF1), lit));
    // Keys of 2.6 at a pitch of 3.5 leave gaps of 0.9. The last row is indented by 1.8 more than
    // the first and has six keys, ending at 25.5; a seventh would end at 29, close to the case's
    // rim.
    const qreal key = 2.6, pitch = 3.5;
    for (int row = 0; row < 3; ++row) {
        const qreal y = 10.2 + row * pitch;
        const qreal indent = 3.6 + row * 0.9;
        const int keys = 7 - (row == 2 ? 1 : 0);
        for (int k = 0; k < keys; ++k)
            painter.drawRoundedRect(QRectF(indent + k * pitch, y, key, key), 0.5, 0.5);
    }
    painter.drawRoundedRect(QRectF(9, 20.8, 14, 2.4), 0.6, 0.6);  // space bar
}

// Capital letters drawn as strokes in a box; the pen is set by the caller.
void StrokeE(QPainter& painter, QRectF box) {
    painter.drawLine(QPointF(box.left(), box.top()), QPointF(box.left(), box.bottom()));
    painter.drawLine(QPointF(box.left(), box.top()), QPointF(box.right(), box.top()));
    painter.drawLine(QPointF(box.left(), box.center().y()),
                     QPointF(box.right() - 1, box.center().y()));
    painter.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
}

void StrokeN(QPainter& painter, QRectF box) {
    // One unbroken line through the four corners, so the pen's join style shapes the corners.
    const QPointF points[] = {box.bottomLeft(), box.topLeft(), box.bottomRight(), box.topRight()};
    painter.drawPolyline(points, 4);
}

void StrokeLambda(QPainter& painter, QRectF box) {
    const QPointF points[] = {box.bottomLeft(), QPointF(box.center().x(), box.top()),
                              box.bottomRight()};
    painter.drawPolyline(points, 3);
}

// A language badge: a coloured card with two capitals and a stripe under them.
void DrawBadge(QPainter& painter, bool lit, QColor card, QColor stripe, bool greek) {
    painter.setPen(QPen(Stroke(card.darker(160)), 1.2));
    painter.setBrush(Lit(card, lit));
    painter.drawRoundedRect(QRectF(1.5, 4.5, 29, 23), 3.5, 3.5);
    // The E is made of separate lines, and the square caps extend them by 1.3, which closes its
    // corners. The letters therefore reach 1.3 outside their boxes, to 21.3 at the bottom, still
    // clear of the stripe at 23.
    painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    StrokeE(painter, QRectF(7.3, 9, 6.6, 11));
    if (greek)
        StrokeLambda(painter, QRectF(16.6, 9, 8.4, 11));
    else
        StrokeN(painter, QRectF(17.3, 9, 7.4, 11));
    painter.fillRect(QRectF(6, 23, 20, 2), Lit(stripe, lit));
}

void DrawEnglish(QPainter& painter, bool lit) {
    DrawBadge(painter, lit, QColor(0x1F, 0x3A, 0x7A), QColor(0xD6, 0x2B, 0x2B), false);
}

void DrawGreek(QPainter& painter, bool lit) {
    DrawBadge(painter, lit, QColor(0x0D, 0x5E, 0xAF), Qt::white, true);
}

// ---- 16 x 16 ----

void DrawSearch(QPainter& painter, bool lit) {
    // The handle comes first so that the lens covers its inner round end.
    painter.setPen(RoundPen(Stroke(QColor(0x5A, 0x3A, 0x22)), 2.6));
    painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    painter.setPen(QPen(Stroke(QColor(0x23, 0x36, 0x4A)), 1.8));
    painter.setBrush(Lit(QColor(0xBF, 0xE0, 0xFF), lit));
    painter.drawEllipse(QPointF(6.5, 6.5), 4.4, 4.4);
}

void DrawStop(QPainter& painter, bool lit) {
    // Lit, the sign glows red; at rest it is a dull red that reads as "nothing to stop".
    QPolygonF octagon;
    for (int corner = 0; corner < 8; ++corner) {
        // The half step puts corners at 22.5, 67.5 degrees and so on, which gives the sign flat
        // sides at top, bottom, left and right.
        const double angle = (corner + 0.5) * std::numbers::pi / 4;
        octagon << QPointF(8 + 7 * std::cos(angle), 8 + 7 * std::sin(angle));
    }
    painter.setPen(QPen(Stroke(lit ? QColor(0x8E, 0x10, 0x10) : QColor(0x6E, 0x3A, 0x3A)), 1));
    painter.setBrush(lit ? QColor(0xF0, 0x30, 0x30) : QColor(0xA8, 0x6A, 0x6A));
    painter.drawPolygon(octagon);
    painter.fillRect(QRectF(4, 6.8, 8, 2.4), Qt::white);
}

// ---- 12 x 12: the corner button ----

void DrawTriangle(QPainter& painter, bool pointingDown) {
    QPainterPath triangle;
    if (pointingDown) {
        triangle.moveTo(2, 4);
        triangle.lineTo(10, 4);
        triangle.lineTo(6, 8.5);
    } else {
        triangle.moveTo(2, 8);
        triangle.lineTo(10, 8);
        triangle.lineTo(6, 3.5);
    }
    triangle.closeSubpath();
    painter.fillPath(triangle, Stroke(QColor(0x30, 0x30, 0x30)));
}

// The lit flag is ignored, since the corner button has no hot entry in the table; the parameter is
// there to match the Drawing type.
void DrawOpenPanel(QPainter& painter, bool) {
    DrawTriangle(painter, true);
}
void DrawClosePanel(QPainter& painter, bool) {
    DrawTriangle(painter, false);
}

// The order is free, but numbers must be unique, as the first match wins. A hot picture has its
// normal number plus one.
constexpr PictureEntry kPictures[] = {
    {kPictureAbout, DrawAbout, Look::Normal, 32},
    {kPictureAbout + 1, DrawAbout, Look::Hot, 32},
    {kPictureProperties, DrawProperties, Look::Normal, 32},
    {kPictureProperties + 1, DrawProperties, Look::Hot, 32},
    {kPictureHelp, DrawHelp, Look::Normal, 32},
    {kPictureHelp + 1, DrawHelp, Look::Hot, 32},
    {kPictureSearchDisabled, DrawSearch, Look::Disabled, 16},
    {kPictureSearch, DrawSearch, Look::Normal, 16},
    {kPictureStop, DrawStop, Look::Normal, 16},
    {kPictureStop + 1, DrawStop, Look::Hot, 16},
    {kPictureExit, DrawExit, Look::Normal, 32},
    {kPictureExit + 1, DrawExit, Look::Hot, 32},
    {kPictureSwap, DrawSwap, Look::Normal, 32},
    {kPictureSwap + 1, DrawSwap, Look::Hot, 32},
    {kPictureKeyboard, DrawKeyboard, Look::Normal, 32},
    {kPictureKeyboard + 1, DrawKeyboard, Look::Hot, 32},
    {kPictureEnglish, DrawEnglish, Look::Normal, 32},
    {kPictureEnglish + 1, DrawEnglish, Look::Hot, 32},
    {kPictureEnglish + 2, DrawEnglish, Look::Disabled, 32},
    {kPictureGreek, DrawGreek, Look::Normal, 32},
    {kPictureGreek + 1, DrawGreek, Look::Hot, 32},
    {kPictureGreek + 2, DrawGreek, Look::Disabled, 32},
    {kPictureOpenPanel, DrawOpenPanel, Look::Normal, 12},
    {kPictureClosePanel, DrawClosePanel, Look::Normal, 12},
    {kPictureOpenPanelPressed, DrawOpenPanel, Look::Pressed, 12},
    {kPictureClosePanelPressed, DrawClosePanel, Look::Pressed, 12},
};

const PictureEntry* FindPicture(int id) {
    for (const PictureEntry& entry : kPictures)
        if (entry.id == id) return &entry;
    return nullptr;
}

// A warm halo behind a lit picture.
void DrawGlow(QPainter& painter, int units) {
    const qreal half = units / 2.0;
    // The radius is half the picture, so the halo fades to nothing exactly at the edges and the
    // corners stay clear.
    QRadialGradient glow(QPointF(half, half), half);
    glow.setColorAt(0, QColor(255, 236, 140, 235));
    glow.setColorAt(0.7, QColor(255, 220, 110, 150));
    glow.setColorAt(1, QColor(255, 220, 110, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(half, half), half, half);
}

// A pressed corner button: sunk by a pixel inside a shadowed edge.
void DrawPressedEdge(QPainter& painter, int units) {
    painter.fillRect(QRectF(0, 0, units, 1), QColor(0x70, 0x70, 0x70));
    painter.fillRect(QRectF(0, 0, 1, units), QColor(0x70, 0x70, 0x70));
    painter.fillRect(QRectF(0, units - 1, units, 1), QColor(0xFF, 0xFF, 0xFF));
    painter.fillRect(QRectF(units - 1, 0, 1, units), QColor(0xFF, 0xFF, 0xFF));
}

// Greys a picture and softens it, keeping its shape.
QImage Greyed(QImage image) {
    // In this format colour is stored apart from alpha, so the loop can change each alone;
    // premultiplied pixels would need their colour scaled with the alpha.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Squeezes brightness into 110 to 220: black becomes 110 and white 220. Opaque pixels
            // drop to alpha 191, and transparent ones stay transparent.
            const int grey = 110 + qGray(line[x]) * 110 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 4);
        }
    }
    return image;
}

QImage Render(const PictureEntry& entry, QSize size, qreal ratio) {
    QImage image = PictureImage(size, ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps design units to `size`; the image's device pixel ratio adds the rest. A 32 unit picture
    // at 48 x 48 and ratio 2 is scaled by 1.5 onto 96 x 96 pixels, three per unit. Unequal sides
    // stretch the drawing.
    painter.scale(size.width() / double(entry.size), size.height() / double(entry.size));
    if (entry.look == Look::Hot) DrawGlow(painter, entry.size);
    if (entry.look == Look::Pressed) {
        // The edge is drawn before the shift, so it stays at the border and only the triangle
        // moves.
        DrawPressedEdge(painter, entry.size);
        painter.translate(1, 1);
    }
    entry.draw(painter, entry.look == Look::Hot);
    // Ends painting before the image is converted or handed out.
    painter.end();
    return entry.look == Look::Disabled ? Greyed(image) : image;
}

}  // namespace

QSize ResourcePictureSize(int id) {
    const PictureEntry* entry = FindPicture(id);
    return entry != nullptr ? QSize(entry->size, entry->size) : QSize();
}

QPixmap ResourcePicture(int id) {
    return ResourcePicture(id, ResourcePictureSize(id));
}

QPixmap ResourcePicture(int id, QSize size, qreal ratio) {
    const PictureEntry* entry = FindPicture(id);
    // This also catches the invalid size that the one-argument overload passes on for an unknown
    // number. A ratio of zero or less is not refused here; PictureImage treats it as 1.
    if (entry == nullptr || size.isEmpty()) return QPixmap();
    return QPixmap::fromImage(Render(*entry, size, ratio));
}

}  // namespace mondaro
