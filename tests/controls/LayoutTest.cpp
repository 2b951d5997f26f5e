/*
 * Checks the controls' geometry and drawing decisions by calling free functions with plain
 * rectangles, sizes, widths and flags and comparing what they return; no widget is created. Where
 * a rule has several cases, a slot ending in _data fills a table and QtTest runs the slot of the
 * same name once for each row, reading the cells with QFETCH. The expected numbers are worked out
 * by hand, so a changed margin or rounding in a layout function shows up here as a changed
 * rectangle.
 */
#include <QFont>
#include <QTest>

#include "ControlText.h"
#include "ControlsTests.h"
#include "EntryItemDelegate.h"
#include "FullRowLayout.h"
#include "HeaderCaptionLayout.h"
#include "TabCaptionLayout.h"

using namespace mondaro;

// Lets the two enums travel through the test tables, whose cells are QVariants. The macro has to
// stand outside every namespace, hence the qualified names.
Q_DECLARE_METATYPE(mondaro::CaptionAlignment)
Q_DECLARE_METATYPE(mondaro::SelectionWithoutFocus)

// The drawing decisions of the controls, as plain functions of their values.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void rowRectanglesFollowTheColumns() {
        // Three columns 40, 100, 60 starting at x = 0; offset 6.
        const QRect bounds(0, 20, 200, 18);
        const FullRowLayout layout = LayOutFullRow(bounds, QRect(0, 20, 40, 18), {40, 100, 60}, 6);
        QCOMPARE(layout.highlight, QRect(0, 20, 200, 18));
        // The clip is the whole of column 0, while the text area below loses the offset on both
        // sides: 40 - 2 * 6 = 28.
        QCOMPARE(layout.labelClip, QRect(0, 20, 40, 18));
        // The label starts 6 pixels in, where the header draws its caption.
        QCOMPARE(layout.labelText, QRect(6, 20, 28, 18));
        // Ties the two layouts together: if either inset changes alone, the row's label no longer
        // lines up with its header caption.
        QCOMPARE(layout.labelText.x(),
                 LayOutHeaderCaption(QRect(0, 0, 40, 20), QSize(20, 12), CaptionAlignment::Left)
                     .captionBox.x());
        QCOMPARE(layout.columnsClip, QRect(0, 20, 200, 18));
        // Column 0 is the label and has no entry here, so three columns give two text areas and
        // index 0 is column 1.
        QCOMPARE(layout.columnTexts.size(), size_t(2));
        // Column 1 begins at 40, so its text begins at 40 + 6 = 46 and is 100 - 12 = 88 wide;
        // column 2 begins at 140 and gets 146 and 48.
        QCOMPARE(layout.columnTexts[0], QRect(46, 20, 88, 18));
        QCOMPARE(layout.columnTexts[1], QRect(146, 20, 48, 18));
    }

    void highlightStartsAtTheLabelAndClipsFollowAScrolledRow() {
        // Scrolled 30 pixels to the left; the label area begins 2 pixels into column 0.
        const QRect bounds(-30, 0, 150, 18);
        const FullRowLayout layout = LayOutFullRow(bounds, QRect(-28, 0, 48, 18), {50, 100}, 4);
        // The highlight runs from the label's left edge to the row's right end at 120: 120 - (-28)
        // = 148. The clips below begin at the row's own left edge, -30.
        QCOMPARE(layout.highlight, QRect(-28, 0, 148, 18));
        QCOMPARE(layout.labelClip, QRect(-30, 0, 50, 18));
        QCOMPARE(layout.columnsClip, QRect(-30, 0, 150, 18));
        // Columns are placed from the row's left edge, not the label's: -30 + 50 + 4 = 24, and 100
        // - 2 * 4 = 92.
        QCOMPARE(layout.columnTexts[0], QRect(24, 0, 92, 18));
    }

    void columnsNarrowerThanTheOffsetGetNoTextArea() {
        const FullRowLayout layout =
            LayOutFullRow(QRect(0, 0, 13, 18), QRect(0, 0, 5, 18), {5, 8}, 6);
        // Taking the offset off both sides would give 5 - 12 = -7 here and 8 - 12 = -4 for the
        // next column; both widths stop at 0.
        QCOMPARE(layout.labelText.width(), 0);
        QCOMPARE(layout.columnTexts[0].width(), 0);
    }

    void rowIsHighlighted_data() {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<SelectionWithoutFocus>("show");
        QTest::addColumn<bool>("highlighted");
        const auto shown = SelectionWithoutFocus::Shown;
        const auto hidden = SelectionWithoutFocus::Hidden;
        // The setting counts only for a selected row without focus. This row is highlighted
        // despite Hidden, the unselected one stays plain despite Shown, and a drop target needs
        // neither selection nor focus.
        QTest::newRow("selected, focus") << false << true << true << hidden << true;
        QTest::newRow("selected, no focus, shown") << false << true << false << shown << true;
        QTest::newRow("selected, no focus, hidden") << false << true << false << hidden << false;
        QTest::newRow("not selected, focus") << false << false << true << shown << false;
        QTest::newRow("drop target") << true << false << false << hidden << true;
    }
    void rowIsHighlighted() {
        QFETCH(bool, drop);
        QFETCH(bool, selected);
        QFETCH(bool, focus);
        QFETCH(SelectionWithoutFocus, show);
        QFETCH(bool, highlighted);
        QCOMPARE(IsRowHighlighted(drop, selected, focus, show), highlighted);
    }

    void rowHeightIsTheWindowFontPlusFour() {
        QFont font;
        font.setPixelSize(16);
        // The height comes from the font's pixel size, not from its measured line height: 16 + 4 =
        // 20.
        QCOMPARE(RowHeightFor(font), 20);
        font.setPixelSize(11);
        QCOMPARE(RowHeightFor(font), 15);
    }

    void lastColumnWidth_data() {
        QTest::addColumn<int>("client");
        QTest::addColumn<std::vector<int>>("widths");
        QTest::addColumn<int>("expected");
        // The last column gets what the others leave, 300 - 60 = 240, and its own present width
        // (10 here, 500 in the next row) plays no part.
        QTest::newRow("takes the rest") << 300 << std::vector<int>{60, 10} << 240;
        QTest::newRow("shrinks to the rest") << 300 << std::vector<int>{60, 500} << 240;
        QTest::newRow("only column") << 300 << std::vector<int>{20} << 300;
        // The others take 110 of 100 pixels, which leaves -10, so the minimum of 20 passed by the
        // test applies.
        QTest::newRow("others fill the view") << 100 << std::vector<int>{60, 50, 5} << 20;
        QTest::newRow("no column") << 300 << std::vector<int>{} << 0;
    }
    void lastColumnWidth() {
        QFETCH(int, client);
        QFETCH(std::vector<int>, widths);
        QFETCH(int, expected);
        QCOMPARE(LastColumnWidth(client, widths, 20), expected);
    }

    void alignmentFollowsTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("right");
        for (int language : {6, 14, 24})
            QTest::addRow("rtl %d", language) << language << true;
        for (int language : {0, 1, 5, 7, 17, 23})
            QTest::addRow("ltr %d", language) << language << false;
    }
    void alignmentFollowsTheLanguage() {
        QFETCH(int, language);
        QFETCH(bool, right);
        const Qt::Alignment alignment = LineAlignmentFor(language);
        QCOMPARE(bool(alignment & Qt::AlignRight), right);
        // Exactly one side must be set, so left alignment is an explicit flag and not just the
        // absence of the right one.
        QCOMPARE(bool(alignment & Qt::AlignLeft), !right);
        QVERIFY(alignment & Qt::AlignVCenter);
    }

    void captionsKeepTheirFirst39Characters() {
        QCOMPARE(CaptionOf(QString(45, QChar('a'))), QString(39, QChar('a')));
        QCOMPARE(CaptionOf("POFS"), QString("POFS"));
    }

    void headerCaption_data() {
        QTest::addColumn<QRect>("item");
        QTest::addColumn<QSize>("caption");
        QTest::addColumn<CaptionAlignment>("alignment");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<QRect>("box");
        const auto left = CaptionAlignment::Left;
        const auto right = CaptionAlignment::Right;
        // The face is the item less 1 pixel all round, here 1 to 98. A left caption's clip starts
        // 5 pixels inside it and stops 3 short of its end, giving 6 to 95. The box is centred by
        // (20 - 2 - 12) / 2 = 3.
        QTest::newRow("left") << QRect(0, 0, 100, 20) << QSize(30, 12) << left << true
                              << QRect(6, 1, 90, 18) << QRect(6, 3, 30, 12);
        // The insets change sides: the clip is 4 to 93 and the caption ends with it, 94 - 30 = 64.
        QTest::newRow("right") << QRect(0, 0, 100, 20) << QSize(30, 12) << right << true
                               << QRect(4, 1, 90, 18) << QRect(64, 3, 30, 12);
        QTest::newRow("second item") << QRect(100, 0, 50, 20) << QSize(30, 13) << left << true
                                     << QRect(106, 1, 40, 18) << QRect(106, 2, 30, 13);
        // Centring would give (12 - 2 - 14) / 2 = -2; the top is held at 0, so a tall caption
        // loses its lower part first.
        QTest::newRow("taller caption at the top")
            << QRect(0, 0, 100, 12) << QSize(30, 14) << left << true << QRect(6, 1, 90, 10)
            << QRect(6, 0, 30, 14);
        QTest::newRow("scrolled left edge at 0")
            << QRect(-20, 0, 60, 20) << QSize(10, 12) << left << true << QRect(5, 1, 31, 18)
            << QRect(5, 3, 10, 12);
        // At the smallest width that still shows a caption the clip is already 0 wide, while the
        // caption box keeps its full size.
        QTest::newRow("8 pixels inside shows") << QRect(0, 0, 10, 20) << QSize(30, 12) << left
                                               << true << QRect(6, 1, 0, 18) << QRect(6, 3, 30, 12);
        QTest::newRow("7 pixels inside shows none")
            << QRect(0, 0, 9, 20) << QSize(30, 12) << right << false << QRect() << QRect();
    }
    void headerCaption() {
        QFETCH(QRect, item);
        QFETCH(QSize, caption);
        QFETCH(CaptionAlignment, alignment);
        QFETCH(bool, shows);
        QFETCH(QRect, clip);
        QFETCH(QRect, box);
        const HeaderCaptionLayout layout = LayOutHeaderCaption(item, caption, alignment);
        QCOMPARE(layout.showsCaption, shows);
        // Without a caption the clip and the box carry no promise, so they are not compared.
        if (!shows) return;
        QCOMPARE(layout.captionClip, clip);
        QCOMPARE(layout.captionBox, box);
    }

    void headerFaceIsInsideTheEdges() {
        QCOMPARE(
            LayOutHeaderCaption(QRect(0, 0, 100, 20), QSize(1, 1), CaptionAlignment::Left).face,
            QRect(1, 1, 98, 18));
        // The item covers -3 to 5 and its inside -2 to 4; the part left of 0 is cut off, which
        // leaves 0 to 4, 5 pixels.
        QCOMPARE(LayOutHeaderCaption(QRect(-3, 0, 9, 20), QSize(1, 1), CaptionAlignment::Left).face,
                 QRect(0, 1, 5, 18));
    }

    void tabCaptionIsCentred_data() {
        QTest::addColumn<QRect>("tab");
        QTest::addColumn<QSize>("caption");
        QTest::addColumn<QPoint>("origin");
        // The origin includes the tab's own position: 10 + (100 - 40) / 2 = 40 and 2 + (20 - 10) /
        // 2 = 7.
        QTest::newRow("fits") << QRect(10, 2, 100, 20) << QSize(40, 10) << QPoint(40, 7);
        QTest::newRow("odd rest rounds down")
            << QRect(0, 0, 101, 21) << QSize(40, 10) << QPoint(30, 5);
        // Integer division toward zero: -21 / 2 is -10, not -11.
        QTest::newRow("wider than the tab")
            << QRect(0, 0, 100, 20) << QSize(121, 10) << QPoint(-10, 5);
        QTest::newRow("higher than the tab")
            << QRect(0, 0, 100, 10) << QSize(40, 13) << QPoint(30, -1);
    }
    void tabCaptionIsCentred() {
        QFETCH(QRect, tab);
        QFETCH(QSize, caption);
        QFETCH(QPoint, origin);
        QCOMPARE(CentredCaptionOrigin(tab, caption), origin);
    }

    void tabsShareTheWidestCaptionsWidth() {
        QFont font;
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        const QSize size = FixedTabSize({"Main", "Filtered", "Query"}, metrics, QSize(12, 3));
        // The margin is added on both sides of the widest caption, 2 * 12 across and 2 * 3 down.
        QCOMPARE(size.width(), metrics.horizontalAdvance("Filtered") + 24);
        QCOMPARE(size.height(), metrics.height() + 6);
    }

    void tabsFitTheirControl_data() {
        QTest::addColumn<std::vector<int>>("captions");
        QTest::addColumn<int>("available");
        QTest::addColumn<std::vector<int>>("widths");
        // Every tab gets the widest caption plus both margins, 45 + 24 = 69, because 3 * 69 = 207
        // fits in 300.
        QTest::newRow("fixed width fits")
            << std::vector<int>{30, 45, 35} << 300 << std::vector<int>{69, 69, 69};
        // A shared width of 119 would need 357. The captions alone take 195, and the remaining 42
        // pixels are split over six sides, so each tab is its caption plus 14.
        QTest::newRow("own widths, smaller margins")
            << std::vector<int>{45, 95, 55} << 237 << std::vector<int>{59, 109, 69};
        QTest::newRow("own widths, no margins")
            << std::vector<int>{45, 95, 55} << 195 << std::vector<int>{45, 95, 55};
        // Below the captions' total of 195 the space is shared equally, 150 / 3 = 50, whatever the
        // captions need.
        QTest::newRow("even the captions do not fit")
            << std::vector<int>{45, 95, 55} << 150 << std::vector<int>{50, 50, 50};
    }
    void tabsFitTheirControl() {
        QFETCH(std::vector<int>, captions);
        QFETCH(int, available);
        QFETCH(std::vector<int>, widths);
        std::vector<int> got;
        for (int i = 0; i < int(captions.size()); ++i)
            got.push_back(TabWidthWithin(captions, i, 12, available));
        QCOMPARE(got, widths);
        // An index one past the last caption gives width 0.
        QCOMPARE(TabWidthWithin(captions, 3, 12, available), 0);
    }

    void comboItemTextIsInset() {
        // 2 pixels stay free on the left and 5 on the right, so 100 - 7 = 93; the height is
        // untouched.
        QCOMPARE(EntryItemTextRect(QRect(0, 10, 100, 16)), QRect(2, 10, 93, 16));
    }
};

int RunLayoutTest(int argc, char** argv) {
    LayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LayoutTest.moc"
