/*
 * Drives a FullRowListView with real mouse and key events and checks its rows, selection, signals,
 * painting, clipboard and accessibility. Most tests build a ViewFixture, which shows the view in a
 * window under the test palette, then add rows and act on the view. Painting is checked by
 * grabbing the viewport and counting pixels that differ from an expected colour, in areas worked
 * out from the header's sections and the row rectangles. Inserting rows refits the last column, so
 * a test that needs its own column widths sets them after adding its rows.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "Clipboard.h"
#include "ContextMenuFixture.h"
#include "ControlsTests.h"
#include "FullRowListView.h"
#include "ListHeader.h"
#include "OwnerDrawMenu.h"

using namespace mondaro;
using namespace testing_support;

namespace {

// A translation view with its two columns (one fifth for the label, the rest for the text)
// beside a line edit that can take the focus away from it.
struct ViewFixture {
    // Builds the window from the outside in: the view and the line edit become children of the
    // window through the layout, and the columns come last because their widths depend on the
    // viewport.
    explicit ViewFixture(
        FullRowListView::Selection selection = FullRowListView::Selection::Single) {
        window.resize(320, 240);
        auto* layout = new QVBoxLayout(&window);
        view = new FullRowListView(selection, FullRowListView::HeaderVisibility::Shown);
        other = new QLineEdit;
        layout->addWidget(view);
        layout->addWidget(other);
        // The window is shown before the viewport is measured, because the layout gives the view
        // its real width only then.
        window.show();
        const int width = view->viewport()->width();
        view->InsertColumn(0, "POFS", width / 5);
        // The second column takes what the division leaves over, so no pixel is lost: a viewport
        // of 302 gives 60 and 242.
        view->InsertColumn(1, "Translation", width - width / 5);
    }

    // Appends each pair by inserting at the current row count, and writes the text into the row
    // that InsertRow reports. The strings are bytes in the view's text language, not UTF-8.
    void AddRows(std::initializer_list<std::pair<const char*, const char*>> rows) {
        for (const auto& [label, text] : rows) {
            const int row = view->InsertRow(view->RowCount(), label);
            view->SetItemText(row, 1, text);
        }
    }

    QRect RowRect(int row) const { return view->visualRect(view->model()->index(row, 0)); }
    int ColumnStart(int column) const { return view->header()->sectionViewportPosition(column); }
    // The end is the first pixel after the column, so it can be compared with the viewport's width
    // directly: a start of 60 and a size of 240 end at 300.
    int ColumnEnd(int column) const {
        return ColumnStart(column) + view->header()->sectionSize(column);
    }
    // The picture is of the viewport, without the header, so the coordinates from RowRect and
    // ColumnStart can be used in it as they are.
    QImage Picture() const { return view->viewport()->grab().toImage(); }

    // Declared before the window, so the test colours are in place when the widgets are made and
    // the old palette comes back after the window is gone.
    TestPalette palette;
    QWidget window;
    // The window owns both child widgets and deletes them; these pointers must not be deleted by a
    // test.
    FullRowListView* view;
    QLineEdit* other;
};

}  // namespace

class FullRowListViewTest : public QObject {
    Q_OBJECT

private slots:
    // Texts go in and come out as the same bytes, and rows or columns that do not exist are
    // tolerated: a read gives an empty string and a write changes nothing.
    void rowsKeepTheirBytes() {
        FullRowListView view;
        view.InsertColumn(0, "", 50);
        view.InsertColumn(1, "", 50);
        // Row 5 of an empty list becomes row 0. The next insertion at 0 pushes N down to row 1,
        // which is why the text below goes to row 1.
        QCOMPARE(view.InsertRow(5, "N"), 0);  // past the end appends
        QCOMPARE(view.InsertRow(0, "V"), 0);
        // A negative row is refused with -1 and adds nothing; the count of 2 below confirms it.
        QCOMPARE(view.InsertRow(-1, "X"), -1);
        view.SetItemText(1, 1, "\xE1\xE2 & b");
        QCOMPARE(view.RowCount(), 2);
        QCOMPARE(view.ItemText(0, 0), std::string("V"));
        QCOMPARE(view.ItemText(1, 0), std::string("N"));
        QCOMPARE(view.ItemText(1, 1), std::string("\xE1\xE2 & b"));
        QCOMPARE(view.ItemText(0, 1), std::string());
        QCOMPARE(view.ItemText(7, 0), std::string());
        view.SetItemText(0, 9, "ignored");
        view.DeleteRow(0);
        QCOMPARE(view.ItemText(0, 0), std::string("N"));
        view.DeleteRow(3);
        view.DeleteAllRows();
        QCOMPARE(view.RowCount(), 0);
    }

    void insertedRowMakesTheLastColumnFillTheView() {
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        // The last column is made too narrow first, so that only a refit by the insertion can
        // bring its end back to the edge.
        view.header()->resizeSection(1, 30);
        fixture.AddRows({{"N", "word"}});
        QCOMPARE(fixture.ColumnEnd(1), view.viewport()->width());
        // Enough rows for the vertical scroll bar: the column still ends at the client edge.
        for (int i = 0; i < 40; ++i)
            fixture.AddRows({{"V", "more"}});
        // The scroll bar appears when the view lays out its rows, which may happen later in the
        // event loop, so the test waits for it. Its arrival narrows the viewport, and the column
        // has to shrink with it to keep a horizontal bar away.
        QTRY_VERIFY(view.verticalScrollBar()->isVisible());
        QCOMPARE(fixture.ColumnEnd(1), view.viewport()->width());
        QVERIFY(!view.horizontalScrollBar()->isVisible());
    }

    void releaseOverTheHeaderRefitsTheLastColumn() {
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        // Widening column 0 pushes column 1 out of the view without a refit: with a viewport of
        // 300 the first column grows from 60 to 100 and the second ends at 340.
        view.header()->resizeSection(0, 100);
        QVERIFY(fixture.ColumnEnd(1) > view.viewport()->width());
        // The release is sent to the header's viewport, the widget that receives the mouse there,
        // as at the end of a dragged column border.
        QTest::mouseRelease(view.header()->viewport(), Qt::LeftButton, {}, QPoint(50, 5));
        QCOMPARE(fixture.ColumnEnd(1), view.viewport()->width());
    }

    void rowHeightFollowsTheWindowFontNotTheRowFont() {
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        QFont windowFont = view.font();
        windowFont.setPixelSize(13);
        view.setFont(windowFont);
        QFont rowFont;
        rowFont.setPixelSize(30);
        view.SetRowFont(&rowFont);
        fixture.AddRows({{"N", "a"}, {"V", "b"}});
        // The height is the window font's pixel size plus 4: 13 gives 17, and 20 gives 24 further
        // down. The row font of 30 would need far more, so it plainly takes no part.
        QCOMPARE(fixture.RowRect(1).height(), 17);
        windowFont.setPixelSize(20);
        view.setFont(windowFont);
        // The font changes while rows exist, and the new height may arrive with a delayed layout,
        // so the check is repeated until it holds.
        QTRY_COMPARE(fixture.RowRect(1).height(), 24);
        // Row 0 starts at 0 and has the new height too, so row 1 starts at 24.
        QCOMPARE(fixture.RowRect(1).top(), 24);
    }

    void pressAnywhereOnARowSelectsAndFocusesIt_data() {
        QTest::addColumn<int>("x");
        // With the widths set in the test, column 0 covers 0 to 39 and column 1 covers 40 to 239,
        // so 5 and 150 fall inside them and 300 past both.
        QTest::newRow("column 0") << 5;
        QTest::newRow("column 1") << 150;
        QTest::newRow("right of every column") << 300;
    }
    void pressAnywhereOnARowSelectsAndFocusesIt() {
        QFETCH(int, x);
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        fixture.AddRows({{"N", "a"}, {"V", "b"}, {"ADV", "c"}});
        // Narrow columns leave room to the right of the row.
        view.header()->resizeSection(0, 40);
        // Set after the rows went in, since an insertion would stretch this column to the view's
        // edge again and leave no free space beside it.
        view.header()->resizeSection(1, 200);
        QSignalSpy clicked(&view, &FullRowListView::rowClicked);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          QPoint(x, fixture.RowRect(1).center().y()));
        QCOMPARE(view.SelectedRows(), std::vector<int>{1});
        QCOMPARE(view.FocusedRow(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    }

    void rightPressSelectsTheRowAndTellsTheOwner() {
        ViewFixture fixture(FullRowListView::Selection::Multiple);
        FullRowListView& view = *fixture.view;
        fixture.AddRows({{"N", "a"}, {"V", "b"}, {"ADV", "c"}});
        // Row 0 starts out selected, so the check for row 2 alone shows that a right press
        // replaces the selection, even in a view that allows several rows.
        view.SetRowState(0, true, true);
        QSignalSpy clicked(&view, &FullRowListView::rowClicked);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {},
                          QPoint(150, fixture.RowRect(2).center().y()));
        QCOMPARE(view.FocusedRow(), 2);
        QCOMPARE(view.SelectedRows(), std::vector<int>{2});
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 2);
    }

    // A block of rows keeps its own order and moves the rows behind it: B and C inserted at 1 into
    // A, D give A, B, C, D.
    void manyRowsGoInAtOnceInTheirOrder() {
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        fixture.AddRows({{"A", ""}, {"D", ""}});
        // Narrowed after AddRows, so the width checked at the end comes from InsertRows and not
        // from the rows added before.
        view.header()->resizeSection(1, 30);
        view.InsertRows(1, {"B", "C"});
        view.InsertRows(99, {"E"});  // past the end appends
        // Neither a negative position nor an empty block changes the list, so X does not turn up
        // in the final order.
        view.InsertRows(-1, {"X"});
        view.InsertRows(0, {});
        std::vector<std::string> rows;
        for (int row = 0; row < view.RowCount(); ++row)
            rows.push_back(view.ItemText(row, 0));
        QCOMPARE(rows, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
        QCOMPARE(fixture.ColumnEnd(1), view.viewport()->width());
    }

    // Replacing the rows reads as deleting them all and inserting the new ones, whether their
    // number grows, stays or shrinks.
    void replacedRowsShowOnlyTheNewTextsWithNothingSelected() {
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        fixture.AddRows({{"N", "ONE"}, {"V", "TWO"}});
        view.SetRowState(1, true, true);
        // Joins the two columns with a colon, so a text left over from an old row shows up in the
        // comparison: D without a second text must read "D:".
        auto texts = [&view] {
            std::vector<std::string> all;
            for (int row = 0; row < view.RowCount(); ++row)
                all.push_back(view.ItemText(row, 0) + ":" + view.ItemText(row, 1));
            return all;
        };
        // The row count stays at 2 here, the case where old rows could simply be overwritten. The
        // selection and the focus of row 1 must go all the same.
        view.ReplaceRows({{"A", "ALPHA"}, {"B", "BETA"}});
        QCOMPARE(texts(), (std::vector<std::string>{"A:ALPHA", "B:BETA"}));
        QCOMPARE(view.FocusedRow(), -1);
        QVERIFY(view.SelectedRows().empty());
        // A row may bring fewer texts than there are columns. D lands on row 1, where BETA stood,
        // and its second column must come out empty.
        view.ReplaceRows({{"C", "GAMMA"}, {"D"}, {"E", "EPSILON"}});
        QCOMPARE(texts(), (std::vector<std::string>{"C:GAMMA", "D:", "E:EPSILON"}));
        view.ReplaceRows({{"", "NOTHING"}});
        QCOMPARE(texts(), (std::vector<std::string>{":NOTHING"}));
        QCOMPARE(fixture.ColumnEnd(1), view.viewport()->width());
        view.ReplaceRows({});
        QCOMPARE(view.RowCount(), 0);
    }

    void pressBelowTheRowsSelectsNothing() {
        ViewFixture fixture;
        fixture.AddRows({{"N", "a"}});
        QSignalSpy clicked(fixture.view, &FullRowListView::rowClicked);
        // One row ends far above a height of 150, so the press hits empty space. The owner is
        // still told of it, with -1 for the row.
        QTest::mouseClick(fixture.view->viewport(), Qt::LeftButton, {}, QPoint(50, 150));
        QVERIFY(fixture.view->SelectedRows().empty());
        QCOMPARE(clicked.at(0).at(0).toInt(), -1);
    }

    // SetRowState takes the row, whether it is selected and whether it has the focus. In a
    // single-selection view a new selected row replaces the old one; in a multiple one the
    // selections add up.
    void rowStateFollowsTheSelectionKind() {
        ViewFixture single;
        single.AddRows({{"N", "a"}, {"V", "b"}, {"ADV", "c"}});
        single.view->SetRowState(0, true, true);
        single.view->SetRowState(2, true, true);
        QCOMPARE(single.view->SelectedRows(), std::vector<int>{2});
        QCOMPARE(single.view->FocusedRow(), 2);
        // Clearing both flags on the focused row leaves the view with no focused row at all, read
        // as -1, rather than passing the focus to a neighbour.
        single.view->SetRowState(2, false, false);
        QVERIFY(single.view->SelectedRows().empty());
        QCOMPARE(single.view->FocusedRow(), -1);

        ViewFixture multiple(FullRowListView::Selection::Multiple);
        multiple.AddRows({{"a", ""}, {"b", ""}, {"c", ""}});
        multiple.view->SetRowState(2, true, false);
        multiple.view->SetRowState(0, true, true);
        // The rows come back in ascending order, not in the order they were selected: 2 was set
        // first, yet the list is 0, 2. The focus is kept apart from the selection and belongs to
        // row 0 alone.
        QCOMPARE(multiple.view->SelectedRows(), (std::vector<int>{0, 2}));
        QCOMPARE(multiple.view->FocusedRow(), 0);
    }

    // A QAbstractItemView without a current item picks one by itself when it gets the focus. Here
    // that must not happen, because a focused row means a choice of the user's: it enables Copy in
    // the menu.
    void gainingTheFocusFocusesNoRow() {
        ViewFixture fixture;
        fixture.AddRows({{"N", "a"}, {"V", "b"}});
        // A widget has the keyboard focus only while its window is active, so the test waits for
        // that before it moves the focus about.
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.other->setFocus(Qt::OtherFocusReason);
        fixture.view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(fixture.view->hasFocus());
        QCOMPARE(fixture.view->FocusedRow(), -1);
    }

    void keyPressReachesTheOwnerBeforeTheFocusMoves() {
        ViewFixture fixture;
        fixture.AddRows({{"N", "a"}, {"V", "b"}});
        fixture.view->SetRowState(0, true, true);
        std::vector<std::pair<int, int>> seen;  // key, focused row at that moment
        // The focused row is read inside the handler, because after keyClick returns the move has
        // already happened and the order could no longer be seen.
        QObject::connect(fixture.view, &FullRowListView::keyPressed,
                         [&](int key) { seen.emplace_back(key, fixture.view->FocusedRow()); });
        QTest::keyClick(fixture.view, Qt::Key_Down);
        QTest::keyClick(fixture.view, Qt::Key_Delete);
        QCOMPARE(seen.size(), size_t(2));
        QCOMPARE(seen[0], std::make_pair(int(Qt::Key_Down), 0));
        // The Down key has moved the focus from row 0 to row 1 by now, so Delete is reported with
        // row 1.
        QCOMPARE(seen[1], std::make_pair(int(Qt::Key_Delete), 1));
    }

    void doubleClickReportsTheRowAtItsHeight() {
        ViewFixture fixture;
        fixture.AddRows({{"N", "a"}, {"V", "b"}});
        QSignalSpy doubled(fixture.view, &FullRowListView::rowDoubleClicked);
        // The point is in the second column, so the row has to be found from the height and not
        // only over the label.
        QTest::mouseDClick(fixture.view->viewport(), Qt::LeftButton, {},
                           QPoint(200, fixture.RowRect(1).center().y()));
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.at(0).at(0).toInt(), 1);
    }

    void selectedRowIsHighlightedAcrossTheRowWithoutFocus() {
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        fixture.AddRows({{"N", "a"}, {"V", ""}});
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        view.setFocus();
        view.SetRowState(1, true, true);
        // The focus goes to the line edit before the picture is taken, since a selection must keep
        // its highlight colour in a view that has lost the focus.
        fixture.other->setFocus();
        QTRY_VERIFY(!view.hasFocus());
        const QImage picture = fixture.Picture();
        const QRect row = fixture.RowRect(1);
        // An empty translation still shows the highlight to the row's right end.
        const QRect textArea(fixture.ColumnStart(1) + 1, row.top(),
                             fixture.ColumnEnd(1) - fixture.ColumnStart(1) - 2, row.height());
        // The area leaves out one pixel at each side of the column: a column from 60 to 299 is
        // checked from 61 to 298.
        QCOMPARE(PixelsOtherThan(picture, textArea, kHighlight), 0);
        // The label is drawn in the highlight text colour on the highlight.
        bool labelInk = false;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = 0; x < fixture.ColumnEnd(0); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // The highlight is pure red and its text pure blue, so a pixel with more blue than
                // red belongs to a letter, even where smoothing has mixed the two colours.
                labelInk = labelInk || pixel.blue() > pixel.red();
            }
        QVERIFY(labelInk);
        // The row that is not selected keeps the window colour.
        const QRect unselected = fixture.RowRect(0);
        QCOMPARE(PixelsOtherThan(
                     picture,
                     QRect(fixture.ColumnEnd(1) - 20, unselected.top(), 20, unselected.height()),
                     kWindow),
                 0);
    }

    void aScrolledViewPaintsItsRowsWhereTheyNowAre() {
        // Multiple selection is needed because two rows are selected at the same time further
        // down.
        ViewFixture fixture(FullRowListView::Selection::Multiple);
        FullRowListView& view = *fixture.view;
        for (int i = 0; i < 60; ++i)
            fixture.AddRows({{"", ""}});
        view.scrollTo(view.model()->index(40, 0), QAbstractItemView::PositionAtTop);
        const int top = view.TopRow();
        QVERIFY(top > 0);
        int last = top;
        // Walks down to the last row that fits completely. A row cut off by the lower edge would
        // have part of its rectangle outside the picture.
        while (fixture.RowRect(last + 1).bottom() < view.viewport()->height())
            ++last;
        // At least one row must lie between the two, or there would be no unselected row to
        // compare with.
        QVERIFY(last > top + 1);
        // The first and the last visible row selected, the rows between them not.
        view.SetRowState(top, true, false);
        view.SetRowState(last, true, false);
        const QImage picture = fixture.Picture();
        const auto textArea = [&](int row) {
            const QRect rect = fixture.RowRect(row);
            return QRect(fixture.ColumnStart(1) + 1, rect.top(),
                         fixture.ColumnEnd(1) - fixture.ColumnStart(1) - 2, rect.height());
        };
        QCOMPARE(PixelsOtherThan(picture, textArea(top), kHighlight), 0);
        QCOMPARE(PixelsOtherThan(picture, textArea(last), kHighlight), 0);
        // If rows were painted at their unscrolled places, the highlight would miss the first or
        // last visible row or spill into this one.
        QCOMPARE(PixelsOtherThan(picture, textArea(top + 1), kWindow), 0);
    }

    void labelWiderThanColumn0IsCutAtItsEdge() {
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        fixture.AddRows({{"WWWWWWWWWWWWWWWWWWWWWWWW", ""}});
        view.header()->resizeSection(0, 30);
        // Resizing column 0 does not refit the other column, so the test asks for it; column 1
        // then starts at 30 and reaches the edge.
        view.FitLastColumn();
        const QImage picture = fixture.Picture();
        const QRect row = fixture.RowRect(0);
        QCOMPARE(fixture.ColumnEnd(0), 30);
        QVERIFY(PixelsOtherThan(picture, QRect(0, row.top(), 30, row.height()), kWindow) > 0);
        // The second column's text is empty, so ink from x = 30 on could come only from a label
        // running over its edge.
        QCOMPARE(PixelsOtherThan(picture, QRect(30, row.top(), 200, row.height()), kWindow), 0);
    }

    void longTranslationStaysOnOneLineInsideItsColumn() {
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        const std::string longText(200, 'x');
        fixture.AddRows({{"N", longText.c_str()}});
        const QImage picture = fixture.Picture();
        const QRect row = fixture.RowRect(0);
        // The margin is as wide as two spaces in the view's font, so it is measured rather than
        // fixed.
        const int offset = 2 * view.fontMetrics().horizontalAdvance(' ');
        // Ink right up to the inner edge, none in the offset before the view's right edge.
        const int inner = fixture.ColumnEnd(1) - offset;
        // With a column end of 300 and an offset of 8, ink is expected from 284 to 291 and none
        // from 292 to 299. The first check matters as much as the second: without it an empty cell
        // would pass.
        QVERIFY(PixelsOtherThan(picture, QRect(inner - offset, row.top(), offset, row.height()),
                                kWindow) > 0);
        QCOMPARE(PixelsOtherThan(picture, QRect(inner, row.top(), offset, row.height()), kWindow),
                 0);
        // The cut is made in the painting only; the stored text keeps its 200 letters.
        QCOMPARE(view.ItemText(0, 1), longText);
    }

    void rightToLeftLanguagesAlignBothColumnsRight_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("right");
        QTest::newRow("6") << 6 << true;
        QTest::newRow("24") << 24 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("17") << 17 << false;
    }
    void rightToLeftLanguagesAlignBothColumnsRight() {
        QFETCH(int, language);
        QFETCH(bool, right);
        ViewFixture fixture;
        FullRowListView& view = *fixture.view;
        // Set before the picture is taken, because the alignment is checked in what the view
        // paints.
        view.textLanguage = language;
        fixture.AddRows({{"N", "ab"}});
        const QImage picture = fixture.Picture();
        const QRect row = fixture.RowRect(0);
        for (int column : {0, 1}) {
            const int start = fixture.ColumnStart(column);
            // The texts are short enough to fit in half a column, so the ink falls on one side
            // only. Of an odd width the last pixel is left out: 61 gives two halves of 30.
            const int half = (fixture.ColumnEnd(column) - start) / 2;
            const int leftInk =
                PixelsOtherThan(picture, QRect(start, row.top(), half, row.height()), kWindow);
            const int rightInk = PixelsOtherThan(
                picture, QRect(start + half, row.top(), half, row.height()), kWindow);
            // Ink is demanded on one side as well as ruled out on the other, so a cell without any
            // text fails too.
            QVERIFY2((right ? leftInk == 0 && rightInk > 0 : leftInk > 0 && rightInk == 0),
                     qPrintable(QString("column %1").arg(column)));
        }
    }

    void headerCaptionsFollowTheirAlignment_data() {
        QTest::addColumn<bool>("right");
        QTest::newRow("left") << false;
        QTest::newRow("right") << true;
    }
    void headerCaptionsFollowTheirAlignment() {
        QFETCH(bool, right);
        ViewFixture fixture;
        ListHeader& header = *fixture.view->listHeader();
        header.SetCaptionAlignment(right ? CaptionAlignment::Right : CaptionAlignment::Left);
        // A fixed width gives the halves below known places, and the small caption font keeps the
        // caption within one of them.
        header.resizeSection(0, 120);
        QFont captionFont;
        captionFont.setPixelSize(10);
        header.SetHeaderFont(&captionFont);
        const QImage picture = header.viewport()->grab().toImage();
        // Inside the edges and the caption margins only the caption differs from the face.
        const QRect inside(6, 1, 120 - 10, header.height() - 2);
        // The inner area runs from 6 to 115, 110 pixels wide, so the left half covers 6 to 60 and
        // the right half 61 to 115.
        const QRect leftHalf(inside.x(), inside.y(), inside.width() / 2, inside.height());
        const QRect rightHalf = leftHalf.translated(inside.width() / 2, 0);
        const int leftInk = PixelsOtherThan(picture, leftHalf, kButtonFace);
        const int rightInk = PixelsOtherThan(picture, rightHalf, kButtonFace);
        QVERIFY(right ? leftInk == 0 && rightInk > 0 : leftInk > 0 && rightInk == 0);
    }

    void headerItemNarrowerThan8PixelsShowsNoCaption() {
        ViewFixture fixture;
        ListHeader& header = *fixture.view->listHeader();
        header.resizeSection(0, 9);
        const QImage picture = header.viewport()->grab().toImage();
        // The section covers 0 to 8 and pixels 1 to 7 are checked, which leaves out its edge
        // lines.
        QCOMPARE(PixelsOtherThan(picture, QRect(1, 1, 7, header.height() - 2), kButtonFace), 0);
        header.resizeSection(0, 60);
        const QImage wide = header.viewport()->grab().toImage();
        // The same check on a wide section finds the caption, which shows that the narrow one was
        // empty because of its width.
        QVERIFY(PixelsOtherThan(wide, QRect(1, 1, 58, header.height() - 2), kButtonFace) > 0);
    }

    void headerIsOptionalAndKeepsTheOwnersCaptions() {
        FullRowListView filtered(FullRowListView::Selection::Multiple,
                                 FullRowListView::HeaderVisibility::Hidden);
        QVERIFY(filtered.isHeaderHidden());
        QCOMPARE(filtered.selectionMode(), QAbstractItemView::ExtendedSelection);
        FullRowListView view;
        QCOMPARE(view.InsertColumn(0, "POFS", 40), 0);
        // A column position past the end appends, as with rows: 3 becomes 1 in a view with one
        // column. A negative one is refused with -1.
        QCOMPARE(view.InsertColumn(3, "Translation", 40), 1);
        QCOMPARE(view.InsertColumn(-1, "x", 40), -1);
        QCOMPARE(view.ColumnCaption(1), QString("Translation"));
        view.SetColumnCaption(0, QString::fromUtf8("Μέρος"));
        QCOMPARE(view.ColumnCaption(0), QString::fromUtf8("Μέρος"));
        QVERIFY(!view.listHeader()->sectionsClickable());
        // The typed accessor and Qt's own header() must give the same object, or settings made
        // through one would not show in the other.
        QCOMPARE(view.listHeader(), view.header());
    }

    // The selected headword's pronunciation follows the caption, drawn and read out by a screen
    // reader; the caption itself stays what the owner set, across a new caption too.
    void aColumnNoteFollowsItsCaptionOnScreenAndForScreenReaders() {
        FullRowListView view;
        view.InsertColumn(0, "POFS", 40);
        view.InsertColumn(1, "Translation", 200);
        ListHeader& header = *view.listHeader();
        // Measured before the note is set, so that the caption and its margins drop out of the
        // difference below and only the note remains.
        const int plain = header.CaptionWidth(1);
        const QString ipa = QString::fromUtf8("/hˈaʊs/");
        view.SetColumnNote(1, ipa);
        QCOMPARE(view.ColumnCaption(1), QString("Translation"));
        // The note is set off from the caption by three spaces, and they count towards the width.
        QCOMPARE(header.CaptionWidth(1) - plain,
                 QFontMetrics(header.font()).horizontalAdvance(QStringLiteral("   ") + ipa));
        // The caption changes while the note is set; the description read further down shows that
        // the note outlives the change.
        view.SetColumnCaption(1, QString::fromUtf8("Μετάφραση"));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(table != nullptr);
        QAccessibleInterface* cell = nullptr;
        // The cell is searched for by role and name instead of a fixed child index, so the test
        // does not depend on the order of the table's children. The search ends at the first
        // match.
        for (int i = 0; i < table->childCount() && cell == nullptr; ++i) {
            QAccessibleInterface* child = table->child(i);
            if (child && child->role() == QAccessible::ColumnHeader &&
                child->text(QAccessible::Name) == QString::fromUtf8("Μετάφραση"))
                cell = child;
        }
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Description), ipa);
        view.SetColumnNote(1, {});
        // An empty note takes the spaces away with it: what remains is the caption's own width
        // plus 10 pixels of margin.
        QCOMPARE(
            header.CaptionWidth(1),
            QFontMetrics(header.font()).horizontalAdvance(QString::fromUtf8("Μετάφραση")) + 10);
    }

    // A caption face taller than the header's own (the Arabic one) makes the header taller,
    // so its captions are not cut at the top; no face returns it to its own height.
    void theHeaderIsAsHighAsItsCaptionFont() {
        FullRowListView view;
        view.InsertColumn(0, "POFS", 40);
        ListHeader& header = *view.listHeader();
        const int own = header.sizeHint().height();
        QFont tall = header.font();
        // The pixel size is the whole line height of the header's font plus 10, so this face is
        // taller than the header's own whatever font the platform uses.
        tall.setPixelSize(QFontMetrics(header.font()).height() + 10);
        header.SetHeaderFont(&tall);
        QVERIFY(header.sizeHint().height() >= QFontMetrics(tall).height());
        QVERIFY(header.sizeHint().height() > own);
        header.SetHeaderFont(nullptr);
        QCOMPARE(header.sizeHint().height(), own);
    }

    void menuOffersCopyOnlyForAFocusedRow() {
        ContextMenuFixture menu;
        ViewFixture fixture;
        fixture.AddRows({{"N", "a"}, {"V", "b"}});
        QWidget* viewport = fixture.view->viewport();
        // Filled, yet no row focused: every item disabled.
        const auto filled = ContextMenuFixture::Request(viewport, fixture.RowRect(1).center());
        QVERIFY(filled.has_value());
        QVERIFY(*filled == (ContextItems{false, false, false, false, false}));
        // The row needs the focus for the menu; the rows were filled and the pointer was over this
        // one in the first request as well, with nothing enabled.
        fixture.view->SetRowState(1, true, true);
        const auto focused = ContextMenuFixture::Request(viewport, fixture.RowRect(1).center());
        QVERIFY(focused.has_value());
        // Only the third item has turned on; the other four stay disabled although a row is now
        // selected.
        QVERIFY(*focused == (ContextItems{false, false, true, false, false}));
    }

    void copyTakesTheLastColumnOfTheFocusedRowInItsLanguage() {
        ContextMenuFixture menu;
        ViewFixture fixture;
        fixture.view->textLanguage = 17;
        fixture.AddRows({{"N", "\xF3\xF0\xDF\xF4\xE9"}, {"V", "\xF3\xF4\xE5\xE3\xDC\xE6\xF9"}});
        fixture.view->SetRowState(0, true, false);
        // The selection is set on row 0 and the focus on row 1, so the copied word tells which of
        // the two the command follows: the focused row.
        fixture.view->SetRowState(1, false, true);
        ContextMenuFixture::Request(fixture.view->viewport(), fixture.RowRect(1).center(),
                                    OwnerDrawMenu::kCopy);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        // Plain text is converted from the bytes of language 17 to Unicode: F3 becomes σ and F4
        // becomes τ. The label V is not part of it.
        QCOMPARE(data->text(), QString::fromUtf8("στεγάζω"));
        // The rich text keeps the original bytes, each written as an escape, so F3 appears as
        // \'F3. Only the end is compared, which leaves the start of the header open.
        QVERIFY(data->data(kRichTextMime)
                    .endsWith("Arial Greek;}}{\\f4\\fs24 \\'F3\\'F4\\'E5\\'E3\\'DC\\'E6\\'F9}}"));
    }

    // Ctrl+C and Ctrl+Insert copy what the menu's Copy does, whichever cell was clicked: not
    // the view's own copy of the label cell as plain text.
    void copyKeysCopyAsTheMenuDoes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier);
        // An extra Shift must not let the key fall through to the view's own copy.
        QTest::newRow("Ctrl+Shift+C")
            << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void copyKeysCopyAsTheMenuDoes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ViewFixture fixture;
        fixture.view->textLanguage = 17;
        fixture.AddRows({{"N", "\xF3\xF0\xDF\xF4\xE9"}, {"V", "\xD3\xD4\xC5\xC3\xC1\xC6\xD9"}});
        // Emptied first, so that a word left by an earlier test cannot make this one pass.
        QApplication::clipboard()->clear();
        // The click goes to the label column on purpose: a copy of the clicked cell would give
        // "V", while the expected word stands in the second column.
        const QPoint label(fixture.ColumnStart(0) + 4, fixture.RowRect(1).center().y());
        QTest::mouseClick(fixture.view->viewport(), Qt::LeftButton, Qt::NoModifier, label);
        QTest::keyClick(fixture.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QCOMPARE(data->text(), QString::fromUtf8("ΣΤΕΓΑΖΩ"));
        QVERIFY(data->data(kRichTextMime).endsWith("\\'D3\\'D4\\'C5\\'C3\\'C1\\'C6\\'D9}}"));
    }

    void withoutAFocusedRowTheCopyKeysLeaveTheClipboard() {
        ViewFixture fixture;
        fixture.AddRows({{"N", "a"}});
        QApplication::clipboard()->setText("kept");
        // The view has the keyboard focus but no focused row, so the key arrives and finds nothing
        // to copy; the text set before must survive.
        fixture.view->setFocus();
        QTest::keyClick(fixture.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
    }

    // With a single column the last column is also the first, so Copy takes the word itself. The
    // command is run directly, without opening a menu.
    void aOneColumnListCopiesItsWord() {
        ContextMenuFixture menu;
        FullRowListView view(FullRowListView::Selection::Multiple,
                             FullRowListView::HeaderVisibility::Hidden);
        view.InsertColumn(0, "", 100);
        view.InsertRow(0, "HOUSE");
        view.SetRowState(0, true, true);
        view.RunCommand(OwnerDrawMenu::kCopy);
        QCOMPARE(QApplication::clipboard()->text(), QString("HOUSE"));
    }

    void cellsAreReadOutInUnicodeAndTheSelectedRowAsSelected() {
        ViewFixture fixture;
        fixture.view->textLanguage = 17;
        fixture.AddRows({{"N", "\xF3\xF0\xDF\xF4\xE9"}, {"V", "\xE1"}});
        fixture.view->SetRowState(0, true, true);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(fixture.view);
        QAccessibleTableInterface* table = view->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString("N"));
        // A screen reader gets the converted text, not the raw bytes: the five bytes of row 0 read
        // as five Greek letters.
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QString::fromUtf8("σπίτι"));
        QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), QString::fromUtf8("α"));
        // Asked of the second column, since the whole row counts as selected and not just the cell
        // with the label.
        QVERIFY(table->cellAt(0, 1)->state().selected);
        QVERIFY(!table->cellAt(1, 1)->state().selected);
    }

    void typedTextGoesOnToTheWindow() {
        ViewFixture fixture;
        fixture.AddRows({{"N", "a"}, {"V", "b"}});
        fixture.view->SetRowState(0, true, true);
        // The event is built by hand because its accepted flag has to be read afterwards. Qt
        // offers an ignored key press to the parent widget, which is how typed text gets to the
        // window.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
        QApplication::sendEvent(fixture.view, &typed);
        QVERIFY(!typed.isAccepted());
        QCOMPARE(fixture.view->FocusedRow(), 0);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(fixture.view, &down);
        // The counterpart: a key that moves the focus is used up by the view and must not travel
        // on.
        QVERIFY(down.isAccepted());
    }
};

// Needs a QApplication made by the caller, since the tests create widgets and use the clipboard.
// The result is QTest's, with 0 meaning that no test failed.
int RunFullRowListViewTest(int argc, char** argv) {
    FullRowListViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FullRowListViewTest.moc"
