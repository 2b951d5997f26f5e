// The progress bar that keeps its picture: the same pixels as the style's own bar, and the style
// asked again only when what the bar shows has changed.
#include <QImage>
#include <QPalette>
#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "CachedProgressBar.h"
#include "ControlsTests.h"

using namespace mondaro;

namespace {

QImage Picture(QWidget& bar) {
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    bar.render(&image);
    return image;
}

// The same picture but for rounding: the bar's rounded corners are blended once onto the page
// when drawn directly, and once onto a clear picture and then onto the page when kept.
bool Alike(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue())}) > 2)
                return false;
        }
    return true;
}

}  // namespace

class CachedProgressBarTest : public QObject {
    Q_OBJECT

private slots:
    void looksLikeTheStylesBarAndRedrawsOnlyWhatChanged() {
        CachedProgressBar cached;
        QProgressBar plain;
        for (QProgressBar* bar : {static_cast<QProgressBar*>(&cached), &plain}) {
            bar->resize(225, 13);
            bar->setTextVisible(false);
            bar->setRange(1, 1000);
        }
        const auto same = [&] { return Alike(Picture(cached), Picture(plain)); };

        // Each step changes what the bar shows; between steps a repaint changes nothing.
        struct Step {
            const char* what;
            std::function<void(QProgressBar&)> apply;
        };
        const Step steps[] = {
            {"at its start", [](QProgressBar& bar) { bar.setValue(1); }},
            {"half way", [](QProgressBar& bar) { bar.setValue(500); }},
            {"wider", [](QProgressBar& bar) { bar.resize(300, 13); }},
            {"other range", [](QProgressBar& bar) { bar.setRange(1, 4000); }},
            {"disabled", [](QProgressBar& bar) { bar.setEnabled(false); }},
            {"other palette",
             [](QProgressBar& bar) {
                 QPalette palette = bar.palette();
                 palette.setColor(QPalette::Highlight, QColor(200, 0, 0));
                 bar.setPalette(palette);
             }},
        };
        for (const Step& step : steps) {
            step.apply(cached);
            step.apply(plain);
            const int drawings = cached.styleDrawings();
            QVERIFY2(same(), step.what);
            QCOMPARE(cached.styleDrawings(), drawings + 1);
            QVERIFY2(same(), step.what);
            QCOMPARE(cached.styleDrawings(), drawings + 1);
        }
    }
};

int RunCachedProgressBarTest(int argc, char** argv) {
    CachedProgressBarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CachedProgressBarTest.moc"
