/*
 * Declares the entry points of the control tests and gives those tests a known palette and a pixel
 * counter. A test holds a TestPalette while it paints its widgets, grabs an image, and asks
 * PixelsOtherThan whether an area has one plain colour or carries ink. The palette is
 * application-wide state, so a QApplication must exist first and the object must outlive the
 * pictures that rely on it.
 */
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

// Each test class of the controls, run by name from main().
int RunCachedProgressBarTest(int argc, char** argv);
int RunCachedScrollBarTest(int argc, char** argv);
int RunLayoutTest(int argc, char** argv);
int RunFullRowListViewTest(int argc, char** argv);
int RunEntryComboBoxTest(int argc, char** argv);
int RunPageTabControlTest(int argc, char** argv);
int RunToolBarTest(int argc, char** argv);
int RunToolTipWindowTest(int argc, char** argv);
int RunToolBarPicturesTest(int argc, char** argv);
int RunBitmapStateButtonTest(int argc, char** argv);
int RunSizeGripBarTest(int argc, char** argv);
int RunControlPainterTest(int argc, char** argv);
int RunHyperLinkTest(int argc, char** argv);
int RunWordListBoxTest(int argc, char** argv);
int RunThumbScrollBarTest(int argc, char** argv);
int RunTitleTipTest(int argc, char** argv);
int RunThemeContrastTest(int argc, char** argv);

namespace testing_support {

// Colours no style would pick, so that a pixel tells which role painted it.
inline const QColor kWindow = QColor(250, 250, 240);
inline const QColor kWindowText = QColor(10, 10, 10);
inline const QColor kHighlight = QColor(200, 0, 0);
inline const QColor kHighlightText = QColor(0, 0, 200);
inline const QColor kButtonFace = QColor(180, 180, 180);

// Puts the test colours into the application palette for the object's lifetime.
class TestPalette {
public:
    TestPalette() : saved_(QApplication::palette()) {
        QPalette palette = saved_;
        // The Disabled group keeps the style's colours, so a disabled widget is not painted in the
        // test colours by this palette.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, kWindow);
            palette.setColor(group, QPalette::Text, kWindowText);
            palette.setColor(group, QPalette::Highlight, kHighlight);
            palette.setColor(group, QPalette::HighlightedText, kHighlightText);
            palette.setColor(group, QPalette::Button, kButtonFace);
        }
        QApplication::setPalette(palette);
    }
    ~TestPalette() { QApplication::setPalette(saved_); }
    TestPalette(const TestPalette&) = delete;
    TestPalette& operator=(const TestPalette&) = delete;

private:
    QPalette saved_;
};

// How many pixels of `area` differ from `colour`.
inline int PixelsOtherThan(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    // Parts of the area outside the image are not counted. An area wholly outside gives 0, the
    // same answer as a plain area, so a caller must pass a rectangle that lies in the picture.
    const QRect clipped = area.intersected(image.rect());
    // The bottom and right of a QRect are its last pixels, hence the <=: x = 30 with width 20 runs
    // from 30 to 49.
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (image.pixelColor(x, y).rgb() != colour.rgb()) ++count;
    return count;
}

}  // namespace testing_support
