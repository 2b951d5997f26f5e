/*
 * Drives the grip bar with simulated mouse events inside a small window that applies the sizes it
 * asks for, then checks its painting and cursor. The bar never resizes the window itself: it emits
 * the wanted outer size, the owner decides on the real one, and the bar then moves to the new
 * bottom edge. The drag tests therefore check both the request and the resulting geometry.
 */
#include <QPalette>
#include <QTest>

#include <vector>

#include "ControlsTests.h"
#include "SizeGripBar.h"

using namespace mondaro;

namespace {

// A window that owns a grip bar along its bottom edge and resizes itself to each request,
// never lower than `minimumHeight` (its own limit, as the main window's snapping would).
class GripOwner : public QWidget {
public:
    // Outer sizes, window frame included, in the order they were asked for.
    std::vector<QSize> requests;
    int minimumHeight = 150;
    SizeGripBar* grip;

    GripOwner() : grip(new SizeGripBar(this)) {
        resize(300, 200);
        // The bar is 12 high and starts 13 above the bottom, which leaves one free pixel row
        // beneath it.
        grip->setGeometry(0, height() - 13, width() - 13, 12);
        connect(grip, &SizeGripBar::resizeRequested, this,
                [this](const QSize& outer, const QPoint&) {
                    requests.push_back(outer);
                    // Requests include the frame but resize() takes the inner size, so the frame's
                    // height comes off first. The width asked for is ignored.
                    const QSize frame = frameGeometry().size() - size();
                    resize(width(), std::max(outer.height() - frame.height(), minimumHeight));
                });
    }
};

}  // namespace

class SizeGripBarTest : public QObject {
    Q_OBJECT

private slots:
    void dragAsksForTheSizeThatFollowsThePointer() {
        GripOwner owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        const QSize before = owner.frameGeometry().size();

        QTest::mousePress(owner.grip, Qt::LeftButton, {}, QPoint(10, 5));
        QVERIFY(owner.grip->isDragging());
        QTest::mouseMove(owner.grip, QPoint(20, 25));
        QCOMPARE(owner.requests.size(), size_t(1));
        // The pointer went from (10, 5) to (20, 25), so the request is the size at the press plus
        // (10, 20).
        QCOMPARE(owner.requests[0], before + QSize(10, 20));
        // The bar followed the new bottom edge and kept its sides.
        QCOMPARE(owner.height(), 220);
        // GripOwner places the bar only in its constructor, so this move is the bar's own doing.
        QCOMPARE(owner.grip->geometry(), QRect(0, 220 - 13, 287, 12));

        // The bar has moved down by 20, so y = 5 is now the same screen position that was y = 25
        // during the drag.
        QTest::mouseRelease(owner.grip, Qt::LeftButton, {}, QPoint(20, 5));
        QVERIFY(!owner.grip->isDragging());
        QTest::mouseMove(owner.grip, QPoint(30, 9));
        QCOMPARE(owner.requests.size(), size_t(1));

        // A new drag starts from its own grab point; the owner's limit wins.
        const QSize grown = owner.frameGeometry().size();
        QTest::mousePress(owner.grip, Qt::LeftButton, {}, QPoint(50, 3));
        QCOMPARE(owner.grip->grabPoint(), QPoint(50, 3));
        QTest::mouseMove(owner.grip, QPoint(50, -97));
        QCOMPARE(owner.requests.size(), size_t(2));
        // From y = 3 to y = -97 is 100 up. That asks for an inner height of 220 - 100 = 120, which
        // the owner raises to 150; the request itself is not limited.
        QCOMPARE(owner.requests[1], grown - QSize(0, 100));
        QCOMPARE(owner.height(), 150);
        QCOMPARE(owner.grip->y(), 150 - 13);
        QTest::mouseRelease(owner.grip, Qt::LeftButton, {}, QPoint(50, 3));
    }

    void cancelModeEndsTheDrag() {
        GripOwner owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QTest::mousePress(owner.grip, Qt::LeftButton, {}, QPoint(10, 5));
        // Ends the drag with the button still down, so the following movement must ask for
        // nothing.
        owner.grip->CancelMode();
        QVERIFY(!owner.grip->isDragging());
        QTest::mouseMove(owner.grip, QPoint(10, 30));
        QVERIFY(owner.requests.empty());
        QTest::mouseRelease(owner.grip, Qt::LeftButton, {}, QPoint(10, 30));
    }

    void paintsFourGripLinesAndTakesTheResizeCursor() {
        QPalette saved = QApplication::palette();
        QPalette palette = saved;
        // Each palette role gets a colour of its own, so a line drawn with the wrong role cannot
        // pass.
        const QColor face(180, 180, 180), light(250, 0, 0), midlight(0, 250, 0), dark(0, 0, 250);
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::Light, light);
        palette.setColor(QPalette::Midlight, midlight);
        palette.setColor(QPalette::Dark, dark);
        QApplication::setPalette(palette);

        SizeGripBar grip;
        grip.resize(40, 12);
        const QImage image = grip.grab().toImage();
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and later tests would keep these colours.
        QApplication::setPalette(saved);

        // Rows from the top: a raised line at 2 and 5, a sunken one at 7 and 10.
        const QColor rows[12] = {face, face, midlight, dark, face, midlight,
                                 dark, dark, light,    face, dark, light};
        // Columns 1 and 38 are the ends of the lines; columns 0 and 39 must stay plain face in
        // every row.
        for (int y = 0; y < 12; ++y) {
            QCOMPARE(image.pixelColor(1, y).rgb(), rows[y].rgb());
            QCOMPARE(image.pixelColor(38, y).rgb(), rows[y].rgb());
            QCOMPARE(image.pixelColor(0, y).rgb(), face.rgb());
            QCOMPARE(image.pixelColor(39, y).rgb(), face.rgb());
        }

        QCOMPARE(grip.cursor().shape(), Qt::ArrowCursor);
        // An unknown cursor number leaves the arrow in place.
        grip.LoadGripCursor(7);
        QCOMPARE(grip.cursor().shape(), Qt::ArrowCursor);
        grip.LoadGripCursor(SizeGripBar::kGripCursor);
        QCOMPARE(grip.cursor().shape(), Qt::SizeVerCursor);
    }
};

int RunSizeGripBarTest(int argc, char** argv) {
    SizeGripBarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SizeGripBarTest.moc"
