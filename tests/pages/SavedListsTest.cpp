// The saved Filtered lists: reading and writing "lang1.sav" and "lang2.sav".
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "FakePageHost.h"
#include "FilteredPage.h"
#include "Language.h"
#include "LookupHistory.h"
#include "PagesTests.h"
#include "SavedLists.h"
#include "SmallFileSystem.h"
#include "TempDir.h"

using namespace mondaro;

using Words = std::vector<std::string>;
// Lets the word lists be used as data columns. Both addColumn<Words> and QFETCH look the type up
// by its meta type.
Q_DECLARE_METATYPE(Words)

namespace {

// Copies byte for byte, so NUL and Greek bytes survive and file contents can be compared as
// strings.
std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The way back. The length comes from the string object, so a NUL inside the text does not cut it
// short.
std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Lists whatever lies in the folder, directories and pipes included, so a temporary file left
// behind by a save shows up too.
std::vector<std::string> FileNames(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("")))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Checks the files behind the lookup history and the two Filtered lists, each test in a temporary
// folder of its own. LoadFilteredLists fills the globals FilteredWordsLang1 and
// FilteredWordsLang2. SaveFilteredLists takes the rows of the shown language as an argument and
// the other language's from its global, writes lang1 before lang2 and leaves both globals empty.
// Much of the class is about failure: what cannot be read or replaced must stay as it was, and the
// error text must name it.
class SavedListsTest : public QObject {
    Q_OBJECT

private slots:
    void historyFilesRoundTripAndKeepTheNewestWords() {
        TempDir dir;
        LookupHistory history;
        std::vector<std::string> notes;
        history.Load(dir.File(""), notes);  // no files yet: empty, nothing to say
        QVERIFY(notes.empty());
        QVERIFY(history.Words(kEnglish)->empty());
        // A language other than English and Greek has no word list, so the result is null and has
        // to be checked before use.
        QVERIFY(history.Words(3) == nullptr);
        // Five words more than the limit. W0 stays in front as the newest, and after saving and
        // loading kMaxWords words are left.
        for (size_t i = 0; i < LookupHistory::kMaxWords + 5; ++i)
            history.Words(kEnglish)->push_back("W" + std::to_string(i));
        *history.Words(kGreek) = {"\xD3\xD0\xC9\xD4\xC9"};
        std::string error;
        QVERIFY2(history.Save(dir.File(""), error), error.c_str());
        // A second object, so the words compared below must have come from the files.
        LookupHistory again;
        again.Load(dir.File(""), notes);
        QVERIFY(notes.empty());
        QCOMPARE(again.Words(kEnglish)->size(), LookupHistory::kMaxWords);
        QCOMPARE(again.Words(kEnglish)->front(), std::string("W0"));
        QCOMPARE(*again.Words(kGreek), Words{"\xD3\xD0\xC9\xD4\xC9"});
    }

