/*
 * Runs the search for headwords that contain a typed text against a small fixture dictionary, and
 * checks its matches, its progress reports and its stopping. The fixture is opened twice, once
 * plainly and once with cached word lists, and the matching test expects the same result from
 * both. SearchQuery hands out entry numbers through a callback, which the tests turn back into
 * words; ListQueryMatches hands out the words directly and must agree with it.
 */
#include <QTest>

#include <string>
#include <vector>

#include "Dictionary.h"
#include "Language.h"
#include "QuerySearch.h"
#include "WorkerDictionary.h"
#include "WorkerTests.h"

using namespace mondaro;

class QuerySearchTest : public QObject {
    Q_OBJECT

private slots:
    // Qt calls this once before the tests, so they share the opened dictionaries.
    void initTestCase() {
        QVERIFY(fixture_.Open(dictionary_));
        // The same data read from the word-list copies, as the program reads it.
        cachedDictionary_.SetWordCaching(WordCaching::Lazy);
        QVERIFY(fixture_.Open(cachedDictionary_));
        // The entry found is of no interest. The lookup is made so that the lazily built lists
        // have been asked for before the wait below, and the tests then run with them in place.
        std::string first = "a";
        cachedDictionary_.FindEntry(first, kEnglish, EntryMatch::Nearest);
        QVERIFY(cachedDictionary_.WaitForWordCaches());
    }

    // Qt joins this table to the test of the same name by its _data ending. The matches are
    // written in the order of the entries with a bar between them, so a wrong order fails as well
    // as a missing word.
    void FindsEveryHeadwordContainingTheQuery_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("matches");
        QTest::newRow("lower case, start and middle")
            << kEnglish << QByteArray("house") << QByteArray("GREENHOUSE|HOUSE");
        QTest::newRow("across a phrase's space")
            << kEnglish << QByteArray("w y") << QByteArray("NEW YORK");
        QTest::newRow("continuation word left out")
            << kEnglish << QByteArray("NEXT") << QByteArray("");
        QTest::newRow("no match") << kEnglish << QByteArray("zz") << QByteArray("");
        QTest::newRow("late in the list")
            << kEnglish << QByteArray("w24")
            << QByteArray("W240|W241|W242|W243|W244|W245|W246|W247|W248|W249");
        // Small sigma, pi, iota with tonos, tau: upper-cased and folded to the stored capitals.
        QTest::newRow("Greek with accents")
            << kGreek << QByteArray("\xF3\xF0\xDF\xF4")
            << QByteArray("\xD0\xC1\xCB\xC9\xCF\xD3\xD0\xC9\xD4\xCF|\xD3\xD0\xC9\xD4\xC9");
        QTest::newRow("Greek capitals with accents")
            << kGreek << QByteArray("\xCC\xB8\xC3") << QByteArray("\xCC\xC5\xC3\xC1\xCB\xCF");
    }
    void FindsEveryHeadwordContainingTheQuery() {
        QFETCH(int, language);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, matches);
        int count = language == kEnglish ? fixture_.EnglishCount() : fixture_.GreekCount();
        // A row has to pass with both dictionaries and both search functions, four results for one
        // expected text.
        for (Dictionary* dictionary : {&dictionary_, &cachedDictionary_}) {
            std::string found;
            // The search stops when this flag is no longer 0. It stays 0 here, so the walk reaches
            // the last entry.
            std::atomic<int32_t> go{0};
            SearchQuery(
                query.toStdString(), *dictionary, language, count, go,
                [&](int number) {
                    found += (found.empty() ? "" : "|") + dictionary->Word(number, language);
                },
                [](int) {});
            QCOMPARE(QByteArray::fromStdString(found), matches);
            // The one-pass listing of the command line finds the same.
            std::string listed;
            ListQueryMatches(query.toStdString(), *dictionary, language, count,
                             [&](const char* word) {
                                 listed += (listed.empty() ? "" : "|") + std::string(word);
                             });
            QCOMPARE(QByteArray::fromStdString(listed), matches);
        }
    }

    void ReportsProgressEvery100Entries() {
        // The progress expected below holds for this number of entries, so a changed fixture fails
        // here first, with a plain reason.
        QCOMPARE(fixture_.EnglishCount(), 271);
        std::vector<int> progress;
        std::atomic<int32_t> go{0};
        SearchQuery(
            "x", dictionary_, kEnglish, fixture_.EnglishCount(), go, [](int) {},
            [&](int position) { progress.push_back(position); });
        // Of 271 entries, the 100th and the 200th give a report, as 10 and 20: a tenth of the
        // entry's number. The 71 left over give none.
        QCOMPARE(progress, (std::vector<int>{10, 20}));
    }

    void StopEndsTheWalkBeforeTheNextEntry() {
        std::atomic<int32_t> stop{0};
        std::vector<std::string> found;
        SearchQuery(
            "W0", dictionary_, kEnglish, fixture_.EnglishCount(), stop,
            [&](int number) {
                found.push_back(dictionary_.Word(number, kEnglish));
                // The flag is set from inside the callback, during the walk. More entries begin
                // with W0, so a search that looked at the flag too late would add a second word.
                stop = 1;
            },
            [](int) {});
        QCOMPARE(found, std::vector<std::string>{"W000"});
    }

private:
    // Declared before the dictionaries and so destroyed after them: they are gone before the
    // fixture they were opened from.
    WorkerDictionary fixture_;
    Dictionary dictionary_;
    Dictionary cachedDictionary_;
};

// The returned value is the one from qExec, which is 0 when no test failed.
int RunQuerySearchTest(int argc, char** argv) {
    QuerySearchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QuerySearchTest.moc"
