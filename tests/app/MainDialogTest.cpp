// The main window's lookup flow, direction switch and messages, on a small dictionary.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include "BitmapStateButton.h"
#include "Clipboard.h"
#include "CodePage.h"
#include "ContextMenuFixture.h"
#include "DataErrorBox.h"
#include "DialogTemplate.h"
#include "Dictionary.h"
#include "DictionaryApp.h"
#include "DictionaryData.h"
#include "EntryComboBox.h"
#include "FilteredPage.h"
#include "FlatButton.h"
#include "FlatGroupBox.h"
#include "FullRowListView.h"
#include "InterfaceLanguages.h"
#include "KeyFilter.h"
#include "KeyboardPanel.h"
#include "Language.h"
#include "LanguageListBox.h"
#include "ListDictionary.h"
#include "LocalText.h"
#include "MainDialog.h"
#include "Messages.h"
#include "OwnerDrawMenu.h"
#include "PageTabBar.h"
#include "PageTabControl.h"
#include "PropertiesDialog.h"
#include "QueryPage.h"
#include "RecordingSpeech.h"
#include "SavedLists.h"
#include "ScriptDirection.h"
#include "ScriptFonts.h"
#include "SizeGripBar.h"
#include "TerminationSignals.h"
#include "ToolBar.h"
#include "ToolBarSetup.h"
#include "TranslationPane.h"
#include "WordListBox.h"
#include "WordListPage.h"
#include "WorkerBridge.h"

using namespace mondaro;

// Drives a real main window over a small dictionary and checks what the user would meet: the
// selected entry, the translation rows, focus, menus, saved lists and what a screen reader is
// told. A new window and an empty list folder are made for each test, while the dictionary and
// font objects are shared by the whole class. Private messages stand in for button presses and are
// handled before the sending call returns. Searches and translations run on a worker thread and
// report back through posted calls, so those tests let events run until the worker is idle and
// joined.
class MainDialogTest : public QObject {
    Q_OBJECT

private:
    // The entry selected in the word list, from the page's row mapping.
    int SelectedEntry() const {
        // The list holds a window of the entries, and windowIndex counts in steps of 150. Entry
        // numbers start at 1, so 0 can mean that no row is selected. Window 2, row 4 gives 150 * 2
        // + 4 + 1 = 305.
        WordListPage* page = dialog_->wordListPage();
        int row = page->listBox()->SelectedRow();
        return row < 0 ? 0 : 150 * page->windowIndex + row + 1;
    }
    // The text is in the code page of the source language, not UTF-8. On the Main tab the lookup
    // has run when this returns, so tests read the selection straight away.
    void Type(const std::string& text) { dialog_->entryCombo()->SetEntryText(text); }
    // Column 1 holds the translation and column 0 its label. The string is in the code page of the
    // target language, so it compares directly with the dictionary's own words and needs
    // CodePage::ToUnicode before it meets a QString.
    std::string TranslationText(int row) const {
        return dialog_->translationView()->ItemText(row, 1);
    }

    // The window as the user meets it: shown, active, the keyboard focus in it.
    bool ShowActive() {
        // Tests that send keys to the focus widget need this first: without an active window
        // QApplication::focusWidget() is null. It returns false when the activation does not come
        // in time, so callers wrap it in QVERIFY.
        dialog_->show();
        return QTest::qWaitForWindowActive(dialog_.get());
    }
    // Looks the item up by the command number kept in the action's data, not by its caption, so
    // the interface language does not matter. The result is null when the menu has no such item.
    static QAction* FindPronounce() {
        for (QAction* action : TheContextMenu.menu()->actions())
            if (action->data().toInt() == OwnerDrawMenu::kPronounce) return action;
        return nullptr;
    }
    // A key pressed and released where the keyboard focus is, as the keyboard sends it.
    static void KeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // A character typed where the keyboard focus is: its key with its text.
    static void TypeAtFocus(char character, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), character, modifiers);
    }

    // Members are destroyed in reverse order, so the window goes before the list folder, the fonts
    // and the dictionary it was made with. Keep dialog_ below them.
    ListDictionary data_;
    RecordingSpeech speech_;
    Dictionary dictionary_;
    ScriptFonts fonts_;
    std::unique_ptr<QTemporaryDir> lists_;
    std::unique_ptr<MainDialog> dialog_;
    std::string listFolder() const { return lists_->path().toStdString(); }

