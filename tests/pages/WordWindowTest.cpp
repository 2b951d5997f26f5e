/*
 * Checks the arithmetic behind the word list without any widget: which window an entry falls in,
 * what text each row shows, and what a jump, key or scroll action should do to the list. Positions
 * go in as a ListPlace and results come out as a ListMove, whose optional parts stay empty where
 * the list is to be left alone. The tables sit mostly on boundaries: the first and last entry, the
 * 150-entry window step, and the rows that two neighbouring windows share.
 */
#include <QTest>

#include "PagesTests.h"
#include "WordWindow.h"

namespace mondaro {

// Lets QCOMPARE print a move that differs.
char* toString(const ListMove& move) {
    // An empty part prints as "-", which keeps "leave alone" apart from a real 0 in a failure
    // message.
    auto part = [](const char* name, const std::optional<int>& value) {
        return QString(" %1=%2").arg(name, value ? QString::number(*value) : QString("-"));
    };
    QString text = QString("{entry=%1").arg(move.currentEntry) + part("load", move.loadWindow) +
                   part("top", move.topRow) + part("select", move.selectRow) +
                   part("thumb", move.thumb) + "}";
    // QCOMPARE frees the text with delete[], which matches the new[] inside qstrdup.
    return qstrdup(text.toUtf8().constData());
}

}  // namespace mondaro

using namespace mondaro;

// Needed for these types to serve as test table columns. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(mondaro::ListMove)
Q_DECLARE_METATYPE(mondaro::NavigationKey)
Q_DECLARE_METATYPE(mondaro::ScrollAction)
Q_DECLARE_METATYPE(mondaro::ListPlace)

namespace {

// No real row, window or thumb value in the tables may equal this number, or Opt() would turn it
// into an empty optional. It differs in meaning from kNoRow, which is a value that takes the
// selection away.
constexpr int kNone = -100;  // an optional left empty, in the tables below

std::optional<int> Opt(int value) {
    return value == kNone ? std::nullopt : std::optional<int>(value);
}

using Bytes = QByteArrayList;

// Keeps a table row short: entry, window to load, top row, selected row, thumb. The entry is
// always set; the other four may be kNone.
ListMove Move(int entry, int load, int top, int select, int thumb) {
    return {entry, Opt(load), Opt(top), Opt(select), Opt(thumb)};
}

class WordWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowsStartEvery150EntriesAndEndAtTheList() {
        QCOMPARE(FirstEntryOfWindow(0), 1);
        QCOMPARE(FirstEntryOfWindow(2), 301);
        QCOMPARE(EntryOfRow(1, 0), 151);
        // Window 0 runs on to entry 164, which is also row 13 of window 1. This overlap of 14 rows
        // lets the list scroll a little past 150 before a new window is needed.
        QCOMPARE(EntryOfRow(0, 163), 164);
        QCOMPARE(WindowOfEntry(150), 0);
        QCOMPARE(WindowOfEntry(151), 1);
        // The last window starts at the last multiple of 150 below the count.
        QCOMPARE(LastWindow(0), 0);
        // Exactly 150 entries still fit window 0; the 151st opens window 1.
        QCOMPARE(LastWindow(150), 0);
        QCOMPARE(LastWindow(151), 1);
        QCOMPARE(LastWindow(300), 1);
        QCOMPARE(LastWindow(301), 2);
        // LoadWindow's last offset: 163 in the middle, up to the count at the end.
        QCOMPARE(LastRowOffset(1, 1000), 163);
        // The offset is the smaller of 163 and count - first: 164 - 1 = 163 here, 163 - 1 = 162
        // next, and 300 - 151 = 149 for a last window.
        QCOMPARE(LastRowOffset(1, 164), 163);
        QCOMPARE(LastRowOffset(1, 163), 162);
        QCOMPARE(LastRowOffset(151, 300), 149);
        QCOMPARE(LastRowOffset(1, 1), 0);
    }

