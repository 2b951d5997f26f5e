/*
 * Runs the two workers on real threads against a host that only records, and compares the recorded
 * calls with the expected order. A worker is made in an inner block, and leaving the block waits
 * for its thread, so the record is complete when it is checked. Hooks on the host raise the stop
 * flag from inside a call, which makes the moment of stopping exact. Further tests cover the
 * resident thread by itself and dictionary lookups made while a search is running.
 */
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Dictionary.h"
#include "Language.h"
#include "QueryWorker.h"
#include "RecordingHost.h"
#include "ResidentThread.h"
#include "SourceTextWorker.h"
#include "WorkerDictionary.h"
#include "WorkerTests.h"

using namespace mondaro;

namespace {

using Calls = std::vector<std::string>;

}  // namespace

// The workers on their threads, against a host without windows; each worker object waits for
// its thread when it goes out of scope.
class WorkerThreadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(fixture_.Open(dictionary_)); }

    void SourceTextWorkerWritesTheResultThenEnds() {
        RecordingHost host;
        host.words = &dictionary_;
        std::string text = "the house is big";
        { SourceTextWorker worker(dictionary_, host, text, kEnglish, kGreek); }
        text.clear();
        // This host sets idle only in EndQuery, which a source text worker does not call, so the 1
        // here was set by the worker before it reported done.
        QCOMPARE(host.Calls(),
                 (Calls{"result:to spiti einai megalo ", "buttons:", "done:0 idle 1"}));
        QCOMPARE(host.stop.load(), 0);
    }

    void StoppedSourceTextWorkerKeepsTheLastIntermediateText() {
        RecordingHost host;
        host.words = &dictionary_;
        // The hook runs on the worker's thread, within the call that shows the first 16 words. The
        // flag is therefore up before word 17, and no further result is written.
        host.onCall = [&](const std::string& name, const std::string&) {
            if (name == "result") host.stop = 1;
        };
        { SourceTextWorker worker(dictionary_, host, Words(40), kEnglish, kGreek); }
        QCOMPARE(host.Calls(), (Calls{"result:" + Words(16), "buttons:", "done:0 idle 1"}));
    }

    void QueryWorkerListsMatchesThenRestoresTheWindow_data() {
        QTest::addColumn<bool>("resident");
        QTest::newRow("on a thread of its own") << false;
        QTest::newRow("on a resident thread") << true;
    }
    void QueryWorkerListsMatchesThenRestoresTheWindow() {
        QFETCH(bool, resident);
        RecordingHost host;
        host.words = &dictionary_;
        // Declared outside the block so that it outlives the worker that runs on it.
        ResidentThread thread;
        {
            const int count = fixture_.EnglishCount();
            std::unique_ptr<QueryWorker> worker =
                resident ? std::make_unique<QueryWorker>(thread, dictionary_, host, "house",
                                                         "typed", kEnglish, count)
                         : std::make_unique<QueryWorker>(dictionary_, host, "house", "typed",
                                                         kEnglish, count);
        }
        // Both rows expect the same calls in the same order, so the kind of thread must make no
        // difference to the window.
        QCOMPARE(host.Calls(), (Calls{"match:GREENHOUSE", "match:HOUSE", "progress:10",
                                      "progress:20", "end:typed", "done:1 idle 1"}));
        // Nothing in this test raises the flag, so the query worker leaves it at 1 itself; the
        // source text worker above leaves it at 0.
        QCOMPARE(host.stop.load(), 1);
    }

    void StoppedQueryWorkerKeepsItsResultsAndEnds() {
        RecordingHost host;
        host.words = &dictionary_;
        // The first match raises the flag, but the host is still in the middle of a list, so the
        // rest of that list is recorded too.
        host.onCall = [&](const std::string& name, const std::string&) {
            if (name == "match") host.stop = 1;
        };
        { QueryWorker worker(dictionary_, host, "w0", "", kEnglish, fixture_.EnglishCount()); }
        // Matches reach the window a progress step at a time: the first step's stay listed,
        // and the walk ends before the next step.
        Calls firstStep;
        // The expected matches are read from the dictionary itself, entries 1 to 99, in capitals
        // as the headwords are stored.
        for (int n = 1; n < 100; ++n)
            if (std::string word = dictionary_.Word(n, kEnglish);
                word.find("W0") != std::string::npos)
                firstStep.push_back(word);
        QVERIFY(!firstStep.empty() && firstStep.size() < 100);
        QCOMPARE(host.CallsNamed("match"), firstStep);
        QCOMPARE(host.CallsNamed("progress"), Calls{});
        QCOMPARE(host.CallsNamed("end"), Calls{""});
        QCOMPARE(host.CallsNamed("done"), Calls{"1 idle 1"});
    }

    // One thread runs the bodies one after the other; each is waited for before the next
    // starts, and the last still running when the thread goes is let finish.
    void aResidentThreadRunsEachBodyInTurnOnItself() {
        std::vector<std::thread::id> ran;
        std::vector<int> order;
        std::atomic<bool> lastFinished{false};
        {
            ResidentThread thread;
            for (int body = 0; body < 3; ++body)
                thread.Run([&, body] {
                    // The pause keeps a body running while the next Run is called, so that a
                    // missing wait would show in the order.
                    QThread::msleep(5);
                    ran.push_back(std::this_thread::get_id());
                    order.push_back(body);
                });
            // Run returns before its body has ended, so the vectors may be read only after this
            // wait.
            thread.Wait();
            QCOMPARE(order, (std::vector<int>{0, 1, 2}));
            thread.Run([&] {
                // No Wait follows this body: the block ends while it probably still sleeps, and
                // the thread's destructor has to let it finish.
                QThread::msleep(20);
                lastFinished = true;
            });
        }
        QVERIFY(lastFinished);
        QCOMPARE(ran.size(), size_t(3));
        QVERIFY(ran[0] != std::this_thread::get_id());
        QVERIFY(ran[1] == ran[0] && ran[2] == ran[0]);
    }

    // The worker's dictionary calls interleave with the interface thread's own lookups.
    void InterfaceLookupsRunDuringASearch() {
        RecordingHost host;
        host.words = &dictionary_;
        int entry = 0;
        {
            // The host looks up the English word of each match on the worker's thread, so both
            // threads use the dictionary at the same time as the loop below.
            QueryWorker worker(dictionary_, host, "w", "", kEnglish, fixture_.EnglishCount());
            for (int i = 0; i < 50; ++i) {
                std::string text = "house";
                entry = dictionary_.FindEntry(text, kEnglish, EntryMatch::Exact);
            }
        }
        // Checked after the worker has ended; a lookup disturbed by the search would leave a wrong
        // entry here.
        QCOMPARE(dictionary_.Word(entry, kEnglish), std::string("HOUSE"));
        // The fillers, NEW, NEW YORK, ONE TWO THREE and SAW.
        QCOMPARE(int(host.CallsNamed("match").size()), 254);
    }

private:
    WorkerDictionary fixture_;
    Dictionary dictionary_;
};

// The test object, and with it the open dictionary, lives only for this run.
int RunWorkerThreadTest(int argc, char** argv) {
    WorkerThreadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WorkerThreadTest.moc"
