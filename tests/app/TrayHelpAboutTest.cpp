// The tray's rules and the main window's trips to it, help, the About box and the window's own
// menu, on a small dictionary (offscreen: the desktop has no tray here, so hiding minimises).
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AboutDialog.h"
#include "AboutPicture.h"
#include "Dictionary.h"
#include "EntryComboBox.h"
#include "FlatButton.h"
#include "HelpFile.h"
#include "HyperLink.h"
#include "InterfaceLanguages.h"
#include "KeyFilter.h"
#include "KeyboardPanel.h"
#include "Language.h"
#include "ListDictionary.h"
#include "LocalText.h"
#include "MainDialog.h"
#include "Messages.h"
#include "PropertiesDialog.h"
#include "RecordingDesktopShell.h"
#include "ResourceIcons.h"
#include "ScriptFonts.h"
#include "SystemDesktopShell.h"
#include "ToolBar.h"
#include "TrayRules.h"
#include "WindowMenu.h"

using namespace mondaro;

// Lets a QVariant hold a TrayAction, which addColumn and QFETCH need. The macro specialises a Qt
// template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(TrayAction)

namespace {

// A file of a few bytes at `path`, its folders made.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QVERIFY returns from the function it stands in, so a failure here is recorded but the
    // calling test goes on. It also forces the helper to return void.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Builds the URL in the same form as the shell records it, so that whole lists of opened URLs can
// be compared.
QUrl FileIn(const QTemporaryDir& folder, const char* name) {
    return QUrl::fromLocalFile(folder.filePath(QString::fromLatin1(name)));
}

}  // namespace

class TrayHelpAboutTest : public QObject {
    Q_OBJECT

private:
    // The data, dictionary and fonts serve the whole class, while init() renews the shell's
    // record, the lists folder and the window for each test. dialog_ is declared last, so it is
    // destroyed before the objects it was built with.
    ListDictionary data_;
    Dictionary dictionary_;
    ScriptFonts fonts_;
    RecordingDesktopShell shell_;
    std::unique_ptr<QTemporaryDir> lists_;
    std::unique_ptr<MainDialog> dialog_;

    // Counts the boxes that exist below the window, not just the one that about() knows, so a
    // second box opened by mistake would show up.
    QList<AboutDialog*> AboutBoxes() const { return dialog_->findChildren<AboutDialog*>(); }
    // Goes through the properties page as a user would: the language number is turned into its
    // list row, the row is chosen, and the page must then report the same number.
    void ChooseInterfaceLanguage(int language) {
        dialog_->properties()->ChooseListRow(LanguageToListIndex(language));
        QCOMPARE(dialog_->properties()->interfaceLanguage(), language);
    }

private slots:
    void init() {
        // Assigned in place, which clears the opened and refused URLs and the registered viewer.
        // Tests can so rely on starting without a viewer.
        shell_ = RecordingDesktopShell();
        lists_ = std::make_unique<QTemporaryDir>();
        dialog_ = std::make_unique<MainDialog>(dictionary_, fonts_);
        // Set before Setup, so that a request made as early as that would go to the recorder too.
        dialog_->SetDesktopShell(shell_);
        QVERIFY(dialog_->Setup(data_.Folder(), lists_->path().toStdString()));
    }
    void cleanup() {
        // The window goes first, because lists_ is the folder it was given for its lists; the
        // folder is deleted with lists_.
        dialog_.reset();
        lists_.reset();
    }

    // --- The rules, as values.

