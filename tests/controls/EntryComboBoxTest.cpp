/*
 * Checks a combo box made of an edit line and a history list, mostly by counting its
 * entryTextChanged signal while text arrives by typing, by code, by paste or from the list. The
 * history and the edit are kept apart: adding items must not alter the text, while choosing one
 * must. Further tests paint items into an image and compare pixels, ask for the context menu at
 * the drop-down button, and read the clipboard after a copy or cut. Text passes through the class
 * as bytes whose meaning depends on textLanguage, while the edit itself holds Unicode.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "Clipboard.h"
#include "ContextMenuFixture.h"
#include "ControlsTests.h"
#include "EntryComboBox.h"
#include "OwnerDrawMenu.h"

using namespace mondaro;
using namespace testing_support;

// Each test builds its own combo box, but the clipboard is shared by the whole program, so a test
// that depends on its contents sets or clears it first.
class EntryComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    void typingReportsEveryChangeOnce() {
        EntryComboBox combo;
        QSignalSpy changed(&combo, &EntryComboBox::entryTextChanged);
        QTest::keyClicks(combo.lineEdit(), "cat");
        QCOMPARE(changed.count(), 3);
        QTest::keyClick(combo.lineEdit(), Qt::Key_Backspace);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(combo.GetEntryText(), std::string("ca"));
    }

    void setEntryTextReportsOnceAndRoundTripsTheBytes() {
        EntryComboBox combo;
        // The language has to be set before the text: under 17 the bytes E1, E2 and E3 become the
        // Greek letters αβγ, and GetEntryText turns them back into the same bytes.
        combo.textLanguage = 17;
        QSignalSpy changed(&combo, &EntryComboBox::entryTextChanged);
        combo.SetEntryText("\xE1\xE2\xE3");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(combo.lineEdit()->text(), QString::fromUtf8("αβγ"));
        QCOMPARE(combo.GetEntryText(), std::string("\xE1\xE2\xE3"));
        combo.SetEntryText("\xE1\xE2\xE3");  // the same text is no change
        QCOMPARE(changed.count(), 1);
    }

    void pasteReportsOnce() {
        EntryComboBox combo;
        QSignalSpy changed(&combo, &EntryComboBox::entryTextChanged);
        // insert() adds all eleven characters in one step, as a paste does, so one signal is
        // expected and not eleven.
        combo.lineEdit()->insert("pasted word");
        QCOMPARE(changed.count(), 1);
    }

    void historyNeverTouchesTheEdit() {
        EntryComboBox combo;
        combo.SetEntryText("hel");
        QSignalSpy changed(&combo, &EntryComboBox::entryTextChanged);
        // A plain QComboBox makes the first item of an empty list current and copies it into the
        // edit, which would overwrite "hel" here.
        combo.InsertItem(0, "HELLO");  // the first item of an empty list
        combo.InsertItem(0, "WORLD");
        // Index -1 appends. The list goes from HELLO to WORLD, HELLO and then to WORLD, HELLO,
        // LAST.
        combo.InsertItem(-1, "LAST");
        QCOMPARE(changed.count(), 0);
        QCOMPARE(combo.GetEntryText(), std::string("hel"));
        QCOMPARE(combo.ItemCount(), 3);
        QCOMPARE(combo.ItemText(0), std::string("WORLD"));
        QCOMPARE(combo.ItemText(1), std::string("HELLO"));
        QCOMPARE(combo.ItemText(2), std::string("LAST"));
        // An index just past the end gives an empty string.
        QCOMPARE(combo.ItemText(3), std::string());
    }

    void ownCompletionAndInsertionAreOff() {
        EntryComboBox combo;
        // An editable QComboBox comes with a completer of its own, which would extend a typed "h"
        // from the matching history item.
        QVERIFY(combo.completer() == nullptr);
        QCOMPARE(combo.insertPolicy(), QComboBox::NoInsert);
        combo.InsertItem(0, "HELLO");
        QTest::keyClicks(combo.lineEdit(), "h");
        QCOMPARE(combo.lineEdit()->text(), QString("h"));
        // Enter on a text matching an item, but for case, neither inserts nor takes the item.
        QTest::keyClicks(combo.lineEdit(), "ello");
        QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
        QCOMPARE(combo.ItemCount(), 1);
        QCOMPARE(combo.lineEdit()->text(), QString("hello"));
    }

    void attachedEditStillReportsAndDoesNotComplete() {
        EntryComboBox combo;
        // Swapping the edit must neither lose the change signal nor bring Qt's completer back.
        combo.AttachEntryEdit(new QLineEdit);
        QVERIFY(combo.completer() == nullptr);
        QSignalSpy changed(&combo, &EntryComboBox::entryTextChanged);
        QTest::keyClicks(combo.lineEdit(), "ab");
        QCOMPARE(changed.count(), 2);
    }

    void choosingAHistoryItemPutsItIntoTheEditOnce() {
        TestPalette palette;
        QWidget window;
        auto* combo = new EntryComboBox(EntryComboBox::Kind::WithEdit, &window);
        auto* other = new QLineEdit(&window);
        other->move(0, 40);
        window.resize(200, 100);
        window.show();
        // A widget only gets the keyboard focus in an active window, and the last check of this
        // test depends on the focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        combo->InsertItem(0, "ALPHA");
        combo->InsertItem(0, "BETA");
        // Some other text to start with, so that choosing an item is a real change. It is set
        // before the spy exists and is not counted.
        combo->SetEntryText("x");
        // The focus starts elsewhere, so finding it in the combo box's edit at the end proves that
        // the choice moved it there.
        other->setFocus();
        QSignalSpy changed(combo, &EntryComboBox::entryTextChanged);

        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        // BETA was inserted in front, so row 1 is ALPHA.
        const QRect item = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());

        // The choice may take effect only after further events, so the check is repeated until it
        // holds or times out.
        QTRY_COMPARE(combo->GetEntryText(), std::string("ALPHA"));
        QCOMPARE(changed.count(), 1);
        QTRY_VERIFY(combo->lineEdit()->hasFocus());
    }

    void clearAllEmptiesHistoryAndEdit() {
        EntryComboBox combo;
        combo.InsertItem(0, "ONE");
        combo.SetEntryText("one");
        QSignalSpy changed(&combo, &EntryComboBox::entryTextChanged);
        combo.ClearAll();
        QCOMPARE(combo.ItemCount(), 0);
        QCOMPARE(combo.GetEntryText(), std::string());
        QCOMPARE(changed.count(), 1);  // the edit's text changed once
        // With history and edit already empty nothing changes, so no second signal may come.
        combo.ClearAll();
        QCOMPARE(changed.count(), 1);
    }

    void dropDownListHasNoEditText() {
        EntryComboBox chooser(EntryComboBox::Kind::DropDownList);
        chooser.InsertItem(0, "US");
        QVERIFY(chooser.lineEdit() == nullptr);
        QCOMPARE(chooser.GetEntryText(), std::string());
        // Without an edit the call has nothing to write to, and it must leave the items alone.
        chooser.SetEntryText("ignored");
        QCOMPARE(chooser.ItemText(0), std::string("US"));
    }

    // Language 1 stands for text drawn from the left and 14 for text drawn from the right. The
    // selected state changes the ground from the window colour to the highlight colour.
    void itemsAreDrawnAlignedByLanguageAndSelection_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("selected");
        QTest::newRow("left, plain") << 1 << false;
        QTest::newRow("right, selected") << 14 << true;
    }
    void itemsAreDrawnAlignedByLanguageAndSelection() {
        QFETCH(int, language);
        QFETCH(bool, selected);
        TestPalette palette;
        EntryComboBox combo;
        combo.textLanguage = language;
        combo.InsertItem(0, "ab");
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 20);
        option.state = selected ? QStyle::State_Selected : QStyle::State_None;
        QImage image(200, 20, QImage::Format_RGB32);
        // Green is neither of the expected ground colours, so a pixel the delegate fails to fill
        // counts as ink and breaks the checks on the blank areas.
        image.fill(Qt::green);
        QPainter painter(&image);
        combo.itemDelegate()->paint(&painter, option, combo.model()->index(0, 0));
        // The painter has to finish before the image is read.
        painter.end();
        const QColor ground = selected ? kHighlight : kWindow;
        // The 200-pixel item is judged in halves. Two letters fit into one half, so the text must
        // leave ink on its own side and none on the other.
        const int leftInk = PixelsOtherThan(image, QRect(0, 0, 100, 20), ground);
        const int rightInk = PixelsOtherThan(image, QRect(100, 0, 100, 20), ground);
        const bool right = language == 14;
        QVERIFY(right ? leftInk == 0 && rightInk > 0 : leftInk > 0 && rightInk == 0);
        // 2 pixels in on the left, 5 on the right stay blank.
        QCOMPARE(PixelsOtherThan(image, QRect(0, 0, 2, 20), ground), 0);
        QCOMPARE(PixelsOtherThan(image, QRect(195, 0, 5, 20), ground), 0);
    }

    void ampersandUnderlinesInsteadOfShowing() {
        TestPalette palette;
        EntryComboBox combo;
        combo.InsertItem(0, "&a");
        combo.InsertItem(1, "a");
        // Paints one row on an image of its own, so that the two rows can be compared column by
        // column.
        auto draw = [&](int row) {
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 100, 20);
            QImage image(100, 20, QImage::Format_RGB32);
            image.fill(Qt::green);
            QPainter painter(&image);
            combo.itemDelegate()->paint(&painter, option, combo.model()->index(row, 0));
            return image;
        };
        const QImage withPrefix = draw(0);
        const QImage plain = draw(1);
        // The hidden ampersand adds no width: the letter sits where the plain one does, and
        // only the underline adds ink.
        QVERIFY(PixelsOtherThan(withPrefix, QRect(0, 0, 100, 20), kWindow) >
                PixelsOtherThan(plain, QRect(0, 0, 100, 20), kWindow));
        // An ampersand taking up room would shift or widen the ink; equal first and last columns
        // rule that out.
        QCOMPARE(InkColumns(withPrefix), InkColumns(plain));
    }

    void menuItemsFollowTheEditSelectionAndTheClipboard() {
        ContextMenuFixture menu;
        EntryComboBox combo;
        combo.contextMenuEnabled = 1;
        // Shown first, so that the size used for the button position below is the laid-out one.
        combo.show();
        // The drop-down button, where the combo box itself takes the request.
        const QPoint button(combo.width() - 4, combo.height() / 2);
        // Text left by an earlier test would make Paste available.
        QApplication::clipboard()->clear();
        auto items = ContextMenuFixture::Request(&combo, button);
        QVERIFY(items.has_value());
        // Five flags, one for each menu command. With an empty edit and an empty clipboard all are
        // false; text in both turns on the last two; a selection adds the second and third. The
        // first stays false in all three requests.
        QVERIFY(*items == (ContextItems{false, false, false, false, false}));
        combo.SetEntryText("word");
        QApplication::clipboard()->setText("pasted");
        items = ContextMenuFixture::Request(&combo, button);
        QVERIFY(*items == (ContextItems{false, false, false, true, true}));
        combo.RunCommand(OwnerDrawMenu::kSelectAll);
        items = ContextMenuFixture::Request(&combo, button);
        QVERIFY(*items == (ContextItems{false, true, true, true, true}));
    }

    void noMenuBeforeTheOwnerEnablesIt() {
        ContextMenuFixture menu;
        EntryComboBox combo;
        combo.SetEntryText("word");
        combo.show();
        // contextMenuEnabled is left as constructed, and the request must then yield no menu at
        // all, even with text in the edit.
        QVERIFY(!ContextMenuFixture::Request(&combo, QPoint(combo.width() - 4, 4)).has_value());
    }

    // Six routes to the same result: the menu, keys sent to the box and keys sent to its edit,
    // each for copy and for cut.
    void copyAndCutLeaveBothFormsForTheLanguage_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("menu Copy") << 0;
        QTest::newRow("menu Cut") << 1;
        // The keys come to the box, which holds the focus for its edit, or to the edit itself.
        QTest::newRow("Ctrl+C") << 2;
        QTest::newRow("Ctrl+X") << 3;
        QTest::newRow("Ctrl+C to the edit") << 4;
        QTest::newRow("Ctrl+X to the edit") << 5;
    }
    void copyAndCutLeaveBothFormsForTheLanguage() {
        QFETCH(int, how);
        ContextMenuFixture menu;
        EntryComboBox combo;
        combo.textLanguage = 17;
        combo.contextMenuEnabled = 1;
        combo.SetEntryText("\xE1\xE2\xE3");
        // Start 1, length 2: βγ is selected, the bytes E2 and E3. A cut therefore leaves only E1,
        // the α.
        combo.lineEdit()->setSelection(1, 2);
        const QPoint button(combo.width() - 4, combo.height() / 2);
        combo.show();
        if (how == 0) ContextMenuFixture::Request(&combo, button, OwnerDrawMenu::kCopy);
        if (how == 1) ContextMenuFixture::Request(&combo, button, OwnerDrawMenu::kCut);
        if (how == 2) QTest::keyClick(&combo, Qt::Key_C, Qt::ControlModifier);
        if (how == 3) QTest::keyClick(&combo, Qt::Key_X, Qt::ControlModifier);
        if (how == 4) QTest::keyClick(combo.lineEdit(), Qt::Key_C, Qt::ControlModifier);
        if (how == 5) QTest::keyClick(combo.lineEdit(), Qt::Key_X, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QString::fromUtf8("βγ"));
        // The rich text names a Greek font and writes the selected letters as their language bytes
        // in hex, E2 and E3. Only the end is compared, so the header before it may vary.
        QVERIFY(data->data(kRichTextMime).endsWith("Arial Greek;}}{\\f4\\fs24 \\'E2\\'E3}}"));
        // The same bytes are offered under two format names, so a program that knows either one
        // can paste them.
        QCOMPARE(data->data(kRichTextFormatName), data->data(kRichTextMime));
        // The odd rows are the cuts; the copies must leave the edit's text whole.
        const bool cut = how == 1 || how == 3 || how == 5;
        QCOMPARE(combo.GetEntryText(), std::string(cut ? "\xE1" : "\xE1\xE2\xE3"));
    }

    void copyWithoutASelectionLeavesTheClipboardAlone() {
        EntryComboBox combo;
        combo.textLanguage = 17;
        combo.SetEntryText("\xE1");
        // Chinese characters have no place in a Greek code page, so rewriting the clipboard
        // through language 17 could not leave this text intact.
        QApplication::clipboard()->setText(QString::fromUtf8("中文 from elsewhere"));
        combo.Copy();
        // Tried through the method and through the key, since neither may replace the clipboard
        // with an empty selection.
        QTest::keyClick(combo.lineEdit(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("中文 from elsewhere"));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(kRichTextMime));
    }

    void pasteFromTheMenuReportsOnce() {
        ContextMenuFixture menu;
        EntryComboBox combo;
        combo.contextMenuEnabled = 1;
        combo.show();
        QApplication::clipboard()->setText("house");
        // Connected after the setup, so that it counts just the paste; five letters must arrive as
        // one change.
        QSignalSpy changed(&combo, &EntryComboBox::entryTextChanged);
        ContextMenuFixture::Request(&combo, QPoint(combo.width() - 4, combo.height() / 2),
                                    OwnerDrawMenu::kPaste);
        QCOMPARE(combo.GetEntryText(), std::string("house"));
        QCOMPARE(changed.count(), 1);
    }

private:
    // The first and the last column of the image with any ink.
    static std::pair<int, int> InkColumns(const QImage& image) {
        // Stays at -1 for both ends when no column has ink.
        int first = -1, last = -1;
        // Ink is whatever differs from kWindow, so the image must have been painted while a
        // TestPalette was in force.
        for (int x = 0; x < image.width(); ++x)
            if (PixelsOtherThan(image, QRect(x, 0, 1, image.height()), kWindow) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
};

int RunEntryComboBoxTest(int argc, char** argv) {
    EntryComboBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EntryComboBoxTest.moc"
