/*
 * Checks, pixel by pixel, which palette colour the 3-D frames put where. Painted gives four
 * palette roles colours that are easy to tell apart, runs a drawing lambda on a white image and
 * puts the old palette back. The tests then compare single pixels of the result, mainly at the
 * corners, where two edges meet and only one of them can own the pixel.
 */
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include "ControlPainter.h"
#include "ControlsTests.h"

using namespace mondaro;

namespace {

const QColor kLight(250, 0, 0), kMidlight(0, 250, 0), kDark(0, 0, 250), kShadow(250, 250, 0);

struct Pixel {
    int x, y;
    QColor colour;
};

// Draws with the four 3-D roles in colours of their own on a white 60 x 60 image.
template <typename Draw>
QImage Painted(Draw draw) {
    // The palette belongs to the whole application, so it is kept here and put back after drawing;
    // otherwise the test colours would reach whatever is painted later.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Light, kLight);
    palette.setColor(QPalette::Midlight, kMidlight);
    palette.setColor(QPalette::Dark, kDark);
    palette.setColor(QPalette::Shadow, kShadow);
    QGuiApplication::setPalette(palette);
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block destroys the painter, and so finishes the drawing, before the image is
        // returned.
        QPainter painter(&image);
        draw(painter);
    }
    QGuiApplication::setPalette(saved);
    return image;
}

}  // namespace

class ControlPainterTest : public QObject {
    Q_OBJECT

private slots:
    void raisedAndSunkenDoubleFramesOwnTheirCorners() {
        const QRect frame(10, 10, 30, 20);  // x 10..39, y 10..29
        const QImage raised =
            Painted([&](QPainter& p) { ControlPainter::RaisedDoubleFrame(p, frame); });
        const QImage sunken =
            Painted([&](QPainter& p) { ControlPainter::SunkenDoubleFrame(p, frame); });
        // The outer ring is light at the top and left and shadow at the bottom and right; the
        // shadow takes the shared corners (39, 10) and (10, 29), so the light top edge ends at x
        // 38. The inner ring, x 11..38 and y 11..28, divides the same way between midlight and
        // dark. The white pixels lie inside and outside the frame.
        const Pixel raisedPixels[] = {
            {10, 10, kLight},  {38, 10, kLight},    {10, 28, kLight},    {39, 10, kShadow},
            {10, 29, kShadow}, {39, 29, kShadow},   {11, 11, kMidlight}, {37, 11, kMidlight},
            {38, 11, kDark},   {11, 28, kDark},     {38, 28, kDark},     {20, 20, Qt::white},
            {9, 9, Qt::white}, {40, 30, Qt::white},
        };
        // Same geometry with other colours: dark and light outside, shadow and midlight inside.
        // The bottom and right edges win the shared corners again.
        const Pixel sunkenPixels[] = {
            {10, 10, kDark},   {38, 10, kDark},     {39, 10, kLight},    {10, 29, kLight},
            {11, 11, kShadow}, {38, 11, kMidlight}, {11, 28, kMidlight}, {20, 20, Qt::white},
        };
        for (const Pixel& p : raisedPixels)
            QVERIFY2(raised.pixelColor(p.x, p.y).rgb() == p.colour.rgb(),
                     qPrintable(QStringLiteral("raised %1,%2").arg(p.x).arg(p.y)));
        for (const Pixel& p : sunkenPixels)
            QVERIFY2(sunken.pixelColor(p.x, p.y).rgb() == p.colour.rgb(),
                     qPrintable(QStringLiteral("sunken %1,%2").arg(p.x).arg(p.y)));
    }

    void anEmptyFrameDrawsNothing() {
        const QImage image = Painted([](QPainter& p) {
            // Only the width is 0 while the height is 5, so one empty dimension must be enough to
            // draw nothing.
            ControlPainter::EdgeFrame(p, QRect(10, 10, 0, 5), SystemColor::ButtonHighlight,
                                      SystemColor::DarkShadow3D);
        });
        QCOMPARE(testing_support::PixelsOtherThan(image, image.rect(), Qt::white), 0);
    }
};

int RunControlPainterTest(int argc, char** argv) {
    ControlPainterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ControlPainterTest.moc"