    void trayMessages_data() {
        // QFETCH finds the columns by name and checks their type, so names and types here must
        // match those in trayMessages().
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("inFront");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<TrayAction>("action");
        // Takes the flags in the order of the columns. The message is cast because the column
        // holds int and a test row accepts only values of its column's exact type.
        auto row = [](const char* name, intptr_t message, bool hidden, bool inFront, bool panel,
                      bool idle, TrayAction action) {
            QTest::newRow(name) << int(message) << hidden << inFront << panel << idle << action;
        };
        row("the pointer arrives", kTrayMouseMove, false, false, false, true,
            TrayAction::NoteForeground);
        // This row and the next differ only in `hidden`: a hidden window is shown even though it
        // counts as in front, so `hidden` is decided before `inFront`.
        row("down on a hidden window shows it", kTrayButtonDown, true, true, false, true,
            TrayAction::Show);
        row("down while the window is in front hides it", kTrayButtonDown, false, true, false, true,
            TrayAction::Hide);
        row("down while another is in front brings it", kTrayButtonDown, false, false, false, true,
            TrayAction::Show);
        // Pasting needs a visible window, an open panel and an idle worker. The three rows after
        // this one each take away one of these conditions and expect Nothing.
        row("up with the panel open pastes", kTrayButtonUp, false, false, true, true,
            TrayAction::PasteIntoSourceText);
        row("up with the panel closed does nothing", kTrayButtonUp, false, false, false, true,
            TrayAction::Nothing);
        row("up while a worker runs does nothing", kTrayButtonUp, false, false, true, false,
            TrayAction::Nothing);
        row("up on a hidden window does nothing", kTrayButtonUp, true, false, true, true,
            TrayAction::Nothing);
        // The flags in these two rows would let both a press and a release act, so the message
        // number alone must lead to Nothing.
        row("a double click is nothing", 0x203, false, true, true, true, TrayAction::Nothing);
        row("the right button is nothing", 0x204, false, true, true, true, TrayAction::Nothing);
    }
    void trayMessages() {
        QFETCH(int, message);
        QFETCH(bool, hidden);
        QFETCH(bool, inFront);
        QFETCH(bool, panel);
        QFETCH(bool, idle);
        QFETCH(TrayAction, action);
        QCOMPARE(DecideTrayMessage(message, {hidden, inFront, panel, idle}), action);
    }

    void aClickIsArrivalDownAndUpAndNothingElseIsAnything() {
        // The order matters: the arrival notes what is in front before the press has to choose
        // between Show and Hide. A single Trigger is the only activation that yields messages
        // here.
        QCOMPARE(TrayMessagesFor(QSystemTrayIcon::Trigger),
                 (std::vector<intptr_t>{kTrayMouseMove, kTrayButtonDown, kTrayButtonUp}));
        for (auto reason : {QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick,
                            QSystemTrayIcon::Context, QSystemTrayIcon::Unknown})
            QVERIFY(TrayMessagesFor(reason).empty());
    }

    void theWindowWasInFrontWhenActiveOrJustBefore() {
        // An active window decides alone. Otherwise the window must have been noted as in front,
        // and the age of that note must lie between 0 and kForegroundGraceMs, both included; -1
        // means there is no usable time.
        QVERIFY(WasInFrontAtClick(true, false, -1));
        QVERIFY(WasInFrontAtClick(false, true, 0));
        QVERIFY(WasInFrontAtClick(false, true, kForegroundGraceMs));
        QVERIFY(!WasInFrontAtClick(false, true, kForegroundGraceMs + 1));
        QVERIFY(!WasInFrontAtClick(false, false, 10));
        QVERIFY(!WasInFrontAtClick(false, true, -1));
    }

    void systemCommandsClearTheirLowBits() {
        // The low four bits are dropped before comparing: 16 | 0xF is 31 and becomes 16 again, and
        // 0xF022 becomes 0xF020. 32 differs above those bits and so gets the default handling.
        QCOMPARE(DecideSystemCommand(16), SystemCommandAction::OpenAbout);
        QCOMPARE(DecideSystemCommand(16 | 0xF), SystemCommandAction::OpenAbout);
        QCOMPARE(DecideSystemCommand(0xF020), SystemCommandAction::HideToTray);
        QCOMPARE(DecideSystemCommand(0xF022), SystemCommandAction::HideToTray);
        QCOMPARE(DecideSystemCommand(32), SystemCommandAction::Default);
        QCOMPARE(DecideSystemCommand(0xF060), SystemCommandAction::Default);
    }