    void aDamagedHistoryFileGivesAnEmptyHistoryAndANote_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("a line too long") << QByteArray(200, 'X');
        // The escape ends before G because G is no hex digit. A letter from A to F there would be
        // read as part of it.
        QTest::newRow("a control byte") << QByteArray("HOUSE\r\nBI\x01G\r\n");
        // An empty line counts as damage in a history file, while the Filtered lists keep it as an
        // entry.
        QTest::newRow("an empty line") << QByteArray("HOUSE\r\n\r\nBIG\r\n");
        // The length is given because the first byte is NUL, and without it the array would come
        // out empty.
        QTest::newRow("random bytes") << QByteArray("\x00\xFF\x10\x80", 4);
    }
    void aDamagedHistoryFileGivesAnEmptyHistoryAndANote() {
        QFETCH(QByteArray, file);
        TempDir dir;
        // File 0 belongs to English and file 1 to Greek, so just the English history is damaged
        // here.
        dir.Write(LookupHistory::kFile[0], Bytes(file.toStdString()));
        dir.Write(LookupHistory::kFile[1], Bytes("BIG\r\n"));
        LookupHistory history;
        std::vector<std::string> notes;
        history.Load(dir.File(""), notes);
        // The damaged file is dropped as a whole: even HOUSE, a good line before the bad one, is
        // not kept. The other file loads as usual.
        QVERIFY(history.Words(kEnglish)->empty());
        QCOMPARE(*history.Words(kGreek), Words{"BIG"});
        QCOMPARE(notes.size(), size_t(1));
        QVERIFY(notes[0].find("history1.sav: damaged") != std::string::npos);
    }

    void historyStepsStopAtEitherEnd() {
        // The arguments are the position, the number of words and the step. Position -1 lies
        // before the first word, so a step of +1 leads to 0. A step that would leave the list,
        // such as from 2 to 3 of three words, gives no value instead of wrapping round.
        QCOMPARE(HistoryStep(-1, 3, +1), std::optional<int>(0));
        QCOMPARE(HistoryStep(0, 3, +1), std::optional<int>(1));
        QCOMPARE(HistoryStep(2, 3, +1), std::optional<int>());
        QCOMPARE(HistoryStep(2, 3, -1), std::optional<int>(1));
        QCOMPARE(HistoryStep(0, 3, -1), std::optional<int>());
        QCOMPARE(HistoryStep(-1, 0, +1), std::optional<int>());
    }

    // Runs before each test and data row. The leftover word makes sure that an empty or loaded
    // list in a test is the work of the code under test and not the starting state.
    void init() {
        FilteredWordsLang1 = {"STALE"};
        FilteredWordsLang2 = {"STALE"};
    }

    void readerKeepsEveryLineWhole_data() {
        // Longer than the 200 bytes that a history file refuses, since the Filtered lists must
        // keep long lines whole.
        const std::string longLine(300, 'L');
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Words>("entries");
        QTest::newRow("three lines, CR LF")
            << QByteArray("ALPHA\r\nBETA\r\n\r\n") << Words{"ALPHA", "BETA", ""};
        QTest::newRow("three lines, LF")
            << QByteArray("ALPHA\nBETA\n\n") << Words{"ALPHA", "BETA", ""};
        // The end of the file closes the last line, so BETA is kept. In the rows above, the final
        // line end opens no further entry: ALPHA, BETA and one empty line make three.
        QTest::newRow("last line without line end")
            << QByteArray("ALPHA\r\nBETA") << Words{"ALPHA", "BETA"};
        QTest::newRow("one byte, no line end") << QByteArray("X") << Words{"X"};
        QTest::newRow("long line")
            << QByteArray::fromStdString(longLine + "\r\nNEXT\r\n") << Words{longLine, "NEXT"};
        QTest::newRow("empty file") << QByteArray() << Words{};
        // A CR is dropped only as part of CR LF. Elsewhere it belongs to the word.
        QTest::newRow("lone CR inside a line") << QByteArray("A\rB\r\n") << Words{"A\rB"};
        // The explicit lengths carry the NUL along: four bytes of text and CR LF make 6 in the
        // file, and 4 remain in the entry.
        QTest::newRow("Greek bytes and a NUL")
            << QByteArray("\xC1\xC2\x00\xC3\r\n", 6) << Words{std::string("\xC1\xC2\x00\xC3", 4)};
    }
    void readerKeepsEveryLineWhole() {
        QFETCH(QByteArray, file);
        QFETCH(Words, entries);
        TempDir dir;
        // The same bytes go into both files, so both lists must be read by the same rules.
        dir.Write(kSavedList1, Bytes(file.toStdString()));
        dir.Write(kSavedList2, Bytes(file.toStdString()));
        LoadFilteredLists(dir.File(""));
        QCOMPARE(FilteredWordsLang1, entries);
        QCOMPARE(FilteredWordsLang2, entries);
    }

    void noFilesGiveEmptyListsAndClosingWritesEmptyFiles() {
        TempDir dir;
        LoadFilteredLists(dir.File(""));
        QVERIFY(FilteredWordsLang1.empty());
        QVERIFY(FilteredWordsLang2.empty());
        // Saving nothing still creates both files, each with zero bytes.
        SaveFilteredLists(kEnglish, {}, dir.File(""));
        QCOMPARE(FileNames(dir), (Words{kSavedList1, kSavedList2}));
        QVERIFY(TempDir::Read(dir.File(kSavedList1)).empty());
        QVERIFY(TempDir::Read(dir.File(kSavedList2)).empty());
    }

    void writtenLinesEndInCrLfAndReadBackTheSame() {
        TempDir dir;
        const Words english{"ALPHA", "", std::string(200, 'W')};
        // English is the shown language, so its rows are passed as the argument and the Greek ones
        // are taken from this global.
        FilteredWordsLang2 = {"\xC1\xC2", "\xC3"};
        QVERIFY(SaveFilteredLists(kEnglish, english, dir.File("")));
        // A save uses the globals up. Whoever needs the lists afterwards has to load them again,
        // as is done below.
        QVERIFY(FilteredWordsLang1.empty() && FilteredWordsLang2.empty());
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList1))),
                 "ALPHA\r\n\r\n" + std::string(200, 'W') + "\r\n");
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList2))), std::string("\xC1\xC2\r\n\xC3\r\n"));
        // Nothing but the two files is left behind.
        QCOMPARE(FileNames(dir), (Words{kSavedList1, kSavedList2}));

        LoadFilteredLists(dir.File(""));
        QCOMPARE(FilteredWordsLang1, english);
        QCOMPARE(FilteredWordsLang2, (Words{"\xC1\xC2", "\xC3"}));
    }

    // A whole run: loaded at set-up, moved by direction switches, saved while Greek is shown.
    void runEndingOnGreekSavesTheShownRowsAndTheEnglishListAsItWasLeft() {
        TempDir dir;
        dir.Write(kSavedList1, Bytes("KAA\r\nKAB\r\n"));
        dir.Write(kSavedList2, Bytes("\xC1\xC1\xC1\r\n"));
        LoadFilteredLists(dir.File(""));

        FakePageHost host;
        // No dictionary is passed: adding words and switching lists work without one.
        FilteredPage page(host);
        page.MoveListsForDirection(0, kEnglish);
        page.AddWord("KAC");
        // KAC is only on the page until this switch, which stores the shown rows in
        // FilteredWordsLang1. Without that step the save below would not write it.
        page.MoveListsForDirection(kEnglish, kGreek);
        page.AddWord("\xC1\xC1\xC2");
        // Greek is shown now, so its rows come from the page, while the English ones come from the
        // global as the switch left it.
        SaveFilteredLists(kGreek, page.Rows(), dir.File(""));

        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList1))), std::string("KAA\r\nKAB\r\nKAC\r\n"));
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList2))),
                 std::string("\xC1\xC1\xC1\r\n\xC1\xC1\xC2\r\n"));
        QVERIFY(FilteredWordsLang1.empty() && FilteredWordsLang2.empty());
    }

    void aSourceOtherThanEnglishOrGreekWritesNothing() {
        TempDir dir;
        // Language 0 matches neither file, so none is created, yet both globals are emptied all
        // the same.
        SaveFilteredLists(0, {"KAA"}, dir.File(""));
        QVERIFY(FileNames(dir).empty());
        QVERIFY(FilteredWordsLang1.empty() && FilteredWordsLang2.empty());
    }

    // A directory in a file's place cannot be replaced, whoever runs the test.
    void lang1ThatCannotBeWrittenLeavesBothFilesAlone() {
        TempDir dir;
        std::filesystem::create_directory(dir.File(kSavedList1));
        dir.Write(kSavedList2, Bytes("OLD\r\n"));
        std::string error;
        // lang1 is written first, and its failure ends the save. Otherwise the leftover word from
        // init would replace OLD in lang2.
        QVERIFY(!SaveFilteredLists(kEnglish, {"NEW"}, dir.File(""), &error));
        QVERIFY2(error.find(kSavedList1) != std::string::npos, error.c_str());
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList2))), std::string("OLD\r\n"));
        QCOMPARE(FileNames(dir), (Words{kSavedList1, kSavedList2}));
        // The globals are emptied after a failed save too, so it cannot be repeated from them.
        QVERIFY(FilteredWordsLang1.empty() && FilteredWordsLang2.empty());
    }

    void lang2ThatCannotBeWrittenStillLetsLang1BeWritten() {
        TempDir dir;
        std::filesystem::create_directory(dir.File(kSavedList2));
        std::string error;
        // lang1 is already in place when lang2 fails and is not taken back. The result is still
        // false, and the error text says which of the two was saved.
        QVERIFY(!SaveFilteredLists(kEnglish, {"NEW"}, dir.File(""), &error));
        QVERIFY2(error.find(kSavedList2) != std::string::npos, error.c_str());
        QVERIFY2(error.find("lang1.sav was saved; lang2.sav is kept") != std::string::npos,
                 error.c_str());
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList1))), std::string("NEW\r\n"));
        QCOMPARE(FileNames(dir), (Words{kSavedList1, kSavedList2}));
    }

    // What is in a list's place but cannot be read gives an empty list, says why, and is never
    // written over: not a folder, a pipe (read without waiting for a writer), or a file the user
    // took the read right from.
    void aListThatCannotBeReadIsKeptAndNotWritten_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("write-only file") << "write-only";
    }
    void aListThatCannotBeReadIsKeptAndNotWritten() {
        QFETCH(QString, kind);
        // Permission bits do not stop root from reading, so this case would prove nothing there.
        if (kind == "write-only" && geteuid() == 0) QSKIP("root reads any file");
        TempDir dir;
        const std::string list = dir.File(kSavedList1);
        if (kind == "folder") std::filesystem::create_directory(list);
        // Nobody opens this pipe for writing, so a reader that waited for a writer would hang the
        // test here.
        if (kind == "pipe") QCOMPARE(::mkfifo(list.c_str(), 0644), 0);
        if (kind == "write-only") {
            dir.Write(kSavedList1, Bytes("CAT\r\nDOG\r\nMY OWN WORDS\r\n"));
            // Leaves the owner the write right alone: the file could be overwritten but not read.
            std::filesystem::permissions(list, std::filesystem::perms::owner_write);
        }
        dir.Write(kSavedList2, Bytes("\xC1\r\n"));
        // The result holds one text for each list: the reason, with the path, if it could not be
        // read, and empty if it could.
        const UnreadLists unread = LoadFilteredLists(dir.File(""));
        QVERIFY(FilteredWordsLang1.empty());
        QCOMPARE(FilteredWordsLang2, Words{"\xC1"});
        QVERIFY2(unread[0].find(list) != std::string::npos, unread[0].c_str());
        QVERIFY(unread[1].empty());

        std::string error;
        // Handing the reasons back makes the save skip lang1 and still succeed, so true does not
        // mean that NEW was written. Greek is saved as usual.
        QVERIFY2(SaveFilteredLists(kEnglish, {"NEW"}, dir.File(""), &error, unread), error.c_str());
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList2))), std::string("\xC1\r\n"));
        if (kind == "write-only") {
            // The test itself needs the read right to compare the contents.
            std::filesystem::permissions(list, std::filesystem::perms::owner_all);
            QCOMPARE(Text(TempDir::Read(list)), std::string("CAT\r\nDOG\r\nMY OWN WORDS\r\n"));
        } else {
            // Each line covers both kinds: the folder must still be a folder and no pipe, and the
            // pipe the reverse.
            QCOMPARE(std::filesystem::is_directory(list), kind == "folder");
            QCOMPARE(std::filesystem::is_fifo(list), kind == "pipe");
        }
        QCOMPARE(FileNames(dir), (Words{kSavedList1, kSavedList2}));
    }

    void anUnwritableFolderKeepsItsFiles() {
        if (geteuid() == 0) QSKIP("root writes into any folder");
        TempDir dir;
        dir.Write(kSavedList1, Bytes("OLD1\r\n"));
        dir.Write(kSavedList2, Bytes("OLD2\r\n"));
        // Without the write right on the folder, no file can be created, renamed or removed in it,
        // though its files can still be read.
        std::filesystem::permissions(
            dir.File(""), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        SaveFilteredLists(kGreek, {"NEW"}, dir.File(""));
        // Given back so that the folder's contents can be deleted again.
        std::filesystem::permissions(dir.File(""), std::filesystem::perms::owner_all);
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList1))), std::string("OLD1\r\n"));
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList2))), std::string("OLD2\r\n"));
    }

    // A small file system of its own, filled up: the lists that do not fit are not saved, and
    // the files of the last run stay whole.
    void aFullDiskKeepsThePreviousFiles() {
        TempDir dir;
        // Declared after the folder it is mounted on, so its destructor runs before the folder's.
        SmallFileSystem disk(dir.File(""));
        if (!disk.mounted()) QSKIP("needs root to mount a small tmpfs");
        dir.Write(kSavedList1, Bytes("OLD1\r\n"));
        dir.Write(kSavedList2, Bytes("OLD2\r\n"));

        // lang1 fits, lang2 does not: lang1 is replaced, lang2 kept.
        const Words fits(100, std::string(100, 'A'));     // about 10 KB
        // Each line takes 102 bytes with its CR LF, so the list above needs 10,200 bytes and this
        // one 102,000.
        const Words tooBig(1000, std::string(100, 'B'));  // about 100 KB
        FilteredWordsLang2 = tooBig;
        std::string error;
        // False although lang1 was saved: a single list that does not fit makes the whole result a
        // failure.
        QVERIFY(!SaveFilteredLists(kEnglish, fits, dir.File(""), &error));
        QVERIFY2(
            error.find(std::string(kSavedList2) + ": No space left on device") != std::string::npos,
            error.c_str());
        QCOMPARE(ReadSavedList(dir.File(kSavedList1)), fits);
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList2))), std::string("OLD2\r\n"));
        QCOMPARE(FileNames(dir), (Words{kSavedList1, kSavedList2}));  // no temporary left

        // Nothing fits any more: both files stay as they are.
        dir.Write("filler", std::vector<uint8_t>(disk.freeBytes(), 'x'));
        // The save before emptied the globals, so the Greek list is set again.
        FilteredWordsLang2 = {"NEW2"};
        QVERIFY(!SaveFilteredLists(kEnglish, Words(50, "NEW1"), dir.File(""), &error));
        // Still the words of the first save, and neither NEW1 nor a shortened file.
        QCOMPARE(ReadSavedList(dir.File(kSavedList1)), fits);
        QCOMPARE(Text(TempDir::Read(dir.File(kSavedList2))), std::string("OLD2\r\n"));
        QCOMPARE(FileNames(dir), (Words{"filler", kSavedList1, kSavedList2}));
    }

    void aMissingFolderWritesNothing() {
        TempDir dir;
        const std::string missing = dir.File("missing");
        SaveFilteredLists(kEnglish, {"NEW"}, missing);
        // A save does not create the folder it is told to write to.
        QVERIFY(!std::filesystem::exists(missing));
        LoadFilteredLists(missing);
        QVERIFY(FilteredWordsLang1.empty() && FilteredWordsLang2.empty());
    }
};

}  // namespace

// Returns 0 when all tests pass. The page test in this class creates a widget, so a QApplication
// must exist before the call.
int RunSavedListsTest(int argc, char** argv) {
    SavedListsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SavedListsTest.moc"
