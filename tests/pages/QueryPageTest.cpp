// The Query page: result translations, double clicks to the Filtered list, the stop button.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "Dictionary.h"
#include "FakePageHost.h"
#include "FilteredPage.h"
#include "Language.h"
#include "ListDictionary.h"
#include "Messages.h"
#include "OwnerDrawMenu.h"
#include "PagesTests.h"
#include "QueryPage.h"
#include "ToolBar.h"
#include "WordListBox.h"

using namespace mondaro;

namespace {

// Drives a QueryPage joined to a FilteredPage, both reporting to one fake host. Results go in as
// word numbers; the tests select, double click, copy or clear them and check what the list shows,
// what the host was told and which words reached the Filtered list. The rest covers the layout of
// the result list in whole rows and the two ways to a stop request, the private message and the
// latched button. Pages and host are new for each test, while the opened dictionary is shared.
class QueryPageTest : public QObject {
    Q_OBJECT

private:
    WordListBox* Results() const { return page_->resultList(); }
    // In viewport coordinates. The row should be scrolled into view, or the click misses it.
    QPoint RowCentre(int row) const { return Results()->RowRect(row).center(); }
    std::string ShowOf(int n) const { return "show " + words_.Greek(n); }

    ListDictionary words_;
    Dictionary dictionary_;
    FakePageHost host_;
    std::unique_ptr<FilteredPage> filtered_;
    // Works with the Filtered page passed to its constructor, so it is declared after that page
    // and reset before it.
    std::unique_ptr<QueryPage> page_;

private slots:
    void initTestCase() { QVERIFY2(words_.Open(dictionary_), dictionary_.error().c_str()); }

    void init() {
        host_ = FakePageHost();
        // Built first because the query page takes it by reference. It is not shown here: the
        // tests read its contents through Rows().
        filtered_ = std::make_unique<FilteredPage>(host_, dictionary_);
        page_ = std::make_unique<QueryPage>(host_, dictionary_, *filtered_);
        // As the direction sets it: the results are numbers of English words.
        Results()->textLanguage = kEnglish;
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    }
    void cleanup() {
        // The reverse of the order in init, so the query page never outlives the Filtered page it
        // adds words to.
        page_.reset();
        filtered_.reset();
    }

    void startsWithAFullRangeAndADisabledStopButton() {
        QCOMPARE(page_->progressBar()->minimum(), 1);
        QCOMPARE(page_->progressBar()->maximum(), 1000);
        // The value equals the minimum, so the bar starts out empty.
        QCOMPARE(page_->progressBar()->value(), 1);
        QCOMPARE(page_->stopBar()->ButtonCount(), 1);
        QVERIFY(page_->stopBar()->Button(0).disabled);
        QCOMPARE(page_->stopBar()->Button(0).message, UM_STOP_SEARCH);
    }

    void selectingAResultShowsItsTranslation() {
        // A number past the list names no headword.
        page_->AddResults({10, 11, 100000});
        QTest::mouseClick(Results()->viewport(), Qt::LeftButton, {}, RowCentre(0));
        QCOMPARE(host_.LastCall(), ShowOf(10));
        // The keys move the selection one row at a time, and each move must show its translation
        // without a click: row 1 is word 11, row 2 the number without a headword.
        QTest::keyClick(Results(), Qt::Key_Down);
        QCOMPARE(host_.LastCall(), ShowOf(11));
        QTest::keyClick(Results(), Qt::Key_Down);
        QCOMPARE(host_.LastCall(), std::string("clear"));

        page_->ClearResults();
        page_->ShowResultTranslation();  // nothing selected
        QCOMPARE(host_.LastCall(), std::string("clear"));
    }

    // Rows are word numbers; what the user and a screen reader meet are the words themselves.
    void resultRowsReadOutAndCopyTheirWords() {
        page_->AddResults({10, 11});
        // A second batch is added after the first and does not replace it, so word 12 becomes row
        // 2.
        page_->AddResults({12});
        QCOMPARE(Results()->RowCount(), 3);
        QCOMPARE(Results()->RowText(2), words_.English(12));
        // Qt keeps and owns this interface, so the test must not delete it.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Results());
        QVERIFY(list != nullptr);
        QCOMPARE(list->childCount(), 3);
        // The accessible name is the word itself, not its number 11.
        QCOMPARE(list->child(1)->text(QAccessible::Name),
                 QString::fromStdString(words_.English(11)));
        QTest::mouseClick(Results()->viewport(), Qt::LeftButton, {}, RowCentre(2));
        QVERIFY(list->child(2)->state().selected);
        // Emptied first, so that the text found afterwards can only come from this copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Results(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(words_.English(12)));
    }