    void helpCandidates_data() {
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<bool>("compiled");
        QTest::addColumn<bool>("pages");
        QTest::addColumn<QStringList>("candidates");
        // The order within a list is the order of trying. The compiled file is a candidate only
        // with a viewer and the file itself; the pages follow whenever they exist, viewer or not.
        const QString chm = kCompiledHelpFile, html = kHelpPagesStart;
        QTest::newRow("viewer, both") << true << true << true << QStringList{chm, html};
        QTest::newRow("no viewer") << false << true << true << QStringList{html};
        QTest::newRow("viewer, no compiled file") << true << false << true << QStringList{html};
        QTest::newRow("viewer, no pages") << true << true << false << QStringList{chm};
        QTest::newRow("nothing there") << true << false << false << QStringList{};
    }
    void helpCandidates() {
        QFETCH(bool, viewer);
        QFETCH(bool, compiled);
        QFETCH(bool, pages);
        QFETCH(QStringList, candidates);
        QCOMPARE(HelpCandidates(viewer, compiled, pages), candidates);
    }

    // --- Help through the shell.

    void helpOpensTheCompiledFileWhereAViewerIsRegistered() {
        QTemporaryDir folder;
        Touch(folder.filePath(kCompiledHelpFile));
        Touch(folder.filePath(kHelpPagesStart));
        // A non-empty name is how the recording shell says that a viewer is registered. Both help
        // files exist, so the single URL in `opened` shows that the compiled one is preferred and
        // the pages are left alone.
        shell_.defaultApplication = QStringLiteral("xchm.desktop");
        QCOMPARE(OpenHelp(shell_, QDir(folder.path())), folder.filePath(kCompiledHelpFile));
        QCOMPARE(shell_.opened, (std::vector<QUrl>{FileIn(folder, kCompiledHelpFile)}));
    }

    void helpFallsBackToThePagesWithoutAViewerOrWhenTheViewerFails() {
        QTemporaryDir folder;
        Touch(folder.filePath(kCompiledHelpFile));
        Touch(folder.filePath(kHelpPagesStart));
        QCOMPARE(OpenHelp(shell_, QDir(folder.path())), folder.filePath(kHelpPagesStart));
        QCOMPARE(shell_.opened, (std::vector<QUrl>{FileIn(folder, kHelpPagesStart)}));

        // Drops the URL recorded by the first half, since the second half compares the whole list.
        shell_.opened.clear();
        shell_.defaultApplication = QStringLiteral("broken.desktop");
        // A refused URL is still recorded, so `opened` shows the failed attempt followed by the
        // pages, while OpenHelp returns only the file that did open.
        shell_.refused = {FileIn(folder, kCompiledHelpFile)};
        QCOMPARE(OpenHelp(shell_, QDir(folder.path())), folder.filePath(kHelpPagesStart));
        QCOMPARE(shell_.opened, (std::vector<QUrl>{FileIn(folder, kCompiledHelpFile),
                                                   FileIn(folder, kHelpPagesStart)}));
    }

    void helpWithNeitherFileAsksTheShellNothing() {
        QTemporaryDir folder;
        shell_.defaultApplication = QStringLiteral("xchm.desktop");
        // A viewer is registered here, so it is the lack of files that must stop the request. The
        // result is then an empty string.
        QCOMPARE(OpenHelp(shell_, QDir(folder.path())), QString());
        QVERIFY(shell_.opened.empty());
    }

    void f1AsksTheShellForTheHelpInTheCurrentFolder() {
        QTemporaryDir folder;
        Touch(folder.filePath(kCompiledHelpFile));
        shell_.defaultApplication = QStringLiteral("kchmviewer.desktop");
        const QString previous = QDir::currentPath();
        // The current folder belongs to the whole process and is where the window looks for help,
        // hence the saved path and the way back below.
        QDir::setCurrent(folder.path());
        KeyFilter keys(dialog_.get());
        connect(&keys, &KeyFilter::helpRequested, dialog_.get(),
                [this] { SendPrivateMessage(dialog_.get(), UM_HELP, UM_HELP, 0); });
        // Installed on the application, the filter sees the key before the focused line edit does;
        // its signal is then passed to the window as UM_HELP.
        qApp->installEventFilter(&keys);
        dialog_->show();
        QTest::keyClick(dialog_->entryCombo()->lineEdit(), Qt::Key_F1);
        // With Shift held the key must not ask for help: the record compared at the end holds one
        // URL for the two key presses.
        QTest::keyClick(dialog_->entryCombo()->lineEdit(), Qt::Key_F1, Qt::ShiftModifier);
        // Filter and folder are put back before the comparison, because a failing QCOMPARE returns
        // at once and would leave both changed for the tests that follow.
        qApp->removeEventFilter(&keys);
        QDir::setCurrent(previous);
        QCOMPARE(shell_.opened, (std::vector<QUrl>{FileIn(folder, kCompiledHelpFile)}));
    }

