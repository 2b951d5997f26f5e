/*
 * Checks the pictures the program draws by number: their sizes, that they leave visible ink, and
 * that related ones can be told apart. Picture() turns a number into an image of one fixed format,
 * on which OpaquePixels() and ColouredPixels() count. The resolution and label tests read the
 * pixels of the drawn images themselves.
 */
#include <QTest>

#include "AboutPicture.h"
#include "ControlsTests.h"
#include "PanelPictures.h"
#include "ToolBarPictures.h"

using namespace mondaro;

namespace {

// Alpha must exceed 64 of 255, so the faint rims of smoothed edges do not count; a null image
// gives 0.
int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 64) ++count;
    return count;
}

// Pixels whose colour is clearly not a grey.
int ColouredPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Saturation runs from 0 for a grey to 255: (200, 180, 180) has about 26 and passes as
            // grey, (200, 150, 150) has about 64 and counts.
            if (c.alpha() > 64 && c.hsvSaturation() > 40) ++count;
        }
    return count;
}

// Images of different formats compare as unequal, so one common format keeps the comparisons below
// to the pixels.
QImage Picture(int id) {
    return ResourcePicture(id).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ToolBarPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureInUseIsDrawnAtItsSize_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("size");
        for (int id : {200, 201, 202, 203, 204, 205, 214, 215, 218, 219, 220, 221, 300, 301, 302,
                       345, 346, 347})
            QTest::addRow("%d", id) << id << 32;
        for (int id : {208, 209, 212, 213})
            QTest::addRow("%d", id) << id << 16;
        for (int id : {150, 151, 156, 157})
            QTest::addRow("%d", id) << id << 12;
    }

    void everyPictureInUseIsDrawnAtItsSize() {
        QFETCH(int, id);
        QFETCH(int, size);
        QCOMPARE(ResourcePictureSize(id), QSize(size, size));
        const QImage image = Picture(id);
        QCOMPARE(image.size(), QSize(size, size));
        // The least ink grows with the area: more than 51 pixels at 32 x 32, 12 at 16 x 16 and 7
        // at 12 x 12, so an empty picture fails.
        QVERIFY(OpaquePixels(image) > size * size / 20);
        QCOMPARE(ResourcePicture(id, {2 * size, 2 * size}).size(), QSize(2 * size, 2 * size));
    }

    // On a screen of device pixel ratio 2 every picture the program draws has twice the pixels
    // each way, takes its own size on the screen, and is drawn at that resolution: not the
    // small picture enlarged, whose pixels would come in blocks of 2x2.
    void picturesAreDrawnAtTheScreensPixelRatio_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("swap button")
            << ResourcePicture(218, {32, 32}, 2).toImage() << QSize(32, 32);
        QTest::newRow("search button")
            << ResourcePicture(209, {16, 16}, 2).toImage() << QSize(16, 16);
        QTest::newRow("corner button")
            << ResourcePicture(150, {12, 12}, 2).toImage() << QSize(12, 12);
        QTest::newRow("logo") << PanelPicture(kPictureLogo, 2) << QSize(240, 64);
        QTest::newRow("keyboard") << PanelPicture(kPictureGreekLower, 2) << QSize(240, 80);
        QTest::newRow("About banner")
            << AboutPicture(kBitmapAboutBanner, {300, 80}, 2) << QSize(300, 80);
    }
    void picturesAreDrawnAtTheScreensPixelRatio() {
        QFETCH(QImage, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), 2 * size);
        // Pixels divided by the ratio give the size on the screen: the swap button's 64 x 64
        // pixels take 32 x 32.
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        // A picture enlarged by doubling its pixels would have no block with two colours; the even
        // starts keep the blocks aligned with such doubling.
        int mixed = 0;
        for (int y = 0; y + 1 < picture.height(); y += 2)
            for (int x = 0; x + 1 < picture.width(); x += 2) {
                const QRgb corner = picture.pixel(x, y);
                if (picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner ||
                    picture.pixel(x + 1, y + 1) != corner)
                    ++mixed;
            }
        QVERIFY2(mixed > 4, qPrintable(QString("%1 blocks of mixed pixels").arg(mixed)));
    }

    // "Back" on the narrow Backspace key (x 222 to 238 of the first row) stays inside its
    // outline: the columns just inside it keep white, the label between them.
    void theBackspaceLabelFitsItsKey() {
        const QImage keyboard = PanelPicture(kPictureEnglishLower);
        // Counts the label's pixels in columns 224 to 236, so that a key left blank does not pass
        // for one whose label fits.
        int inked = 0;
        for (int y = 2; y < 13; ++y) {
            QVERIFY2(QColor(keyboard.pixel(223, y)) == Qt::white, qPrintable(QString::number(y)));
            QVERIFY2(QColor(keyboard.pixel(237, y)) == Qt::white, qPrintable(QString::number(y)));
            for (int x = 224; x < 237; ++x)
                inked += QColor(keyboard.pixel(x, y)) != Qt::white;
        }
        QVERIFY(inked > 10);
    }

    void unknownNumbersGiveNoPicture() {
        // Apart from 0, these numbers lie just outside or between the ranges in use; below, a
        // number in use with an empty size gives no picture either.
        for (int id : {0, 149, 199, 206, 210, 303, 344, 348})
            QVERIFY2(ResourcePicture(id).isNull(), qPrintable(QString::number(id)));
        QVERIFY(ResourcePicture(300, QSize()).isNull());
    }

    void hotPicturesDifferFromTheirNormalOnes_data() {
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("other");
        // A lit picture has the number after its normal one, as 200 and 201; a pressed corner
        // picture lies 6 further, as 150 and 156.
        for (int id : {200, 202, 204, 212, 214, 218, 220, 300, 345})
            QTest::addRow("%d lit", id) << id << id + 1;
        QTest::newRow("open pressed") << 150 << 156;
        QTest::newRow("close pressed") << 151 << 157;
        QTest::newRow("open and close") << 150 << 151;
        QTest::newRow("English and Greek") << 300 << 345;
    }

    void hotPicturesDifferFromTheirNormalOnes() {
        QFETCH(int, normal);
        QFETCH(int, other);
        QVERIFY(Picture(normal) != Picture(other));
    }

    void disabledPicturesAreGrey() {
        for (int id : {302, 347, 208}) {
            const QImage image = Picture(id);
            QVERIFY(OpaquePixels(image) > 0);
            QCOMPARE(ColouredPixels(image), 0);
            // Picture 208 has its coloured partner one number up, at 209; 302 and 347 have theirs
            // two down, at 300 and 345. The check also shows that ColouredPixels() can find colour
            // at all.
            QVERIFY2(ColouredPixels(Picture(id == 208 ? 209 : id - 2)) > 0,
                     "the enabled picture has colour");
        }
    }
};

int RunToolBarPicturesTest(int argc, char** argv) {
    ToolBarPicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ToolBarPicturesTest.moc"
