/*
 * Drives a WordListPage over an opened dictionary and checks what its list box, scroll bar and
 * host end up holding. The fake host records the translations, history items and filtered words
 * the page sends, and words_ supplies the expected text by entry number. Entries count from 1,
 * rows from 0 within a window, and window k starts at entry 150k + 1, so the expected numbers come
 * from converting between the two. init builds a new page and clears the host for each test, while
 * the dictionary is opened once and shared.
 */
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

#include "Dictionary.h"
#include "Language.h"
#include "ListDictionary.h"
#include "OwnerDrawMenu.h"
#include "PagesTests.h"
#include "WordListBox.h"
#include "WordListHost.h"
#include "WordListPage.h"

using namespace mondaro;

namespace {

class FakeHost : public WordListHost {
public:
    void ShowTranslation(const TranslationRecord& record) override {
        // A record without texts is stored as an empty string, so shown grows by one on each call.
        shown.push_back(record.count > 0 ? std::string(record.texts) : std::string());
    }
    int CurrentTab() const override { return tab; }
    int HistoryCount() const override { return int(history.size()); }
    std::string HistoryItem(int index) const override { return history.at(size_t(index)); }
    void InsertHistoryItem(const std::string& headword) override {
        history.insert(history.begin(), headword);
        ++inserts;
    }
    void AddToFiltered(const std::string& headword) override { filtered.push_back(headword); }
    int SourceLanguage() const override { return kEnglish; }
    int TargetLanguage() const override { return kGreek; }

    int tab = 0;
    int inserts = 0;
    std::vector<std::string> shown, history, filtered;
};

constexpr int kVisibleRows = 10;

// Qt Test feeds a slot from the one with the same name plus _data. host_ and dictionary_ are
// declared before page_, which is given both, so the page is destroyed first.
class WordListPageTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any data function; historyTimer_data relies on that when it reads words_.
    // If it fails, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY2(words_.Open(dictionary_), dictionary_.error().c_str()); }

    // Assigning to host_ clears what the last test recorded. list_ comes from the page, so it has
    // to be fetched again for each new one.
    void init() {
        host_ = FakeHost();
        page_ = std::make_unique<WordListPage>(host_, dictionary_);
        list_ = page_->listBox();
        int frame = 2 * 2;
        page_->resize(220, kVisibleRows * list_->RowHeight() + frame);
        page_->ResetToFirstWindow();
        page_->show();
        // The list box must show few enough rows for the top row to reach 151.
        QCOMPARE(list_->VisibleRowCount(), kVisibleRows);
    }
    void cleanup() { page_.reset(); }

    // LoadWindow takes the first entry and returns the index of the last row. From entry 1 the
    // list holds entries 1 to 164, so the 14 from 151 on also belong to the next window. From 301
    // the dictionary ends first: 450 - 301 = 149.
    void loadWindowFillsUpTo164Rows() {
        QCOMPARE(page_->LoadWindow(1), 163);
        QCOMPARE(list_->RowCount(), 164);
        QCOMPARE(list_->RowText(163), words_.English(164));
        QCOMPARE(page_->LoadWindow(301), 149);
        QCOMPARE(list_->RowCount(), 150);
        QCOMPARE(list_->RowText(149), words_.English(450));
    }

    void phrasesUnderOneHeadShowTheHeadOnce() {
        // The phrases must directly follow their head. In the window from entry 1, entry n is on
        // row n - 1, so the head is on row head - 1.
        int head = words_.EnglishNumber("KAB");
        QVERIFY(head > 0);
        QCOMPARE(words_.English(head + 1), std::string("KAB: ONE"));
        QCOMPARE(words_.English(head + 2), std::string("KAB: TWO"));
        page_->LoadWindow(1);
        QCOMPARE(list_->RowText(head - 1), std::string("KAB"));
        // The single byte BB replaces the head and its colon. The space after it also ends the hex
        // escape.
        QCOMPARE(list_->RowText(head), std::string("\xBB ONE"));
        QCOMPARE(list_->RowText(head + 1), std::string("\xBB TWO"));
    }

