#include <QTest>

#include <string>
#include <vector>

#include "Dictionary.h"
#include "Language.h"
#include "QueryWorker.h"
#include "RecordingHost.h"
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
        QCOMPARE(host.Calls(),
                 (Calls{"result:to spiti einai megalo ", "buttons:", "done:0 idle 1"}));
        QCOMPARE(host.stop.load(), 0);
    }

    void StoppedSourceTextWorkerKeepsTheLastIntermediateText() {
        RecordingHost host;
        host.words = &dictionary_;
        host.onCall = [&](const std::string& name, const std::string&) {
            if (name == "result") host.stop = 1;
        };
        { SourceTextWorker worker(dictionary_, host, Words(40), kEnglish, kGreek); }
        QCOMPARE(host.Calls(), (Calls{"result:" + Words(16), "buttons:", "done:0 idle 1"}));
    }

    void QueryWorkerListsMatchesThenRestoresTheWindow() {
        RecordingHost host;
        host.words = &dictionary_;
        {
            QueryWorker worker(dictionary_, host, "house", "typed", kEnglish,
                               fixture_.EnglishCount());
        }
        QCOMPARE(host.Calls(), (Calls{"match:GREENHOUSE", "match:HOUSE", "progress:10",
                                      "progress:20", "end:typed", "done:1 idle 1"}));
        QCOMPARE(host.stop.load(), 1);
    }

    void StoppedQueryWorkerKeepsItsResultsAndEnds() {
        RecordingHost host;
        host.words = &dictionary_;
        host.onCall = [&](const std::string& name, const std::string&) {
            if (name == "match") host.stop = 1;
        };
        { QueryWorker worker(dictionary_, host, "w0", "", kEnglish, fixture_.EnglishCount()); }
        // Matches reach the window a progress step at a time: the first step's stay listed,
        // and the walk ends before the next step.
        Calls firstStep;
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

    // The worker's dictionary calls interleave with the interface thread's own lookups.
    void InterfaceLookupsRunDuringASearch() {
        RecordingHost host;
        host.words = &dictionary_;
        int entry = 0;
        {
            QueryWorker worker(dictionary_, host, "w", "", kEnglish, fixture_.EnglishCount());
            for (int i = 0; i < 50; ++i) {
                std::string text = "house";
                entry = dictionary_.FindEntry(text, kEnglish, EntryMatch::Exact);
            }
        }
        QCOMPARE(dictionary_.Word(entry, kEnglish), std::string("HOUSE"));
        // The fillers, NEW, NEW YORK, ONE TWO THREE and SAW.
        QCOMPARE(int(host.CallsNamed("match").size()), 254);
    }

private:
    WorkerDictionary fixture_;
    Dictionary dictionary_;
};

int RunWorkerThreadTest(int argc, char** argv) {
    WorkerThreadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WorkerThreadTest.moc"
