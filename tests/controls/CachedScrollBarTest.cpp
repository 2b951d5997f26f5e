// The scroll bar that keeps its groove: the same pixels as the style's own scroll bar, and the
// groove drawn again only when the bar's size or state changes, not when its slider moves.
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QTest>

#include <functional>

#include "CachedScrollBar.h"
#include "ControlsTests.h"

using namespace mondaro;

// Runs the same change on a CachedScrollBar and a plain QScrollBar and compares their pictures
// before and after it. The data rows pair each change with the number of groove drawings it may
// cost, and the test reads that number from the cached bar's own counter. The order matters: the
// count is taken after the first comparison, so the drawing that fills the cache is left out.
class CachedScrollBarTest : public QObject {
    Q_OBJECT

private slots:
    void looksLikeTheStylesScrollBar_data() {
        QTest::addColumn<int>("groovesDrawn");  // by the change, 0 when only the slider moves
        QTest::addColumn<std::function<void(QScrollBar&)>>("change");
        QTest::newRow("slider moved")
            << 0 << std::function<void(QScrollBar&)>([](QScrollBar& bar) { bar.setValue(60); });
        QTest::newRow("other range")
            << 0
            << std::function<void(QScrollBar&)>([](QScrollBar& bar) { bar.setRange(0, 3000); });
        QTest::newRow("at the top")
            << 1 << std::function<void(QScrollBar&)>([](QScrollBar& bar) { bar.setValue(0); });
        // The range shrinks below the value, so QScrollBar pulls the value from 10 down to 2, the
        // new maximum, and the bar stands at its end.
        QTest::newRow("nearly all shown, at the end")
            << 1 << std::function<void(QScrollBar&)>([](QScrollBar& bar) { bar.setRange(0, 2); });
        QTest::newRow("taller") << 1 << std::function<void(QScrollBar&)>([](QScrollBar& bar) {
            bar.resize(14, 200);
        });
        QTest::newRow("disabled") << 1 << std::function<void(QScrollBar&)>([](QScrollBar& bar) {
            bar.setEnabled(false);
        });
        QTest::newRow("other palette")
            << 1 << std::function<void(QScrollBar&)>([](QScrollBar& bar) {
                   QPalette palette = bar.palette();
                   palette.setColor(QPalette::Button, QColor(200, 0, 0));
                   bar.setPalette(palette);
               });
    }
    void looksLikeTheStylesScrollBar() {
        QFETCH(int, groovesDrawn);
        QFETCH(std::function<void(QScrollBar&)>, change);
        CachedScrollBar cached(Qt::Vertical);
        QScrollBar plain(Qt::Vertical);
        for (QScrollBar* bar : {static_cast<QScrollBar*>(&cached), &plain}) {
            bar->resize(14, 120);
            bar->setRange(0, 102);
            bar->setPageStep(9);
            // 10 lies between the ends of 0 to 102, so the move to 60 stays clear of both ends,
            // while a change to 0 reaches one.
            bar->setValue(10);
        }
        QCOMPARE(Picture(cached), Picture(plain));
        const int before = cached.grooveDrawings();
        change(cached);
        change(plain);
        QCOMPARE(Picture(cached), Picture(plain));
        QCOMPARE(cached.grooveDrawings(), before + groovesDrawn);
    }

private:
    static QImage Picture(QWidget& bar) {
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        // Both bars are painted on the same white, so a pixel the style leaves unpainted compares
        // equal instead of holding leftover memory.
        image.fill(Qt::white);
        bar.render(&image);
        return image;
    }
};

int RunCachedScrollBarTest(int argc, char** argv) {
    CachedScrollBarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CachedScrollBarTest.moc"