    void goToEntry_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("top");
        QTest::newRow("1") << 1 << 0 << 0 << 0;
        QTest::newRow("150") << 150 << 0 << 149 << 148;
        QTest::newRow("151") << 151 << 1 << 0 << 0;
        QTest::newRow("301") << 301 << 2 << 0 << 0;
        // The last window has only 150 rows, so the check cuts the top row of 148 to 150 - 10 =
        // 140.
        QTest::newRow("last") << 450 << 2 << 149 << 148;
    }
    void goToEntry() {
        QFETCH(int, entry);
        QFETCH(int, window);
        QFETCH(int, row);
        QFETCH(int, top);
        page_->GoToEntry(entry);
        page_->ShowSelectedTranslation();
        QCOMPARE(page_->windowIndex, window);
        QCOMPARE(list_->SelectedRow(), row);
        QCOMPARE(list_->TopRow(), std::min(top, list_->RowCount() - kVisibleRows));
        QCOMPARE(list_->RowText(row), words_.English(entry));
        QCOMPARE(host_.shown.back(), words_.Greek(entry));
        // The bar counts in tens from the entry gone to: 150 gives 149 / 10 = 14, and 151 gives
        // 15.
        QCOMPARE(page_->scrollBar()->value(), (entry - 1) / 10);
    }

    void goToEntryIgnoresEntriesBelowOne() {
        page_->GoToEntry(200);
        page_->GoToEntry(0);
        page_->GoToEntry(-1);
        QCOMPARE(page_->windowIndex, 1);
        QCOMPARE(SelectedWord(), words_.English(200));
    }

    void keyDownCrossesIntoTheNextWindow() {
        page_->GoToEntry(140);
        // The presses go past entry 164, the last one window 0 can hold, so the window has to
        // change on the way.
        for (int entry = 141; entry <= 175; ++entry) {
            QTest::keyClick(list_, Qt::Key_Down);
            QCOMPARE(SelectedWord(), words_.English(entry));
            QCOMPARE(host_.shown.back(), words_.Greek(entry));
        }
        QCOMPARE(page_->windowIndex, 1);
    }

    void keyUpFromRowZeroOfWindowOneSelectsEntry150() {
        page_->GoToEntry(151);
        QCOMPARE(list_->SelectedRow(), 0);
        for (int entry = 150; entry >= 130; --entry) {
            QTest::keyClick(list_, Qt::Key_Up);
            QCOMPARE(page_->windowIndex, 0);
            QCOMPARE(SelectedWord(), words_.English(entry));
        }
    }

    void pageKeysStepAPageThroughEveryWindow() {
        // A page is one row less than the view, here 9. The entries go 1, 10, 19 and so on to 442,
        // then stop at 450 instead of 451; on the way back 9 is followed by 1, not 0.
        int page = kVisibleRows - 1;
        page_->GoToEntry(1);
        int entry = 1;
        while (entry < ListDictionary::kWordCount) {
            QTest::keyClick(list_, Qt::Key_PageDown);
            entry = std::min(entry + page, ListDictionary::kWordCount);
            QCOMPARE(SelectedWord(), words_.English(entry));
        }
        QCOMPARE(page_->windowIndex, 2);
        while (entry > 1) {
            QTest::keyClick(list_, Qt::Key_PageUp);
            entry = std::max(entry - page, 1);
            QCOMPARE(SelectedWord(), words_.English(entry));
        }
        QCOMPARE(page_->windowIndex, 0);
    }

    void endAndHome() {
        QTest::keyClick(list_, Qt::Key_End);
        QCOMPARE(page_->windowIndex, 2);
        QCOMPARE(SelectedWord(), words_.English(ListDictionary::kWordCount));
        // End puts the bar at 450 / 10 = 45, one more than the 449 / 10 = 44 that GoToEntry gives
        // for the same entry.
        QCOMPARE(page_->scrollBar()->value(), ListDictionary::kWordCount / 10);
        QTest::keyClick(list_, Qt::Key_Home);
        QCOMPARE(page_->windowIndex, 0);
        QCOMPARE(list_->TopRow(), 0);
        QCOMPARE(SelectedWord(), words_.English(1));
    }

    // Lines down past the window boundary and back up keep row i showing entry 150k + i + 1.
    void scrollLinesKeepTheRowToEntryMapping() {
        // Entry 21 is on row 20 and the row before it goes on top, so the top entry is 20.
        page_->GoToEntry(21);
        int top = 20;
        QCOMPARE(TopWord(), words_.English(top));
        auto* bar = page_->scrollBar();
        for (int step = 0; step < 150; ++step) {
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCOMPARE(TopWord(), words_.English(++top));
            QCOMPARE(bar->value(), top / 10);
        }
        QCOMPARE(page_->windowIndex, 1);
        // The top has gone from entry 20 to 170, and the selection made in window 0 does not carry
        // over to window 1.
        QCOMPARE(list_->SelectedRow(), -1);
        ClickRow(list_->TopRow() + 3);
        QCOMPARE(list_->selectedHeadword, words_.English(top + 3));
        QCOMPARE(host_.shown.back(), words_.Greek(top + 3));
        for (int step = 0; step < 40; ++step) {
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(TopWord(), words_.English(--top));
        }
        QCOMPARE(page_->windowIndex, 0);
    }

    // A phrase row shows only what follows its head; the menu's commands take the whole entry,
    // whether the row was reached by typing or by the list's own keys.
    void copyAndAddToFilteredOfAPhraseRowTakeTheWholeHeadword() {
        const int phrase = words_.EnglishNumber("KAB: ONE");
        page_->GoToEntry(phrase);
        // Makes sure the row itself is shortened; otherwise copying the row's text would pass as
        // well.
        QCOMPARE(list_->RowText(list_->SelectedRow()).front(), '\xBB');
        list_->RunCommand(OwnerDrawMenu::kCopy);
        QCOMPARE(QApplication::clipboard()->text(), QString("KAB: ONE"));
        QTest::keyClick(list_, Qt::Key_Down);
        list_->RunCommand(OwnerDrawMenu::kAddToFiltered);
        QCOMPARE(host_.filtered, std::vector<std::string>{"KAB: TWO"});
    }

    void wheelScrollsOneLinePerMessage() {
        page_->GoToEntry(21);
        QCOMPARE(TopWord(), words_.English(20));
        // Three notches in one message still move one line, since the size of the delta does not
        // count. A delta of zero moves up: the top entry goes 20, 21, 20, 19.
        Wheel(-3 * 120);
        QCOMPARE(TopWord(), words_.English(21));
        Wheel(120);
        Wheel(0);
        QCOMPARE(TopWord(), words_.English(19));
    }

    void thumbDragPutsEntry10pOnTop_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("topEntry");
        QTest::addColumn<int>("window");
        QTest::newRow("0") << 0 << 1 << 0;
        QTest::newRow("14") << 14 << 140 << 0;
        // Position p stands for entry 10p + 1, with the entry before it on top. For 15 that is
        // entry 151, on row 0 of window 1 with no row before it, so 151 itself is on top.
        QTest::newRow("15: entry 150 lies before window 1") << 15 << 151 << 1;
        QTest::newRow("20") << 20 << 200 << 1;
        QTest::newRow("40") << 40 << 400 << 2;
    }
    void thumbDragPutsEntry10pOnTop() {
        QFETCH(int, position);
        QFETCH(int, topEntry);
        QFETCH(int, window);
        // This puts the bar at 25, which no data row uses: setSliderPosition does nothing when the
        // position stays the same.
        page_->GoToEntry(260);
        page_->scrollBar()->setSliderPosition(position);
        QCOMPARE(page_->windowIndex, window);
        QCOMPARE(TopWord(), words_.English(topEntry));
        QCOMPARE(page_->scrollBar()->value(), position);
        QCOMPARE(page_->currentEntry, 10 * position + 1);
        QCOMPARE(list_->SelectedRow(), -1);
    }

    void doubleClickAddsTheFullHeadwordToFiltered() {
        page_->OnDoubleClick();
        QVERIFY(host_.filtered.empty());
        int phrase = words_.EnglishNumber("KAB: TWO");
        page_->GoToEntry(phrase);
        QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, RowCentre(phrase - 1));
        QCOMPARE(list_->RowText(list_->SelectedRow()), std::string("\xBB TWO"));
        QCOMPARE(list_->selectedHeadword, std::string("KAB: TWO"));
        QCOMPARE(host_.filtered, std::vector<std::string>{"KAB: TWO"});
    }

    void historyTimer_data() {
        QTest::addColumn<int>("tabAtThirdSecond");
        QTest::addColumn<QByteArrayList>("history");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("inserts");
        QByteArray shown = QByteArray::fromStdString(words_.English(5));
        QTest::newRow("once on the Main tab") << 0 << QByteArrayList{} << true << 1;
        QTest::newRow("before another first item") << 0 << QByteArrayList{"KZZ"} << true << 1;
        QTest::newRow("not on the Filtered tab") << 1 << QByteArrayList{} << true << 0;
        QTest::newRow("not a repeat of the first item")
            << 0 << QByteArrayList{shown, "KZZ"} << true << 0;
        QTest::newRow("nothing selected") << 0 << QByteArrayList{} << false << 0;
    }
    void historyTimer() {
        QFETCH(int, tabAtThirdSecond);
        QFETCH(QByteArrayList, history);
        QFETCH(bool, selected);
        QFETCH(int, inserts);
        for (const QByteArray& item : history)
            host_.history.push_back(item.toStdString());
        if (selected) page_->GoToEntry(5);
        page_->ShowSelectedTranslation();
        // Showing a translation starts the count at zero. Three ticks add nothing, and the fourth
        // decides by the tab open at that moment. The ten after it add nothing more, so a word
        // passed over on the fourth tick is not added later.
        QCOMPARE(page_->timerTicks, 0);
        for (int tick = 0; tick < 3; ++tick)
            page_->OnHistoryTimer();
        QCOMPARE(host_.inserts, 0);
        host_.tab = tabAtThirdSecond;
        page_->OnHistoryTimer();
        host_.tab = 0;
        for (int tick = 0; tick < 10; ++tick)
            page_->OnHistoryTimer();
        QCOMPARE(host_.inserts, inserts);
        if (inserts > 0) QCOMPARE(host_.history.front(), words_.English(5));
    }

    void layoutAndSunkenFrame() {
        QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Dark, QColor(10, 0, 0));      // button shadow
        palette.setColor(QPalette::Light, QColor(20, 0, 0));     // button highlight
        palette.setColor(QPalette::Shadow, QColor(30, 0, 0));    // 3-D dark shadow
        palette.setColor(QPalette::Midlight, QColor(40, 0, 0));  // 3-D light
        // The application's palette is put back right after the grab, before any check: a failed
        // QCOMPARE returns from the function and would leave these colours to later tests.
        QApplication::setPalette(palette);
        page_->resize(200, 150);
        QImage image = page_->grab().toImage();
        QApplication::setPalette(saved);

        auto red = [&](int x, int y) { return qRed(image.pixel(x, y)); };
        QCOMPARE(red(0, 0), 10);
        QCOMPARE(red(198, 0), 10);
        QCOMPARE(red(0, 148), 10);
        // The light right and bottom edges take the two corners they share with the dark ones. One
        // pixel further in, shadow is at the top left and midlight at the bottom right.
        QCOMPARE(red(199, 0), 20);
        QCOMPARE(red(0, 149), 20);
        QCOMPARE(red(199, 149), 20);
        QCOMPARE(red(1, 1), 30);
        QCOMPARE(red(198, 148), 40);

        // The bar's width depends on the style, so it is asked for. The frame leaves 196 by 146
        // pixels, which list and bar share without a gap.
        int w = page_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page_.get());
        QCOMPARE(page_->scrollBar()->geometry(), QRect(200 - w - 2, 2, w, 146));
        QCOMPARE(list_->geometry(), QRect(2, 2, 200 - w - 4, 146));
        QCOMPARE(list_->objectName(), QString("1000"));
        QCOMPARE(page_->scrollBar()->objectName(), QString("1011"));
    }

private:
    // Gives the row's text, not the headword, so for a phrase row it is the shortened form and
    // differs from words_.English.
    std::string SelectedWord() const {
        int row = list_->SelectedRow();
        return row < 0 ? std::string("(none)") : list_->RowText(row);
    }
    std::string TopWord() const { return list_->RowText(list_->TopRow()); }
    QPoint RowCentre(int row) const { return list_->RowRect(row).center(); }
    void ClickRow(int row) {
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, RowCentre(row));
    }

    // Only the angle delta is set. sendEvent delivers at once, so the caller can check the result
    // on its next line.
    void Wheel(int delta) {
        QPointF at(10, 10);
        QWheelEvent wheel(at, list_->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list_->viewport(), &wheel);
    }

    ListDictionary words_;
    Dictionary dictionary_;
    FakeHost host_;
    std::unique_ptr<WordListPage> page_;
    WordListBox* list_ = nullptr;
};

}  // namespace

// Stands outside the unnamed namespace so that main can link to it. The result is zero when every
// test passes.
int RunWordListPageTest(int argc, char** argv) {
    WordListPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WordListPageTest.moc"
