/*
 * Drives a word list whose rows are single-byte Greek text and checks what leaves it: names and
 * states for accessibility, plain and rich text on the clipboard, menu item states, and signals.
 * The tests share one rule about which word a row stands for: a row that opens with the byte 0xBB
 * stands for the selected headword, while another row stands for itself. Each test builds its own
 * fixture, but the clipboard belongs to the application and keeps its content from one test to the
 * next.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "Clipboard.h"
#include "ContextMenuFixture.h"
#include "ControlsTests.h"
#include "OwnerDrawMenu.h"
#include "WordListBox.h"

using namespace mondaro;

namespace {

constexpr int kGreek = 17;

// A Greek word list of three rows, the last a phrase under the head of the row above.
struct ListFixture {
    // The visible text is σπίτι, σπιτικό and "» του σπάσους"-like bytes in the Greek Windows
    // encoding; the third row starts with 0xBB, which makes it a continuation.
    ListFixture() {
        list.resize(200, 120);
        list.textLanguage = kGreek;
        for (const char* row : {"\xF3\xF0\xDF\xF4\xE9", "\xF3\xF0\xE9\xF4\xE9\xEA\xFC",
                                "\xBB \xF4\xEF\xF5 \xE4\xDC\xF3\xEF\xF5\xF2"})
            list.AddRow(row);
        list.show();
    }
    QPoint RowCentre(int row) const { return list.RowRect(row).center(); }

    // Declared before the list, so it is constructed first and destroyed after the list is gone.
    ContextMenuFixture menu;
    WordListBox list;
};

// Gives an empty array when the clipboard has no data, so a check with contains() fails cleanly
// instead of dereferencing null.
QByteArray RichTextOnTheClipboard() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr ? data->data(kRichTextMime) : QByteArray();
}

}  // namespace

class WordListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAreReadOutInUnicodeAndTheSelectedOneAsSelected() {
        ListFixture fixture;
        fixture.list.SetSelectedRow(1);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&fixture.list);
        QVERIFY(list != nullptr);
        // The count is checked first because a failed QCOMPARE leaves the test, which keeps the
        // child() calls below from using a missing row.
        QCOMPARE(list->childCount(), 3);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QString::fromUtf8("σπίτι"));
        QCOMPARE(list->child(1)->text(QAccessible::Name), QString::fromUtf8("σπιτικό"));
        QVERIFY(!list->child(0)->state().selected);
        QVERIFY(list->child(1)->state().selected);
    }

    void menuOffersAddToFilteredAndCopyOnlyWithASelection() {
        ListFixture fixture;
        QWidget* viewport = fixture.list.viewport();
        // Both requests use the same point, so the selection is the only difference between them.
        // It turns on the first and third flags and leaves the other three off.
        const std::optional<ContextItems> none = ContextMenuFixture::Request(viewport, {5, 5});
        QVERIFY(none.has_value());
        QVERIFY(*none == (ContextItems{false, false, false, false, false}));
        fixture.list.SetSelectedRow(0);
        const std::optional<ContextItems> selected = ContextMenuFixture::Request(viewport, {5, 5});
        QVERIFY(selected.has_value());
        QVERIFY(*selected == (ContextItems{true, false, true, false, false}));
    }

    void copyTakesTheRowOrForAContinuationTheSelectedHeadword() {
        ListFixture fixture;
        // Differs from row 0 on purpose of the check: copying row 0 must give the row's own text,
        // and only row 2 may give this headword.
        fixture.list.selectedHeadword = "\xF3\xF0\xE9\xF4\xE9\xEA\xFC \xF4\xEF\xF5";
        fixture.list.SetSelectedRow(0);
        // Row 0 is copied through the context menu, row 2 by calling RunCommand directly, so both
        // ways into the command are covered.
        ContextMenuFixture::Request(fixture.list.viewport(), fixture.RowCentre(0),
                                    OwnerDrawMenu::kCopy);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("σπίτι"));
        // Rich text carries the original bytes as hex escapes, so 0xF3 appears as \'F3, under a
        // Greek font. In RTF \fs counts half points, so 24 means 12 points.
        QVERIFY(RichTextOnTheClipboard().contains("Arial Greek;}}{\\f4\\fs24 \\'F3\\'F0\\'DF"));
        fixture.list.SetSelectedRow(2);
        fixture.list.RunCommand(OwnerDrawMenu::kCopy);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("σπιτικό του"));
    }

    // The copy keys do what the menu's Copy does, and move nothing.
    void copyKeysCopyTheSelectedWord_data() {
        // Qt Test runs the slot of the same name without _data once for each row added here, and
        // QFETCH finds the columns by these names.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << 0 << QString::fromUtf8("σπίτι");
        QTest::newRow("Ctrl+Insert, a continuation row")
            << int(Qt::Key_Insert) << 2 << QString::fromUtf8("σπιτικό του");
    }
    void copyKeysCopyTheSelectedWord() {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(QString, copied);
        ListFixture fixture;
        fixture.list.selectedHeadword = "\xF3\xF0\xE9\xF4\xE9\xEA\xFC \xF4\xEF\xF5";
        QTest::mouseClick(fixture.list.viewport(), Qt::LeftButton, Qt::NoModifier,
                          fixture.RowCentre(row));
        // Created after the click, so it records only signals caused by the key press.
        // QTest::keyClick with a Ctrl modifier also sends a press of the Ctrl key itself, which is
        // the one the loop below accepts.
        QSignalSpy keys(&fixture.list, &WordListBox::navigationKey);
        QTest::keyClick(&fixture.list, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QVERIFY(RichTextOnTheClipboard().contains("Arial Greek"));
        QCOMPARE(fixture.list.SelectedRow(), row);
        // The page hears only of the Ctrl key itself, never of the copy key.
        for (const QList<QVariant>& heard : keys)
            QCOMPARE(heard.at(0).toInt(), int(Qt::Key_Control));
    }

    void addToFilteredHandsOnTheSameWord() {
        ListFixture fixture;
        fixture.list.selectedHeadword = "HEAD";
        // Three commands follow but one signal is expected: the first has no selection and the
        // last is not handled by the list. Row 2 is a continuation, so the signal carries "HEAD"
        // and not the row's text.
        QSignalSpy chosen(&fixture.list, &WordListBox::addToFilteredChosen);
        fixture.list.RunCommand(OwnerDrawMenu::kAddToFiltered);  // no selection: nothing
        fixture.list.SetSelectedRow(2);
        fixture.list.RunCommand(OwnerDrawMenu::kAddToFiltered);
        fixture.list.RunCommand(OwnerDrawMenu::kPaste);  // not a command of the list
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).value<std::string>(), std::string("HEAD"));
    }

    // The mark counts only as the first byte: "\xBB OF CARDS" gives the headword, while "A \xBB B"
    // comes back whole. An empty row gives an empty word, not the headword.
    void wordOfRow_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("headword") << QByteArray("HOUSE") << QByteArray("HOUSE");
        QTest::newRow("continuation") << QByteArray("\xBB OF CARDS") << QByteArray("HEAD");
        QTest::newRow("the mark further in") << QByteArray("A \xBB B") << QByteArray("A \xBB B");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void wordOfRow() {
        QFETCH(QByteArray, row);
        QFETCH(QByteArray, word);
        QCOMPARE(QByteArray::fromStdString(WordOfRow(row.toStdString(), "HEAD")), word);
    }
};

// Needs a QApplication to exist already, since the tests create widgets. The result is that of
// qExec, which is zero when every test passes.
int RunWordListBoxTest(int argc, char** argv) {
    WordListBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WordListBoxTest.moc"
