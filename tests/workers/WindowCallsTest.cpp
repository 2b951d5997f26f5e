/*
 * Tests the gate that carries window calls from a worker's thread to the interface thread, first
 * by itself and then under both workers. A worker calls its host, GatedWindow hands the work to
 * the gate, and the thread that owns the gate runs it while serving events, leaving a line in
 * `calls`. The message that a worker is done travels outside the gate and ends up in `done`. Tests
 * either wait with the QTRY macros, which serve events, or hold events back to catch a call still
 * waiting. On closing, the gate has to be closed before the worker is waited for.
 */
#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Dictionary.h"
#include "Language.h"
#include "Messages.h"
#include "QueryWorker.h"
#include "SourceTextWorker.h"
#include "WindowCalls.h"
#include "WorkerDictionary.h"
#include "WorkerHost.h"
#include "WorkerTests.h"

using namespace mondaro;

namespace {

// Stands in for the main window: its "windows" are plain members that only the interface
// thread touches, each reached through the gate as the main window does.
class GatedWindow : public QObject, public WorkerHost {
public:
    std::atomic<int32_t>& StopRequested() override { return stop; }
    std::atomic<int32_t>& Idle() override { return idle; }
    void SetSourceResultText(const SourceTextOutput& output) override {
        // Capturing by reference is sound because Call returns only after the work has run or been
        // dropped.
        gate.Call([&] { Touch("result:" + output.Bytes()); });
    }
    // Queued without waiting, as the main window does.
    void AddQueryResults(std::vector<int> numbers) override {
        // The numbers are captured by value: the worker goes on at once, and its argument is gone
        // by the time the queued work runs.
        gate.Post([this, numbers] {
            for (int number : numbers)
                Touch("match:" +
                      (words != nullptr ? words->Word(number, kEnglish) : std::to_string(number)));
        });
    }
    void SetQueryProgress(int position) override {
        gate.Post([this, position] { Touch("progress:" + std::to_string(position)); });
    }
    void RestoreIdleButtons() override {
        gate.Call([&] { Touch("buttons:"); });
    }
    // Queued, as the main window does.
    void EndQuery(std::string sourceTextAtStart) override {
        // Idle is set inside the queued work, after the end has been recorded, so the window does
        // not count as idle while earlier queued results are still to come.
        const bool queued = gate.Post([this, sourceTextAtStart] {
            Touch("end:" + sourceTextAtStart);
            idle = 1;
        });
        // A closed gate refuses the work, which then never runs, so idle has to be set here
        // instead.
        if (!queued) idle = 1;
        PostWorkerDone(kQueryWorkerDone);
    }
    void PostWorkerDone(int worker) override {
        // The message number is also sent as the first parameter, and the worker's number as the
        // second; kDone holds the matching beginning of the recorded line.
        PostPrivateMessage(this, UM_WORKER_DONE, UM_WORKER_DONE, worker);
    }

    bool event(QEvent* event) override {
        // The type check is what makes the cast below valid; other events go on to QObject.
        if (event->type() != PrivateMessage::Type()) return QObject::event(event);
        auto* message = static_cast<PrivateMessage*>(event);
        // Idle is read when the message is served, not when it is posted, so the line tells
        // whether the end had reached the window by then.
        done.push_back(std::to_string(message->message()) + " " +
                       std::to_string(message->wParam()) + " " + std::to_string(message->lParam()) +
                       " idle " + std::to_string(idle.load()));
        return true;
    }

    // What WM_CLOSE does while a worker runs: a Query's end dropped with the gate leaves
    // idle to the closing.
    template <typename Worker>
    void Close(std::unique_ptr<Worker>& worker) {
        // The order matters. Stop makes the worker's loop end, and closing the gate releases a
        // call that waits in it. Only then may reset wait for the thread: done first, it would
        // wait for a worker that itself waits for this thread.
        stop = 1;
        gate.Close();
        worker.reset();
        idle = 1;
    }

    // The English words of the matches, when set.
    Dictionary* words = nullptr;

    void Touch(const std::string& call) {
        // A call on the wrong thread is only noted here and checked by the test later. `calls` has
        // no lock and relies on the gate to keep it on one thread.
        if (QThread::currentThread() != thread()) offThread = true;
        calls.push_back(call);
    }

    WindowCalls gate;
    std::atomic<int32_t> stop{0};
    std::atomic<int32_t> idle{0};
    std::vector<std::string> calls;
    std::vector<std::string> done;
    bool offThread = false;
};

// Spins (without serving calls) until a worker waits in the gate.
bool WaitForAWaitingCall(WindowCalls& gate) {
    // The limit turns a worker that never reaches the gate into a failed test instead of an
    // endless loop.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (gate.WaitingCalls() == 0)
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        else
            std::this_thread::yield();
    return true;
}

const std::string kDone = std::to_string(UM_WORKER_DONE) + " " + std::to_string(UM_WORKER_DONE);

}  // namespace

class WindowCallsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(fixture_.Open(dictionary_)); }

    void CallRunsOnTheGateThreadAndWaits() {
        WindowCalls gate;
        std::atomic<bool> returned{false};
        bool ran = false, served = false;
        QThread* ranOn = nullptr;
        std::thread worker([&] {
            served = gate.Call([&] {
                ranOn = QThread::currentThread();
                ran = true;
            });
            returned = true;
        });
        // This wait serves events, which is what lets the call run. Joining straight away would
        // block the very thread the worker is waiting for.
        QTRY_VERIFY_WITH_TIMEOUT(returned.load(), 20000);
        // The plain variables written on the worker's side may be read only after the join.
        worker.join();
        QVERIFY(ran && served);
        QCOMPARE(ranOn, QThread::currentThread());
    }

    void ClosingDropsTheWaitingCall() {
        WindowCalls gate;
        // `served` starts as true, so a false afterwards can only come from Call itself.
        bool ran = false, served = true;
        std::thread worker([&] { served = gate.Call([&] { ran = true; }); });
        QVERIFY(WaitForAWaitingCall(gate));
        gate.Close();
        worker.join();  // hangs here if the gate still held the call
        // Gives anything still queued for the dropped call a chance to run, so that the check of
        // `ran` means something.
        QCoreApplication::processEvents();
        QVERIFY(!served);
        QVERIFY(!ran);
        QVERIFY(!gate.Call([&] { ran = true; }));  // closed for the gate's own thread too
        QVERIFY(!ran);
    }

    void GatedQueryWorkerFillsTheWindowAndPostsDone() {
        GatedWindow window;
        window.words = &dictionary_;
        auto worker = std::make_unique<QueryWorker>(dictionary_, window, "house", "typed", kEnglish,
                                                    fixture_.EnglishCount());
        // The done message is the last thing the worker sends, so the matches, the progress and
        // the end are in `calls` by then.
        QTRY_COMPARE_WITH_TIMEOUT(window.done.size(), size_t(1), 20000);
        worker.reset();
        QCOMPARE(window.done.front(), kDone + " 1 idle 1");
        QCOMPARE(window.calls,
                 (std::vector<std::string>{"match:GREENHOUSE", "match:HOUSE", "progress:10",
                                           "progress:20", "end:typed"}));
        QVERIFY(!window.offThread);
    }

    void GatedSourceTextWorkerWritesTheResultAndPostsDone() {
        GatedWindow window;
        auto worker =
            std::make_unique<SourceTextWorker>(dictionary_, window, "the house", kEnglish, kGreek);
        QTRY_COMPARE_WITH_TIMEOUT(window.done.size(), size_t(1), 20000);
        worker.reset();
        QCOMPARE(window.done.front(), kDone + " 0 idle 1");
        // Two words are too few for an intermediate showing, so the final text is the one result.
        QCOMPARE(window.calls, (std::vector<std::string>{"result:to spiti ", "buttons:"}));
    }

    // The worker is in the middle of a window call when the window closes and waits for it.
    void ClosingDuringAWindowCallEndsTheWorker_data() {
        QTest::addColumn<bool>("query");
        QTest::newRow("query worker") << true;
        QTest::newRow("source text worker") << false;
    }
    void ClosingDuringAWindowCallEndsTheWorker() {
        QFETCH(bool, query);
        GatedWindow window;
        if (query) {
            auto worker = std::make_unique<QueryWorker>(dictionary_, window, "w", "typed", kEnglish,
                                                        fixture_.EnglishCount());
            // The query's window calls are queued rather than waited for, so what the gate holds
            // here is work not yet run.
            QVERIFY(WaitForAWaitingCall(window.gate));
            window.Close(worker);
        } else {
            // Forty words go past the first showing at 16, so the worker is caught waiting with
            // part of its text still to do.
            std::string text;
            for (int i = 0; i < 40; ++i)
                text += "x ";
            auto worker =
                std::make_unique<SourceTextWorker>(dictionary_, window, text, kEnglish, kGreek);
            QVERIFY(WaitForAWaitingCall(window.gate));
            window.Close(worker);
        }
        QCOMPARE(window.idle.load(), 1);
        // Serves what is left in the queue: the dropped window calls must not turn up, while the
        // done message, which does not pass through the gate, still arrives once.
        QCoreApplication::processEvents();
        QVERIFY(window.calls.empty());  // nothing touched the window after it closed
        QCOMPARE(window.done.size(), size_t(1));
        // The dictionary's lock is free again.
        QCOMPARE(dictionary_.Word(1, kEnglish), std::string("!"));
    }

private:
    WorkerDictionary fixture_;
    Dictionary dictionary_;
};

int RunWindowCallsTest(int argc, char** argv) {
    WindowCallsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowCallsTest.moc"
