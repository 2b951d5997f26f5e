#include <QScreen>
#include <QTest>

#include "ControlsTests.h"
#include "ThumbScrollBar.h"

using namespace mondaro;

namespace {

// What the window shows of the bar, from the window's backing store, against the bar painted
// afresh at its present value.
void CompareShownWithFresh(QWidget& window, ThumbScrollBar& bar) {
    QCoreApplication::processEvents();
    const QImage shown = window.screen()
                             ->grabWindow(window.winId())
                             .toImage()
                             .copy(bar.geometry())
                             .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, fresh);
}

}  // namespace

class ThumbScrollBarTest : public QObject {
    Q_OBJECT

private slots:
    // Moves too small to shift the thumb by a pixel are not painted; their sum is.
    void theShownThumbFollowsTheValueThroughMovesSmallerThanAPixel() {
        QWidget window;
        window.resize(40, 240);
        auto* bar = new ThumbScrollBar(Qt::Vertical, &window);
        bar->setGeometry(0, 0, 20, 240);
        bar->setRange(0, 40000);
        bar->setPageStep(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int value = 16; value <= 20000; value += 16) {
            bar->setValue(value);
            QCoreApplication::processEvents();
        }
        CompareShownWithFresh(window, *bar);
        bar->setValue(bar->maximum());
        CompareShownWithFresh(window, *bar);
        bar->setValue(bar->maximum() - 1);
        CompareShownWithFresh(window, *bar);
        bar->setValue(bar->minimum());
        CompareShownWithFresh(window, *bar);
    }
};

int RunThumbScrollBarTest(int argc, char** argv) {
    ThumbScrollBarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ThumbScrollBarTest.moc"