private slots:
    void init() {
        // Each test starts without saved lists.
        lists_ = std::make_unique<QTemporaryDir>();
        // The window is made anew for each test, but the direction, held outside it in
        // SourceLanguage and TargetLanguage, and dictionary_ outlive it. Tests start from English
        // to Greek, which Setup has to bring about again after a test that swapped.
        dialog_ = std::make_unique<MainDialog>(dictionary_, fonts_);
        QVERIFY(dialog_->Setup(data_.Folder(), listFolder()));
        // Assigning a new object drops what an earlier test had spoken and any language it had
        // marked unavailable. The address stays the same, so the pronouncer can be given a pointer
        // to the member.
        speech_ = RecordingSpeech();
        dialog_->pronouncer().UseSpeech(&speech_);
    }
    // The window goes before the folder it was set up with. Both resets do nothing on a null
    // pointer, so tests that have already destroyed their window can still come through here.
    void cleanup() {
        dialog_.reset();
        lists_.reset();
    }

    void typedTextSelectsTheNearestEntryAndShowsItsTranslation() {
        int kab = data_.EnglishNumber("KAB");
        Type("kab");
        QCOMPARE(SelectedEntry(), kab);
        // The remembered text is the one typed, "kab", not the headword "KAB" that it selected.
        QCOMPARE(dialog_->LastEntryText, std::string("kab"));
        QCOMPARE(dialog_->translationView()->RowCount(), 1);
        QCOMPARE(TranslationText(0), data_.Greek(kab));
    }

    // The interface language reaches the tabs and the names assistive technology reads.
    void anInterfaceLanguageNamesTheTabsAndTheToolButtons() {
        dialog_->properties()->ApplyInterfaceLanguage(kGreek);
        QCOMPARE(dialog_->pageTabs()->TabCaption(2), QStringLiteral("Ερώτημα"));
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(dialog_->topToolBar());
        // Eight children, one for each button, numbered from 0; the checks below read the first
        // and the last, children 0 and 7.
        QVERIFY(bar && bar->childCount() == 8);
        QCOMPARE(bar->child(0)->text(QAccessible::Name),
                 LocalText(InterfaceText::SourceLanguageTip, kGreek));
        QCOMPARE(bar->child(7)->text(QAccessible::Name), LocalText(InterfaceText::ExitTip, kGreek));
        QAccessibleInterface* search =
            QAccessible::queryAccessibleInterface(dialog_->searchToolBar());
        QCOMPARE(search->child(0)->text(QAccessible::Name), QStringLiteral("Ερώτημα"));
        // Switching back and reading through the same interface pointer shows that the name
        // follows the language and is not fixed when first asked for.
        dialog_->properties()->ApplyInterfaceLanguage(kEnglish);
        QCOMPARE(bar->child(0)->text(QAccessible::Name),
                 LocalText(InterfaceText::SourceLanguageTip, kEnglish));
    }

    // The Properties group captions in the program's own faces stay clear of the controls
    // under the frame's top in every language; the Arabic face, whose line is twice as high as
    // its letters, ran into them.
    void theGroupCaptionsClearTheControlsBelowThem() {
        // The window from init was set up before these faces were created, so it is replaced by
        // one made afterwards. The fonts are shared by the class, which is why the test has to
        // release them again at its end.
        fonts_.Create(QStringLiteral(MONDARO_STAGE_DIR));
        dialog_ = std::make_unique<MainDialog>(dictionary_, fonts_);
        QVERIFY(dialog_->Setup(data_.Folder(), listFolder()));
        PropertiesDialog& properties = *dialog_->properties();
        // Each frame is paired with the control that lies directly under its top edge, the first
        // thing a tall caption would touch.
        const std::pair<FlatGroupBox*, QWidget*> groups[] = {
            {properties.languageGroup(), properties.languageList()},
            {properties.keyboardGroup(), properties.keyboardCombo(0)}};
        for (int row = 0; row < properties.languageList()->count(); ++row) {
            properties.ChooseListRow(row);
            for (const auto& [group, below] : groups) {
                const FlatGroupBox::Caption caption = group->CaptionLayout();
                // The caption's rectangle is relative to its group, so the group's y is added
                // before comparing. QRect::bottom() is the last row of pixels inside the
                // rectangle; the strict comparison therefore allows touching but no shared row.
                QVERIFY2(group->y() + caption.rect.bottom() < below->y(),
                         qPrintable(QString("row %1: %2").arg(row).arg(group->title())));
            }
        }
        // The window's widgets use the faces, so it is destroyed before they are released.
        dialog_.reset();
        fonts_.Release();
    }

    // The window's icon is drawn once the window has been painted, or at once when it is
    // shown minimised (the task bar shows it without a paint).
    void theWindowIconComesAfterTheFirstPaintOrWithAMinimisedShow() {
        // Setup alone has not drawn the icon; without this check the later ones could pass on an
        // icon made too early.
        QVERIFY(dialog_->windowIcon().isNull());
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
        // The icon arrives some time after the exposure, so the check is repeated while events
        // run. The minimised case below is checked without waiting, because there the icon must
        // exist when showMinimized() returns.
        QTRY_VERIFY(!dialog_->windowIcon().isNull());
        QCOMPARE(dialog_->windowIcon().pixmap(32, 32).size(), QSize(32, 32));

        dialog_ = std::make_unique<MainDialog>(dictionary_, fonts_);
        QVERIFY(dialog_->Setup(data_.Folder(), listFolder()));
        dialog_->showMinimized();
        QVERIFY(!dialog_->windowIcon().isNull());
    }

    // The start makes only the interface language's own face available; another language's
    // comes when it is chosen, and the Properties list's when the list is first shown.
    void ownFacesAreMadeAvailableWhenFirstNeeded() {
        // Lists the program's own families that the font database knows at this moment. Sorting
        // makes the comparison independent of the order in which the faces were added.
        const auto ownFamilies = [] {
            QStringList own = QFontDatabase::families().filter(QStringLiteral("Palvex"));
            own.sort();
            return own;
        };
        fonts_.Create(QStringLiteral(MONDARO_STAGE_DIR));
        dialog_ = std::make_unique<MainDialog>(dictionary_, fonts_);
        QVERIFY(dialog_->Setup(data_.Folder(), listFolder()));
        PropertiesDialog& properties = *dialog_->properties();
        properties.ApplyInterfaceLanguage(kEnglish);
        QCOMPARE(ownFamilies(), QStringList{QStringLiteral("Palvexwe")});
        // QFontInfo reports the face in real use, not the one asked for, so a silent substitution
        // by another font would be noticed.
        QCOMPARE(QFontInfo(dialog_->pageTabs()->font()).family(), QStringLiteral("Palvexwe"));

        properties.ApplyInterfaceLanguage(kGreek);
        // The English face stays available next to the Greek one: choosing a language adds a face
        // and does not withdraw the previous one.
        QCOMPARE(ownFamilies(),
                 (QStringList{QStringLiteral("Palvexgr"), QStringLiteral("Palvexwe")}));
        QCOMPARE(QFontInfo(dialog_->pageTabs()->font()).family(), QStringLiteral("Palvexgr"));

        // Showing the dialog is the step that needs the list's faces; the Arabic one appears
        // although Arabic is not the interface language.
        properties.show();
        QVERIFY(ownFamilies().contains(QStringLiteral("Palvexar")));
        // Language 6, Arabic.
        const QFont* arabic = properties.languageList()->ItemFont(LanguageToListIndex(6));
        QVERIFY(arabic != nullptr);
        QCOMPARE(QFontInfo(*arabic).family(), QStringLiteral("Palvexar"));
        dialog_.reset();
        fonts_.Release();
        // Released faces must be gone from the font database, or a later test that counts own
        // families would start with leftovers.
        QVERIFY(ownFamilies().isEmpty());
    }

    // The tabs keep their height in all eighteen interface languages, in the program's own
    // faces, and end above the pages, which stay where the template puts them.
    void theTabsKeepTheirHeightInEveryLanguage() {
        fonts_.Create(QStringLiteral(MONDARO_STAGE_DIR));
        dialog_ = std::make_unique<MainDialog>(dictionary_, fonts_);
        QVERIFY(dialog_->Setup(data_.Folder(), listFolder()));
        PropertiesDialog& properties = *dialog_->properties();
        PageTabControl* tabs = dialog_->pageTabs();
        // Taken before a language is picked; each row of the loop is measured against this one
        // value.
        const int height = tabs->tabBar()->height();
        // Guards the loop below, which would pass without checking anything if the list were
        // empty.
        QCOMPARE(properties.languageList()->count(), 18);
        for (int row = 0; row < properties.languageList()->count(); ++row) {
            properties.ChooseListRow(row);
            const QString name = properties.languageList()->item(row)->text();
            QVERIFY2(
                tabs->tabBar()->height() == height,
                qPrintable(
                    QString("%1: %2, not %3").arg(name).arg(tabs->tabBar()->height()).arg(height)));
            // The bar's own geometry is relative to the tab control, so its bottom edge is mapped
            // into the window before it is compared with the page's position.
            const int barBottom =
                tabs->mapTo(dialog_.get(), tabs->tabBar()->geometry().bottomLeft()).y();
            QVERIFY2(barBottom < dialog_->wordListPage()->y(), qPrintable(name));
            // The page area begins exactly where the bar ends, with no gap and no overlap.
            QCOMPARE(tabs->PageArea().top(), height);
        }
        dialog_.reset();
        fonts_.Release();
    }

    // After each lookup the view and the entry box describe it; a screen reader reads the entry
    // box by its name, not by what is typed, and its text as its value.
    void aLookupIsAnnouncedAndTheEntryKeepsItsName() {
        const int kab = data_.EnglishNumber("KAB");
        Type("kab");
        // The announcement spells the headword as the dictionary does, so typing "kab" is
        // announced as "KAB: " and the translation, converted from the Greek code page.
        const QString said =
            QStringLiteral("KAB: ") + CodePage::ToUnicode(data_.Greek(kab), kGreek);
        QCOMPARE(dialog_->translationView()->accessibleDescription(), said);
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(dialog_->entryCombo());
        QCOMPARE(entry->text(QAccessible::Description), said);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Word"));
        QCOMPARE(entry->text(QAccessible::Value), QStringLiteral("kab"));
        QCOMPARE(entry->role(), QAccessible::ComboBox);
        // In Greek the names follow.
        dialog_->properties()->ApplyInterfaceLanguage(kGreek);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Λέξη"));
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog_->wordListPage()->listBox())
                     ->text(QAccessible::Name),
                 QStringLiteral("Βασική"));
        dialog_->properties()->ApplyInterfaceLanguage(kEnglish);
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog_->panel().sourceTextEdit())
                     ->text(QAccessible::Name),
                 QStringLiteral("Source Text"));
    }

    void translationAnnouncement_data() {
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QString>("said");
        // With no translation the headword stands alone, without the colon.
        QTest::newRow("none") << QStringList{} << "HOUSE";
        QTest::newRow("one") << QStringList{"ΣΠΙΤΙ"} << "HOUSE: ΣΠΙΤΙ";
        QTest::newRow("three") << QStringList{"ΣΠΙΤΙ", "ΟΙΚΟΣ", "ΣΤΕΓΑΖΩ"}
                               << "HOUSE: ΣΠΙΤΙ, ΟΙΚΟΣ, ΣΤΕΓΑΖΩ";
        // At most three translations are spoken. The fourth is not named but replaced by an
        // ellipsis, while the row above with exactly three has none.
        QTest::newRow("more") << QStringList{"ΣΠΙΤΙ", "ΟΙΚΟΣ", "ΣΤΕΓΑΖΩ", "ΒΟΥΛΗ"}
                              << "HOUSE: ΣΠΙΤΙ, ΟΙΚΟΣ, ΣΤΕΓΑΖΩ, …";
    }
    void translationAnnouncement() {
        QFETCH(QStringList, translations);
        QFETCH(QString, said);
        QCOMPARE(TranslationAnnouncement(QStringLiteral("HOUSE"), translations), said);
    }

    // Only the tab of a focused bar says it is focused; the others are only selectable.
    void onlyTheFocusedTabSaysItIsFocused() {
        QVERIFY(ShowActive());
        // Puts the focus somewhere other than the tab bar first, so that the selected tab can be
        // seen to be selected and not focused.
        dialog_->entryCombo()->setFocus();
        QAccessibleInterface* tabs =
            QAccessible::queryAccessibleInterface(dialog_->pageTabs()->tabBar());
        QCOMPARE(tabs->role(), QAccessible::PageTabList);
        QCOMPARE(tabs->childCount(), 3);
        QCOMPARE(tabs->child(0)->text(QAccessible::Name), QStringLiteral("Main"));
        QVERIFY(tabs->child(0)->state().selected);
        QVERIFY(!tabs->child(0)->state().focused);
        dialog_->pageTabs()->tabBar()->setFocus();
        QVERIFY(tabs->child(0)->state().focused);
        QVERIFY(!tabs->child(1)->state().focused);
        // Presses the tab the way assistive technology does, through its action interface and not
        // with a mouse click; the page has to change just the same.
        tabs->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(dialog_->CurrentTab(), 2);
    }

    void theSameTextIsNotLookedUpTwice() {
        Type("kab");
        // Moves the selection away without touching the entry text. The handler then finds the
        // text equal to the one last looked up and must leave the selection at 5; a repeated
        // lookup would bring it back to KAB.
        dialog_->wordListPage()->GoToEntry(5);
        dialog_->OnEntryTextChanged();
        QCOMPARE(SelectedEntry(), 5);
    }

    // Clearing the entry counts as a change and is looked up too: it lands on entry 1 and does not
    // leave the previous word's translation standing.
    void emptyTextShowsTheFirstEntry() {
        Type("kab");
        Type("");
        QCOMPARE(SelectedEntry(), 1);
        QCOMPARE(TranslationText(0), data_.Greek(1));
    }

    void textTypedOnAnotherTabIsLookedUpWhenMainReturns() {
        dialog_->pageTabs()->setCurrentIndex(2);
        Type("kab");
        // No row is selected while another tab is shown: the lookup is put off. The return to Main
        // below has to catch up on it, since the text does not change again.
        QCOMPARE(SelectedEntry(), 0);
        dialog_->pageTabs()->setCurrentIndex(0);
        QCOMPARE(SelectedEntry(), data_.EnglishNumber("KAB"));
    }

    void swapButtonSwitchesTheDirectionAndResetsTheViews() {
        // Gives the history list something to lose, so that the count of 0 after the swap means it
        // was emptied.
        dialog_->entryCombo()->InsertItem(0, "KAB");
        Type("kab");
        SendPrivateMessage(dialog_.get(), UM_SWAP_BUTTON, UM_SWAP_BUTTON, 0);
        QCOMPARE(SourceLanguage, kGreek);
        QCOMPARE(TargetLanguage, kEnglish);
        // The entry count follows the source side; with Greek as the source it is the size of the
        // second word list.
        QCOMPARE(dictionary_.entryCount, dictionary_.wordCount2);
        QCOMPARE(dialog_->entryCombo()->ItemCount(), 0);
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string());
        // The emptied entry shows the first word of the new list.
        QCOMPARE(SelectedEntry(), 1);
        QCOMPARE(TranslationText(0), data_.English(1));
        QCOMPARE(dialog_->wordListPage()->windowIndex, 0);
        QCOMPARE(dialog_->wordListPage()->listBox()->RowText(0), data_.Greek(1));

        // Never while a worker runs.
        dialog_->workers().idle = 0;
        SendPrivateMessage(dialog_.get(), UM_SOURCE_BUTTON, UM_SOURCE_BUTTON, 0);
        QCOMPARE(SourceLanguage, kGreek);
        dialog_->workers().idle = 1;
        // The source and target buttons do the same as the swap button. This press is accepted
        // where the previous one was ignored, which shows that idle made the difference.
        SendPrivateMessage(dialog_.get(), UM_TARGET_BUTTON, UM_TARGET_BUTTON, 0);
        QCOMPARE(SourceLanguage, kEnglish);
    }

    void doubleClickOnALineSwapsAndLooksUpTheWholeLine() {
        // Greek word n translates to English word n: the Greek word of "KAB: ONE" shows "ONE".
        int phrase = data_.EnglishNumber("KAB: ONE");
        SendPrivateMessage(dialog_.get(), UM_SWAP_BUTTON, UM_SWAP_BUTTON, 0);
        dialog_->LookUpText(data_.Greek(phrase));
        // The view shows the part behind the colon, but the kept line is still the whole "KAB:
        // ONE". The double click needs the whole line, because "ONE" alone would not lead to this
        // entry.
        QCOMPARE(TranslationText(0), std::string("ONE"));
        QCOMPARE(dialog_->translation().lines.front(), std::string("KAB: ONE"));
        // The row is selected first, as the first click of a real double click would do, and then
        // the signal is emitted directly.
        dialog_->translationView()->SetRowState(0, true, true);
        emit dialog_->translationView()->rowDoubleClicked(0);
        QCOMPARE(SourceLanguage, kEnglish);
        QCOMPARE(SelectedEntry(), phrase);
    }

    void placeholderRowIsShownAndIgnoredByDoubleClick() {
        // Set directly here; in a run the text comes from the settings file.
        dialog_->translation().emptyText = "(none)";
        TranslationRecord empty = {};
        empty.count = 0;
        dialog_->ShowTranslation(empty);
        QCOMPARE(dialog_->translationView()->RowCount(), 1);
        QCOMPARE(TranslationText(0), std::string("(none)"));
        // hasLines tells a real translation from the placeholder, which also fills one row. The
        // double click below must leave the direction alone because of it.
        QVERIFY(!dialog_->translation().hasLines);
        dialog_->translationView()->SetRowState(0, true, true);
        emit dialog_->translationView()->rowDoubleClicked(0);
        QCOMPARE(SourceLanguage, kEnglish);
    }

    void labelsOutsideTheTableShowAsTheFirstLabel() {
        TranslationRecord record = {};
        record.count = 2;
        record.labels[0] = 6;
        record.labels[1] = 99;
        // The texts lie one behind the other, each ended by a zero byte. The four bytes are 'A',
        // 0, 'B' and the 0 that ends the literal.
        std::memcpy(record.texts, "A\0B", 4);
        dialog_->ShowTranslation(record);
        // Label 6 has a place in the table and shows as "V". 99 lies outside it and falls back to
        // "A" instead of reading past the end.
        QCOMPARE(dialog_->translationView()->ItemText(0, 0), std::string("V"));
        QCOMPARE(dialog_->translationView()->ItemText(1, 0), std::string("A"));
    }

    void lookupMessagePutsTheTextIntoTheEntry() {
        static const char text[] = "kab: one";
        // The text travels as a pointer inside an integer parameter, so the characters must stay
        // alive until the message has been handled.
        SendPrivateMessage(dialog_.get(), UM_LOOKUP_TEXT, UM_LOOKUP_TEXT,
                           reinterpret_cast<intptr_t>(text));
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string(text));
        QCOMPARE(SelectedEntry(), data_.EnglishNumber("KAB: ONE"));
    }

    void showHideMessageMinimisesAndRestores() {
        dialog_->show();
        // The last parameter chooses the direction: 0 puts the window away, 1 brings it back.
        // Being minimised and being hidden are both accepted as away.
        SendPrivateMessage(dialog_.get(), UM_SHOW_HIDE, UM_SHOW_HIDE, 0);
        QVERIFY(dialog_->isMinimized() || !dialog_->isVisible());
        SendPrivateMessage(dialog_.get(), UM_SHOW_HIDE, UM_SHOW_HIDE, 1);
        QVERIFY(dialog_->isVisible());
        QVERIFY(!dialog_->isMinimized());
    }

    void keyFilterDecisions_data() {
        // The enums and flags travel as plain integers, which spares them a metatype declaration;
        // the test slot casts them back.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("action");
        auto row = [](const char* name, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                      KeyWindow window, KeyAction a) {
            QTest::newRow(name) << int(type) << key << int(mods) << int(window) << int(a);
        };
        const KeyWindow main = KeyWindow::Main, dialog = KeyWindow::Dialog;
        row("escape down hides", QEvent::KeyPress, Qt::Key_Escape, {}, main, KeyAction::HideWindow);
        // The release has to be swallowed as well as the press, or it would go on to a control
        // after the press had already hidden the window.
        row("escape up is swallowed", QEvent::KeyRelease, Qt::Key_Escape, {}, main,
            KeyAction::Consume);
        row("escape is a dialog's own", QEvent::KeyPress, Qt::Key_Escape, {}, dialog,
            KeyAction::PassOn);
        row("enter presses a button", QEvent::KeyPress, Qt::Key_Return, {}, dialog,
            KeyAction::PassOn);
        row("keypad enter too", QEvent::KeyPress, Qt::Key_Enter, {}, dialog, KeyAction::PassOn);
        row("enter in the window", QEvent::KeyPress, Qt::Key_Return, {}, main, KeyAction::PassOn);
        row("F1 is help", QEvent::KeyPress, Qt::Key_F1, {}, main, KeyAction::Help);
        row("F1 is help in a dialog", QEvent::KeyPress, Qt::Key_F1, {}, dialog, KeyAction::Help);
        row("shift F1 is not", QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier, main,
            KeyAction::PassOn);
        row("letters pass", QEvent::KeyPress, Qt::Key_A, {}, main, KeyAction::PassOn);
        // The event type counts before the key: a mouse event that happens to carry the Escape
        // code is no key press and passes.
        row("other events pass", QEvent::MouseButtonPress, Qt::Key_Escape, {}, main,
            KeyAction::PassOn);
    }
    void keyFilterDecisions() {
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, window);
        QFETCH(int, action);
        // DecideKey works on values alone, so the table covers windows and events without creating
        // them. The tests that install a KeyFilter check that the decision is carried out.
        QCOMPARE(int(DecideKey(QEvent::Type(type), key, Qt::KeyboardModifiers(modifiers),
                               KeyWindow(window))),
                 action);
    }

    // Tab and Shift+Tab walk every control in reading order, the closed panel's fields left
    // out; with the panel open its fields follow the corner button.
    void tabWalksTheControlsInReadingOrder() {
        QVERIFY(ShowActive());
        dialog_->entryCombo()->setFocus();
        // The expected stops after the entry box, in order. The last one is the entry box again,
        // so seven Tabs make a full circle and prove that the chain is closed.
        const std::vector<QWidget*> closed = {dialog_->searchToolBar(),
                                              dialog_->pageTabs()->tabBar(),
                                              dialog_->wordListPage()->listBox(),
                                              dialog_->translationView(),
                                              dialog_->panel().cornerButton(),
                                              dialog_->topToolBar(),
                                              dialog_->entryCombo()};
        for (QWidget* expected : closed) {
            KeyAtFocus(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // Shift+Tab arrives in Qt as the separate key Backtab. One step back from the entry box
        // reaches the tool bar, the stop before it in the list above.
        KeyAtFocus(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), dialog_->topToolBar());

        // Space on the corner button opens the panel; its fields join the chain, and Ctrl+Tab
        // leaves the source field, where Tab types a tab.
        dialog_->panel().cornerButton()->setFocus();
        KeyAtFocus(Qt::Key_Space);
        QVERIFY(dialog_->panel().sizing().panelExpanded);
        QPlainTextEdit* source = dialog_->panel().sourceTextEdit();
        // Opening the panel moves the focus into the source field; the next keys rely on that.
        QCOMPARE(QApplication::focusWidget(), source);
        // In this field a plain Tab is text, so it changes the content and not the focus. Leaving
        // the field takes Ctrl+Tab, and going back takes Ctrl+Shift+Tab.
        KeyAtFocus(Qt::Key_Tab);
        QCOMPARE(source->toPlainText(), QStringLiteral("\t"));
        KeyAtFocus(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), dialog_->panel().sourceResultEdit());
        KeyAtFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), source);
        KeyAtFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), dialog_->panel().cornerButton());
    }

    // The tool bar's keys press its buttons from anywhere in the window, the entry box
    // included, and leave the typed text alone; the tips show them.
    void shortcutsPressTheToolBarButtons() {
        QVERIFY(ShowActive());
        dialog_->entryCombo()->setFocus();
        Type("ab");
        KeyAtFocus(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(dialog_->CurrentTab(), 2);
        // Both conditions are needed. The worker sets idle back through a window call, while its
        // thread is joined when a later message is read, so for a moment idle can be 1 with the
        // thread still to be joined.
        QTRY_VERIFY_WITH_TIMEOUT(dialog_->workers().idle == 1 && !dialog_->workers().Running(),
                                 5000);
        QCOMPARE(dialog_->queryPage()->resultList()->RowCount(), 3);
        dialog_->entryCombo()->setFocus();
        KeyAtFocus(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(dialog_->SourceLanguage(), kGreek);
        KeyAtFocus(Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(dialog_->properties()->isVisible());
        // Closes Properties again; the window is then made active once more, since the next keys
        // go to whatever has the focus in it.
        dialog_->properties()->reject();
        QVERIFY(ShowActive());
        // The test fixes no particular mode; Ctrl+B just has to change it.
        const int mode = dialog_->keyboard().panel()->Mode();
        KeyAtFocus(Qt::Key_B, Qt::ControlModifier);
        QVERIFY(dialog_->keyboard().panel()->Mode() != mode);
        // The spy is made right before the key, so the count of one belongs to Ctrl+Q.
        QSignalSpy closed(dialog_.get(), &MainDialog::windowClosed);
        KeyAtFocus(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(closed.count(), 1);
    }

    void toolTipsAndKeyBindingsNameTheKeys() {
        ToolBar* bar = dialog_->topToolBar();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(accessible != nullptr);
        // Asks for the keys of a button's press action as a screen reader would. The buttons are
        // children of the bar in the order of their indices.
        auto keyOf = [&](int button) {
            return accessible->child(button)->actionInterface()->keyBindingsForAction(
                QAccessibleActionInterface::pressAction());
        };
        QCOMPARE(keyOf(kSwapButton), QStringList{QStringLiteral("Ctrl+L")});
        // The source button swaps the direction just as the swap button does, so it names the same
        // key.
        QCOMPARE(keyOf(kSourceButton), QStringList{QStringLiteral("Ctrl+L")});
        QCOMPARE(keyOf(kHelpButton), QStringList{QStringLiteral("F1")});
        // The accessible name is the plain caption; the key is told through the binding and is not
        // repeated in the name.
        QCOMPARE(accessible->child(kSwapButton)->text(QAccessible::Name),
                 QStringLiteral("Change direction"));
        QCOMPARE(accessible->child(kTargetButton)->text(QAccessible::Name),
                 QStringLiteral("Target language"));
    }

    // Up, Down and the page keys in the entry box move the list under the typed word; Enter
    // there starts the search on the Query page and does nothing on the others.
    void listKeysAndEnterInTheEntryBox() {
        QVERIFY(ShowActive());
        dialog_->entryCombo()->setFocus();
        Type("kab");
        const int entry = SelectedEntry();
        KeyAtFocus(Qt::Key_Down);
        QCOMPARE(SelectedEntry(), entry + 1);
        KeyAtFocus(Qt::Key_PageDown);
        // How far a page goes depends on the height of the list, so the check asks for more than
        // the single row that Down had moved.
        QVERIFY(SelectedEntry() > entry + 1);
        KeyAtFocus(Qt::Key_Up);
        // Moving in the list must not write the selected headword into the entry, and the focus
        // must stay there so that typing can go on.
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string("kab"));
        QCOMPARE(QApplication::focusWidget(), dialog_->entryCombo());
        // On the Main tab Enter changes nothing: the tab stays and idle still reads 1, so no
        // search was started. The same key on the Query tab below does start one.
        KeyAtFocus(Qt::Key_Return);
        QCOMPARE(dialog_->CurrentTab(), 0);
        QCOMPARE(dialog_->workers().idle.load(), 1);

        dialog_->pageTabs()->setCurrentIndex(2);
        dialog_->entryCombo()->setFocus();
        Type("ab");
        KeyAtFocus(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(dialog_->workers().idle == 1 && !dialog_->workers().Running(),
                                 5000);
        QCOMPARE(dialog_->queryPage()->resultList()->RowCount(), 3);
    }

    // Escape in Properties is its Cancel and leaves the main window shown; Enter presses the
    // focused button, else OK.
    void escapeAndEnterInPropertiesAreTheDialogs_data() {
        QTest::addColumn<int>("key");
        // Chooses which control has the focus when the key comes: the Cancel button if true, the
        // language list if false.
        QTest::addColumn<bool>("onCancel");
        QTest::addColumn<int>("language");  // the interface language afterwards
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << int(kEnglish);
        QTest::newRow("Enter on the list is OK") << int(Qt::Key_Return) << false << int(kGreek);
        QTest::newRow("Enter on Cancel") << int(Qt::Key_Return) << true << int(kEnglish);
    }
    void escapeAndEnterInPropertiesAreTheDialogs() {
        QFETCH(int, key);
        QFETCH(bool, onCancel);
        QFETCH(int, language);
        QVERIFY(ShowActive());
        // The test puts the filter in front of the application itself, so that Escape passes
        // through the same decision as in a run. With the filter in place, a wrong decision would
        // hide the main window too, which the last check would notice.
        KeyFilter filter(dialog_.get());
        qApp->installEventFilter(&filter);
        SendPrivateMessage(dialog_.get(), UM_TOGGLE_PROPERTIES, UM_TOGGLE_PROPERTIES, 0);
        PropertiesDialog* properties = dialog_->properties();
        QVERIFY(properties->isVisible());
        // The offscreen platform keeps the main window active; a window manager activates the
        // dialog (the end-to-end test sees that).
        QApplication::setActiveWindow(properties);
        // The choice takes effect at once, so the interface is Greek before the key is pressed.
        // English afterwards means that it was restored; Greek means that it was kept.
        properties->ChooseListRow(LanguageToListIndex(kGreek));
        if (onCancel)
            properties->cancelButton()->setFocus();
        else
            properties->languageList()->setFocus();
        KeyAtFocus(Qt::Key(key));
        qApp->removeEventFilter(&filter);
        QVERIFY(!properties->isVisible());
        QVERIFY(!dialog_->properties()->isVisible());
        QCOMPARE(properties->interfaceLanguage(), language);
        QVERIFY(dialog_->isVisible() && !dialog_->isMinimized());
    }

    void escapeReachesTheMainWindowAsHide() {
        dialog_->show();
        KeyFilter filter(dialog_.get());
        qApp->installEventFilter(&filter);
        // The key is sent to the line edit inside the combo box, where it lands while the user
        // types. The application-wide filter sees it before the field does.
        QTest::keyClick(dialog_->entryCombo()->lineEdit(), Qt::Key_Escape);
        qApp->removeEventFilter(&filter);
        QVERIFY(dialog_->isMinimized() || !dialog_->isVisible());
    }

    // Escape with the history list open closes the list and leaves the window shown.
    void escapeClosesTheHistoryListFirst() {
        QVERIFY(ShowActive());
        // Gives the history list an item to show when it is opened.
        dialog_->InsertHistoryItem("kab");
        dialog_->entryCombo()->setFocus();
        KeyFilter filter(dialog_.get());
        qApp->installEventFilter(&filter);
        dialog_->entryCombo()->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        KeyAtFocus(Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(dialog_->isVisible() && !dialog_->isMinimized());
        // With the list closed the same key puts the window away. This shows that the filter was
        // working during the first Escape and let the list have it.
        KeyAtFocus(Qt::Key_Escape);
        qApp->removeEventFilter(&filter);
        QVERIFY(dialog_->isMinimized() || !dialog_->isVisible());
    }

    // The menu's keys are the menu's: Escape closes it and leaves the window, Enter chooses.
    void anOpenContextMenuTakesEscapeAndEnter() {
        ContextMenuFixture menu;
        QVERIFY(ShowActive());
        Type("kab");
        FullRowListView* view = dialog_->translationView();
        view->SetRowState(0, true, true);
        KeyFilter filter(dialog_.get());
        qApp->installEventFilter(&filter);
        QApplication::clipboard()->clear();
        bool closedByEscape = false;
        // The menu runs its own event loop inside the sendEvent call below, so the key has to be
        // queued beforehand; the timer fires in that loop. Without a popup the lambda returns, and
        // closedByEscape stays false for the check to catch.
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr) return;
            QTest::keyClick(popup, Qt::Key_Escape);
            closedByEscape = QApplication::activePopupWidget() == nullptr;
        });
        const QPoint row = view->visualRect(view->model()->index(0, 0)).center();
        QContextMenuEvent first(QContextMenuEvent::Mouse, row, view->viewport()->mapToGlobal(row));
        QApplication::sendEvent(view->viewport(), &first);
        QVERIFY(closedByEscape);
        QVERIFY(dialog_->isVisible() && !dialog_->isMinimized());
        // The clipboard was emptied before, so text on it now would mean that Escape had carried
        // out a command.
        QVERIFY(!ClipboardHasText());

        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                QTest::keyClick(popup, Qt::Key_Down);  // the first enabled item: Copy
                QTest::keyClick(popup, Qt::Key_Return);
            }
        });
        QContextMenuEvent second(QContextMenuEvent::Mouse, row, view->viewport()->mapToGlobal(row));
        QApplication::sendEvent(view->viewport(), &second);
        qApp->removeEventFilter(&filter);
        // The copied text is Unicode, while the row holds bytes of the Greek code page, hence the
        // conversion.
        QCOMPARE(QApplication::clipboard()->text(),
                 CodePage::ToUnicode(TranslationText(0), kGreek));
    }

    void keysOfTheSourceTextStayWithIt_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("shift") << int(Qt::Key_Shift) << 0 << "kab"
                               << "";
        QTest::newRow("control") << int(Qt::Key_Control) << 0 << "kab"
                                 << "";
        QTest::newRow("capital") << int('H') << int(Qt::ShiftModifier) << "kabH"
                                 << "";
        QTest::newRow("select all") << int(Qt::Key_A) << int(Qt::ControlModifier) << "kab"
                                    << "kab";
        // Shift+Home selects back from the cursor, which the test has put at the end, so the whole
        // "kab" is selected.
        QTest::newRow("select to the start") << int(Qt::Key_Home) << int(Qt::ShiftModifier) << "kab"
                                             << "kab";
        QTest::newRow("function key") << int(Qt::Key_F5) << 0 << "kab"
                                      << "";
    }
    void keysOfTheSourceTextStayWithIt() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        SendPrivateMessage(dialog_.get(), UM_EXPAND_SOURCE_TEXT, UM_EXPAND_SOURCE_TEXT, 0);
        QVERIFY(ShowActive());
        QPlainTextEdit* edit = dialog_->panel().sourceTextEdit();
        edit->setPlainText(QStringLiteral("kab"));
        // setPlainText leaves the cursor at the start. At the end, a typed H gives "kabH", and
        // Shift+Home has something to select.
        edit->moveCursor(QTextCursor::End);
        QCOMPARE(QApplication::focusWidget(), edit);
        // The capital is sent as a character, so that its text is "H"; the other rows are sent as
        // key codes.
        if (key == 'H')
            TypeAtFocus('H', Qt::KeyboardModifiers(modifiers));
        else
            KeyAtFocus(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->toPlainText(), text);
        QCOMPARE(edit->textCursor().selectedText(), selected);
        // The window passes characters typed elsewhere on to the entry box; an empty entry shows
        // that it took nothing from this field.
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string());
    }

    void aCharacterTypedInAListArrivesWholeInTheEntry_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("translationView");
        QTest::newRow("Main") << 0 << false;
        QTest::newRow("Filtered") << 1 << false;
        QTest::newRow("Query") << 2 << false;
        QTest::newRow("translation view") << 0 << true;
    }
    void aCharacterTypedInAListArrivesWholeInTheEntry() {
        QFETCH(int, tab);
        QFETCH(bool, translationView);
        QVERIFY(ShowActive());
        // Puts a row into the Filtered list, for the case in which that list has the focus.
        dialog_->AddToFiltered(data_.English(1));
        dialog_->pageTabs()->setCurrentIndex(tab);
        QWidget* const lists[] = {dialog_->wordListPage()->listBox(),
                                  dialog_->filteredPage()->filteredList(),
                                  dialog_->queryPage()->resultList()};
        // The translation view is the same whichever tab is shown, so its row uses tab 0 and the
        // flag overrides the choice by tab.
        QWidget* list = translationView ? dialog_->translationView() : lists[tab];
        list->setFocus();
        QCOMPARE(QApplication::focusWidget(), list);
        // A key that types nothing stays with the list.
        KeyAtFocus(Qt::Key_Shift);
        QCOMPARE(QApplication::focusWidget(), list);
        // The first character moves the focus and must not be lost on the way; the second is typed
        // in the entry box itself. "bc" shows that the first arrived once and was not replaced by
        // the second, as it would be if the focus change had selected it.
        TypeAtFocus('b');
        QCOMPARE(QApplication::focusWidget(), dialog_->entryCombo());
        TypeAtFocus('c');
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string("bc"));
        QCOMPARE(dialog_->LastEntryText, std::string("bc"));
    }

    // Copies out of the window's lists and its entry offer the rich text for their language.
    void copiesOfferTheRichTextOfTheirLanguage() {
        ContextMenuFixture menu;
        QVERIFY(ShowActive());
        Type("kab");
        FullRowListView* view = dialog_->translationView();
        view->SetRowState(0, true, true);
        view->RunCommand(OwnerDrawMenu::kCopy);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), CodePage::ToUnicode(TranslationText(0), kGreek));
        // 161 is the number of the Greek character set in rich text, so the copy is marked for the
        // target language that the view shows.
        QVERIFY(data->data(kRichTextMime).contains("\\fcharset161\\fprq2 Arial Greek;"));

        // The entry's own field: its menu's Copy is recoded for the source language.
        dialog_->entryCombo()->SetEntryText("caf\xE9");
        QLineEdit* edit = dialog_->entryCombo()->lineEdit();
        edit->selectAll();
        ContextMenuFixture::Request(edit, QPoint(3, 3), OwnerDrawMenu::kCopy);
        data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QString::fromUtf8("café"));
        QVERIFY(data->data(kRichTextMime)
                    .endsWith("\\fcharset0\\fprq2 Arial;}}{\\f4\\fs24 \\'63\\'61\\'66\\'E9}}"));
    }

    void aKeyTypedInTheWindowItselfGoesToTheEntry() {
        QVERIFY(ShowActive());
        dialog_->setFocus();
        // Unlike in a list, a key that types nothing also moves the focus to the entry box when
        // the window itself has it. The focus is then put back so that the character starts from
        // the same place.
        KeyAtFocus(Qt::Key_Shift);
        QCOMPARE(QApplication::focusWidget(), dialog_->entryCombo());
        dialog_->setFocus();
        TypeAtFocus('k');
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string("k"));
    }

    void rightPressShowsTheTranslationOfTheRowItSelects_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("Main") << 0;
        QTest::newRow("Filtered") << 1;
    }
    void rightPressShowsTheTranslationOfTheRowItSelects() {
        QFETCH(int, tab);
        QVERIFY(ShowActive());
        // Three words are needed, because the test goes from the first row to the third.
        for (int entry = 1; entry <= 3; ++entry)
            dialog_->AddToFiltered(data_.English(entry));
        dialog_->pageTabs()->setCurrentIndex(tab);
        QWidget* viewport = nullptr;
        QPoint rows[2];
        if (tab == 0) {
            WordListBox* list = dialog_->wordListPage()->listBox();
            viewport = list->viewport();
            for (int i = 0; i < 2; ++i)
                rows[i] = list->RowRect(2 * i).center();
        } else {
            FullRowListView* list = dialog_->filteredPage()->filteredList();
            viewport = list->viewport();
            for (int i = 0; i < 2; ++i)
                rows[i] = list->visualRect(list->model()->index(2 * i, 0)).center();
        }
        // The left click gives a known starting translation, so the one shown after the right
        // press must come from the press itself.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, rows[0]);
        QCOMPARE(TranslationText(0), data_.Greek(1));
        QTest::mouseClick(viewport, Qt::RightButton, {}, rows[1]);
        QCOMPARE(TranslationText(0), data_.Greek(3));
    }

    void gripDraggedUpFromTheClosedWindowLeavesThePointer() {
        QVERIFY(ShowActive());
        auto* grip = dialog_->findChild<SizeGripBar*>(QStringLiteral("1075"));
        QVERIFY(grip != nullptr);
        const QPoint grab = grip->rect().center();
        const QPoint start = grip->mapToGlobal(grab);
        // The grip moves the real pointer while it drags, so the pointer has to start where the
        // press is made for the later positions to mean anything.
        QCursor::setPos(start);
        const int closed = dialog_->height();
        QTest::mousePress(grip, Qt::LeftButton, {}, grab);
        // Goes up by 1, 7, 13 and 19 pixels. The closed window has its smallest height, so nothing
        // may change, and the pointer is not carried along.
        for (int up = 1; up <= 20; up += 6) {
            QTest::mouseMove(grip, grab - QPoint(0, up));
            QCoreApplication::processEvents();
            QCOMPARE(QCursor::pos(), start);
            QCOMPARE(dialog_->height(), closed);
            QVERIFY(!dialog_->panel().sizing().panelExpanded);
        }
        // A little down opens the panel half way to the full layout; the pointer goes down
        // with the bottom edge.
        QTest::mouseMove(grip, grab + QPoint(0, 3));
        // The window grows by more than the 3 pixels of the drag because opening jumps to the
        // middle position. The pointer is moved by the same amount, which keeps it on the grip.
        const int grown = dialog_->height() - closed;
        QVERIFY(grown > 3);
        QCOMPARE(QCursor::pos(), start + QPoint(0, grown));
        // The height of the window frame, which may be 0. The full layout is measured with the
        // frame and height() without it, so it is added to the closed height: a closed window of
        // 300 pixels outside would grow by (480 - 300) / 2 = 90.
        const int frame = dialog_->frameGeometry().height() - dialog_->height();
        QCOMPARE(grown, (480 - (closed + frame)) / 2);  // the full layout is 480 high outside
        QVERIFY(dialog_->panel().sizing().panelExpanded);
        QVERIFY(dialog_->panel().sourceTextEdit()->isVisible());
        QTest::mouseRelease(grip, Qt::LeftButton, {}, grab);
    }

    void windowIsCentredWhenCreated() {
        const QRect screen = dialog_->screen()->availableGeometry();
        const QRect outer = dialog_->frameGeometry();
        // One pixel of difference is allowed, because centres are whole numbers and are rounded
        // when a width or height is odd or even.
        QVERIFY(std::abs(outer.center().x() - screen.center().x()) <= 1);
        QVERIFY(std::abs(outer.center().y() - screen.center().y()) <= 1);
    }

    void viewsAndListsTakeTheirTemplatesFont() {
        const QFont main = DialogFont(*FindDialogTemplate(102));
        FullRowListView* view = dialog_->translationView();
        QCOMPARE(view->font().family(), main.family());
        QCOMPARE(view->font().pixelSize(), main.pixelSize());
        QCOMPARE(view->header()->font().pixelSize(), main.pixelSize());
        Type("kab");
        // A row of the translation view is the font's pixel size plus 4, so a 13 pixel font gives
        // rows of 17. The word list below uses the font's line height instead.
        QCOMPARE(view->visualRect(view->model()->index(0, 0)).height(), main.pixelSize() + 4);
        const QFont page = DialogFont(*FindDialogTemplate(WordListPage::kTemplateId));
        QCOMPARE(dialog_->wordListPage()->listBox()->RowHeight(), QFontMetrics(page).height());
    }

    void dataMessageClosesOnEnterEscapeAndTermination_data() {
        QTest::addColumn<int>("key");  // 0: a termination request instead of a key
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("SIGTERM") << 0;
    }
    void dataMessageClosesOnEnterEscapeAndTermination() {
        QFETCH(int, key);
        TerminationSignals termination;
        QTimer act;
        act.setSingleShot(true);
        // The message box blocks in its own event loop until it is closed, so the key or the
        // signal is scheduled before it opens and comes from inside that loop. A box that is not
        // there gets no key, and the guard ends the wait.
        connect(&act, &QTimer::timeout, [key] {
            QWidget* box = QApplication::activeModalWidget();
            if (key == 0)
                std::raise(SIGTERM);
            else if (box != nullptr)
                QTest::keyClick(box, Qt::Key(key));
        });
        bool timedOut = false;
        // Without this second timer, a box that ignored the key would hold the whole test run. It
        // closes the box after ten seconds and leaves a flag, so the case fails instead of
        // hanging.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        act.start(0);
        guard.start(10000);
        ShowDataErrorBox(QStringLiteral("title"), QStringLiteral("text"), termination);
        QVERIFY(!timedOut);
    }

    void querySearchListsMatchesAndReturnsToIdle() {
        Type("ab");
        dialog_->StartQuerySearch();
        QCOMPARE(dialog_->CurrentTab(), 2);
        // idle is 0 as soon as the start returns, before an event has been handled. The swap
        // button is already disabled too, so there is no moment in which the direction could
        // change under the search.
        QCOMPARE(dialog_->workers().idle.load(), 0);
        QVERIFY(dialog_->topToolBar()->Button(kSwapButton).disabled);
        QTRY_VERIFY_WITH_TIMEOUT(dialog_->workers().idle == 1 && !dialog_->workers().Running(),
                                 5000);
        WordListBox* results = dialog_->queryPage()->resultList();
        QCOMPARE(results->RowCount(), 3);
        // A match may lie anywhere in the headword. The search text was typed as "ab" and the
        // headwords hold "AB", so the case is ignored.
        for (int row = 0; row < results->RowCount(); ++row)
            QVERIFY(results->RowText(row).find("AB") != std::string::npos);
        QVERIFY(!dialog_->topToolBar()->Button(kSwapButton).disabled);
        QVERIFY(!dialog_->searchToolBar()->Button(0).disabled);
        QVERIFY(dialog_->queryPage()->stopBar()->Button(0).disabled);
        QCOMPARE(dialog_->queryPage()->progressBar()->value(),
                 dialog_->queryPage()->progressBar()->minimum());
        // Starting a search puts its text at the top of the history, as it was typed.
        QCOMPARE(dialog_->entryCombo()->ItemText(0), std::string("ab"));
    }

    // The countdown ran out during the search, when no translation may start: it starts again
    // at the search's end if the Source Text changed meanwhile, and is left alone if not.
    void textTypedDuringASearchIsTranslatedAfterIt_data() {
        QTest::addColumn<bool>("typed");
        QTest::newRow("typed during the search") << true;
        QTest::newRow("nothing typed") << false;
    }
    void textTypedDuringASearchIsTranslatedAfterIt() {
        QFETCH(bool, typed);
        SourceTextPanel& panel = dialog_->panel();
        panel.sourceTextEdit()->setPlainText(QStringLiteral("kab"));
        Type("ab");
        dialog_->StartQuerySearch();
        // The search's end is a window call: it cannot run before this returns to the loop.
        if (typed) panel.sourceTextEdit()->setPlainText(QStringLiteral("kac"));
        // Stands for a countdown that ran out while the search was on. If the end of the search
        // restarts it, the value begins again at 0; otherwise it remains at 7 or goes up.
        panel.sourceTextTicks = 7;
        QTRY_VERIFY_WITH_TIMEOUT(dialog_->workers().idle == 1 && !dialog_->workers().Running(),
                                 5000);
        // A tick of the countdown's timer may have come since.
        QVERIFY2(typed ? panel.sourceTextTicks <= 1 : panel.sourceTextTicks >= 7,
                 qPrintable(QString::number(panel.sourceTextTicks)));
    }

    void theEndOfASearchReturnsTheProgressToItsStartAtOnce() {
        // Positions on the way are shown at most once a frame; the end's 0 right after one
        // is not held back.
        WorkerBridge& workers = dialog_->workers();
        QProgressBar* progress = dialog_->queryPage()->progressBar();
        dialog_->queryPage()->SetProgressRange(1, 500);
        workers.SetQueryProgress(300);
        // Delivers just the calls queued for the window, without running the event loop, so
        // nothing else can move the bar between the steps.
        QCoreApplication::sendPostedEvents(&workers.windowCalls());
        QCOMPARE(progress->value(), 300);
        // This position comes within a frame of the last one and may be held back. The 0 that
        // follows must still get through; as it lies below the range of 1 to 500, the bar is
        // compared with its minimum and not with 0.
        workers.SetQueryProgress(400);
        workers.SetQueryProgress(0);
        QCoreApplication::sendPostedEvents(&workers.windowCalls());
        QCOMPARE(progress->value(), progress->minimum());
    }

    // Results go over with the frame's progress call or with the end, never each batch on its
    // own: a search that ends within a frame is listed in one insertion with its end.
    void resultsWaitForTheFramesCallOrTheEnd() {
        WorkerBridge& workers = dialog_->workers();
        WordListBox* results = dialog_->queryPage()->resultList();
        QProgressBar* progress = dialog_->queryPage()->progressBar();
        dialog_->queryPage()->SetProgressRange(1, 500);
        // Counts insertions, not rows: the point of the test is that several batches reach the
        // list as one change.
        QSignalSpy insertions(results->model(), &QAbstractItemModel::rowsInserted);
        workers.AddQueryResults({1, 2});
        workers.AddQueryResults({3});
        QCoreApplication::sendPostedEvents(&workers.windowCalls());
        // Two batches have been handed over, and still no call is due, so the list is empty even
        // after the queue has been run.
        QCOMPARE(results->RowCount(), 0);
        workers.SetQueryProgress(300);  // the first since the window was made: due at once
        QCoreApplication::sendPostedEvents(&workers.windowCalls());
        QCOMPARE(results->RowCount(), 3);
        QCOMPARE(progress->value(), 300);
        // The batches {1, 2} and {3} arrived together in one insertion.
        QCOMPARE(insertions.count(), 1);
        workers.AddQueryResults({4, 5});
        // The end brings over what is still waiting: 4 and 5 follow without a progress call before
        // them.
        workers.EndQuery(std::string());
        QCoreApplication::sendPostedEvents(&workers.windowCalls());
        QCOMPARE(results->RowCount(), 5);
        // The numbers handed over are entry numbers and the rows count from 0, so row 4 shows the
        // word of entry 5 in the source language.
        QCOMPARE(results->RowText(4), dictionary_.Word(5, mondaro::SourceLanguage));
        QCOMPARE(insertions.count(), 2);
        QCOMPARE(progress->value(), progress->minimum());
        QCOMPARE(workers.idle.load(), 1);
    }

    void aWorkerThatEndedIsJoinedWhenItsMessageArrivesDuringTheOther() {
        // The Query worker ends, and the Source Text worker starts before the window has read
        // the Query worker's UM_WORKER_DONE.
        WorkerBridge& workers = dialog_->workers();
        Type("ab");
        dialog_->StartQuerySearch();
        QDeadlineTimer deadline(5000);
        // Runs the window's calls alone, so idle can return to 1 while the worker's
        // UM_WORKER_DONE, which is addressed to the dialog, stays unread in the queue. The
        // deadline ends the loop if the search does not finish, and the check behind it then
        // fails.
        while (workers.idle != 1 && !deadline.hasExpired()) {
            QCoreApplication::sendPostedEvents(&workers.windowCalls());  // only the window calls
            QThread::msleep(1);
        }
        QCOMPARE(workers.idle.load(), 1);
        QThread::msleep(20);  // its last act, posting the message
        dialog_->panel().sourceTextEdit()->setPlainText(QStringLiteral("kab"));
        // At this point the first thread has ended, but the message that has it joined is still
        // waiting. The start must cope with that and mark the window busy again.
        dialog_->StartSourceTextTranslation();
        QCOMPARE(workers.idle.load(), 0);
        // The message arrives while the Source Text worker waits for its window call.
        QCoreApplication::sendPostedEvents(dialog_.get(), PrivateMessage::Type());
        QCOMPARE(workers.idle.load(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(workers.idle == 1 && !workers.Running(), 5000);
        // The translation writes a space after each word, also after the last one.
        QCOMPARE(CodePage::FromUnicode(dialog_->panel().sourceResultEdit()->toPlainText(), kGreek),
                 data_.Greek(data_.EnglishNumber("KAB")) + " ");
    }

    void sourceTextIsTranslatedWhenTheCountdownEnds() {
        SendPrivateMessage(dialog_.get(), UM_EXPAND_SOURCE_TEXT, UM_EXPAND_SOURCE_TEXT, 0);
        QVERIFY(dialog_->panel().sizing().panelExpanded);
        QVERIFY(dialog_->panel().sourceTextEdit()->isVisibleTo(dialog_.get()));
        dialog_->panel().sourceTextEdit()->setPlainText(QStringLiteral("kab kac"));
        // A change of the text sets the countdown to its start. The test then calls the tick
        // itself twice and does not wait for the timer.
        QCOMPARE(dialog_->panel().sourceTextTicks, 0);
        dialog_->panel().OnCountdownTick();  // the first tick after the change only counts
        QVERIFY(!dialog_->workers().Running());
        dialog_->panel().OnCountdownTick();
        QTRY_VERIFY_WITH_TIMEOUT(dialog_->workers().idle == 1 && !dialog_->workers().Running(),
                                 5000);
        // Each word is looked up on its own, and its translation is followed by a space, which
        // explains the space at the very end.
        std::string expected = data_.Greek(data_.EnglishNumber("KAB")) + " " +
                               data_.Greek(data_.EnglishNumber("KAC")) + " ";
        QCOMPARE(CodePage::FromUnicode(dialog_->panel().sourceResultEdit()->toPlainText(), kGreek),
                 expected);

        SendPrivateMessage(dialog_.get(), UM_COLLAPSE_SOURCE_TEXT, UM_COLLAPSE_SOURCE_TEXT, 0);
        QVERIFY(!dialog_->panel().sizing().panelExpanded);
        // Closing the panel brings back the exact height kept for the closed window, not just a
        // smaller one.
        QCOMPARE(dialog_->height(), dialog_->panel().sizing().collapsedHeight);
    }

    void eachSourceLanguageKeepsItsFilteredList() {
        dialog_->AddToFiltered("KAB");
        dialog_->AddToFiltered("KAC");
        SendPrivateMessage(dialog_.get(), UM_SWAP_BUTTON, UM_SWAP_BUTTON, 0);
        QVERIFY(dialog_->filteredPage()->Rows().empty());
        // Gives the Greek side a list of its own, so that the second swap has to exchange two
        // filled lists. The English one must come back complete and in the order in which it was
        // added.
        dialog_->AddToFiltered(data_.Greek(3));
        SendPrivateMessage(dialog_.get(), UM_SWAP_BUTTON, UM_SWAP_BUTTON, 0);
        QCOMPARE(dialog_->filteredPage()->Rows(), (std::vector<std::string>{"KAB", "KAC"}));
    }

    void closingDuringASearchIsPromptAndSavesTheLists() {
        dialog_->AddToFiltered("KAB");
        Type("k");
        dialog_->StartQuerySearch();
        dialog_->show();
        // The search is probably still running here. close() has to stop and join the worker
        // before it returns, since the next line checks for a running one without letting events
        // run.
        QVERIFY(dialog_->close());
        QVERIFY(!dialog_->workers().Running());
        QCOMPARE(ReadSavedList(listFolder() + "/lang1.sav"), std::vector<std::string>{"KAB"});
        // The file of the other language is written too, although nothing was added to its list.
        QVERIFY(QFile::exists(QString::fromStdString(listFolder() + "/lang2.sav")));
    }

    // The words looked up come back at the next start, each language's in its direction, and
    // Alt+Left and Alt+Right step through them.
    void theHistoryLastsAcrossARestartAndStepsBackAndForward() {
        const std::string greek = data_.Greek(3);
        dialog_->InsertHistoryItem("KAB");
        dialog_->InsertHistoryItem("KAC");
        dialog_->SetDirection(kGreek, kEnglish);
        dialog_->InsertHistoryItem(greek);
        dialog_->SetDirection(kEnglish, kGreek);
        // The Greek word is not counted: the history belongs to the direction, and English has two
        // words.
        QCOMPARE(dialog_->HistoryCount(), 2);
        dialog_->show();
        QVERIFY(dialog_->close());
        // The newest word comes first, so KAC, which was inserted last, leads the file.
        QCOMPARE(ReadSavedList(listFolder() + "/history1.sav"),
                 (std::vector<std::string>{"KAC", "KAB"}));

        // A second window over the same list folder stands for the next start of the program.
        dialog_ = std::make_unique<MainDialog>(dictionary_, fonts_);
        QVERIFY(dialog_->Setup(data_.Folder(), listFolder()));
        QCOMPARE(dialog_->HistoryCount(), 2);
        QCOMPARE(dialog_->HistoryItem(0), std::string("KAC"));
        QVERIFY(ShowActive());
        // The entry is still empty, so the first step back shows the newest word and not the one
        // before it. Each step is also looked up, as the check of the selected entry shows.
        KeyAtFocus(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string("KAC"));
        KeyAtFocus(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string("KAB"));
        QCOMPARE(SelectedEntry(), data_.EnglishNumber("KAB"));
        KeyAtFocus(Qt::Key_Left, Qt::AltModifier);  // nothing older
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string("KAB"));
        KeyAtFocus(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), std::string("KAC"));
        dialog_->SetDirection(kGreek, kEnglish);
        QCOMPARE(dialog_->HistoryCount(), 1);
        QCOMPARE(dialog_->HistoryItem(0), greek);
    }

    // A damaged history file (a line no headword can be) starts an empty history.
    void aDamagedHistoryStartsEmpty() {
        dialog_.reset();
        // 200 characters are more than a headword can have. The good line "KAB" goes with the bad
        // one: the file is refused as a whole, and the history has no entries.
        WriteSavedList(listFolder() + "/history1.sav", {"KAB", std::string(200, 'X')});
        dialog_ = std::make_unique<MainDialog>(dictionary_, fonts_);
        QVERIFY(dialog_->Setup(data_.Folder(), listFolder()));
        QCOMPARE(dialog_->HistoryCount(), 0);
    }

    void theDirectionFollowsTheScriptOfTheWholeWord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("follows");  // the new source, 0 for none
        QTest::newRow("Greek while English") << QString::fromUtf8("σπίτι") << kEnglish << kGreek;
        QTest::newRow("Greek capitals, a space")
            << QString::fromUtf8("ΚΑΛΗ ΜΕΡΑ") << kEnglish << kGreek;
        QTest::newRow("Latin while Greek") << QStringLiteral("house") << kGreek << kEnglish;
        QTest::newRow("accented Latin while Greek")
            << QString::fromUtf8("café") << kGreek << kEnglish;
        QTest::newRow("Latin while English") << QStringLiteral("house") << kEnglish << 0;
        QTest::newRow("Greek while Greek") << QString::fromUtf8("σπίτι") << kGreek << 0;
        // A single Latin letter among Greek ones is enough to leave the direction alone; the whole
        // word has to be in one script.
        QTest::newRow("mixed scripts") << QString::fromUtf8("σπίτiα") << kEnglish << 0;
        QTest::newRow("no letter") << QStringLiteral("1984 -") << kGreek << 0;
        // A script that belongs to neither dictionary language gives no direction to turn to.
        QTest::newRow("Cyrillic") << QString::fromUtf8("дом") << kEnglish << 0;
        QTest::newRow("empty") << QString() << kEnglish << 0;
    }
    void theDirectionFollowsTheScriptOfTheWholeWord() {
        QFETCH(QString, typed);
        QFETCH(int, source);
        QFETCH(int, follows);
        // No switch is an empty optional, which value_or turns into 0, the value the table uses
        // for it. The third argument is the user's setting, and the fourth tells that no worker
        // runs.
        QCOMPARE(SourceForScript(typed, source, true, true).value_or(0), follows);
        // Turned off, or under a running worker: never.
        QCOMPARE(SourceForScript(typed, source, false, true).value_or(0), 0);
        QCOMPARE(SourceForScript(typed, source, true, false).value_or(0), 0);
    }

    // Pasted Greek while English is the source: the direction turns and the word is found.
    void aPastedGreekWordTurnsTheDirectionAndIsLookedUp() {
        const std::string word = data_.Greek(3);
        const QString greek = CodePage::ToUnicode(word, kGreek);
        // The text enters the field as Unicode in one piece, as a paste does. The direction must
        // turn before it is read back as bytes, because the Greek letters have no place in the
        // code page of English; the entry text below then equals the dictionary's own bytes.
        dialog_->entryCombo()->lineEdit()->setText(greek);
        QCOMPARE(SourceLanguage, kGreek);
        QCOMPARE(SelectedEntry(), 3);
        QCOMPARE(dialog_->entryCombo()->GetEntryText(), word);
        QCOMPARE(TranslationText(0), std::string(dictdata::ShownTranslation(data_.English(3))));

        // Not while a worker runs, nor once Properties turns it off.
        dialog_->SetDirection(kEnglish, kGreek);
        dialog_->workers().idle = 0;
        dialog_->entryCombo()->lineEdit()->setText(greek);
        QCOMPARE(SourceLanguage, kEnglish);
        dialog_->workers().idle = 1;
        // A line edit reports a change just when its text differs, so the field is emptied before
        // the same word is put in again. Otherwise the last check would pass without having tested
        // the setting.
        dialog_->entryCombo()->lineEdit()->clear();
        dialog_->properties()->followScriptBox()->setChecked(false);
        dialog_->entryCombo()->lineEdit()->setText(greek);
        QCOMPARE(SourceLanguage, kEnglish);
    }

    // Ctrl+P speaks the selected headword, or the focused translation in its own language.
    void ctrlPSpeaksTheHeadwordOrTheFocusedTranslation() {
        QVERIFY(ShowActive());
        Type("kab");
        KeyAtFocus(Qt::Key_P, Qt::ControlModifier);
        using Spoken = std::vector<std::pair<std::string, int>>;
        // The headword is spoken in lower case, together with the code of its language, and
        // exactly once.
        QCOMPARE(speech_.spoken, (Spoken{{"kab", kEnglish}}));
        FullRowListView* view = dialog_->translationView();
        // The focus decides what Ctrl+P speaks: in this view it is the selected translation,
        // elsewhere the headword.
        view->setFocus();
        view->SetRowState(0, true, true);
        KeyAtFocus(Qt::Key_P, Qt::ControlModifier);
        const int kab = data_.EnglishNumber("KAB");
        const std::string shown(dictdata::ShownTranslation(data_.Greek(kab)));
        QCOMPARE(
            speech_.spoken.back(),
            std::make_pair(CodePage::ToUnicode(shown, kGreek).toLower().toStdString(), kGreek));
    }

    // The lists' Pronounce: enabled where the language can be spoken, else disabled saying why.
    void pronounceInTheListMenuSpeaksOrSaysWhyNot() {
        ContextMenuFixture menu;
        QVERIFY(ShowActive());
        Type("kab");
        WordListBox* list = dialog_->wordListPage()->listBox();
        const QPoint row = list->RowRect(list->SelectedRow()).center();
        // Opens the menu on the row, notes which items were enabled and then chooses Pronounce.
        // The result is empty if no menu came up.
        const auto offered =
            ContextMenuFixture::Request(list->viewport(), row, OwnerDrawMenu::kPronounce);
        QVERIFY(offered.has_value());
        QVERIFY(offered->pronounce);
        QCOMPARE(speech_.spoken.size(), size_t(1));
        QCOMPARE(speech_.spoken[0].first, std::string("kab"));

        // Gives the recording object a reason why English cannot be spoken. The menu is expected
        // to pass this very text on as the tool tip of the disabled item.
        speech_.unavailable[kEnglish] = "the voice \"en\" is not installed";
        const auto refused = ContextMenuFixture::Request(list->viewport(), row);
        QVERIFY(refused.has_value());
        QVERIFY(!refused->pronounce);
        QVERIFY(refused->copy);
        QCOMPARE(FindPronounce()->toolTip(), QStringLiteral("the voice \"en\" is not installed"));
        // The shortcut obeys the same refusal as the menu item.
        KeyAtFocus(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(speech_.spoken.size(), size_t(1));  // nothing more spoken
    }

    // Only the Filtered list offers Export, and it writes the list as tab-separated UTF-8 text.
    void theFilteredListExportsAsTabSeparatedText() {
        ContextMenuFixture menu;
        const int kab = data_.EnglishNumber("KAB");
        dialog_->AddToFiltered("KAB");
        // A word without an entry in the dictionary must still be exported, with its translation
        // left empty.
        dialog_->AddToFiltered("NOT A HEADWORD");
        QVERIFY(ShowActive());
        dialog_->pageTabs()->setCurrentIndex(1);
        FullRowListView* list = dialog_->filteredPage()->filteredList();
        const auto filtered = ContextMenuFixture::Request(list->viewport(), QPoint(5, 5));
        QVERIFY(filtered.has_value());
        QVERIFY(filtered->exportList);
        FullRowListView* view = dialog_->translationView();
        // The view's menu is asked for on a selected row, so a missing Export there is due to the
        // list and not to an empty selection.
        view->SetRowState(0, true, true);
        const auto translations = ContextMenuFixture::Request(view->viewport(), QPoint(5, 5));
        QVERIFY(translations.has_value());
        QVERIFY(!translations->exportList);

        const std::string path = listFolder() + "/filtered.tsv";
        std::string error;
        QVERIFY2(dialog_->ExportFilteredTo(path, error), error.c_str());
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString shown =
            CodePage::ToUnicode(std::string(dictdata::ShownTranslation(data_.Greek(kab))), kGreek);
        // Each line has two tabs and so three fields, the last of them empty here, and ends in a
        // plain line feed. The unknown word keeps both tabs, so the columns stay aligned.
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QStringLiteral("KAB\t") + shown + QStringLiteral("\t\nNOT A HEADWORD\t\t\n"));
    }

    void exitButtonMessageClosesTheWindow() {
        dialog_->show();
        // The message is enough to close the window: it is hidden when the call returns, with no
        // event loop run in between.
        SendPrivateMessage(dialog_.get(), WM_CLOSE, WM_CLOSE, 0);
        QVERIFY(!dialog_->isVisible());
    }

    // Pasted with the keys: a million characters in lines are taken whole, and closing the
    // window during their translation ends the worker before the close returns; one line of a
    // million is refused with a message (typing in it would cost a second a key). Lines break
    // at spaces only: breaking a word anywhere costs the layout the square of its length.
    void aHugePasteIsTakenInLinesRefusedAsOneLineAndClosingStopsItsTranslation() {
        SendPrivateMessage(dialog_.get(), UM_EXPAND_SOURCE_TEXT, UM_EXPAND_SOURCE_TEXT, 0);
        dialog_->show();
        QPlainTextEdit* source = dialog_->panel().sourceTextEdit();
        QPlainTextEdit* result = dialog_->panel().sourceResultEdit();
        QCOMPARE(source->wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(result->wordWrapMode(), QTextOption::WordWrap);
        QString line;
        // Four characters at a time, 250,000 times, which gives exactly 1,000,000 in a single
        // line.
        while (line.size() < 1000000)
            line += QStringLiteral("kab ");
        source->setFocus();
        QGuiApplication::clipboard()->setText(line);
        // Pasting with the key goes through the field's own handling of a paste, where the length
        // of a line is judged; setPlainText would not be the user's way in.
        QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(source->toPlainText().isEmpty());
        // The message is shown without blocking, since the test goes on while it is open. It is
        // found as a child of the window, and its text must name the limit.
        QMessageBox* box = dialog_->findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible());
        QVERIFY2(box->text().contains(QStringLiteral("100,000")), qPrintable(box->text()));
        box->close();

        // Overwrites a character at 80, 160 and so on with a line break. Nothing is inserted, so
        // the text is still a million characters long and differs from the refused one just in its
        // line lengths.
        for (qsizetype at = 80; at < line.size(); at += 80)
            line[at] = QLatin1Char('\n');
        QGuiApplication::clipboard()->setText(line);
        source->setFocus();
        QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(source->toPlainText().size(), line.size());
        // Started directly, without waiting for the countdown, so that the worker is sure to be
        // running when the window is closed.
        dialog_->StartSourceTextTranslation();
        QVERIFY(dialog_->workers().Running());
        dialog_->close();
        QVERIFY(!dialog_->workers().Running());
        QCOMPARE(dialog_->workers().idle.load(), 1);
    }

    // A run that ends without closing the window (the display gone) keeps what was added.
    void theListsAreSavedShortlyAfterEachChange() {
        const QString list = QDir(lists_->path()).filePath(kSavedList1);
        dialog_->AddToFiltered("KAB");
        // The file must not be there yet: the change starts a delay and is not written at once.
        QVERIFY(!QFile::exists(list));
        // Waits for the delay itself plus five seconds, so that a slow machine does not fail the
        // test.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(list), MainDialog::kListSaveDelayMs + 5000);
        QFile file(list);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Saved lists use carriage return and line feed, unlike the export, which ends its lines
        // with a line feed alone.
        QCOMPARE(file.readAll(), QByteArray("KAB\r\n"));
        QVERIFY(dialog_->listsSaveError().empty());
    }

    void dataErrorTextNamesTheFileAndTheFolder() {
        QString text =
            DictionaryApp::DataErrorText("/x/data/l1out.tab: file is missing", "/x/data");
        // The message has to repeat the file's own error in full and name the folder that was
        // searched as well.
        QVERIFY(text.contains("/x/data/l1out.tab: file is missing"));
        QVERIFY(text.contains("looked for it in /x/data"));
    }
};

QTEST_MAIN(MainDialogTest)
#include "MainDialogTest.moc"
