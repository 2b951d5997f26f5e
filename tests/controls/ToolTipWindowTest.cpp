/*
 * Checks when a tool tip waits, appears, moves on and hides, and where it is placed. The pure
 * rules, which find the tool under a point, place the tip and decide what a move does, are tested
 * on plain values. The remaining tests send events to a real window that the tip watches, and call
 * the timer handler themselves instead of waiting for the delay. The usual order is Move to start
 * waiting, Tick to show the tip, then another event to see whether it stays. The window needs
 * keyboard focus, since without it a move starts nothing.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "ControlsTests.h"
#include "SystemColors.h"
#include "ToolBar.h"
#include "ToolBarSetup.h"
#include "ToolTipWindow.h"

using namespace mondaro;

namespace {

// A main window with a focused edit and a 400-pixel top tool bar whose tips are watched.
struct TipFixture {
    // The child pointers below belong to the window, which deletes them when the fixture ends.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    ToolBar* bar = new ToolBar(&window);
    // Set in the constructor body, after the bar has its geometry and buttons.
    ToolTipWindow* tips = nullptr;

    TipFixture() {
        window.resize(420, 120);
        bar->setGeometry(10, 10, 400, 33);
        BuildTopToolBar(*bar);
        tips = new ToolTipWindow(bar);
        // The width must match the bar's 400, or the right-hand tips would not lie over their
        // buttons.
        AddTopToolBarTips(*tips, 400);
        tips->Watch(&window);
        edit->setGeometry(10, 60, 100, 20);
        window.show();
        window.activateWindow();
        // Activation takes effect only after events are processed, and the focus set next is what
        // lets a move start a tip.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }

    // The screen point of x, y in the tool bar.
    QPoint OnBar(int x, int y = 10) const { return bar->mapToGlobal(QPoint(x, y)); }

    // Sends the move straight to the widget, so the real cursor does not matter. The tip learns of
    // it by watching the window.
    void MoveOver(QWidget* widget, QPoint screenPoint) {
        const QPointF local = widget->mapFromGlobal(QPointF(screenPoint));
        QMouseEvent move(QEvent::MouseMove, local, QPointF(screenPoint), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    void Move(int x) { MoveOver(bar, OnBar(x)); }
    // Stands in for the timer firing with the pointer at x over the bar, so no test has to sit
    // through the delay.
    void Tick(int x) { tips->ShowTimerTick(OnBar(x), bar); }
    void Press(int x) {
        const QPointF local(x, 10);
        QMouseEvent press(QEvent::MouseButtonPress, local, bar->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
    }
};

}  // namespace

class ToolTipWindowTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheFirstToolContainingThePoint() {
        const std::vector<ToolTipEntry> tools{
            {"unused", {}}, {"a", {0, 0, 33, 32}}, {"b", {33, 0, 66, 32}}};
        // Tools are stored relative to the owner, while points are on the screen. With the owner
        // at 100, 50 the point 132, 81 becomes 32, 31, the last pixel inside tool 1.
        const QPoint owner(100, 50);
        QCOMPARE(FindToolAt(tools, {100, 50}, owner), 1);
        QCOMPARE(FindToolAt(tools, {132, 81}, owner), 1);
        QCOMPARE(FindToolAt(tools, {133, 60}, owner), 2);   // right edge belongs to the next
        QCOMPARE(FindToolAt(tools, {110, 82}, owner), -1);  // bottom edge is outside
        QCOMPARE(FindToolAt(tools, {0, 0}, {0, 0}), 1);     // the empty tool 0 holds nothing
        QCOMPARE(FindToolAt(tools, {99, 50}, owner), -1);
    }

    void placement_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("left to right") << false << QRect(300, 232, 108, 19);
        QTest::newRow("right to left") << true << QRect(192, 232, 108, 19);
    }

    void placement() {
        QFETCH(bool, rightToLeft);
        QFETCH(QRect, expected);
        // The tip is the text size plus 8 by 4, so 108 x 19, and starts 32 below the pointer at
        // 232. Right to left it ends at the pointer instead: 300 - 108 = 192.
        const QRect tip = PlaceTip({300, 200}, {100, 15}, 32, rightToLeft);
        QCOMPARE(tip, expected);
        // x plus width gives the outer edge; QRect::right() would be one less.
        if (rightToLeft) QCOMPARE(tip.x() + tip.width(), 300);
    }

    // The expected string has one place each for hide, start timer, stop timer and pending, then
    // the current tool. A dash means no, and pending is p or an underscore. So "hs-p4" hides the
    // tip, starts the timer, stays pending and moves to tool 4.
    void moveDecisions_data() {
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("expected");  // hide start stop pending current
        // Without focus the tip is hidden, but pending and the current tool keep their values.
        QTest::newRow("no focus hides only") << false << true << true << 2 << 2 << "h--p2";
        QTest::newRow("idle onto a tool waits") << true << false << false << -1 << 3 << "-s-p3";
        QTest::newRow("idle off the tools") << true << false << false << -1 << -1 << "---_-1";
        QTest::newRow("waiting and leaving") << true << true << false << 3 << -1 << "h--_3";
        // While waiting, reaching another tool restarts nothing and leaves the current tool at 3.
        QTest::newRow("waiting on a tool") << true << true << false << 3 << 4 << "---p3";
        // Moving within the shown tool stops the timer and leaves the tip where it is.
        QTest::newRow("shown, same tool rests") << true << true << true << 3 << 3 << "--xp3";
        QTest::newRow("shown, next tool") << true << true << true << 3 << 4 << "hs-p4";
        // Going off the tools ends pending but keeps the old tool number, so pending is the flag
        // to test, not the number.
        QTest::newRow("shown, off the tools") << true << true << true << 3 << -1 << "h--_3";
    }

    void moveDecisions() {
        QFETCH(bool, focus);
        QFETCH(bool, pending);
        QFETCH(bool, visible);
        QFETCH(int, current);
        QFETCH(int, found);
        QFETCH(QString, expected);
        const TipMoveAction action = DecideTipOnMove({focus, pending, visible, current, found});
        const QString got = QString("%1%2%3%4%5")
                                .arg(action.hide ? "h" : "-")
                                .arg(action.startTimer ? "s" : "-")
                                .arg(action.stopTimer ? "x" : "-")
                                .arg(action.pending ? "p" : "_")
                                .arg(action.currentTool);
        QCOMPARE(got, expected);
    }

    void addToolGrowsAndIgnoresNegativeIndexes() {
        QWidget owner;
        ToolTipWindow tips(&owner);
        tips.AddTool("x", {1, 1, 2, 2}, -1);
        QCOMPARE(tips.ToolCount(), 0);
        // Adding at index 3 fills 0 to 2 with empty entries, which makes the count 4.
        tips.AddTool("three", {1, 2, 3, 4}, 3);
        QCOMPARE(tips.ToolCount(), 4);
        QCOMPARE(tips.Tool(1).rect, EdgeRect{});
        QCOMPARE(tips.Tool(1).text, QString());
        tips.SetToolText("drei", 3);
        // Unlike AddTool, setting a text past the end does not grow the list.
        tips.SetToolText("none", 7);
        QCOMPARE(tips.ToolCount(), 4);
        QCOMPARE(tips.Tool(3).text, QString("drei"));
        QCOMPARE(tips.Tool(3).rect, (EdgeRect{1, 2, 3, 4}));
    }

    void restingShowsTheTipBelowThePointerAndMovingWithinKeepsIt() {
        TipFixture f;
        f.Move(10);
        QVERIFY(f.tips->Pending() && f.tips->ShowTimerRunning() && !f.tips->isVisible());
        QCOMPARE(f.tips->CurrentTool(), 1);
        // The tip is placed from the pointer position at the tick, 12, and not from the move at 10
        // that started the wait.
        f.Tick(12);
        QVERIFY(f.tips->isVisible());
        QCOMPARE(f.tips->Text(), QString("Source language"));
        const QRect placed = f.tips->geometry();
        QCOMPARE(placed.topLeft(), f.OnBar(12) + QPoint(0, SystemCursorHeight()));
        QCOMPARE(placed.size(), f.tips->TextSize() + QSize(8, 4));
        // The timer goes on after the tip appears; the next move within the same tool stops it.
        QVERIFY(f.tips->ShowTimerRunning());  // following the pointer
        f.Move(20);
        QVERIFY(!f.tips->ShowTimerRunning());  // resting
        QVERIFY(f.tips->isVisible());
        QCOMPARE(f.tips->geometry(), placed);
    }

    void leavingBeforeTheDelayShowsNothing() {
        TipFixture f;
        f.Move(10);
        f.Move(200);  // between the left and right groups
        QVERIFY(!f.tips->Pending());
        // A tick that arrives after the pointer left must show nothing, because pending is already
        // cleared.
        f.tips->ShowTimerTick(f.OnBar(200), f.bar);
        QVERIFY(!f.tips->isVisible());
        f.Move(10);
        // The edit is outside the bar but inside the watched window, so a move over it ends the
        // wait as well.
        f.MoveOver(f.edit, f.edit->mapToGlobal(QPoint(5, 5)));  // another child
        QVERIFY(!f.tips->Pending());
    }

    void movingToTheNeighbourWaitsAgainForItsText() {
        TipFixture f;
        f.Move(10);
        f.Tick(10);
        // 40 is in the second tool. The old tip goes at once, and the new text appears only at the
        // next tick.
        f.Move(40);
        QVERIFY(!f.tips->isVisible());
        QVERIFY(f.tips->ShowTimerRunning());
        QCOMPARE(f.tips->CurrentTool(), 2);
        f.Tick(40);
        QVERIFY(f.tips->isVisible());
        QCOMPARE(f.tips->Text(), QString("Change direction"));
    }

    void aClickHidesTheTipUntilThePointerLeavesAllTools() {
        TipFixture f;
        f.Move(10);
        f.Tick(10);
        // The press hides the tip and stops the timer but leaves pending set. Later moves
        // therefore count as already waiting and start no timer, even on another tool, until a
        // move off the tools clears pending.
        f.Press(10);
        QVERIFY(!f.tips->isVisible() && !f.tips->ShowTimerRunning());
        f.Move(12);
        f.Move(70);  // on to the target button
        QVERIFY(f.tips->Pending() && !f.tips->ShowTimerRunning() && !f.tips->isVisible());
        f.Move(200);
        QVERIFY(!f.tips->Pending());
        f.Move(70);
        QVERIFY(f.tips->ShowTimerRunning());
    }

    void aPressWhileWaitingLeavesTheTimerRunning() {
        TipFixture f;
        f.Move(10);
        // A press stops the timer only when a tip is showing, so this wait goes on and the tip
        // still appears.
        f.Press(10);
        QVERIFY(f.tips->ShowTimerRunning());
        f.Tick(10);
        QVERIFY(f.tips->isVisible());
    }

    void keysOfChildrenAddedLaterHideTheTip() {
        TipFixture f;
        // Created after Watch was called, so the tip has to pick up children that join the window
        // later.
        auto* later = new QPushButton(&f.window);
        f.Move(390);
        f.Tick(390);
        QCOMPARE(f.tips->Text(), QString("Exit"));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QCoreApplication::sendEvent(later, &key);
        QVERIFY(!f.tips->isVisible());
        QVERIFY(f.tips->Pending());  // a press leaves pending as it is
    }

    void withoutFocusNothingWaits() {
        QWidget window;
        ToolBar* bar = new ToolBar(&window);
        bar->setGeometry(0, 0, 400, 33);
        ToolTipWindow tips(bar);
        AddTopToolBarTips(tips, 400);
        // The window is not shown, so nothing has the focus; this confirms the starting condition
        // before the move.
        QVERIFY(QApplication::focusWidget() == nullptr);
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), bar->mapToGlobal(QPointF(10, 10)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // The event is handed to the tip directly, as this window was not passed to Watch.
        tips.RelayEvent(bar, &move);
        QVERIFY(!tips.Pending() && !tips.ShowTimerRunning());
    }

    void rightToLeftEndsAtThePointerAndPaintsFrameAndBackground() {
        TipFixture f;
        f.tips->SetRightToLeft(true);
        // 300 lies in a tool of the right-hand group, so the tip has room to extend leftwards from
        // the pointer.
        f.Move(300);
        f.Tick(300);
        const QRect placed = f.tips->geometry();
        QCOMPARE(placed.x() + placed.width(), f.OnBar(300).x());
        const QImage image = f.tips->grab().toImage();
        // Opposite corners show the frame, and 2, 1 is just inside it, where the background must
        // appear.
        QCOMPARE(image.pixelColor(0, 0).rgb(), SystemColorOf(SystemColor::InfoText).rgb());
        QCOMPARE(image.pixelColor(placed.width() - 1, placed.height() - 1).rgb(),
                 SystemColorOf(SystemColor::InfoText).rgb());
        QCOMPARE(image.pixelColor(2, 1).rgb(), SystemColorOf(SystemColor::InfoBackground).rgb());
    }
};

// Returns QTest's result, 0 when nothing failed.
int RunToolTipWindowTest(int argc, char** argv) {
    ToolTipWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ToolTipWindowTest.moc"
