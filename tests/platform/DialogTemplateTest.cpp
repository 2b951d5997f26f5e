/*
 * Checks the dialog templates and the conversion from dialog units to pixels. A font gives the
 * base units, a size whose width stands for 4 horizontal units and whose height stands for 8
 * vertical ones, and DialogToPixels scales a rectangle by it. The remaining tests look up
 * templates and controls by id and compare them with tables of expected sizes, kinds and
 * rectangles. The tests share no state, so their order does not matter.
 */
#include "DialogTemplate.h"
#include "PlatformTests.h"

#include <QFontInfo>
#include <QTest>

#include <set>

using namespace mondaro;

// Lets ControlKind be a column type for addColumn and QFETCH. The macro must stand at global
// scope, with the full name, before its first use.
Q_DECLARE_METATYPE(mondaro::ControlKind)

class DialogTemplateTest : public QObject {
    Q_OBJECT

private slots:
    // The template fonts resolve to their metric twins, so the units match the original layout.
    void baseUnitsOfKnownFonts_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QString>("resolvedFamily");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("Times New Roman 11 px")
            << "Times New Roman" << 11 << "Liberation Serif" << QSize(6, 12);
        QTest::newRow("Times New Roman 12 px, average rounded up")
            << "Times New Roman" << 12 << "Liberation Serif" << QSize(7, 14);
        QTest::newRow("Arial 11 px") << "Arial" << 11 << "Liberation Sans" << QSize(6, 12);
    }
    void baseUnitsOfKnownFonts() {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(QString, resolvedFamily);
        QFETCH(QSize, expected);
        QFont font(family);
        font.setPixelSize(pixelSize);
        // Checks which installed font was really matched. With another substitute the base units
        // could differ, and the next check would fail for a reason outside DialogBaseUnits.
        QCOMPARE(QFontInfo(font).family(), resolvedFamily);
        QCOMPARE(DialogBaseUnits(font), expected);
    }

    void templateFontIsEightPointAtElevenPixels() {
        const DialogTemplate* mainWindow = FindDialogTemplate(102);
        QVERIFY(mainWindow != nullptr);
        QFont font = DialogFont(*mainWindow);
        // family() returns the name asked for, not the font matched to it. The 8 points come to 8
        // * 96 / 72 = 10.67 pixels at 96 dots per inch, which rounds to 11.
        QCOMPARE(font.family(), QString("Times New Roman"));
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(DialogBaseUnits(font), QSize(6, 12));
    }

    void dialogUnitsToPixels_data() {
        QTest::addColumn<QRect>("units");
        QTest::addColumn<QSize>("base");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("exact") << QRect(4, 8, 8, 16) << QSize(6, 13) << QRect(6, 13, 12, 26);
        // 7 * 6 / 4 = 10.5 and 7 * 13 / 8 = 11.375: halves round up, the rest to nearest.
        QTest::newRow("rounded corners")
            << QRect(7, 7, 179, 20) << QSize(6, 13) << QRect(11, 11, 268, 33);
        // x is -3 * 6 / 4 = -4.5, so -5, and the right edge is 3 * 6 / 4 = 4.5, so 5: the width is
        // 10, not 9.
        QTest::newRow("negative origin rounds away from zero")
            << QRect(-3, -4, 6, 8) << QSize(6, 13) << QRect(-5, -7, 10, 14);
        QTest::newRow("empty") << QRect(5, 5, 0, 0) << QSize(7, 14) << QRect(9, 9, 0, 0);
    }
    // The corners are converted, and the size is their difference. In the "rounded corners" row
    // the right edge is 7 + 179 = 186, which gives 279, and 279 - 11 = 268. Scaling the width
    // alone would give 268.5, so 269.
    void dialogUnitsToPixels() {
        QFETCH(QRect, units);
        QFETCH(QSize, base);
        QFETCH(QRect, expected);
        QCOMPARE(DialogToPixels(units, base), expected);
    }

    void adjacentControlsStayAdjacent() {
        QSize base(6, 13);
        // The 40 positions cover every remainder of a division by 4 and by 8. At x = 0 the left
        // part's 3 units take 5 pixels, from 0 to 4.5 rounded up; at x = 1 they take 4, from 2 to
        // 6.
        for (int x = 0; x < 40; ++x) {
            QRect left = DialogToPixels(QRect(x, x, 3, 3), base);
            QRect right = DialogToPixels(QRect(x + 3, x + 3, 5, 5), base);
            // x() + width() is the edge itself; QRect::right() would be one less.
            QCOMPARE(left.x() + left.width(), right.x());
            QCOMPARE(left.y() + left.height(), right.y());
        }
    }

    void templatesHaveTheirSizesAndUniqueIds_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("controlCount");
        QTest::addColumn<QString>("font");
        QTest::newRow("About box") << 100 << QSize(229, 182) << 12 << "Arial";
        QTest::newRow("main window") << 102 << QSize(379, 251) << 12 << "Times New Roman";
        QTest::newRow("word list page") << 130 << QSize(162, 95) << 2 << "Times New Roman";
        QTest::newRow("Filtered page") << 131 << QSize(162, 95) << 1 << "Times New Roman";
        QTest::newRow("Query page") << 140 << QSize(162, 95) << 3 << "Times New Roman";
        QTest::newRow("Properties") << 145 << QSize(310, 105) << 12 << "Times New Roman";
    }
    void templatesHaveTheirSizesAndUniqueIds() {
        QFETCH(int, id);
        QFETCH(QSize, size);
        QFETCH(int, controlCount);
        QFETCH(QString, font);
        const DialogTemplate* dialog = FindDialogTemplate(id);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->id, id);
        QCOMPARE(QString(dialog->fontFamily), font);
        QCOMPARE(dialog->pointSize, 8);
        QCOMPARE(QSize(dialog->width, dialog->height), size);
        QCOMPARE(dialog->controlCount, controlCount);
        // A set drops duplicates, so its size equals the count only if no id occurs twice.
        std::set<int> ids;
        for (int i = 0; i < dialog->controlCount; ++i)
            ids.insert(dialog->controls[i].id);
        QCOMPARE(int(ids.size()), controlCount);
    }

    void controlsAreFoundById_data() {
        QTest::addColumn<int>("dialogId");
        QTest::addColumn<int>("controlId");
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("entry combo")
            << 102 << 1002 << ControlKind::ComboBox << QRect(21, 30, 165, 72);
        QTest::newRow("translation view")
            << 102 << 1036 << ControlKind::ListView << QRect(201, 65, 162, 95);
        QTest::newRow("corner button")
            << 102 << 1070 << ControlKind::OwnerDrawButton << QRect(355, 178, 17, 14);
        QTest::newRow("result edit") << 102 << 1038 << ControlKind::Edit << QRect(7, 219, 365, 14);
        // In the template both the list and the scroll bar have the page's whole rectangle; it
        // does not divide the space between them.
        QTest::newRow("word list") << 130 << 1000 << ControlKind::ListBox << QRect(0, 0, 162, 95);
        QTest::newRow("word list scroll bar")
            << 130 << 1011 << ControlKind::ScrollBar << QRect(0, 0, 162, 95);
        QTest::newRow("Filtered list")
            << 131 << 1042 << ControlKind::ListView << QRect(0, 0, 162, 95);
        QTest::newRow("Query results")
            << 140 << 1040 << ControlKind::ListBox << QRect(0, 0, 161, 79);
        QTest::newRow("Query progress")
            << 140 << 1027 << ControlKind::ProgressBar << QRect(0, 85, 150, 9);
        QTest::newRow("Query stop bar")
            << 140 << 1037 << ControlKind::Static << QRect(151, 85, 12, 9);
        QTest::newRow("About picture")
            << 100 << 1100 << ControlKind::Static << QRect(7, 7, 215, 50);
        QTest::newRow("maker's link")
            << 100 << 1110 << ControlKind::Static << QRect(15, 108, 148, 8);
        QTest::newRow("data's link")
            << 100 << 1111 << ControlKind::Static << QRect(16, 143, 100, 8);
        QTest::newRow("About OK") << 100 << 1 << ControlKind::OwnerDrawButton
                                  << QRect(175, 160, 47, 12);
    }
    void controlsAreFoundById() {
        QFETCH(int, dialogId);
        QFETCH(int, controlId);
        QFETCH(ControlKind, kind);
        QFETCH(QRect, rect);
        // The template is dereferenced without a check, so each data row must name a dialog that
        // exists.
        const ControlTemplate* control = FindControl(*FindDialogTemplate(dialogId), controlId);
        QVERIFY(control != nullptr);
        QCOMPARE(control->id, controlId);
        QCOMPARE(control->kind, kind);
        QCOMPARE(QRect(control->x, control->y, control->width, control->height), rect);
        QVERIFY(control->style != nullptr);
    }

    void unknownIdsFindNothing() {
        QVERIFY(FindDialogTemplate(0) == nullptr);
        // 146 is just above 145, the highest id in the tables here. Control 1000 does exist, but
        // in template 130, so the search must stay within the template it is given.
        QVERIFY(FindDialogTemplate(146) == nullptr);
        QVERIFY(FindControl(*FindDialogTemplate(102), 1000) == nullptr);
        QVERIFY(FindControl(*FindDialogTemplate(140), 0) == nullptr);
    }
};

int RunDialogTemplateTest(int argc, char** argv) {
    DialogTemplateTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DialogTemplateTest.moc"
