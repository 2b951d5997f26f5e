/*
 * Drives a button that holds pairs of pictures, one pair for each state, and checks which picture
 * it paints and which message it sends when clicked. A case builds its own button and, where
 * messages matter, a sink that records them. Simulated mouse, key and accessibility input then
 * goes to the button, and the outcome is read from the sink's list or from one pixel of the
 * painted widget. In two cases the sink also switches the button's state while the message is
 * being handled, so the next press has to send the other message.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPixmap>
#include <QTest>

#include <vector>

#include "BitmapStateButton.h"
#include "ControlsTests.h"
#include "MessageSink.h"
#include "PrivateMessage.h"

using namespace mondaro;

namespace {

constexpr int kOpen = WM_USER + 10;
constexpr int kClose = WM_USER + 11;

// One flat colour over the whole picture, so a single sampled pixel is enough to tell which
// picture was painted.
QPixmap Solid(const QColor& colour) {
    QPixmap picture(12, 12);
    picture.fill(colour);
    return picture;
}

// All four colours differ, so one pixel shows both the state and whether the button is held.
const QColor kOpenNormal(200, 0, 0), kOpenPressed(0, 200, 0);
const QColor kCloseNormal(0, 0, 200), kClosePressed(200, 200, 0);

// grab() paints the widget at once, so no repaint has to be awaited. For a 12 by 12 button the
// pixel read is (6, 6).
QRgb CentreOf(QWidget& widget) {
    return widget.grab().toImage().pixel(widget.width() / 2, widget.height() / 2);
}

}  // namespace

// Qt Test runs the private slots as test cases, while SetUp is an ordinary method and has to be
// called by each case that needs it.
class BitmapStateButtonTest : public QObject {
    Q_OBJECT

private:
    // A shown button with the corner button's two states, in state 0, sending to `sink`.
    void SetUp(BitmapStateButton& button, MessageSink& sink) {
        // The order of the two calls fixes the state numbers: the first pair becomes state 0 and
        // sends kOpen, the second becomes state 1 and sends kClose.
        button.AddStatePair(Solid(kOpenNormal), Solid(kOpenPressed), kOpen);
        button.AddStatePair(Solid(kCloseNormal), Solid(kClosePressed), kClose);
        button.setState(0);
        button.SetMainWindow(&sink);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
    }

private slots:
    void takesTheSizeOfTheFirstPictureAndIgnoresAThirdPair() {
        BitmapStateButton button;
        QCOMPARE(button.state(), -1);
        QVERIFY(button.CurrentPicture().isNull());
        button.AddStatePair(Solid(kOpenNormal), Solid(kOpenPressed), kOpen);
        QCOMPARE(button.size(), QSize(12, 12));
        button.AddStatePair(Solid(kCloseNormal), Solid(kClosePressed), kClose);
        // Differs from the others in size and message, so accepting it would show up in the count
        // or the size.
        button.AddStatePair(QPixmap(40, 40), QPixmap(40, 40), WM_USER + 99);
        QCOMPARE(button.stateCount(), 2);
        QCOMPARE(button.size(), QSize(12, 12));
    }

    void releaseInsideSendsTheMessageOfTheState_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("message");
        QTest::newRow("closed panel") << 0 << kOpen;
        QTest::newRow("open panel") << 1 << kClose;
    }
    void releaseInsideSendsTheMessageOfTheState() {
        QFETCH(int, state);
        QFETCH(int, message);
        BitmapStateButton button;
        MessageSink sink;
        SetUp(button, sink);
        button.setState(state);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, 6));
        // Checked before indexing: a failed comparison leaves the function, so received[0] is not
        // read from an empty list.
        QCOMPARE(sink.received.size(), size_t(1));
        QCOMPARE(sink.received[0].message, message);
        QCOMPARE(sink.received[0].wParam, uintptr_t(0));
        QCOMPARE(sink.received[0].lParam, intptr_t(0));
    }

    void releaseOutsideSendsNothing() {
        BitmapStateButton button;
        MessageSink sink;
        SetUp(button, sink);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 6));
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(6, 6));
        // One pixel above the top edge, whereas the first release was well past the right edge of
        // the 12-pixel button.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(6, -1));
        QVERIFY(sink.received.empty());
        QCOMPARE(CentreOf(button), kOpenNormal.rgb());
    }

    void showsThePressedPictureOfItsStateWhileHeld() {
        BitmapStateButton button;
        MessageSink sink;
        // Switches the button as the main window does when it opens or closes the panel.
        sink.onMessage = [&button](int message) { button.setState(message == kOpen ? 1 : 0); };
        SetUp(button, sink);
        QCOMPARE(CentreOf(button), kOpenNormal.rgb());
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(CentreOf(button), kOpenPressed.rgb());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(6, 6));
        // The main window switched the state while handling the message.
        QCOMPARE(button.state(), 1);
        // The release paints the normal picture of the new state 1, not that of the state in which
        // the press began.
        QCOMPARE(CentreOf(button), kCloseNormal.rgb());
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(CentreOf(button), kClosePressed.rgb());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(button.state(), 0);
        QCOMPARE(sink.received.size(), size_t(2));
        QCOMPARE(sink.received[1].message, kClose);
    }

    void cancelModeEndsThePressWithoutAMessage() {
        BitmapStateButton button;
        MessageSink sink;
        SetUp(button, sink);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(6, 6));
        button.CancelMode();
        QCOMPARE(CentreOf(button), kOpenNormal.rgb());
        // This release is inside the button, so only the cancelled press can explain why nothing
        // is sent.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(6, 6));
        QVERIFY(sink.received.empty());
    }

    void keysAndThePressActionSendTheMessageOfTheState_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        // Key 0 marks the row that goes through the accessibility interface instead of the
        // keyboard.
        QTest::newRow("Press action") << 0;
    }
    void keysAndThePressActionSendTheMessageOfTheState() {
        QFETCH(int, key);
        BitmapStateButton button;
        MessageSink sink;
        sink.onMessage = [&button](int message) { button.setState(message == kOpen ? 1 : 0); };
        SetUp(button, sink);
        button.setFocus();
        const int expected[] = {kOpen, kClose};
        // The sink switches the state after the first message, so the second round expects kClose.
        // The list is not cleared between rounds, hence the count of press + 1.
        for (size_t press = 0; press < 2; ++press) {
            if (key != 0) {
                QTest::keyClick(&button, Qt::Key(key));
            } else {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
                QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
                accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
            // The toolkit's press action clicks after a short show of the pressed state.
            QTRY_COMPARE(sink.received.size(), press + 1);
            QCOMPARE(sink.received.back().message, expected[press]);
        }
    }

    void resourcePicturesOfTheCornerButtonAreTwelveSquare() {
        BitmapStateButton button;
        button.AddStatePair(150, 156, kOpen);
        button.AddStatePair(151, 157, kClose);
        button.setState(0);
        QCOMPARE(button.size(), QSize(12, 12));
        QVERIFY(!button.CurrentPicture().isNull());
    }
};

int RunBitmapStateButtonTest(int argc, char** argv) {
    BitmapStateButtonTest test;
    // qExec returns the number of failed tests, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "BitmapStateButtonTest.moc"