    // Emptying a long list leaves nothing behind: no rows, no selection, the top row first.
    void clearingManyResultsEmptiesTheList() {
        std::vector<int> numbers;
        // The remainder keeps the numbers within 1 to 400, repeated a hundred times: i = 399 gives
        // 400 and i = 400 gives 1 again.
        for (int i = 0; i < 40000; ++i)
            numbers.push_back(1 + i % 400);
        page_->AddResults(numbers);
        // Selection and top row are put far down the list, where values left over after clearing
        // would point past its end.
        Results()->SetSelectedRow(39000);
        Results()->SetTopRow(38990);
        page_->ClearResults();
        QCOMPARE(Results()->RowCount(), 0);
        QCOMPARE(Results()->SelectedRow(), -1);
        QCOMPARE(Results()->TopRow(), 0);
        // One new row must come up unselected, which shows that the old selection was dropped and
        // not just hidden by the empty list.
        page_->AddResults({10});
        QCOMPARE(Results()->RowText(0), words_.English(10));
        QCOMPARE(Results()->SelectedRow(), -1);
    }

    // The list lays out a batch as it comes, so the window paints the rows and the scroll bar
    // they need together, not the rows first and the scroll bar in a second paint.
    void aBatchAndItsScrollBarAreLaidOutAtOnce() {
        QScrollBar* bar = Results()->verticalScrollBar();
        QVERIFY(!bar->isVisible());
        std::vector<int> numbers;
        // Three times the visible rows is sure to need scrolling. With 10 visible rows, 30 numbers
        // go in and the bar's maximum becomes 30 - 10 = 20, the last row that can be on top.
        for (int i = 1; i <= 3 * Results()->VisibleRowCount(); ++i)
            numbers.push_back(i);
        page_->AddResults(numbers);
        // No events are processed between adding and this check, so the layout must be done inside
        // AddResults itself.
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum(), int(numbers.size()) - Results()->VisibleRowCount());
        page_->ClearResults();
        QVERIFY(!bar->isVisible());
    }

    void rightPressSelectsAndShowsTheTranslationOfItsRow() {
        page_->AddResults({10, 11});
        // Row 0 is selected first, so the right press has to move the selection and replace the
        // translation of word 10.
        QTest::mouseClick(Results()->viewport(), Qt::LeftButton, {}, RowCentre(0));
        QTest::mouseClick(Results()->viewport(), Qt::RightButton, {}, RowCentre(1));
        QCOMPARE(Results()->SelectedRow(), 1);
        QCOMPARE(host_.LastCall(), ShowOf(11));
    }

    void theLastVisibleResultIsAWholeRow() {
        const int rows = Results()->viewport()->height();
        // No remainder means that the viewport ends exactly at the bottom edge of a row.
        QCOMPARE(rows % Results()->RowHeight(), 0);
        // The height may be rounded up to a whole row, but the list must still end above the
        // progress bar.
        QVERIFY(Results()->geometry().bottom() < page_->progressBar()->y());
        // The row height is the page's font's, not the font the direction gives the list.
        const int height = Results()->RowHeight();
        QFont big = Results()->font();
        // A size far from the page's font, so a row height that followed the list's font would
        // clearly change.
        big.setPixelSize(40);
        Results()->setFont(big);
        QCOMPARE(Results()->RowHeight(), height);
        QCOMPARE(height, QFontMetrics(page_->font()).height());
    }

