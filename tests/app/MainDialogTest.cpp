// The main window's lookup flow, direction switch and messages, on a small dictionary.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "../lists/ListDictionary.h"
#include "CodePage.h"
#include "Dictionary.h"
#include "DictionaryApp.h"
#include "EntryComboBox.h"
#include "FilteredPage.h"
#include "FullRowListView.h"
#include "KeyFilter.h"
#include "Language.h"
#include "MainDialog.h"
#include "Messages.h"
#include "OwnerDrawnListBox.h"
#include "PageTabControl.h"
#include "QueryPage.h"
#include "SavedLists.h"
#include "ScriptFonts.h"
#include "ToolBar.h"
#include "ToolBarSetup.h"
#include "WordListPage.h"

using namespace mondaro;

class MainDialogTest : public QObject {
    Q_OBJECT

private:
    // The entry selected in the word list, from the page's row mapping.
    int SelectedEntry() const {
        WordListPage* page = dialog_->wordListPage();
        int row = page->listBox()->SelectedRow();
        return row < 0 ? 0 : 150 * page->windowIndex + row + 1;
    }
    void Type(const std::string& text) { dialog_->entryCombo()->SetEntryText(text); }
    std::string TranslationText(int row) const {
        return dialog_->translationView()->ItemText(row, 1);
    }

    ListDictionary data_;
    Dictionary dictionary_;
    ScriptFonts fonts_;
    std::unique_ptr<QTemporaryDir> lists_;
    std::unique_ptr<MainDialog> dialog_;
    std::string listFolder() const { return lists_->path().toStdString(); }

private slots:
    void init() {
        // Each test starts without saved lists.
        lists_ = std::make_unique<QTemporaryDir>();
        dialog_ = std::make_unique<MainDialog>(dictionary_, fonts_);
        QVERIFY(dialog_->Setup(data_.Folder(), listFolder()));
    }
    void cleanup() {
        dialog_.reset();
        lists_.reset();
    }

    void typedTextSelectsTheNearestEntryAndShowsItsTranslation() {
        int kab = data_.EnglishNumber("KAB");
        Type("kab");
        QCOMPARE(SelectedEntry(), kab);
        QCOMPARE(dialog_->LastEntryText, std::string("kab"));
        QCOMPARE(dialog_->translationView()->RowCount(), 1);
        QCOMPARE(TranslationText(0), data_.Greek(kab));
    }

    void theSameTextIsNotLookedUpTwice() {
        Type("kab");
        dialog_->wordListPage()->GoToEntry(5);
        dialog_->OnEntryTextChanged();
        QCOMPARE(SelectedEntry(), 5);
    }

    void emptyTextShowsTheFirstEntry() {
        Type("kab");
        Type("");
        QCOMPARE(SelectedEntry(), 1);
        QCOMPARE(TranslationText(0), data_.Greek(1));
    }

    void textTypedOnAnotherTabIsLookedUpWhenMainReturns() {
        dialog_->pageTabs()->setCurrentIndex(2);
        Type("kab");
        QCOMPARE(SelectedEntry(), 0);
        dialog_->pageTabs()->setCurrentIndex(0);
        QCOMPARE(SelectedEntry(), data_.EnglishNumber("KAB"));
    }

    void swapButtonSwitchesTheDirectionAndResetsTheViews() {
        dialog_->entryCombo()->InsertItem(0, "KAB");
        Type("kab");
        SendPrivateMessage(dialog_.get(), UM_SWAP_BUTTON, UM_SWAP_BUTTON, 0);
        QCOMPARE(SourceLanguage, kGreek);
        QCOMPARE(TargetLanguage, kEnglish);
        QCOMPARE(dictionary_.entryCount, dictionary_.wordCount2);
        QCOMPARE(dialog_->entryCombo()->ItemCount(), 0);
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string());
        // The emptied entry shows the first word of the new list.
        QCOMPARE(SelectedEntry(), 1);
        QCOMPARE(TranslationText(0), data_.English(1));
        QCOMPARE(dialog_->wordListPage()->windowIndex, 0);
        QCOMPARE(dialog_->wordListPage()->listBox()->RowText(0), data_.Greek(1));

