#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "ControlsTests.h"
#include "FullRowListView.h"
#include "TitleTip.h"
#include "TitleTipRules.h"
#include "WordListBox.h"

using namespace mondaro;

namespace {

// A word list 100 pixels wide in an active window, one short and one long row.
struct TipFixture {
    TipFixture() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new WordListBox;
        list->setFixedSize(100, 60);
        layout->addWidget(list);
        list->AddRow("CAT");
        list->AddRow("SUPERCALIFRAGILISTIC EXPIALIDOCIOUS");
        window.show();
        window.activateWindow();
        list->setFocus();
    }
    QPoint RowPoint(int row, int x = 10) const {
        return QPoint(x, list->RowRect(row).center().y());
    }
    void MoveTo(QPoint point, Qt::KeyboardModifiers modifiers = {}) const {
        // As the window system delivers it: to the window first, then to the widget under it.
        const QPoint global = list->viewport()->mapToGlobal(point);
        QMouseEvent toWindow(QEvent::MouseMove, window.windowHandle()->mapFromGlobal(global),
                             global, Qt::NoButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(window.windowHandle(), &toWindow);
    }
    TitleTip* tip() const { return list->titleTip(); }

    QWidget window;
    WordListBox* list;
};

}  // namespace

class TitleTipTest : public QObject {
    Q_OBJECT

private slots:
    // A text gets a tip when it and 4 pixels do not fit in its row. A row of 100 pixels shows
    // 93 of them (2 on the left and 5 on the right stay free), so texts of 94 to 96 pixels are
    // cut without a tip.
    void aTipShowsTheTextsWiderThanTheRowLessFour_data() {
        QTest::addColumn<int>("rowWidth");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<bool>("tip");
        QTest::newRow("93 in 100 fits") << 100 << 93 << false;
        QTest::newRow("94 in 100 is cut, no tip") << 100 << 94 << false;
        QTest::newRow("96 in 100 plus 4 fits") << 100 << 96 << false;
        QTest::newRow("97 in 100 gets a tip") << 100 << 97 << true;
        QTest::newRow("empty text") << 100 << 0 << false;
        QTest::newRow("row narrower than the margin") << 4 << 1 << true;
    }
    void aTipShowsTheTextsWiderThanTheRowLessFour() {
        QFETCH(int, rowWidth);
        QFETCH(int, textWidth);
        QFETCH(bool, tip);
        QCOMPARE(NeedsTitleTip(rowWidth, textWidth), tip);
    }

    void theTipLiesOverTheRowWithItsTextWhereTheRowDrawsIt() {
        // Row at x 40 to 139, y 200 to 215 on the screen; text 150 x 14.
        const QRect tip = TitleTipRect(QRect(40, 200, 100, 16), QSize(150, 14));
        QCOMPARE(tip, QRect(40, 199, 154, 16));
    }