    void rowTexts_data() {
        QTest::addColumn<QByteArrayList>("headwords");
        QTest::addColumn<QByteArrayList>("rows");
        QTest::newRow("plain words") << Bytes{"HOUSE", "HOUSES"} << Bytes{"HOUSE", "HOUSES"};
        // The third row is compared with the headword "HOUSE: BOAT" and not with the shortened
        // text of the row before, otherwise its head would not be recognised.
        QTest::newRow("two phrases under one head") << Bytes{"HOUSE", "HOUSE: BOAT", "HOUSE: PARTY"}
                                                    << Bytes{"HOUSE", "\xBB BOAT", "\xBB PARTY"};
        // Row 0 has nothing before it to carry the head, so the same entry can look different
        // depending on where its window starts.
        QTest::newRow("phrase on the first row shows whole")
            << Bytes{"HOUSE: BOAT", "HOUSE: PARTY"} << Bytes{"HOUSE: BOAT", "\xBB PARTY"};
        QTest::newRow("other head") << Bytes{"HOUSE", "HOT: DOG"} << Bytes{"HOUSE", "HOT: DOG"};
        // The test is whether the row before begins with the head, not whether it is the same
        // word, so HOUSEHOLD is enough to shorten HOUSE: BOAT.
        QTest::newRow("row before only begins with the head")
            << Bytes{"HOUSEHOLD", "HOUSE: BOAT"} << Bytes{"HOUSEHOLD", "\xBB BOAT"};
        QTest::newRow("head longer than the row before")
            << Bytes{"HO", "HOUSE: BOAT"} << Bytes{"HO", "HOUSE: BOAT"};
        // Only the row directly before counts; the earlier "A: B" does not help "A: D".
        QTest::newRow("a plain word in between ends the run")
            << Bytes{"A: B", "C", "A: D"} << Bytes{"A: B", "C", "A: D"};
        QTest::newRow("the first separator splits")
            << Bytes{"GO", "GO: ON: AND ON"} << Bytes{"GO", "\xBB ON: AND ON"};
        QTest::newRow("colon without a space is no phrase")
            << Bytes{"A", "A:B"} << Bytes{"A", "A:B"};
    }
    void rowTexts() {
        QFETCH(QByteArrayList, headwords);
        QFETCH(QByteArrayList, rows);
        std::vector<std::string> words;
        for (const QByteArray& word : headwords)
            words.push_back(word.toStdString());
        QByteArrayList actual;
        for (const std::string& row : RowTexts(words))
            actual.push_back(QByteArray::fromStdString(row));
        QCOMPARE(actual, rows);
    }

