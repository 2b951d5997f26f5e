// The text fields: the context menu's items, its commands and the reading direction.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <QContextMenuEvent>
#include <QTimer>

#include <memory>

#include "ContextEdit.h"
#include "ContextLineEdit.h"
#include "ContextMenuFixture.h"
#include "FlatLabel.h"
#include "LocalText.h"
#include "OwnerDrawMenu.h"
#include "SettingsTests.h"
#include "SystemColors.h"
#include "TextFieldMenu.h"
#include "ThemePalettes.h"

using namespace mondaro;

// Drives the multi-line field, the word entry's field and the flat label, mostly through the
// context menu. The enabled state of the items lives in one shared object, TheContextMenu, and
// Paste also depends on the clipboard, so a test sets both up itself before it looks. Some tests
// prepare the menu and run commands directly, while others send a real request and read the items
// while the menu is open. The rest cover line lengths on insertion and the change of reading
// direction.
class ContextEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ContextMenuFixture> menu_;

private slots:
    // QTest calls this before the first test and cleanupTestCase after the last, so one menu
    // fixture serves all the tests between.
    void initTestCase() { menu_ = std::make_unique<ContextMenuFixture>(); }
    void cleanupTestCase() { menu_.reset(); }

    void itemsFollowSelectionTextAndClipboard() {
        ContextEdit edit;
        QApplication::clipboard()->clear();
        // The flags are a snapshot taken by this call. It has to be repeated after a change of
        // text, selection or clipboard, or the checks read the old state.
        edit.PrepareContextMenu();
        for (int command : {OwnerDrawMenu::kAddToFiltered, OwnerDrawMenu::kCut,
                            OwnerDrawMenu::kCopy, OwnerDrawMenu::kPaste, OwnerDrawMenu::kSelectAll})
            QVERIFY2(!TheContextMenu.IsItemEnabled(command), qPrintable(QString::number(command)));
        QApplication::clipboard()->setText("pasted");
        edit.setPlainText("word");
        edit.PrepareContextMenu();
        QVERIFY(TheContextMenu.IsItemEnabled(OwnerDrawMenu::kPaste));
        QVERIFY(TheContextMenu.IsItemEnabled(OwnerDrawMenu::kSelectAll));
        // setPlainText leaves nothing selected, so Copy stays off although there is text; the
        // command below makes the selection that turns it on.
        QVERIFY(!TheContextMenu.IsItemEnabled(OwnerDrawMenu::kCopy));
        edit.RunCommand(OwnerDrawMenu::kSelectAll);
        edit.PrepareContextMenu();
        QVERIFY(TheContextMenu.IsItemEnabled(OwnerDrawMenu::kCut));
        QVERIFY(TheContextMenu.IsItemEnabled(OwnerDrawMenu::kCopy));
        // Even a selection does not turn this item on in this field.
        QVERIFY(!TheContextMenu.IsItemEnabled(OwnerDrawMenu::kAddToFiltered));
    }

    // The Source Text result: Copy and Select all, but neither Cut nor Paste, whatever the
    // clipboard holds.
    void aReadOnlyFieldOffersNeitherCutNorPaste() {
        ContextEdit edit;
        edit.setReadOnly(true);
        edit.setPlainText("to spiti");
        edit.show();
        // With text on the clipboard, a disabled Paste can only come from the field being
        // read-only.
        QApplication::clipboard()->setText("pasted");
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.selectAll();
        const auto shown = ContextMenuFixture::Request(edit.viewport(), QPoint(5, 5));
        QVERIFY(shown.has_value());
        // The flags stand in the order Add to Filtered, Cut, Copy, Paste, Select all, so this
        // reads as Copy and Select all alone.
        QVERIFY(*shown == (ContextItems{false, false, true, false, true}));
        // The same field, text and clipboard once more: Cut and Paste come back with nothing but
        // the read-only state changed.
        edit.setReadOnly(false);
        edit.selectAll();
        const auto editable = ContextMenuFixture::Request(edit.viewport(), QPoint(5, 5));
        QVERIFY(editable.has_value());
        QVERIFY(*editable == (ContextItems{false, true, true, true, true}));
    }

    // A label stands on the window's face in every palette (no box of the buttons' colour
    // where the two differ) and its text reads on it.
    void aLabelIsPaintedOnTheWindowsFace_data() {
        QTest::addColumn<QString>("theme");
        for (const QString& theme : testing_support::ThemeNames())
            QTest::newRow(qPrintable(theme)) << theme;
    }
    void aLabelIsPaintedOnTheWindowsFace() {
        QFETCH(QString, theme);
        // The palette must be in force before the label is grabbed, since both the picture and the
        // expected colour depend on it.
        testing_support::ScopedPalette palette(testing_support::ThemePalette(theme));
        FlatLabel label;
        label.setText(QStringLiteral("Source Text"));
        label.resize(120, 18);
        const QImage picture = label.grab().toImage();
        // The label is 120 by 18, so this pixel lies near the top right corner, beyond the short
        // caption: it shows the background and not a letter.
        QCOMPARE(QColor(picture.pixel(118, 1)), SystemColorOf(SystemColor::WindowFace));
        QVERIFY(testing_support::TextContrast(picture, picture.rect()) >= kReadableContrast);
    }

    // Cut works on a selection, so Select all has to run first. Pasting into the emptied field
    // then shows that the whole text went through the clipboard.
    void selectAllThenCutEmptiesTheField() {
        ContextEdit edit;
        edit.setPlainText("two words");
        edit.RunCommand(OwnerDrawMenu::kSelectAll);
        edit.RunCommand(OwnerDrawMenu::kCut);
        QVERIFY(edit.toPlainText().isEmpty());
        QCOMPARE(QApplication::clipboard()->text(), QString("two words"));
        edit.RunCommand(OwnerDrawMenu::kPaste);
        QCOMPARE(edit.toPlainText(), QString("two words"));
    }

    // The word entry's field: the same menu, shown on a context-menu request, and its commands.
    void theEntryFieldOffersTheMenu() {
        ContextLineEdit edit;
        edit.setText("word");
        edit.selectAll();
        edit.show();
        QApplication::clipboard()->clear();
        // The opposite of what the field will ask for, so that only its request sets them.
        TheContextMenu.EnableItem(OwnerDrawMenu::kCopy, false);
        TheContextMenu.EnableItem(OwnerDrawMenu::kPaste, true);
        TheContextMenu.EnableItem(OwnerDrawMenu::kAddToFiltered, true);
        // The starting values are the opposite of what is expected, so the test fails if the
        // timer's function never runs.
        bool shown = false, copy = false, paste = true, addToFiltered = true;
        // Has to be queued before the request is sent: sendEvent does not return until the menu
        // closes, and this function, run by the menu's own event loop, reads the items and closes
        // it.
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            shown = popup != nullptr;
            copy = TheContextMenu.IsItemEnabled(OwnerDrawMenu::kCopy);
            paste = TheContextMenu.IsItemEnabled(OwnerDrawMenu::kPaste);
            addToFiltered = TheContextMenu.IsItemEnabled(OwnerDrawMenu::kAddToFiltered);
            if (popup) popup->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                                  edit.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&edit, &request);
        QVERIFY(request.isAccepted());
        QVERIFY(shown);
        QVERIFY(copy);
        QVERIFY(!paste);
        QVERIFY(!addToFiltered);

        // The selection made at the start outlives the closed menu, so Cut has the whole word to
        // take.
        RunTextFieldCommand(edit, OwnerDrawMenu::kCut);
        QVERIFY(edit.text().isEmpty());
        QCOMPARE(QApplication::clipboard()->text(), QString("word"));
        RunTextFieldCommand(edit, OwnerDrawMenu::kPaste);
        QCOMPARE(edit.text(), QString("word"));
    }

    // Copy and Cut change the clipboard and are told of once; Select all leaves it alone and must
    // stay silent.
    void theEntryFieldTellsOfWhatItsMenuCopiedOrCut_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("told");
        QTest::newRow("Copy") << int(OwnerDrawMenu::kCopy) << 1;
        QTest::newRow("Cut") << int(OwnerDrawMenu::kCut) << 1;
        QTest::newRow("Select all") << int(OwnerDrawMenu::kSelectAll) << 0;
    }
    void theEntryFieldTellsOfWhatItsMenuCopiedOrCut() {
        QFETCH(int, command);
        QFETCH(int, told);
        ContextLineEdit edit;
        edit.setText("word");
        edit.selectAll();
        edit.show();
        // The spy has to be attached before the request, because the command is carried out within
        // that call.
        QSignalSpy copied(&edit, &ContextLineEdit::copiedToClipboard);
        ContextMenuFixture::Request(&edit, QPoint(2, 2), command);
        QCOMPARE(copied.count(), told);
    }

    void theLongestLineOfAnInsertionCountsTheTextAroundIt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("longest");
        // The piece has no line break, so it joins the text on both sides: 4 + 3 + 5 = 12.
        QTest::newRow("one piece joins both sides") << "abc" << 4 << 5 << 12;
        QTest::newRow("lines: the first joins before, the last after")
            << "ab\ncdefg\nh" << 10 << 1 << 12;
        // The outer lines come to 1 + 1 = 2 each, while "cdefgh" stands alone with 6. The carriage
        // return before the line feed is not counted, or the result would be 7.
        QTest::newRow("a middle line is longest") << "a\ncdefgh\r\nb" << 1 << 1 << 6;
        // With nothing inserted the two sides still form one line, 3 + 4 = 7.
        QTest::newRow("nothing inserted") << "" << 3 << 4 << 7;
    }
    void theLongestLineOfAnInsertionCountsTheTextAroundIt() {
        QFETCH(QString, text);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, longest);
        QCOMPARE(LongestLineAfterInsert(text, before, after), longest);
    }

    // A paste that would leave a line over the field's limit is refused whole and said.
    void aPasteOverTheLineLimitIsRefused() {
        ContextEdit edit;
        edit.SetLineLimit(10);
        edit.setPlainText(QStringLiteral("12345"));
        // setPlainText leaves the cursor at the start. There the second paste would end in
        // "abcdefghij12345", 15 characters, and be refused as well.
        edit.moveCursor(QTextCursor::End);
        QSignalSpy refused(&edit, &ContextEdit::insertRefused);
        // 5 characters present and 6 pasted make 11, one over the limit of 10, so not even the
        // part that would fit goes in.
        QGuiApplication::clipboard()->setText(QStringLiteral("678901"));
        edit.paste();
        QCOMPARE(edit.toPlainText(), QStringLiteral("12345"));
        QCOMPARE(refused.count(), 1);
        // Here the first line becomes 5 + 5 = 10 and the second has 10 of its own: a line of
        // exactly the limit is allowed, though the whole text is longer.
        QGuiApplication::clipboard()->setText(QStringLiteral("67890\nabcdefghij"));
        edit.paste();
        QCOMPARE(edit.toPlainText(), QStringLiteral("1234567890\nabcdefghij"));
        QCOMPARE(refused.count(), 1);
    }

    // SetTextLanguage returns true when the direction changes, and the text is then gone, so a
    // caller that wants to keep it must put it back. From 1 to 17 the direction stays and so does
    // the text.
    void onlyAChangeOfDirectionMakesTheFieldAnew() {
        ContextEdit edit;
        edit.setPlainText("kept");
        QVERIFY(!edit.SetTextLanguage(1));
        QVERIFY(!edit.SetTextLanguage(17));
        QCOMPARE(edit.toPlainText(), QString("kept"));
        QVERIFY(!edit.rightAligned());
        QVERIFY(edit.SetTextLanguage(6));
        QVERIFY(edit.rightAligned());
        QVERIFY(edit.toPlainText().isEmpty());
        QCOMPARE(edit.document()->defaultTextOption().alignment(), Qt::AlignRight);
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // 24 runs the same way as 6, so nothing is made anew, yet the new code must still be
        // recorded.
        QVERIFY(!edit.SetTextLanguage(24));
        QCOMPARE(edit.language(), 24);
        QVERIFY(edit.SetTextLanguage(1));
        QCOMPARE(edit.document()->defaultTextOption().alignment(), Qt::AlignLeft);
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }
};

// Lets a common main run this class; qExec returns 0 when all its tests pass.
int RunContextEditTest(int argc, char** argv) {
    ContextEditTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ContextEditTest.moc"