    // --- The About box.

    void theAboutBoxOpensOnceWhateverAsksForIt() {
        SendPrivateMessage(dialog_.get(), UM_ABOUT, UM_ABOUT, 0);
        QCOMPARE(AboutBoxes().size(), 1);
        AboutDialog* box = dialog_->about().dialog();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        // Three more requests arrive by three routes while the box is open. The count must stay 1
        // and the pointer the same, so the open box is kept and not replaced.
        SendPrivateMessage(dialog_.get(), UM_ABOUT, UM_ABOUT, 0);
        SendPrivateMessage(dialog_.get(), kCommandAbout, kCommandAbout, 0);
        SendPrivateMessage(dialog_.get(), WM_SYSCOMMAND, kSysCommandAbout, 0);
        QCOMPARE(AboutBoxes().size(), 1);
        QCOMPARE(dialog_->about().dialog(), box);

        // OK closes it; the next request opens a new one.
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        // Waits on the event loop, since the box may be deleted only after the click has been
        // handled. The count falls to 0 only when the object is gone, not when it is merely
        // hidden.
        QTRY_COMPARE(AboutBoxes().size(), 0);
        QVERIFY(dialog_->about().dialog() == nullptr);
        // Low bits are set in the command on purpose; they must be ignored here as they are in
        // DecideSystemCommand.
        SendPrivateMessage(dialog_.get(), WM_SYSCOMMAND, kSysCommandAbout | 3, 0);
        QCOMPARE(AboutBoxes().size(), 1);
    }

