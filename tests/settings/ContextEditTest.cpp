// The text fields: the context menu's items, its commands and the reading direction.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "ContextEdit.h"
#include "LocalText.h"
#include "OwnerDrawMenu.h"
#include "SettingsTests.h"

using namespace mondaro;

class ContextEditTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TheContextMenu.Rebuild({{OwnerDrawMenu::kAddToFiltered, "Add to Filtered"},
                                {0, {}},
                                {OwnerDrawMenu::kCopy, "Copy"},
                                {OwnerDrawMenu::kCut, "Cut"},
                                {OwnerDrawMenu::kPaste, "Paste"},
                                {0, {}},
                                {OwnerDrawMenu::kSelectAll, "Select all"}});
    }
    void cleanupTestCase() { TheContextMenu.Destroy(); }

    void itemsFollowSelectionTextAndClipboard() {
        ContextEdit edit;
        QApplication::clipboard()->clear();
        edit.PrepareContextMenu();
        for (int command : {OwnerDrawMenu::kAddToFiltered, OwnerDrawMenu::kCut,
                            OwnerDrawMenu::kCopy, OwnerDrawMenu::kPaste, OwnerDrawMenu::kSelectAll})
            QVERIFY2(!TheContextMenu.IsItemEnabled(command), qPrintable(QString::number(command)));
        QApplication::clipboard()->setText("pasted");
        edit.setPlainText("word");
        edit.PrepareContextMenu();
        QVERIFY(TheContextMenu.IsItemEnabled(OwnerDrawMenu::kPaste));
        QVERIFY(TheContextMenu.IsItemEnabled(OwnerDrawMenu::kSelectAll));
        QVERIFY(!TheContextMenu.IsItemEnabled(OwnerDrawMenu::kCopy));
        edit.RunCommand(OwnerDrawMenu::kSelectAll);
        edit.PrepareContextMenu();
        QVERIFY(TheContextMenu.IsItemEnabled(OwnerDrawMenu::kCut));
        QVERIFY(TheContextMenu.IsItemEnabled(OwnerDrawMenu::kCopy));
        QVERIFY(!TheContextMenu.IsItemEnabled(OwnerDrawMenu::kAddToFiltered));
    }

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
        QVERIFY(!edit.SetTextLanguage(24));
        QCOMPARE(edit.language(), 24);
        QVERIFY(edit.SetTextLanguage(1));
        QCOMPARE(edit.document()->defaultTextOption().alignment(), Qt::AlignLeft);
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }
};

int RunContextEditTest(int argc, char** argv) {
    ContextEditTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ContextEditTest.moc"
