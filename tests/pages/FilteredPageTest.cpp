// The Filtered page: adding words, showing translations, and what clicks and keys do to the list.
#include <QTest>

#include <memory>

#include "Dictionary.h"
#include "FakePageHost.h"
#include "FilteredPage.h"
#include "FullRowListView.h"
#include "ListDictionary.h"
#include "PagesTests.h"
#include "SavedLists.h"

using namespace mondaro;

using Words = std::vector<std::string>;
// Data columns are stored by meta type, so the alias is declared here for addColumn<Words> and
// QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Words)

namespace {

// Drives a real FilteredPage with mouse, keys and direct calls, then checks its rows, the focus
// and selection of its list, and the calls recorded by a fake host. QTest runs initTestCase once,
// then init and cleanup around each test and each data row, so the open dictionary is shared while
// host, page and the two global word lists start fresh. Expected texts come from the same word
// list the dictionary was opened from, by word number.
class FilteredPageTest : public QObject {
    Q_OBJECT

private:
    // Asked of the page each time, because init builds a new page, and with it a new list, for
    // every test.
    FullRowListView* List() const { return page_->filteredList(); }
    // The point is in viewport coordinates, so clicks must go to the viewport and not to the list
    // itself.
    QPoint RowCentre(int row) const {
        return List()->visualRect(List()->model()->index(row, 0)).center();
    }
    // The call the host gets for the translation of English word n.
    std::string ShowOf(int n) const { return "show " + words_.Greek(n); }
    // The first `count` English words, and the page filled with them.
    Words FirstWords(int count) const {
        Words words;
        // Word numbers start at 1 and rows at 0, so row r holds word r + 1: after Fill(3), row 1
        // shows word 2.
        for (int n = 1; n <= count; ++n)
            words.push_back(words_.English(n));
        return words;
    }
    void Fill(int count) { page_->SetRows(FirstWords(count)); }

    ListDictionary words_;
    Dictionary dictionary_;
    FakePageHost host_;
    // Declared last, so it is destroyed before the host and the dictionary it was given.
    std::unique_ptr<FilteredPage> page_;

private slots:
    // A failure here keeps QTest from running the tests, and the dictionary's own error text says
    // why.
    void initTestCase() { QVERIFY2(words_.Open(dictionary_), dictionary_.error().c_str()); }

    void init() {
        // The recorder is replaced before the page exists, so calls from an earlier test are gone
        // and the languages are back to English and Greek.
        host_ = FakePageHost();
        FilteredWordsLang1.clear();
        FilteredWordsLang2.clear();
        page_ = std::make_unique<FilteredPage>(host_, dictionary_);
        page_->show();
        // Clicks are aimed at row rectangles, so the window has to be on screen and laid out
        // before a test starts.
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    }
    void cleanup() { page_.reset(); }

    void addWordSkipsOnlyARepeatOfTheLastItem_data() {
        QTest::addColumn<Words>("added");
        QTest::addColumn<Words>("rows");
        QTest::newRow("same word twice") << Words{"KAA", "KAA"} << Words{"KAA"};
        // Only the last item counts: when the second KAA comes, the last one is KAB, so it is
        // added.
        QTest::newRow("A B A") << Words{"KAA", "KAB", "KAA"} << Words{"KAA", "KAB", "KAA"};
        QTest::newRow("case counts") << Words{"KAA", "kaa"} << Words{"KAA", "kaa"};
        // An empty list has no last item to repeat, so the first empty word goes in. The second
        // equals it and is skipped.
        QTest::newRow("empty word into empty list") << Words{"", ""} << Words{""};
        // Comparing just the length of the shorter word would take the second one for a repeat and
        // lose it.
        QTest::newRow("prefix is not the same")
            << Words{"KAB", "KAB: ONE"} << Words{"KAB", "KAB: ONE"};
    }
    void addWordSkipsOnlyARepeatOfTheLastItem() {
        QFETCH(Words, added);
        QFETCH(Words, rows);
        for (const std::string& word : added)
            page_->AddWord(word);
        QCOMPARE(page_->Rows(), rows);
    }