    void theAboutBoxShowsItsTextsPictureAndLinks() {
        SendPrivateMessage(dialog_.get(), kCommandAbout, kCommandAbout, 0);
        AboutDialog* box = dialog_->about().dialog();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(box->ControlText(1102), QStringLiteral("Version 1.8.33"));
        QVERIFY(box->ControlText(1101).startsWith("Mondaro Dictionary English-Greek"));
        QVERIFY(box->ControlText(1108).contains("GPL") && box->ControlText(1108).contains("CC"));
        // The program's licence as the package states it (GPL-3+), and no "all rights reserved".
        QVERIFY(box->ControlText(1105).contains("GPL, version 3 or later"));
        for (int id = 1101; id <= 1108; ++id)
            QVERIFY(!box->ControlText(id).contains("rights reserved", Qt::CaseInsensitive));
        QCOMPARE(box->okButton()->text(), LocalText(InterfaceText::Ok, kEnglish));
        QCOMPARE(QApplication::focusWidget() == box->okButton() || !box->isActiveWindow(), true);
        QCOMPARE(box->picture()->pixmap().size(), box->picture()->size());
        QCOMPARE(box->makerLink()->text(), QString::fromLatin1(AboutDialog::kMakerPage));
        QCOMPARE(box->dataLink()->text(), QStringLiteral("https://freedict.org/"));
        // Every control lies inside the box.
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(box->rect().contains(child->geometry()), qPrintable(child->objectName()));

        QTest::mousePress(box->dataLink(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(shell_.opened, (std::vector<QUrl>{QUrl("https://freedict.org/")}));
    }

    void theOkButtonSpeaksTheInterfaceLanguage() {
        constexpr int kSpanish = 15;
        // Chosen before the box exists, so the box has to pick the language up when it is built,
        // along with the font that the properties page uses for its own OK button.
        ChooseInterfaceLanguage(kSpanish);
        SendPrivateMessage(dialog_.get(), UM_ABOUT, UM_ABOUT, 0);
        AboutDialog* box = dialog_->about().dialog();
        QVERIFY(box);
        QCOMPARE(box->okButton()->text(), QStringLiteral("Aceptar"));
        QCOMPARE(box->okButton()->drawingFont, dialog_->properties()->okButton()->drawingFont);
    }

    void closingTheWindowClosesTheAboutBoxFirst() {
        QSignalSpy closed(dialog_.get(), &MainDialog::windowClosed);
        dialog_->show();
        SendPrivateMessage(dialog_.get(), UM_ABOUT, UM_ABOUT, 0);
        QVERIFY(dialog_->about().dialog());
        dialog_->close();
        // Checked without waiting: the box must be gone by the time close() returns. The count of
        // 1 shows that closing with a box open still reports the end of the window exactly once.
        QVERIFY(dialog_->about().dialog() == nullptr);
        QCOMPARE(closed.count(), 1);
    }

    void theWindowsOwnMenuOffersAboutWhereNoChildHasAMenu() {
        dialog_->show();
        QWidget* bar = dialog_->topToolBar();
        // Sent to the tool bar, which has no menu of its own. Qt passes an ignored context menu
        // event on to the parent widgets, and that is how it reaches the window.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bar, &event);
        QMenu& menu = dialog_->windowMenu().menu();
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().first()->text(), QStringLiteral("&About..."));
        menu.actions().first()->trigger();
        // Triggering an action from code does not close the menu. Without hiding it here, the
        // visibility check after the second event would see this first menu.
        menu.hide();
        QCOMPARE(AboutBoxes().size(), 1);

        // The right button rolls the logo panel over; it brings no menu.
        QWidget* panel = dialog_->keyboard().panel();
        // The same kind of event on the logo panel must be stopped there instead of climbing to
        // the window.
        QContextMenuEvent onPanel(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  panel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel, &onPanel);
        QVERIFY(!menu.isVisible());
    }

    // --- Hiding and showing (no tray offscreen: hiding minimises).

    void withoutATrayHidingMinimisesAndShowingRestores() {
        // States the condition the test rests on: with no icon shown, a window hidden completely
        // could not be reached again, so it is minimised instead.
        QVERIFY(!dialog_->tray().icon().shown());
        dialog_->show();
        SendPrivateMessage(dialog_.get(), UM_SHOW_HIDE, UM_SHOW_HIDE, 0);
        QCOMPARE(dialog_->hiddenToTray(), 1);
        QVERIFY(dialog_->isMinimized());
        QVERIFY(dialog_->isVisible());  // reachable from the task bar
        // Already hidden: nothing more happens.
        SendPrivateMessage(dialog_.get(), UM_SHOW_HIDE, UM_SHOW_HIDE, 0);
        QCOMPARE(dialog_->hiddenToTray(), 1);
        // The last argument gives the direction: 0 hides and 1 shows. Showing must undo both the
        // flag and the minimised state.
        SendPrivateMessage(dialog_.get(), UM_SHOW_HIDE, UM_SHOW_HIDE, 1);
        QCOMPARE(dialog_->hiddenToTray(), 0);
        QVERIFY(!dialog_->isMinimized());
        QVERIFY(dialog_->isVisible());
    }

    void minimisingIsHidingAndRestoringFromTheTaskBarIsShowing() {
        dialog_->show();
        dialog_->showMinimized();
        // The minimising comes from outside the window's own commands, so it is noticed through a
        // state change, which may need a turn of the event loop.
        QTRY_COMPARE(dialog_->hiddenToTray(), 1);
        // The window manager restores it from its task bar entry.
        dialog_->showNormal();
        QCOMPARE(dialog_->hiddenToTray(), 0);
        // Hiding once more shows that the restore really reset the state; a leftover flag would
        // make this request do nothing.
        SendPrivateMessage(dialog_.get(), UM_SHOW_HIDE, UM_SHOW_HIDE, 0);
        QCOMPARE(dialog_->hiddenToTray(), 1);
    }

    void aClickOnTheIconOfAHiddenWindowShowsIt() {
        dialog_->show();
        SendPrivateMessage(dialog_.get(), UM_SHOW_HIDE, UM_SHOW_HIDE, 0);
        // Trigger stands for arrival, press and release. The press turns hiddenToTray from 1 to 0,
        // and the release that follows must leave the window shown.
        dialog_->tray().icon().Activate(QSystemTrayIcon::Trigger);
        QCOMPARE(dialog_->hiddenToTray(), 0);
        QVERIFY(!dialog_->isMinimized());
        // A double click's second half changes nothing.
        dialog_->tray().icon().Activate(QSystemTrayIcon::DoubleClick);
        QCOMPARE(dialog_->hiddenToTray(), 0);
    }

    void aClickPastesTheClipboardIntoAnOpenSourceTextPanel() {
        dialog_->show();
        SendPrivateMessage(dialog_.get(), UM_EXPAND_SOURCE_TEXT, UM_EXPAND_SOURCE_TEXT, 0);
        QPlainTextEdit* edit = dialog_->panel().sourceTextEdit();
        edit->setPlainText(QStringLiteral("old text"));
        QApplication::clipboard()->setText(QStringLiteral("the house"));
        // Any value but 0 would do; it makes the reset to 0 after the click visible.
        dialog_->panel().sourceTextTicks = 5;
        dialog_->tray().icon().Activate(QSystemTrayIcon::Trigger);
        QCOMPARE(edit->toPlainText(), QStringLiteral("the house"));
        // The countdown starts again, so the text is translated shortly.
        QCOMPARE(dialog_->panel().sourceTextTicks, 0);

        // Closed panel: the Source Text stays as it is.
        SendPrivateMessage(dialog_.get(), UM_COLLAPSE_SOURCE_TEXT, UM_COLLAPSE_SOURCE_TEXT, 0);
        // The clipboard gets a new text, so an unwanted paste would change the edit and be seen.
        QApplication::clipboard()->setText(QStringLiteral("other"));
        // Only the release is sent, because that is the message that pastes; a full click could
        // also show or hide the window.
        SendPrivateMessage(dialog_.get(), UM_TRAY_ICON, UM_TRAY_ICON, kTrayButtonUp);
        QCOMPARE(edit->toPlainText(), QStringLiteral("the house"));
    }

    void theTrayMenuSpeaksTheInterfaceLanguageAndFollowsTheWindow() {
        TrayIcon& tray = dialog_->tray().icon();
        // The entry names what choosing it would do. The window has not been shown yet and the
        // text is already Hide, so it follows the hidden-to-tray state and not the widget's
        // visibility.
        QCOMPARE(tray.showHideAction()->text(), QStringLiteral("Hide"));
        // The menu exists already at this point, so its texts have to be changed in place when the
        // language changes.
        ChooseInterfaceLanguage(kGreek);
        QCOMPARE(tray.showHideAction()->text(), QStringLiteral("Απόκρυψη"));
        QCOMPARE(tray.aboutAction()->text(), LocalText(InterfaceText::AboutTip, kGreek));
        QCOMPARE(tray.exitAction()->text(), QStringLiteral("Έξοδος"));
        dialog_->show();
        tray.showHideAction()->trigger();
        QCOMPARE(dialog_->hiddenToTray(), 1);
        QCOMPARE(tray.showHideAction()->text(), QStringLiteral("Εμφάνιση"));
        tray.showHideAction()->trigger();
        QCOMPARE(dialog_->hiddenToTray(), 0);

        tray.aboutAction()->trigger();
        QCOMPARE(AboutBoxes().size(), 1);
        QSignalSpy closed(dialog_.get(), &MainDialog::windowClosed);
        tray.exitAction()->trigger();
        // The exit may run through the event loop, hence the wait. The About box opened just
        // before must not hold the closing up and has to be gone afterwards.
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(AboutBoxes().size(), 0);
    }

    void theTrayIconAndTheBannerArePictures() {
        const QIcon icon = ResourceIcon(kIconTray);
        QVERIFY(!icon.isNull());
        // QIcon::pixmap may return less than the size asked for, so equality shows that the icon
        // can fill 22 by 22 pixels.
        QCOMPARE(icon.pixmap(22, 22).size(), QSize(22, 22));
        QCOMPARE(dialog_->tray().icon().icon().toolTip(),
                 QStringLiteral("Mondaro Dictionary English-Greek"));
        const QImage banner = AboutPicture(kBitmapAboutBanner, QSize(320, 80));
        QCOMPARE(banner.size(), QSize(320, 80));
        // Not one colour: the book and the name are drawn on the band.
        QVERIFY(banner.pixelColor(40, 40) != banner.pixelColor(310, 40));
        // Two requests give a null image: a number without a picture, here 317, and an invalid
        // size, which is what a default QSize is.
        QVERIFY(AboutPicture(317, QSize(320, 80)).isNull());
        QVERIFY(AboutPicture(kBitmapAboutBanner, QSize()).isNull());
    }
};

QTEST_MAIN(TrayHelpAboutTest)
#include "TrayHelpAboutTest.moc"
