// Dark and high-contrast palettes: every text the program paints itself reads (4.5 : 1 against
// what it stands on) under the light, the dark and the high-contrast palette, and the pictures'
// dark strokes stay visible.
#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

#include "ControlsTests.h"
#include "HyperLink.h"
#include "PanelPictures.h"
#include "RecordingDesktopShell.h"
#include "SystemColors.h"
#include "ThemePalettes.h"
#include "ToolBarPictures.h"

using namespace mondaro;
using namespace testing_support;

// Each palette test puts its theme in force first, then paints and measures, so the colours read
// back are those the painting code picked for that theme.
class ThemeContrastTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatiosAreTheGuidelines() {
        // Black on white is the largest ratio, (1 + 0.05) / (0 + 0.05) = 21, and a colour on
        // itself the smallest, 1.
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(ContrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        // The guidelines' own example: #777 on white is just short of 4.5.
        QVERIFY(qAbs(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) - 4.48) < 0.01);
    }

    // A colour that reads stays; one that does not moves towards black or white just enough.
    void readableColoursMoveOnlyAsFarAsNeeded_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        // Blue has a luminance of 0.0722: on white that gives 1.05 / 0.1222, about 8.6, and it is
        // kept; on black it gives 0.1222 / 0.05, about 2.4, and it must move.
        QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << true;
        QTest::newRow("blue on black") << QColor(0, 0, 255) << QColor(Qt::black) << false;
        QTest::newRow("dark grey on a dark face")
            << QColor(0x30, 0x2F, 0x2E).darker(150) << QColor(0x22, 0x20, 0x20) << false;
        QTest::newRow("grey on light grey")
            << QColor(0xA0, 0xA0, 0xA0) << QColor(0xEF, 0xEF, 0xEF) << false;
    }
    void readableColoursMoveOnlyAsFarAsNeeded() {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor readable = ReadableOn(colour, background);
        QVERIFY(ContrastRatio(readable, background) >= kReadableContrast);
        QCOMPARE(readable == colour, kept);
        // The upper bound catches a jump straight to black or white: white on black would read,
        // but at 21 : 1 instead of just over the limit.
        if (!kept) QVERIFY(ContrastRatio(readable, background) < kReadableContrast + 0.2);
    }

    void theAboutLinkReadsInEveryPalette_data() { Themes(); }
    void theAboutLinkReadsInEveryPalette() {
        QFETCH(QString, theme);
        ScopedPalette palette(ThemePalette(theme));
        RecordingDesktopShell shell;
        QWidget face;
        face.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&face);
        auto* link = new HyperLink(shell, QStringLiteral("https://freedict.org/"));
        layout->addWidget(link);
        face.resize(220, 40);
        // Showing the window lets the layout place the link. Its geometry is then in the window's
        // coordinates, which at a pixel ratio of 1 are also those of the grabbed picture.
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        const QImage picture = face.grab().toImage();
        const double contrast = TextContrast(picture, link->geometry());
        QVERIFY2(contrast >= kReadableContrast, qPrintable(QString::number(contrast)));
    }

    void theLogosNamesReadInEveryPalette_data() { Themes(); }
    void theLogosNamesReadInEveryPalette() {
        QFETCH(QString, theme);
        ScopedPalette palette(ThemePalette(theme));
        const QImage logo = PanelPicture(kPictureLogo);
        // The corner shows the ground the names stand on, so the ratios below are taken on the
        // theme's own face.
        QCOMPARE(QColor(logo.pixel(1, 1)), SystemColorOf(SystemColor::WindowFace));
        // The two lines of text, y 6 to 33 and 34 to 53, are measured apart, so a readable one
        // cannot hide an unreadable one.
        for (const QRect& text : {QRect(66, 6, 170, 28), QRect(66, 34, 170, 20)}) {
            const double contrast = TextContrast(logo, text);
            QVERIFY2(contrast >= kReadableContrast, qPrintable(QString::number(contrast)));
        }
    }

    // The magnifier, the door and the corner button's arrow keep strokes that stand out from
    // the face they stand on (3 : 1, as for the parts of a control).
    void picturesKeepVisibleStrokes_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("id");
        for (const QString& theme : ThemeNames())
            for (int id : {kPictureSearch, kPictureExit, kPictureOpenPanel})
                QTest::addRow("%s %d", qPrintable(theme), id) << theme << id;
    }
    void picturesKeepVisibleStrokes() {
        QFETCH(QString, theme);
        QFETCH(int, id);
        ScopedPalette palette(ThemePalette(theme));
        const QColor face = SystemColorOf(SystemColor::WindowFace);
        QImage onFace(ResourcePictureSize(id), QImage::Format_RGB32);
        // A new image holds undefined pixels, so it is filled before the picture goes over it; the
        // count then sees what shows on the face, transparent parts included.
        onFace.fill(face);
        QPainter(&onFace).drawPixmap(0, 0, ResourcePicture(id));
        int visible = 0;
        for (int y = 0; y < onFace.height(); ++y)
            for (int x = 0; x < onFace.width(); ++x)
                if (ContrastRatio(QColor(onFace.pixel(x, y)), face) >= kVisibleContrast) ++visible;
        // The limit grows with the picture: one 16 pixels wide needs 16 visible pixels, enough for
        // a line across it.
        QVERIFY2(visible >= onFace.width(), qPrintable(QString::number(visible)));
    }

private:
    // Not a slot, so QtTest does not run it as a test; called from the _data functions, it fills
    // the table of the test being prepared.
    static void Themes() {
        QTest::addColumn<QString>("theme");
        for (const QString& theme : ThemeNames())
            QTest::newRow(qPrintable(theme)) << theme;
    }
};

int RunThemeContrastTest(int argc, char** argv) {
    ThemeContrastTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ThemeContrastTest.moc"