    void clickShowsTheTranslationOfThePressedItem() {
        page_->AddWord(words_.English(7));
        // This text has no dictionary entry. Clicking its row must clear the translation left by
        // the row before and report entry 0 for the pronunciation.
        page_->AddWord("NOT A HEADWORD");
        page_->AddWord(words_.English(3));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(2));
        QCOMPARE(host_.LastCall(), ShowOf(3));
        QCOMPARE(host_.pronounced.back(), 3);  // the headword's entry, for its pronunciation
        QCOMPARE(List()->FocusedRow(), 2);
        QCOMPARE(List()->SelectedRows(), std::vector<int>{2});

        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(1));
        QCOMPARE(host_.LastCall(), std::string("clear"));
        QCOMPARE(host_.pronounced.back(), 0);
    }

    void translationOfTheFocusedItemOrNone() {
        Fill(3);
        // Row -1 stands for the focused item, and without one the translation is cleared.
        page_->ShowItemTranslation(-1);  // nothing focused yet
        QCOMPARE(host_.LastCall(), std::string("clear"));

        // The second argument is the selection and the third the focus. Row 1 is focused but not
        // selected, so -1 must find word 2 through the focus alone.
        List()->SetRowState(1, false, true);
        page_->ShowItemTranslation(-1);
        QCOMPARE(host_.LastCall(), ShowOf(2));
        // Showing marks the focused item selected as well.
        QCOMPARE(List()->SelectedRows(), std::vector<int>{1});

        page_->ShowItemTranslation(0);
        QCOMPARE(host_.LastCall(), ShowOf(1));
        page_->ShowItemTranslation(3);  // past the end
        QCOMPARE(host_.LastCall(), std::string("clear"));
    }

    void greekItemsAreLookedUpInGreek() {
        // The languages change after the page was built, so the page has to ask the host for them
        // later than in its constructor.
        host_.source = kGreek;
        host_.target = kEnglish;
        page_->AddWord(words_.Greek(5));
        page_->ShowItemTranslation(0);
        QCOMPARE(host_.LastCall(), "show " + words_.English(5));
    }

    void doubleClickingTheOnlyItemEmptiesListAndTranslation() {
        page_->AddWord(words_.English(4));
        // With one item no row is left under the pointer after the delete, so the rest of the
        // double click cannot select another one and the clear stays the last call.
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(0));
        QCOMPARE(List()->RowCount(), 0);
        QCOMPARE(host_.LastCall(), std::string("clear"));
    }

    // Called directly: the test's double click would press the row again after the delete.
    void doubleClickDeletesTheFocusedItemAndSelectsTheNewFocus() {
        // The item that takes the focus is no headword: only the delete itself selects it.
        page_->SetRows({words_.English(1), words_.English(2), "NO HEADWORD", words_.English(4)});
        // Deleting row 1 moves the item below it up, so the focus keeps the number 1 but now lies
        // on the text without an entry, which clears the translation.
        List()->SetRowState(1, false, true);
        page_->OnDoubleClick();
        QCOMPARE(page_->Rows(), (Words{words_.English(1), "NO HEADWORD", words_.English(4)}));
        QCOMPARE(List()->FocusedRow(), 1);
        QCOMPARE(List()->SelectedRows(), std::vector<int>{1});
        QCOMPARE(host_.LastCall(), std::string("clear"));

        // The last item: the focus goes to the new last one.
        List()->clearSelection();
        // Row 2 is the last of three. Deleting it leaves rows 0 and 1, so the focus drops to 1.
        // The selection was cleared first, or row 1 could still be selected from the step before.
        List()->SetRowState(2, false, true);
        page_->OnDoubleClick();
        QCOMPARE(List()->RowCount(), 2);
        QCOMPARE(List()->FocusedRow(), 1);
        QCOMPARE(List()->SelectedRows(), std::vector<int>{1});
        QCOMPARE(host_.LastCall(), std::string("clear"));
    }

    void doubleClickWithoutAFocusedItemDeletesNothing() {
        Fill(2);
        // Filling the list focuses no row, so there is nothing to delete, but the translation is
        // still cleared.
        page_->OnDoubleClick();
        QCOMPARE(List()->RowCount(), 2);
        QCOMPARE(host_.LastCall(), std::string("clear"));
    }

    void deleteRemovesEverySelectedItemAndSelectsTheTopVisibleOne() {
        Fill(40);
        List()->scrollTo(List()->model()->index(10, 0), QAbstractItemView::PositionAtTop);
        QCOMPARE(List()->TopRow(), 10);
        // Three separate rows are selected and one of them has the focus. The delete must follow
        // the selection and leave the rows between them, such as 13, alone.
        List()->SetRowState(12, true, true);
        List()->SetRowState(14, true, false);
        List()->SetRowState(30, true, false);
        QTest::keyClick(List(), Qt::Key_Delete);

        QCOMPARE(List()->RowCount(), 37);
        Words rows = page_->Rows();
        // These are word numbers, one above the selected rows 12, 14 and 30.
        for (int gone : {13, 15, 31})
            QVERIFY(std::find(rows.begin(), rows.end(), words_.English(gone)) == rows.end());
        // Read after the delete, since removing rows can change which one is on top. Focus,
        // selection and translation must all agree on it.
        const int top = List()->TopRow();
        QVERIFY(top > 0);  // the scrolled list's top, not its first row
        QCOMPARE(List()->FocusedRow(), top);
        QCOMPARE(List()->SelectedRows(), std::vector<int>{top});
        // Rows and word numbers no longer differ by one below the deleted items: row 12 now holds
        // word 14. The number is therefore found from the row's text.
        QCOMPARE(host_.LastCall(), "show " + words_.Greek(EnglishAt(rows, top)));
    }

    void deletingEverythingEmptiesTheTranslation() {
        Fill(2);
        List()->SetRowState(0, true, true);
        List()->SetRowState(1, true, false);
        QTest::keyClick(List(), Qt::Key_Delete);
        QCOMPARE(List()->RowCount(), 0);
        QCOMPARE(host_.LastCall(), std::string("clear"));
    }

    // The key comes before the view moves its focus: the translation is that of the item the
    // focus moves to.
    void upAndDownShowTheItemTheFocusMovesTo_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");  // the word number, or "" for no call
        QTest::newRow("up in the middle") << 1 << int(Qt::Key_Up) << "1";
        // The focus cannot move up from row 0, yet word 1 is shown again. Down on the last row, in
        // contrast, makes no call.
        QTest::newRow("up on the first") << 0 << int(Qt::Key_Up) << "1";
        QTest::newRow("down in the middle") << 1 << int(Qt::Key_Down) << "3";
        QTest::newRow("down on the last") << 2 << int(Qt::Key_Down) << "";
        // With -1 the test sets neither selection nor focus before the key.
        QTest::newRow("no selection") << -1 << int(Qt::Key_Down) << "";
    }
    void upAndDownShowTheItemTheFocusMovesTo() {
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(QString, shown);
        Fill(3);
        if (selected >= 0) List()->SetRowState(selected, true, true);
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key(key));
        // The whole call record is compared, so filling the list and setting its row must make no
        // call, and the key at most one.
        if (shown.isEmpty())
            QVERIFY(host_.calls.empty());
        else
            QCOMPARE(host_.calls, std::vector<std::string>{ShowOf(shown.toInt())});
    }

    void directionSwitchesKeepEachLanguagesList() {
        FilteredWordsLang1 = {"ENGLISH ONE"};
        FilteredWordsLang2 = {words_.Greek(1), words_.Greek(2)};
        // Language 0 means that no list was shown before, so the page's empty rows must not
        // overwrite either stored list.
        page_->MoveListsForDirection(0, kEnglish);  // the first switch saves nothing
        QCOMPARE(page_->Rows(), Words{"ENGLISH ONE"});
        page_->AddWord(words_.English(9));

        // The added word was only on the page until now. The switch stores the shown rows as the
        // English list, then shows the Greek one.
        page_->MoveListsForDirection(kEnglish, kGreek);
        QCOMPARE(page_->Rows(), (Words{words_.Greek(1), words_.Greek(2)}));
        QCOMPARE(FilteredWordsLang1, (Words{"ENGLISH ONE", words_.English(9)}));
        page_->AddWord(words_.Greek(3));

        page_->MoveListsForDirection(kGreek, kEnglish);
        QCOMPARE(page_->Rows(), (Words{"ENGLISH ONE", words_.English(9)}));
        QCOMPARE(FilteredWordsLang2, (Words{words_.Greek(1), words_.Greek(2), words_.Greek(3)}));

        page_->MoveListsForDirection(kEnglish, kEnglish);  // no switch: nothing moves
        QCOMPARE(page_->Rows(), (Words{"ENGLISH ONE", words_.English(9)}));
    }

private:
    // Gives the word number behind a row's text. A row outside the list, -1 included, makes at()
    // throw instead of reading past the end.
    int EnglishAt(const Words& rows, int row) const {
        return words_.EnglishNumber(rows.at(size_t(row)));
    }
};

}  // namespace

// Needs an existing QApplication, because the test creates widgets. The result is 0 when all tests
// pass, and the arguments let QTest options through.
int RunFilteredPageTest(int argc, char** argv) {
    FilteredPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FilteredPageTest.moc"