        // Never while a worker runs.
        dialog_->idle = 0;
        SendPrivateMessage(dialog_.get(), UM_SOURCE_BUTTON, UM_SOURCE_BUTTON, 0);
        QCOMPARE(SourceLanguage, kGreek);
        dialog_->idle = 1;
        SendPrivateMessage(dialog_.get(), UM_TARGET_BUTTON, UM_TARGET_BUTTON, 0);
        QCOMPARE(SourceLanguage, kEnglish);
    }

    void doubleClickOnALineSwapsAndLooksUpTheWholeLine() {
        // Greek word n translates to English word n: the Greek word of "KAB: ONE" shows "ONE".
        int phrase = data_.EnglishNumber("KAB: ONE");
        SendPrivateMessage(dialog_.get(), UM_SWAP_BUTTON, UM_SWAP_BUTTON, 0);
        dialog_->LookUpText(data_.Greek(phrase));
        QCOMPARE(TranslationText(0), std::string("ONE"));
        QCOMPARE(dialog_->TranslationLines.front(), std::string("KAB: ONE"));
        dialog_->translationView()->SetRowState(0, true, true);
        emit dialog_->translationView()->rowDoubleClicked(0);
        QCOMPARE(SourceLanguage, kEnglish);
        QCOMPARE(SelectedEntry(), phrase);
    }

    void placeholderRowIsShownAndIgnoredByDoubleClick() {
        dialog_->emptyTranslationText = "(none)";
        TranslationRecord empty = {};
        empty.count = 0;
        dialog_->ShowTranslation(empty);
        QCOMPARE(dialog_->translationView()->RowCount(), 1);
        QCOMPARE(TranslationText(0), std::string("(none)"));
        QVERIFY(!dialog_->hasTranslationLines);
        dialog_->translationView()->SetRowState(0, true, true);
        emit dialog_->translationView()->rowDoubleClicked(0);
        QCOMPARE(SourceLanguage, kEnglish);
    }

    void labelsOutsideTheTableShowAsTheFirstLabel() {
        TranslationRecord record = {};
        record.count = 2;
        record.labels[0] = 6;
        record.labels[1] = 99;
        std::memcpy(record.texts, "A\0B", 4);
        dialog_->ShowTranslation(record);
        QCOMPARE(dialog_->translationView()->ItemText(0, 0), std::string("V"));
        QCOMPARE(dialog_->translationView()->ItemText(1, 0), std::string("A"));
    }

    void lookupMessagePutsTheTextIntoTheEntry() {
        static const char text[] = "kab: one";
        SendPrivateMessage(dialog_.get(), UM_LOOKUP_TEXT, UM_LOOKUP_TEXT,
                           reinterpret_cast<intptr_t>(text));
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string(text));
        QCOMPARE(SelectedEntry(), data_.EnglishNumber("KAB: ONE"));
    }

    void showHideMessageMinimisesAndRestores() {
        dialog_->show();
        SendPrivateMessage(dialog_.get(), UM_SHOW_HIDE, UM_SHOW_HIDE, 0);
        QVERIFY(dialog_->isMinimized() || !dialog_->isVisible());
        SendPrivateMessage(dialog_.get(), UM_SHOW_HIDE, UM_SHOW_HIDE, 1);
        QVERIFY(dialog_->isVisible());
        QVERIFY(!dialog_->isMinimized());
    }

    void keyFilterDecisions_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("action");
        auto row = [](const char* name, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                      KeyAction a) {
            QTest::newRow(name) << int(type) << key << int(mods) << int(a);
        };
        row("escape down hides", QEvent::KeyPress, Qt::Key_Escape, {}, KeyAction::HideWindow);
        row("escape up is swallowed", QEvent::KeyRelease, Qt::Key_Escape, {}, KeyAction::Consume);
        row("enter swallowed", QEvent::KeyPress, Qt::Key_Return, {}, KeyAction::Consume);
        row("keypad enter swallowed", QEvent::KeyRelease, Qt::Key_Enter, {}, KeyAction::Consume);
        row("F1 is help", QEvent::KeyPress, Qt::Key_F1, {}, KeyAction::Help);
        row("shift F1 is not", QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier, KeyAction::PassOn);
        row("letters pass", QEvent::KeyPress, Qt::Key_A, {}, KeyAction::PassOn);
        row("other events pass", QEvent::MouseButtonPress, Qt::Key_Escape, {}, KeyAction::PassOn);
    }
    void keyFilterDecisions() {
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, action);
        QCOMPARE(int(DecideKey(QEvent::Type(type), key, Qt::KeyboardModifiers(modifiers))), action);
    }

    void escapeReachesTheMainWindowAsHide() {
        dialog_->show();
        KeyFilter filter(dialog_.get());
        qApp->installEventFilter(&filter);
        QTest::keyClick(dialog_->entryCombo()->lineEdit(), Qt::Key_Escape);
        qApp->removeEventFilter(&filter);
        QVERIFY(dialog_->isMinimized() || !dialog_->isVisible());
    }

    void querySearchListsMatchesAndReturnsToIdle() {
        Type("ab");
        dialog_->StartQuerySearch();
        QCOMPARE(dialog_->CurrentTab(), 2);
        QCOMPARE(dialog_->idle.load(), 0);
        QVERIFY(dialog_->topToolBar()->Button(kSwapButton).disabled);
        QTRY_VERIFY_WITH_TIMEOUT(dialog_->idle == 1 && !dialog_->WorkerRunning(), 5000);
        OwnerDrawnListBox* results = dialog_->queryPage()->resultList();
        QCOMPARE(results->RowCount(), 3);
        for (int row = 0; row < results->RowCount(); ++row)
            QVERIFY(results->RowText(row).find("AB") != std::string::npos);
        QVERIFY(!dialog_->topToolBar()->Button(kSwapButton).disabled);
        QVERIFY(!dialog_->searchToolBar()->Button(0).disabled);
        QVERIFY(dialog_->queryPage()->stopBar()->Button(0).disabled);
        QCOMPARE(dialog_->queryPage()->progressBar()->value(),
                 dialog_->queryPage()->progressBar()->minimum());
        QCOMPARE(dialog_->entryCombo()->ItemText(0), std::string("ab"));
    }

    void sourceTextIsTranslatedWhenTheCountdownEnds() {
        SendPrivateMessage(dialog_.get(), UM_EXPAND_SOURCE_TEXT, UM_EXPAND_SOURCE_TEXT, 0);
        QVERIFY(dialog_->sizing().panelExpanded);
        QVERIFY(dialog_->sourceTextEdit()->isVisibleTo(dialog_.get()));
        dialog_->sourceTextEdit()->setPlainText(QStringLiteral("kab kac"));
        QCOMPARE(dialog_->sourceTextTicks, 0);
        dialog_->OnCountdownTick();  // the first tick after the change only counts
        QVERIFY(!dialog_->WorkerRunning());
        dialog_->OnCountdownTick();
        QTRY_VERIFY_WITH_TIMEOUT(dialog_->idle == 1 && !dialog_->WorkerRunning(), 5000);
        std::string expected = data_.Greek(data_.EnglishNumber("KAB")) + " " +
                               data_.Greek(data_.EnglishNumber("KAC")) + " ";
        QCOMPARE(CodePage::FromUnicode(dialog_->sourceResultEdit()->toPlainText(), kGreek),
                 expected);

        SendPrivateMessage(dialog_.get(), UM_COLLAPSE_SOURCE_TEXT, UM_COLLAPSE_SOURCE_TEXT, 0);
        QVERIFY(!dialog_->sizing().panelExpanded);
        QCOMPARE(dialog_->height(), dialog_->sizing().collapsedHeight);
    }

    void eachSourceLanguageKeepsItsFilteredList() {
        dialog_->AddToFiltered("KAB");
        dialog_->AddToFiltered("KAC");
        SendPrivateMessage(dialog_.get(), UM_SWAP_BUTTON, UM_SWAP_BUTTON, 0);
        QVERIFY(dialog_->filteredPage()->Rows().empty());
        dialog_->AddToFiltered(data_.Greek(3));
        SendPrivateMessage(dialog_.get(), UM_SWAP_BUTTON, UM_SWAP_BUTTON, 0);
        QCOMPARE(dialog_->filteredPage()->Rows(), (std::vector<std::string>{"KAB", "KAC"}));
    }

    void closingDuringASearchIsPromptAndSavesTheLists() {
        dialog_->AddToFiltered("KAB");
        Type("k");
        dialog_->StartQuerySearch();
        dialog_->show();
        QVERIFY(dialog_->close());
        QVERIFY(!dialog_->WorkerRunning());
        QCOMPARE(ReadSavedList(listFolder() + "/lang1.sav"), std::vector<std::string>{"KAB"});
        QVERIFY(QFile::exists(QString::fromStdString(listFolder() + "/lang2.sav")));
    }

    void exitButtonMessageClosesTheWindow() {
        dialog_->show();
        SendPrivateMessage(dialog_.get(), WM_CLOSE, WM_CLOSE, 0);
        QVERIFY(!dialog_->isVisible());
    }

    void dataErrorTextNamesTheFileAndTheFolder() {
        QString text =
            DictionaryApp::DataErrorText("/x/data/l1out.tab: file is missing", "/x/data");
        QVERIFY(text.contains("/x/data/l1out.tab: file is missing"));
        QVERIFY(text.contains("looked for it in /x/data"));
    }
};

QTEST_MAIN(MainDialogTest)
#include "MainDialogTest.moc"
