/*
 * Sends and posts private messages to a QObject and checks that the handler its MessageTable holds
 * is called and that the handler's return value comes back to the sender. Receiver owns the table
 * and logs each handler call with a number, so a test builds a fresh Receiver, sends to it and
 * then reads the log. A private message the table declines falls through to QObject::event() and
 * is counted apart from the log.
 */
#include "MessageTable.h"
#include "Messages.h"
#include "PlatformTests.h"

#include <QObject>
#include <QTest>

#include <vector>

using namespace mondaro;

namespace {

// A receiver as the program's windows are: event() dispatches through its table first.
class Receiver : public QObject {
public:
    struct Call {
        int handler;
        uintptr_t wParam;
        intptr_t lParam;
    };

    bool event(QEvent* event) override {
        if (messages_.Dispatch(event)) return true;
        // Reached only when the table took nothing. The type check keeps ordinary Qt events out of
        // the count.
        if (event->type() == PrivateMessage::Type()) ++unhandled;
        return QObject::event(event);
    }

    intptr_t OnShowHide(uintptr_t wParam, intptr_t lParam) {
        calls.push_back({1, wParam, lParam});
        // The answer depends on lParam, so a sender can tell that its own value came through: 1
        // gives 101, 3 gives 103.
        return 100 + lParam;
    }
    intptr_t OnAbout(uintptr_t wParam, intptr_t lParam) {
        calls.push_back({2, wParam, lParam});
        return -7;
    }
    void ReplaceAboutHandler() { messages_.Set(UM_ABOUT, &Receiver::OnShowHide); }

    std::vector<Call> calls;
    int unhandled = 0;

private:
    MessageTable<Receiver> messages_{
        this, {{UM_SHOW_HIDE, &Receiver::OnShowHide}, {UM_ABOUT, &Receiver::OnAbout}}};
};

}  // namespace

class MessageTableTest : public QObject {
    Q_OBJECT

private slots:
    void sentMessageReachesItsHandlerAndReturnsItsAnswer() {
        Receiver receiver;
        QCOMPARE(SendPrivateMessage(&receiver, UM_SHOW_HIDE, UM_SHOW_HIDE, 1), intptr_t{101});
        QCOMPARE(SendPrivateMessage(&receiver, UM_ABOUT, UM_ABOUT, 0), intptr_t{-7});
        QCOMPARE(receiver.calls.size(), size_t{2});
        QCOMPARE(receiver.calls[0].handler, 1);
        QCOMPARE(receiver.calls[0].wParam, uintptr_t(UM_SHOW_HIDE));
        QCOMPARE(receiver.calls[0].lParam, intptr_t{1});
        QCOMPARE(receiver.calls[1].handler, 2);
    }

    void messageWithoutHandlerIsLeftToTheDefaultAndAnswersZero() {
        Receiver receiver;
        // Receiver has no entry for UM_HELP, so the answer stays 0 and does not echo the 5.
        QCOMPARE(SendPrivateMessage(&receiver, UM_HELP, UM_HELP, 5), intptr_t{0});
        QVERIFY(receiver.calls.empty());
        QCOMPARE(receiver.unhandled, 1);
    }

    void otherEventsAreNotDispatched() {
        Receiver receiver;
        // A plain QEvent::User would raise unhandled to 1 if private messages shared its type
        // number.
        QEvent other(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &other);
        QVERIFY(receiver.calls.empty());
        QCOMPARE(receiver.unhandled, 0);
    }

    void postedMessageArrivesWithTheEventLoop() {
        Receiver receiver;
        PostPrivateMessage(&receiver, UM_SHOW_HIDE, UM_SHOW_HIDE, 0);
        // Posting only queues the message; the log has to stay empty until sendPostedEvents()
        // delivers it.
        QVERIFY(receiver.calls.empty());
        QCoreApplication::sendPostedEvents(&receiver);
        QCOMPARE(receiver.calls.size(), size_t{1});
        QCOMPARE(receiver.calls[0].lParam, intptr_t{0});
    }

    void setReplacesTheHandlerOfAMessage() {
        Receiver receiver;
        receiver.ReplaceAboutHandler();
        QCOMPARE(SendPrivateMessage(&receiver, UM_ABOUT, UM_ABOUT, 3), intptr_t{103});
        QCOMPARE(receiver.calls.at(0).handler, 1);
    }
};

int RunMessageTableTest(int argc, char** argv) {
    MessageTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MessageTableTest.moc"