    void moveToEntry_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("entryCount");
        QTest::addColumn<ListMove>("move");
        // The current entry in these moves is one less than the entry asked for, and the thumb is
        // that number divided by 10.
        QTest::newRow("entry 1 on top, selected") << 1 << 0 << 450 << Move(0, kNone, 0, 0, 0);
        QTest::newRow("entry 2 under a row of context") << 2 << 0 << 450 << Move(1, kNone, 0, 1, 0);
        // Row 149 under one row of context, and 149 / 10 = 14. No window is given because the
        // right one is already loaded.
        QTest::newRow("150 stays in window 0") << 150 << 0 << 450 << Move(149, kNone, 148, 149, 14);
        QTest::newRow("151 loads window 1") << 151 << 0 << 450 << Move(150, 1, 0, 0, 15);
        QTest::newRow("back to window 0") << 12 << 1 << 450 << Move(11, 0, 10, 11, 1);
        QTest::newRow("last of a count of 450") << 450 << 0 << 450 << Move(449, 2, 148, 149, 44);
        // 999 is cut to 450 before anything is derived from it, so the move equals the one for
        // 450, less the load.
        QTest::newRow("past the end is the last")
            << 999 << 2 << 450 << Move(449, kNone, 148, 149, 44);
    }
    void moveToEntry() {
        QFETCH(int, entry);
        QFETCH(int, window);
        QFETCH(int, entryCount);
        QFETCH(ListMove, move);
        std::optional<ListMove> actual = MoveToEntry(entry, window, entryCount);
        // Has to come before the dereference below, which is undefined on an empty optional.
        QVERIFY(actual.has_value());
        QCOMPARE(*actual, move);
    }

    // Entries below 1 and an empty list give no move at all, unlike entries past the end, which
    // are cut to the last one.
    void moveToEntryIgnoresNoEntry() {
        QVERIFY(!MoveToEntry(0, 0, 450));
        QVERIFY(!MoveToEntry(-3, 0, 450));
        QVERIFY(!MoveToEntry(1, 0, 0));
    }

    void keys_data() {
        using K = NavigationKey;
        // The entry in each move follows the top row and not the caret, and the thumb is that
        // entry divided by 10.
        QTest::addColumn<NavigationKey>("key");
        QTest::addColumn<ListPlace>("place");
        QTest::addColumn<ListMove>("move");
        // ListPlace: window k, top row T, caret row n, entryCount N.
        QTest::newRow("up, caret on top")
            << K::Up << ListPlace{0, 5, 5, 450} << Move(5, kNone, kNone, kNone, 0);
        // The caret can move up without scrolling, so the entry stays that of top row 5, which is
        // 6. With the caret on the top row the list scrolls and the entry becomes 5.
        QTest::newRow("up, caret below top")
            << K::Up << ListPlace{0, 5, 7, 450} << Move(6, kNone, kNone, kNone, 0);
        QTest::newRow("up at entry 1")
            << K::Up << ListPlace{0, 0, 0, 450} << Move(1, kNone, kNone, kNone, 0);
        // Row 150 of window 0 is entry 151, the same entry as row 0 of window 1. The move only
        // changes the window under the caret; the step to entry 150 is left to the key itself.
        QTest::newRow("up on row 0 of window 1")
            << K::Up << ListPlace{1, 0, 0, 450} << Move(150, 0, 150, 150, 15);
        QTest::newRow("left is up")
            << K::Left << ListPlace{1, 0, 0, 450} << Move(150, 0, 150, 150, 15);
        QTest::newRow("down") << K::Down << ListPlace{0, 3, 8, 450}
                              << Move(5, kNone, kNone, kNone, 0);
        // Row 158 of window 0 and row 8 of window 1 are both entry 159, so the caret keeps its
        // entry across the load. The top entry becomes 150 + 2 = 152.
        QTest::newRow("down, top reached 150")
            << K::Down << ListPlace{0, 150, 158, 450} << Move(152, 1, 1, 8, 15);
        QTest::newRow("right is down")
            << K::Right << ListPlace{0, 150, 158, 450} << Move(152, 1, 1, 8, 15);
        // 300 + 149 + 2 would be 451, so the entry is held at the count.
        QTest::newRow("down at the last entry")
            << K::Down << ListPlace{2, 149, 149, 450} << Move(450, kNone, kNone, kNone, 45);
        QTest::newRow("page up") << K::PageUp << ListPlace{0, 30, 32, 450}
                                 << Move(21, kNone, kNone, kNone, 2);
        QTest::newRow("page up near the start")
            << K::PageUp << ListPlace{0, 5, 5, 450} << Move(1, kNone, kNone, kNone, 0);
        // Entry 151 less 10 gives 141. The caret's entry 155 is row 4 here and row 154 in window
        // 0.
        QTest::newRow("page up, caret in the first 11 rows")
            << K::PageUp << ListPlace{1, 0, 4, 450} << Move(141, 0, 150, 154, 14);
        QTest::newRow("page up in window 0 stays")
            << K::PageUp << ListPlace{0, 0, 3, 450} << Move(1, kNone, kNone, kNone, 0);
        QTest::newRow("page down")
            << K::PageDown << ListPlace{0, 0, 0, 450} << Move(11, kNone, kNone, kNone, 1);
        // The caret's row decides here: 152 is past 150, so window 1 is loaded and the caret
        // becomes row 2, still entry 153.
        QTest::newRow("page down, caret at 150")
            << K::PageDown << ListPlace{0, 145, 152, 450} << Move(156, 1, 1, 2, 15);
        QTest::newRow("page down near the end")
            << K::PageDown << ListPlace{2, 140, 149, 450} << Move(450, kNone, kNone, kNone, 45);
        QTest::newRow("home") << K::Home << ListPlace{2, 40, 44, 450} << Move(1, 0, 0, 0, 0);
        QTest::newRow("end, count a multiple of 150")
            << K::End << ListPlace{0, 0, 0, 450} << Move(450, 2, 149, 149, 45);
        QTest::newRow("end, one past a multiple")
            << K::End << ListPlace{0, 0, 0, 451} << Move(451, 3, 0, 0, 45);
        // Entry 164 is also visible as row 163 of window 0, but End goes to the last window, where
        // it is row 164 - 151 = 13.
        QTest::newRow("end inside the overlap")
            << K::End << ListPlace{0, 0, 0, 164} << Move(164, 1, 13, 13, 16);
        QTest::newRow("other key")
            << K::Other << ListPlace{1, 7, 9, 450} << Move(158, kNone, kNone, kNone, 15);
    }
    void keys() {
        QFETCH(NavigationKey, key);
        QFETCH(ListPlace, place);
        QFETCH(ListMove, move);
        QCOMPARE(MoveForKey(key, place), move);
    }

    void scrollBar_data() {
        using A = ScrollAction;
        QTest::addColumn<ScrollAction>("action");
        QTest::addColumn<int>("position");
        QTest::addColumn<ListPlace>("place");
        QTest::addColumn<ListMove>("move");
        // The caret row plays no part here; ListPlace{k, T, n, N}.
        QTest::newRow("line down")
            << A::LineDown << 0 << ListPlace{0, 0, 0, 450} << Move(2, kNone, 1, kNone, 0);
        QTest::newRow("line down at top row 150")
            << A::LineDown << 0 << ListPlace{0, 150, 0, 450} << Move(152, kNone, 151, kNone, 15);
        // Top row 152 would be entry 153, which is row 2 of window 1. Unlike a key, scrolling into
        // another window gives up the selection.
        QTest::newRow("line down past top row 150")
            << A::LineDown << 0 << ListPlace{0, 151, 0, 450} << Move(153, 1, 2, kNoRow, 15);
        // The entry is held at 450, but the top row is not cut to the window's last row 149, so
        // the list has to cope with 150.
        QTest::newRow("line down at the last entry")
            << A::LineDown << 0 << ListPlace{2, 149, 0, 450} << Move(450, kNone, 150, kNone, 45);
        QTest::newRow("line up at entry 1")
            << A::LineUp << 0 << ListPlace{0, 0, 0, 450} << Move(1, kNone, 0, kNone, 0);
        QTest::newRow("line up to entry 1")
            << A::LineUp << 0 << ListPlace{0, 1, 0, 450} << Move(1, kNone, 0, kNone, 0);
        QTest::newRow("line up") << A::LineUp << 0 << ListPlace{0, 5, 0, 450}
                                 << Move(5, kNone, 4, kNone, 0);
        QTest::newRow("line up from row 0 of window 1")
            << A::LineUp << 0 << ListPlace{1, 0, 0, 450} << Move(150, 0, 149, kNoRow, 15);
        QTest::newRow("page down")
            << A::PageDown << 0 << ListPlace{0, 0, 0, 450} << Move(11, kNone, 10, kNone, 1);
        // A target top row of exactly 150 stays in window 0; the next case reaches 151 and loads
        // window 1.
        QTest::newRow("page down to top row 150")
            << A::PageDown << 0 << ListPlace{0, 140, 0, 450} << Move(151, kNone, 150, kNone, 15);
        QTest::newRow("page down past 150")
            << A::PageDown << 0 << ListPlace{0, 141, 0, 450} << Move(152, 1, 1, kNoRow, 15);
        QTest::newRow("page down in the last window")
            << A::PageDown << 0 << ListPlace{2, 145, 0, 450} << Move(446, kNone, 155, kNone, 44);
        QTest::newRow("page up near the start")
            << A::PageUp << 0 << ListPlace{0, 5, 0, 450} << Move(6, kNone, 0, kNone, 0);
        QTest::newRow("page up") << A::PageUp << 0 << ListPlace{0, 30, 0, 450}
                                 << Move(21, kNone, 20, kNone, 2);
        // With the top row at 10 or less, ten rows up leave window 1: its row 0 becomes row 150 of
        // window 0, both entry 151.
        QTest::newRow("page up in the first rows of window 1")
            << A::PageUp << 0 << ListPlace{1, 10, 0, 450} << Move(151, 0, 150, kNoRow, 15);
        QTest::newRow("page up past 10 rows")
            << A::PageUp << 0 << ListPlace{1, 11, 0, 450} << Move(152, kNone, 1, kNone, 15);
        QTest::newRow("thumb at 0")
            << A::ThumbTrack << 0 << ListPlace{2, 60, 0, 450} << Move(1, 0, 0, kNoRow, 0);
        // Entry 10 * 14 = 140 goes on top, which is row 139, while the current entry is one more.
        QTest::newRow("thumb at 14")
            << A::ThumbTrack << 14 << ListPlace{2, 60, 0, 450} << Move(141, 0, 139, kNoRow, 14);
        QTest::newRow("thumb at 15, entry 150 outside")
            << A::ThumbTrack << 15 << ListPlace{0, 0, 0, 450} << Move(151, 1, 0, kNoRow, 15);
        QTest::newRow("thumb at 20")
            << A::ThumbPosition << 20 << ListPlace{0, 0, 0, 450} << Move(201, 1, 49, kNoRow, 20);
        // Entry 451 would belong to window 3, but the last window for 450 entries is 2, where
        // entry 450 is row 149.
        QTest::newRow("thumb at the end")
            << A::ThumbTrack << 45 << ListPlace{0, 0, 0, 450} << Move(451, 2, 149, kNoRow, 45);
        // Letting go of the bar keeps the current entry passed in and touches nothing else.
        QTest::newRow("end of scrolling")
            << A::EndScroll << 3 << ListPlace{1, 5, 0, 450} << Move(77, kNone, kNone, kNone, kNone);
        QTest::newRow("other action")
            << A::Other << 9 << ListPlace{1, 5, 0, 450} << Move(77, kNone, kNone, kNone, 9);
    }
    void scrollBar() {
        QFETCH(ScrollAction, action);
        QFETCH(int, position);
        QFETCH(ListPlace, place);
        QFETCH(ListMove, move);
        // 77 is the current entry before the action. It matches no top entry in the table, so a
        // move that keeps it can be told from one that works it out from the place.
        QCOMPARE(MoveForScroll(action, position, place, 77), move);
    }
};

}  // namespace

// The result of qExec is nonzero when a test fails, so the caller can pass it on as an exit code.
int RunWordWindowTest(int argc, char** argv) {
    WordWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WordWindowTest.moc"