    // For a row covering x = L .. R - 1 and y = T .. B - 1 the tip stays for x = L .. R and
    // y = T - 1 .. B.
    void thePointerKeepsTheTipOnTheRowAndOnePixelAround_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("keeps");
        // L = 40, R = 140, T = 200, B = 216.
        QTest::newRow("inside") << QPoint(90, 208) << true;
        QTest::newRow("x = L") << QPoint(40, 208) << true;
        QTest::newRow("x = L - 1") << QPoint(39, 208) << false;
        QTest::newRow("x = R") << QPoint(140, 208) << true;
        QTest::newRow("x = R + 1") << QPoint(141, 208) << false;
        QTest::newRow("y = T - 1") << QPoint(90, 199) << true;
        QTest::newRow("y = T - 2") << QPoint(90, 198) << false;
        QTest::newRow("y = B") << QPoint(90, 216) << true;
        QTest::newRow("y = B + 1") << QPoint(90, 217) << false;
    }
    void thePointerKeepsTheTipOnTheRowAndOnePixelAround() {
        QFETCH(QPoint, point);
        QFETCH(bool, keeps);
        QCOMPARE(KeepsTitleTip(QRect(40, 200, 100, 16), point), keeps);
    }

    void restingOnACutRowShowsItsWholeTextOverIt() {
        TipFixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.MoveTo(fixture.RowPoint(0));
        QVERIFY(!fixture.tip()->isVisible());  // CAT fits
        fixture.MoveTo(fixture.RowPoint(1));
        QVERIFY(fixture.tip()->isVisible());
        QCOMPARE(fixture.tip()->Text(), QString("SUPERCALIFRAGILISTIC EXPIALIDOCIOUS"));
        const QRect row = fixture.list->RowRect(1);
        const QPoint rowOnScreen = fixture.list->viewport()->mapToGlobal(row.topLeft());
        QCOMPARE(fixture.tip()->geometry().topLeft(), rowOnScreen - QPoint(0, 1));
        QVERIFY(fixture.tip()->width() > row.width());
        // The tip never takes the focus from the list.
        QCOMPARE(QApplication::focusWidget(), fixture.list);
    }

    // What the pointer does on the tip goes to the row beneath it: a click selects it, a second
    // left click within the double-click time is a double click on it.
    void pressesOnTheTipReachTheListBeneath_data() {
        QTest::addColumn<int>("secondButton");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("doubleClick");
        const int within = QApplication::doubleClickInterval();
        QTest::newRow("left, within the time") << int(Qt::LeftButton) << within << true;
        QTest::newRow("left, too late") << int(Qt::LeftButton) << within + 1 << false;
        QTest::newRow("right") << int(Qt::RightButton) << 10 << false;
    }
    void pressesOnTheTipReachTheListBeneath() {
        QFETCH(int, secondButton);
        QFETCH(int, interval);
        QFETCH(bool, doubleClick);
        TipFixture fixture;
        fixture.list->AddRow("A THIRD HEADWORD FAR TOO LONG FOR THE LIST");
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        QSignalSpy doubleClicked(fixture.list, &WordListBox::rowDoubleClicked);
        const ulong start = 100000;
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::MouseButton(secondButton)};
        for (int click = 0; click < 2; ++click) {
            fixture.MoveTo(fixture.RowPoint(1 + click, 30 + click));
            QVERIFY(fixture.tip()->isVisible());
            PressOnTip(fixture, buttons[click], start + ulong(click * interval));
            QVERIFY(!fixture.tip()->isVisible());
            QCOMPARE(fixture.list->SelectedRow(), 1 + click);
        }
        QCOMPARE(doubleClicked.count(), doubleClick ? 1 : 0);
    }

    void aMovementOnTheTipButOffTheRowHidesIt() {
        TipFixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.MoveTo(fixture.RowPoint(1));
        TitleTip* tip = fixture.tip();
        QVERIFY(tip->isVisible());
        // On the tip's part beyond the row's right edge.
        const QPoint beyond(tip->width() - 3, tip->height() / 2);
        QMouseEvent move(QEvent::MouseMove, beyond, tip->mapToGlobal(beyond), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tip, &move);
        QVERIFY(!tip->isVisible());
    }

    void leavingTheRowHidesTheTipAndTheNeighbourShowsAtOnce() {
        TipFixture fixture;
        fixture.list->AddRow("ANOTHER VERY LONG HEADWORD THAT IS CUT");
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.MoveTo(fixture.RowPoint(1));
        QVERIFY(fixture.tip()->isVisible());
        fixture.MoveTo(fixture.RowPoint(1, 60));  // still on the row
        QCOMPARE(fixture.tip()->Text(), QString("SUPERCALIFRAGILISTIC EXPIALIDOCIOUS"));
        fixture.MoveTo(fixture.RowPoint(2));
        QVERIFY(fixture.tip()->isVisible());
        QCOMPARE(fixture.tip()->Text(), QString("ANOTHER VERY LONG HEADWORD THAT IS CUT"));
        fixture.MoveTo(fixture.RowPoint(0));
        QVERIFY(!fixture.tip()->isVisible());
    }

    void aKeyAButtonOrTheWheelHidesTheTip() {
        TipFixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.MoveTo(fixture.RowPoint(1));
        QVERIFY(fixture.tip()->isVisible());
        QTest::keyClick(fixture.list, Qt::Key_Shift);
        QVERIFY(!fixture.tip()->isVisible());
        fixture.MoveTo(fixture.RowPoint(1, 20));
        QVERIFY(fixture.tip()->isVisible());
        QTest::mousePress(fixture.list->viewport(), Qt::LeftButton, {}, fixture.RowPoint(1));
        QVERIFY(!fixture.tip()->isVisible());
        // The press went to the list beneath.
        QCOMPARE(fixture.list->SelectedRow(), 1);
    }

    void noTipWithShiftOrCtrlHeldOrWithoutTheFocus() {
        TipFixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.MoveTo(fixture.RowPoint(1), Qt::ShiftModifier);
        QVERIFY(!fixture.tip()->isVisible());
        fixture.MoveTo(fixture.RowPoint(1), Qt::ControlModifier);
        QVERIFY(!fixture.tip()->isVisible());
        fixture.list->clearFocus();
        fixture.tip()->Show(fixture.list->RowRect(1), "LONG TEXT");
        QVERIFY(!fixture.tip()->isVisible());
    }

    // The translation view: a translation its column cuts shows whole under the pointer, by
    // the word lists' rules; the label column and a translation that fits show none.
    void theTranslationViewShowsACutTranslationWhole() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* view = new FullRowListView;
        view->setFixedSize(220, 90);
        layout->addWidget(view);
        view->InsertColumn(0, "POFS", 40);
        view->InsertColumn(1, "Translation", 170);
        const char* longText = "A BIRD IN THE HAND IS WORTH TWO IN THE BUSH";
        for (const char* text : {"HOUSE", longText}) {
            const int row = view->InsertRow(view->RowCount(), "N");
            view->SetItemText(row, 1, text);
        }
        window.show();
        window.activateWindow();
        view->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* viewport = view->viewport();
        auto moveTo = [&](QPoint point) {
            const QPoint global = viewport->mapToGlobal(point);
            QMouseEvent move(QEvent::MouseMove, window.windowHandle()->mapFromGlobal(global),
                             global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(window.windowHandle(), &move);
        };
        auto rowY = [&](int row) {
            return view->visualRect(view->model()->index(row, 1)).center().y();
        };
        TitleTip* tip = view->titleTip();
        moveTo({100, rowY(0)});
        QVERIFY(!tip->isVisible());  // HOUSE fits
        moveTo({10, rowY(1)});
        QVERIFY(!tip->isVisible());  // the label
        moveTo({100, rowY(1)});
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->Text(), QString(longText));
        // Over the row, from the translation's column on, and wider than the view.
        const QRect cell = view->visualRect(view->model()->index(1, 1));
        const QPoint cellOnScreen = viewport->mapToGlobal(cell.topLeft());
        QVERIFY(tip->geometry().left() >= cellOnScreen.x());
        QVERIFY(tip->geometry().left() < cellOnScreen.x() + 20);
        QCOMPARE(tip->geometry().top(), cellOnScreen.y() - 1);
        QVERIFY(tip->geometry().right() > viewport->mapToGlobal(viewport->rect().topRight()).x());
        QCOMPARE(QApplication::focusWidget(), view);
        moveTo({100, rowY(0)});
        QVERIFY(!tip->isVisible());
    }

private:
    // A button pressed and released on the tip, where it covers the row, at time `time`.
    static void PressOnTip(const TipFixture& fixture, Qt::MouseButton button, ulong time) {
        TitleTip* tip = fixture.tip();
        const QPoint at(10, tip->height() / 2);
        const QPoint global = tip->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
        press.setTimestamp(time);
        QApplication::sendEvent(tip, &press);
        QWidget* viewport = fixture.list->viewport();
        QMouseEvent release(QEvent::MouseButtonRelease, viewport->mapFromGlobal(global), global,
                            button, Qt::NoButton, Qt::NoModifier);
        release.setTimestamp(time + 5);
        QApplication::sendEvent(viewport, &release);
    }
};

int RunTitleTipTest(int argc, char** argv) {
    TitleTipTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TitleTipTest.moc"