    void wholeRowsHeightRoundsToTheRoomThereIs_data() {
        QTest::addColumn<int>("templateHeight");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("height");
        // Rows 13 high inside a border of 4.
        QTest::newRow("up to the next row when it fits") << 128 << 137 << 134;
        // Nine rows need 9 * 13 + 4 = 121 and ten need 134. A template of 128 lies between them:
        // ten rows fit into 137 but not into 133, so here nine are left.
        QTest::newRow("down when the next row does not") << 128 << 133 << 121;
        QTest::newRow("already whole") << 121 << 121 << 121;
        // One row needs 13 + 4 = 17, and that minimum wins even over the maximum of 12.
        QTest::newRow("never below one row") << 10 << 12 << 17;
    }
    void wholeRowsHeightRoundsToTheRoomThereIs() {
        QFETCH(int, templateHeight);
        QFETCH(int, maximum);
        QFETCH(int, height);
        QCOMPARE(WholeRowsHeight(templateHeight, 13, 4, maximum), height);
    }

    void doubleClickCopiesTheResultToTheFilteredList() {
        page_->AddResults({20, 21});
        QTest::mouseDClick(Results()->viewport(), Qt::LeftButton, {}, RowCentre(0));
        // Word 20 is already the last item of the Filtered list, so this second double click adds
        // nothing. After word 21 it is added again, which gives 20, 21, 20.
        QTest::mouseDClick(Results()->viewport(), Qt::LeftButton, {}, RowCentre(0));
        QTest::mouseDClick(Results()->viewport(), Qt::LeftButton, {}, RowCentre(1));
        QTest::mouseDClick(Results()->viewport(), Qt::LeftButton, {}, RowCentre(0));
        QCOMPARE(
            filtered_->Rows(),
            (std::vector<std::string>{words_.English(20), words_.English(21), words_.English(20)}));
        // The result list keeps its results.
        QCOMPARE(Results()->RowCount(), 2);
    }

    void addToFilteredFromTheMenuReachesTheFilteredList() {
        page_->AddResults({10});
        Results()->SetSelectedRow(0);
        // The command works on the selected row, so a row is selected first. No menu needs to be
        // opened for it.
        Results()->RunCommand(OwnerDrawMenu::kAddToFiltered);
        QCOMPARE(filtered_->Rows(), std::vector<std::string>{words_.English(10)});
    }

    void stopMessageAsksForAStopOnlyWithItsOwnNumber_data() {
        QTest::addColumn<int>("message");
        QTest::addColumn<quint64>("wParam");
        QTest::addColumn<int>("stops");
        // The stop message counts only when wParam is 0x407. With 0 the same message is ignored.
        QTest::newRow("stop button") << UM_STOP_SEARCH << quint64(0x407) << 1;
        QTest::newRow("other wParam") << UM_STOP_SEARCH << quint64(0) << 0;
        // Carrying its own number in wParam does not turn another message into a stop request.
        QTest::newRow("other message") << UM_START_QUERY << quint64(UM_START_QUERY) << 0;
    }
    void stopMessageAsksForAStopOnlyWithItsOwnNumber() {
        QFETCH(int, message);
        QFETCH(quint64, wParam);
        QFETCH(int, stops);
        // The answer is 0 in all three cases, so it does not tell the sender whether a stop was
        // requested. Only the host's counter does.
        QCOMPARE(SendPrivateMessage(page_.get(), message, uintptr_t(wParam), 0), intptr_t(0));
        QCOMPARE(host_.stopRequests, stops);
    }

    void pressingTheLatchedStopButtonRequestsAStop() {
        ToolBar* bar = page_->stopBar();
        const QPoint centre = bar->rect().center();
        // The bar has a single button, and its centre is taken as a point on that button.
        QTest::mouseClick(bar, Qt::LeftButton, {}, centre);
        QCOMPARE(host_.stopRequests, 0);  // disabled while no search runs

        // Latching also makes the button take presses, which it refused while disabled.
        QVERIFY(bar->SetButtonLatched(0, true));  // what the search does when it starts
        QTest::mouseMove(bar, centre);
        QTest::mousePress(bar, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, centre);
        // Press and release together make one request, not one each.
        QCOMPARE(host_.stopRequests, 1);
    }
};

}  // namespace

// Runs the class on the QApplication that must already exist, and returns 0 when all tests pass.
int RunQueryPageTest(int argc, char** argv) {
    QueryPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QueryPageTest.moc"
