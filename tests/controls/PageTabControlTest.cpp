/*
 * Runs the three-tab control as a real widget: its captions and first page, the signal sent when
 * the page changes, the tab widths before and after the margins are set, and the place where a
 * caption is painted. Slots that click or look at pixels first show the control and wait until it
 * is exposed.
 */
#include <QSignalSpy>
#include <QTest>

#include "ControlsTests.h"
#include "PageTabBar.h"
#include "PageTabControl.h"

using namespace mondaro;
using namespace testing_support;

class PageTabControlTest : public QObject {
    Q_OBJECT

private slots:
    void threeTabsWithTheirCaptions() {
        PageTabControl tabs;
        QCOMPARE(tabs.count(), 3);
        QCOMPARE(tabs.TabCaption(0), QString("Main"));
        QCOMPARE(tabs.TabCaption(1), QString("Filtered"));
        QCOMPARE(tabs.TabCaption(2), QString("Query"));
        QCOMPARE(tabs.currentIndex(), 0);
    }

    void choosingATabReportsIt() {
        PageTabControl tabs;
        tabs.resize(300, 200);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        // Created after the control is shown, so it counts just the two changes below, one by
        // mouse and one by call.
        QSignalSpy changed(&tabs, &PageTabControl::currentChanged);
        const QRect query = tabs.tabBar()->tabRect(2);
        // tabRect is in the tab bar's coordinates, so the click must go to the bar and not to the
        // control.
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, query.center());
        QCOMPARE(tabs.currentIndex(), 2);
        tabs.setCurrentIndex(1);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 1);
    }

    void tabsShareOneWidthThatTheMarginsWiden() {
        PageTabControl tabs;
        const int before = tabs.tabBar()->tabRect(0).width();
        QCOMPARE(tabs.tabBar()->tabRect(1).width(), before);
        QCOMPARE(tabs.tabBar()->tabRect(2).width(), before);
        tabs.SetTabMargins();
        QCOMPARE(tabs.tabBar()->captionMargins(), QSize(12, 3));
        // The tab grows by 12 in all, not by 12 on each side.
        QCOMPARE(tabs.tabBar()->tabRect(0).width(), before + 12);
        QCOMPARE(tabs.tabBar()->tabRect(2).width(), before + 12);
        // QRect::bottom() is the last row inside the rectangle, so this still allows the page to
        // share one pixel row with the tabs.
        QVERIFY(tabs.PageArea().top() >= tabs.tabBar()->tabRect(0).bottom());
    }

    void captionIsDrawnCentredInItsTab() {
        TestPalette palette;
        PageTabControl tabs;
        tabs.resize(300, 200);
        tabs.SetTabCaption(0, "M");  // a caption much narrower than the tab
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        const QImage picture = tabs.tabBar()->grab().toImage();
        const QRect area = tabs.tabBar()->CaptionArea(0);
        int first = -1, last = -1;
        for (int x = area.left(); x <= area.right(); ++x) {
            // Looks at one pixel column at a time; anything not in the button face colour counts
            // as ink, which gives the caption's first and last column.
            if (PixelsOtherThan(picture, QRect(x, area.top(), 1, area.height()), kButtonFace) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        }
        // If nothing was painted, first and last both stay -1 and the gaps would mean nothing.
        QVERIFY(first >= 0);
        const int leftGap = first - area.left();
        const int rightGap = area.right() - last;
        // A glyph's ink need not fill its advance width evenly, so the gaps may differ by up to 3
        // pixels.
        QVERIFY2(std::abs(leftGap - rightGap) <= 3,
                 qPrintable(QString("gaps %1 and %2").arg(leftGap).arg(rightGap)));
    }
};

int RunPageTabControlTest(int argc, char** argv) {
    PageTabControlTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PageTabControlTest.moc"
