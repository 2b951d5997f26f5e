/*
 * Ties the main window together: builds the controls and the three pages, turns private messages,
 * widget signals and keys into calls on its parts, and carries a change of direction through to
 * them. Setup runs after the constructor and makes the widgets the other methods rely on. A typed
 * text goes from the entry box through OnEntryTextChanged and LookUpText to the word list page,
 * and the result comes back through ShowPronunciation and ShowTranslation. The direction lives in
 * the globals SourceLanguage and TargetLanguage, which SetDirection changes in step with the
 * views. While workers_.idle is not 1, direction changes and new searches are turned away, and
 * setupDone_ decides whether anything is saved.
 */
#include "MainDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QShortcut>

#include "BitmapStateButton.h"
#include "CodePage.h"
#include "ControlIds.h"
#include "ControlPainter.h"
#include "DialogTemplate.h"
#include "Dictionary.h"
#include "EntryComboBox.h"
#include "FilteredExportFile.h"
#include "FilteredPage.h"
#include "FullRowListView.h"
#include "HelpFile.h"
#include "Language.h"
#include "LocalText.h"
#include "MainWindowControls.h"
#include "MainWindowLanguage.h"
#include "Messages.h"
#include "OutsideLookup.h"
#include "OwnerDrawMenu.h"
#include "PageTabControl.h"
#include "PrivateMessage.h"
#include "ProductName.h"
#include "PropertiesDialog.h"
#include "QueryPage.h"
#include "ResourceIcons.h"
#include "SavedLists.h"
#include "ScriptDirection.h"
#include "ScriptFonts.h"
#include "SizeGripBar.h"
#include "ToolBar.h"
#include "ToolBarSetup.h"
#include "ToolTipWindow.h"
#include "WindowKeyRules.h"
#include "WordListBox.h"
#include "WordListPage.h"

namespace mondaro {

// The direction as the whole program sees it. Writing these two alone changes no view:
// SetDirection is what brings fonts, lists, buttons and keyboard in line with them.
int SourceLanguage = kEnglish;
int TargetLanguage = kGreek;
MainDialog* TheMainDialog = nullptr;

namespace {

// The three pages sit in the tab area, at this rectangle of the main window (dialog units).
const QRect kPageRect(15, 66, 162, 95);

// The values serve both as indexes of the tab control and as positions in Pages(), and the range
// checks take kMainTab and kQueryTab as the two ends. A new tab has to fit all three uses.
enum Tab { kMainTab = 0, kFilteredTab = 1, kQueryTab = 2 };

// Language buttons: state 0 shows English, state 1 Greek.
int LanguageButtonState(int language) {
    return language == kGreek ? 1 : 0;
}

// Taken from the template, not from the widget, so CreatePages measures with the same font that
// CreateControls sets on the window.
QFont TemplateFont() {
    return DialogFont(*FindDialogTemplate(resid::kMainWindowTemplate));
}

}  // namespace

// The table maps a message id to its handler, and several ids may share one: three buttons end in
// OnDirectionButton. The parts are handed *this before any control exists, since the controls come
// with Setup. The tray's lambda reads workers_.idle when it is called, not here.
MainDialog::MainDialog(Dictionary& dictionary, ScriptFonts& fonts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dictionary_(dictionary),
      fonts_(fonts),
      messages_(this,
                {
                    {UM_SOURCE_BUTTON, &MainDialog::OnDirectionButton},
                    {UM_TARGET_BUTTON, &MainDialog::OnDirectionButton},
                    {UM_SWAP_BUTTON, &MainDialog::OnDirectionButton},
                    {UM_START_QUERY, &MainDialog::OnStartQuery},
                    {kCommandStartQuery, &MainDialog::OnStartQuery},
                    {UM_EXPAND_SOURCE_TEXT, &MainDialog::OnExpandSourceText},
                    {UM_COLLAPSE_SOURCE_TEXT, &MainDialog::OnCollapseSourceText},
                    {UM_LOOKUP_TEXT, &MainDialog::OnLookupText},
                    {UM_WORKER_DONE, &MainDialog::OnWorkerDone},
                    {UM_SHOW_HIDE, &MainDialog::OnShowHide},
                    {WM_CLOSE, &MainDialog::OnCloseMessage},
                    {UM_TOGGLE_PANEL, &MainDialog::OnTogglePanel},
                    {UM_TOGGLE_PROPERTIES, &MainDialog::OnToggleProperties},
                    {UM_TRAY_ICON, &MainDialog::OnTrayIcon},
                    {UM_HELP, &MainDialog::OnHelp},
                    {UM_ABOUT, &MainDialog::OnAbout},
                    {kCommandAbout, &MainDialog::OnAbout},
                    {WM_SYSCOMMAND, &MainDialog::OnSysCommand},
                }),
      panel_(*this),
      about_(*this),
      tray_(*this, panel_, [this] { return workers_.idle == 1; }),
      windowMenu_(*this),
      workers_(dictionary, *this) {
    TheMainDialog = this;
    setWindowTitle(QString::fromLatin1(kProductName));
}

// The workers are closed first, because their reports go to this window and its pages. The child
// widgets are still alive in this body, as QWidget's own destructor deletes them later, so
// SaveOnDestroy can still read the rows. After a normal close it finds setupDone_ false and does
// nothing.
MainDialog::~MainDialog() {
    workers_.Close();
    SaveOnDestroy();
    TheContextMenu.Destroy();
    // Cleared only while it still points here, so that another window which has registered itself
    // since keeps its place.
    if (TheMainDialog == this) TheMainDialog = nullptr;
}

// Order matters throughout: controls before pages, the dictionary before anything that looks words
// up, the Properties dialog before SetDirection. On false the text is in error_ and setupDone_
// stays false, so closing such a window writes no lists, history or settings.
bool MainDialog::Setup(const std::string& dataFolder, const std::string& listFolder,
                       const QString& settingsPath) {
    listFolder_ = listFolder;
    CreateControls();
    CreatePages();
    // The lists are copied into memory once the user looks something up, off this thread.
    dictionary_.SetWordCaching(WordCaching::Lazy);
    if (!dictionary_.Open(kEnglish, kGreek, dataFolder)) {
        error_ = dictionary_.error();
        return false;
    }
    // What could not be read is remembered: it goes along with each later save of the lists, and
    // unreadFiles() names it to the caller.
    unreadLists_ = LoadFilteredLists(listFolder_);
    // Read before SetDirection runs below, whose history_.Show puts the source language's words
    // into the entry box.
    history_.Load(listFolder_);
    translation_.lines.clear();
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // tabs: top 10 and height 100 give bottom 109, and 110 is passed.
    panel_.SetUpSizing(pageTabs_->geometry().bottom() + 1);
    translation_.CreateColumns();
    keyboard_.LoadLogo();
    CreateToolBars();
    SetTabOrder();
    workers_.Attach(panel_, *queryPage_, [this](bool running) { ShowWorkerRunning(running); });
    workers_.stopRequested = 1;
    // SwapDirection, StartQuerySearch, StartSourceTextTranslation and OnTranslationDoubleClicked
    // do nothing unless this is 1.
    workers_.idle = 1;
    panel_.StartCountdown();
    panel_.SetWindowHidden(false);
    translation_.hasLines = false;
    // Needed before SetDirection and before any text is typed: both SetDirection and
    // FollowTypedScript use properties_.dialog() without a check.
    properties_.Create(*this, *this, fonts_, settingsPath);
    keyboard_.SetPanelLanguages();
    // Kept aside because the global is about to become 0. With 0 as the old source, SetDirection
    // sees a change even when the language stays English, and so also moves the Filtered lists and
    // sets the source button.
    const int source = mondaro::SourceLanguage;
    // The full direction switch runs once from no direction at all.
    mondaro::SourceLanguage = 0;
    SetDirection(source, mondaro::TargetLanguage);
    properties_.dialog()->ApplyInterfaceLanguage(properties_.dialog()->interfaceLanguage());
    translationView_->show();
    entryCombo_->setFocus();
    tray_.Follow(properties_);
    tray_.Follow(about_);
    tray_.Create();
    connect(filteredPage_->filteredList(), &FullRowListView::exportChosen, this,
            &MainDialog::ExportFilteredList);
    pronouncer_.Attach(*this, {wordListPage_->listBox(), queryPage_->resultList()},
                       {translationView_, filteredPage_->filteredList()},
                       [this] { return PronounceTarget(); });
    // Starting a running QTimer begins its wait anew, so a burst of changes is written once,
    // kListSaveDelayMs after the last of them. InsertHistoryItem starts the same timer. The
    // qOverload below picks the start() that takes no interval.
    listSaveTimer_.setSingleShot(true);
    listSaveTimer_.setInterval(kListSaveDelayMs);
    connect(&listSaveTimer_, &QTimer::timeout, this, &MainDialog::SaveListsNow);
    connect(filteredPage_, &FilteredPage::rowsChanged, &listSaveTimer_,
            qOverload<>(&QTimer::start));
    // Set last: until then SaveOnDestroy and SaveListsNow return at once, so a half-finished
    // set-up cannot replace the user's files.
    setupDone_ = true;
    return true;
}

// Makes the widgets from the dialog template and joins their signals to this window. It has to run
// before CreatePages and CreateToolBars; the latter takes the search bar's height from the entry
// box.
void MainDialog::CreateControls() {
    const DialogTemplate* dialog = FindDialogTemplate(resid::kMainWindowTemplate);
    // Every control, the translation view and its header among them, shows the template's
    // font unless the direction gives it a script's.
    setFont(TemplateFont());
    // Measured from the font just set, since the template's positions are in dialog units that
    // scale with it.
    const QSize base = DialogBaseUnits(font());
    const MainWindowControls controls(*this, *dialog, base);
    topToolBar_ = controls.MakeTopToolBar();
    searchToolBar_ = controls.MakeSearchToolBar();
    entryCombo_ = controls.MakeEntry();
    history_.SetEntry(entryCombo_);
    history_.AddShortcuts(*this);
    pageTabs_ = controls.MakeTabs();
    translationView_ = controls.MakeTranslationView();
    keyboard_.AttachPanel(controls.MakeKeyboardPanel(keyboard_.services()));
    translation_.SetView(translationView_);
    connect(entryCombo_, &EntryComboBox::entryTextChanged, this, &MainDialog::OnEntryTextChanged);
    // The list moves under the typed word, which stays as it was typed.
    connect(entryCombo_, &EntryComboBox::wordListKey, this,
            [this](int key, Qt::KeyboardModifiers modifiers) {
                // sendEvent delivers before it returns and does not take the event over, so it may
                // live on the stack. The current tab's list gets the key while the focus stays in
                // the entry box.
                QKeyEvent press(QEvent::KeyPress, key, modifiers);
                QCoreApplication::sendEvent(CurrentList(), &press);
            });
    // Enter starts a search on the Query tab only. On the Main tab the lookup has already followed
    // the typing, so there is nothing left to do.
    connect(entryCombo_, &EntryComboBox::enterPressed, this, [this] {
        if (CurrentTab() == kQueryTab) StartQuerySearch();
    });
    connect(pageTabs_, &PageTabControl::currentChanged, this, [this](int index) {
        ShowPage(index);
        update();  // the frame follows the current tab
    });
    // The row number is dropped, because OnTranslationDoubleClicked asks the translation for its
    // focused line.
    connect(translationView_, &FullRowListView::rowDoubleClicked, this,
            [this](int) { OnTranslationDoubleClicked(); });
    panel_.CreateControls(*dialog, base);
    connect(&panel_, &SourceTextPanel::translationDue, this,
            &MainDialog::StartSourceTextTranslation);

    // The template's full size until the sizing set-up collapses the window.
    setFixedSize(TemplateSize(*dialog, base));
}

void MainDialog::CreateToolBars() {
    BuildTopToolBar(*topToolBar_);
    BuildSearchToolBar(*searchToolBar_, entryCombo_->height());
    toolTips_ = new ToolTipWindow(topToolBar_);
    AddTopToolBarTips(*toolTips_, topToolBar_->width());
    toolTips_->Watch(this);
    CreateShortcuts();
}

void MainDialog::CreateShortcuts() {
    // Each key presses its button as a click does, so a disabled button stays still. F1 is the
    // key filter's in every window; a key shared by several buttons is bound once.
    QList<QKeySequence> bound;
    auto bind = [this, &bound](const QKeySequence& key, ToolBar* bar, int button) {
        // Done before the returns below, so that a button whose key is bound elsewhere still has
        // its shortcut set.
        bar->SetButtonShortcut(button, key);
        // Button numbers count per tool bar, so the bar is compared as well: the search bar's
        // button 0 is not the top bar's button 0.
        if (button == kHelpButton && bar == topToolBar_) return;
        if (key.isEmpty() || bound.contains(key)) return;
        bound.append(key);
        // The shortcut belongs to the window, while the connection hangs on the bar and ends with
        // it. Going through PressButton also means that ShowWorkerRunning stops a key simply by
        // disabling its button.
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, bar, [bar, button] { bar->PressButton(button); });
    };
    for (int button = 0; button < kTopButtonCount; ++button)
        bind(TopButtonShortcut(button), topToolBar_, button);
    // Bound last, so a key the top tool bar already uses stays with the top button.
    bind(SearchButtonShortcut(), searchToolBar_, 0);
}

void MainDialog::CreatePages() {
    // In the usual dialog units, a quarter of the base width and an eighth of the base height, a
    // base of 8 by 16 pixels would place the pages at 30, 132 with a size of 324 by 190.
    const QRect area = DialogToPixels(kPageRect, DialogBaseUnits(TemplateFont()));
    wordListPage_ = new WordListPage(*this, dictionary_, this);
    TheWordListPage = wordListPage_;
    filteredPage_ = new FilteredPage(*this, dictionary_, this);
    // Comes after the Filtered page, which it is given by reference. Pages() may be used only from
    // here on, when all three pointers are set.
    queryPage_ = new QueryPage(*this, dictionary_, *filteredPage_, this);
    for (TabPage* page : Pages())
        page->setGeometry(area);
    filteredPage_->hide();
    queryPage_->hide();
    wordListPage_->show();
}

// Pairs a control with the interface text that names it, for NameControls to apply whenever the
// interface language is set. The entry box is there twice, because its line edit is a widget of
// its own.
std::vector<NamedControl> MainDialog::NamedControls() const {
    return {{entryCombo_, InterfaceText::Word},
            {entryCombo_->lineEdit(), InterfaceText::Word},
            {searchToolBar_, InterfaceText::Query},
            {wordListPage_->listBox(), InterfaceText::Main},
            {filteredPage_->filteredList(), InterfaceText::Filtered},
            {queryPage_->resultList(), InterfaceText::Query},
            {queryPage_->progressBar(), InterfaceText::Query},
            {queryPage_->stopBar(), InterfaceText::Stop},
            {panel_.cornerButton(), InterfaceText::SourceText},
            {panel_.gripBar(), InterfaceText::SourceText}};
}

void MainDialog::SetTabOrder() {
    // Reading order: the tool bar, the entry box and its magnifier, the tabs, the shown page's
    // list (and the Query page's stop button), the translation, the corner button and the
    // Source Text fields. Hidden pages and a closed panel drop out of the chain by themselves.
    QWidget* const chain[] = {topToolBar_,
                              entryCombo_,
                              searchToolBar_,
                              pageTabs_,
                              wordListPage_->listBox(),
                              filteredPage_->filteredList(),
                              queryPage_->resultList(),
                              queryPage_->stopBar(),
                              translationView_,
                              panel_.cornerButton(),
                              panel_.sourceTextEdit(),
                              panel_.sourceResultEdit()};
    // setTabOrder puts its second widget after its first, so the pairs have to be linked from
    // front to back. A new control goes into the array at its place in the reading order.
    for (size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void MainDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    panel_.OnWindowResized();
}

void MainDialog::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    panel_.OnWindowMoved();
}

void MainDialog::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The first paint only queues the icon, which is then loaded from the event loop after the
    // painting is done. The Queued state keeps further paints from queuing it again.
    if (windowIcon_ == WindowIcon::NotSet) {
        windowIcon_ = WindowIcon::Queued;
        QTimer::singleShot(0, this, &MainDialog::SetWindowIconOnce);
    }
    // Before the sizing set-up has run there is no client width to draw the frame with.
    if (!panel_.sizing().layoutReady || isMinimized()) return;
    QPainter painter(this);
    // The frame is shaped around the current tab, which is why a change of tab has to repaint the
    // window.
    const QRect item = pageTabs_->CurrentTabRect();
    ControlPainter::RaisedDoubleFrame(
        painter, TranslationFrameRect(panel_.sizing().clientWidth, 0, item, pageTabs_->geometry()));
}

void MainDialog::SetWindowIconOnce() {
    // There are two ways in, the timer queued by the first paint and the showing of a minimised
    // window. Whichever comes second finds the icon set and leaves.
    if (windowIcon_ == WindowIcon::Set) return;
    windowIcon_ = WindowIcon::Set;
    setWindowIcon(ResourceIcon(kIconMainWindow));
}

bool MainDialog::event(QEvent* event) {
    // Private messages are tried first. One that the table handles ends here and does not reach
    // QWidget.
    if (messages_.Dispatch(event)) return true;
    // A window shown minimised is not painted, but the task bar shows its icon at once.
    if (event->type() == QEvent::Show && isMinimized()) SetWindowIconOnce();
    return QWidget::event(event);
}

intptr_t MainDialog::OnDirectionButton(uintptr_t, intptr_t) {
    SwapDirection();
    return 0;
}
intptr_t MainDialog::OnStartQuery(uintptr_t, intptr_t) {
    StartQuerySearch();
    return 0;
}
intptr_t MainDialog::OnExpandSourceText(uintptr_t, intptr_t) {
    panel_.Expand();
    return 0;
}
intptr_t MainDialog::OnCollapseSourceText(uintptr_t, intptr_t) {
    panel_.Collapse();
    return 0;
}
intptr_t MainDialog::OnLookupText(uintptr_t, intptr_t lParam) {
    // lParam carries a pointer to text in the source language's code page, or 0 to look up what
    // the entry already holds. The pointer must still be valid when this runs. OnEntryTextChanged
    // is called in either case; it drops a text equal to LastEntryText, so a second call for the
    // same text costs nothing.
    if (lParam != 0) entryCombo_->SetEntryText(reinterpret_cast<const char*>(lParam));
    OnEntryTextChanged();
    return 0;
}
intptr_t MainDialog::OnWorkerDone(uintptr_t, intptr_t) {
    workers_.OnWorkerDone();
    // What the Source Text worker's last reports brought and was held back.
    panel_.FinishResult();
    return 0;
}
intptr_t MainDialog::OnShowHide(uintptr_t, intptr_t lParam) {
    // lParam decides: 0 hides the window, which is what the key filter sends for Escape, and
    // anything else shows it.
    lParam != 0 ? tray_.ShowAndActivate() : tray_.Hide();
    return 0;
}
intptr_t MainDialog::OnCloseMessage(uintptr_t, intptr_t) {
    // Goes through closeEvent, so a close asked for by message saves just as the title bar's
    // button does.
    close();
    return 0;
}
intptr_t MainDialog::OnTogglePanel(uintptr_t, intptr_t) {
    keyboard_.TogglePanel();
    return 0;
}
intptr_t MainDialog::OnToggleProperties(uintptr_t, intptr_t) {
    properties_.Toggle();
    return 0;
}
intptr_t MainDialog::OnTrayIcon(uintptr_t, intptr_t lParam) {
    tray_.OnTrayMessage(lParam);
    return 0;
}
intptr_t MainDialog::OnHelp(uintptr_t, intptr_t) {
    OpenHelp(*shell_);
    return 0;
}
intptr_t MainDialog::OnAbout(uintptr_t, intptr_t) {
    about_.Open(*shell_, properties_.dialog()->interfaceLanguage(), properties_.fonts());
    return 0;
}
intptr_t MainDialog::OnSysCommand(uintptr_t wParam, intptr_t) {
    const SystemCommandAction action = DecideSystemCommand(wParam);
    if (action == SystemCommandAction::OpenAbout) return OnAbout(UM_ABOUT, 0);
    if (action == SystemCommandAction::HideToTray) tray_.Hide();
    return 0;
}

// A request made while a worker runs is dropped, not kept for later.
void MainDialog::SwapDirection() {
    // The direction never changes under a running worker.
    if (workers_.idle == 1) SetDirection(mondaro::TargetLanguage, mondaro::SourceLanguage);
}

// Handles a change of the entry's text, whether typed or set by code. Only the Main tab looks it
// up at once.
void MainDialog::OnEntryTextChanged() {
    // When the direction has been turned round, the text read above that point belongs to the old
    // language, so this call must not go on to look it up.
    if (FollowTypedScript()) return;
    std::string text = entryCombo_->GetEntryText();
    // An unchanged text leaves the list where the user may have moved it since.
    if (text == LastEntryText) return;
    // Remembered before the tab is checked, so that ShowPage can look it up when the Main tab is
    // next chosen.
    LastEntryText = text;
    if (CurrentTab() != kMainTab) return;
    if (text.empty()) {
        // Entries count from 1, so an empty entry box shows the first word of the list.
        wordListPage_->GoToEntry(1);
        wordListPage_->ShowSelectedTranslation();
    } else {
        LookUpText(text);
    }
}

// The direction comes first, because the text is turned into bytes of whatever SourceLanguage is
// by then. The Main tab comes next, because OnEntryTextChanged looks nothing up on the other tabs.
// The window is brought up even when nothing is left of the text to look up.
void MainDialog::LookUpFromOutside(const QString& text) {
    const QString prepared = PrepareOutsideLookup(text);
    if (!prepared.isEmpty()) {
        // A text from another program is looked up in the language of its script, whatever
        // Properties says of typed words.
        if (SourceForScript(prepared, mondaro::SourceLanguage, true, workers_.idle == 1))
            SwapDirection();
        if (CurrentTab() != kMainTab) pageTabs_->setCurrentIndex(kMainTab);
        entryCombo_->SetEntryText(CodePage::FromUnicode(prepared, mondaro::SourceLanguage));
        OnEntryTextChanged();
    }
    tray_.ShowAndActivate();
}

// A word in the other language's script turns the direction round first, as the direction button
// would, then is looked up there: σπίτι pasted while English is the source finds ΣΠΙΤΙ.
bool MainDialog::FollowTypedScript() {
    // Taken as Unicode and before the swap: SwapDirection empties the entry, and bytes of the old
    // source's code page could not be read in the new one.
    const QString typed = entryCombo_->TypedText();
    const std::optional<int> source = SourceForScript(
        typed, mondaro::SourceLanguage, properties_.dialog()->followScript(), workers_.idle == 1);
    // No value means the direction stays, and the caller goes on with the text as it is.
    if (!source) return false;
    SwapDirection();
    entryCombo_->SetEntryText(CodePage::FromUnicode(typed, *source));
    return true;
}

// The Filtered list's Export: a file chosen in the file dialog, the list written there.
void MainDialog::ExportFilteredList() {
    // The box titles reuse the menu's caption without its dots, so "Export..." becomes "Export".
    const int language = properties_.dialog()->interfaceLanguage();
    const QString title = LocalText(InterfaceText::Export, language).remove(QStringLiteral("..."));
    const QString suggested = QDir::home().filePath(mondaro::SourceLanguage == kGreek
                                                        ? QStringLiteral("filtered-el.tsv")
                                                        : QStringLiteral("filtered-en.tsv"));
    const QString path = QFileDialog::getSaveFileName(
        this, title, suggested, QStringLiteral("Tab-separated text (*.tsv *.txt)"));
    // An empty path means the user cancelled the file dialog.
    if (path.isEmpty()) return;
    std::string error;
    if (!ExportFilteredTo(path.toStdString(), error))
        QMessageBox::warning(this, title, QString::fromStdString(error));
}

// Opens no dialog: a failure comes back as false with its text in `error`. The rows are words of
// the current source language, so both languages are taken from the globals at the time of the
// call.
bool MainDialog::ExportFilteredTo(const std::string& path, std::string& error) {
    return WriteFilteredExport(dictionary_, filteredPage_->Rows(), mondaro::SourceLanguage,
                               mondaro::TargetLanguage, path, error);
}

// What Ctrl+P speaks: the focused translation, else the current page's headword.
std::pair<std::string, int> MainDialog::PronounceTarget() const {
    // The result is a word in code-page bytes with the language to speak it in. A translation
    // counts only if its view has the focus, a row is focused and a translation is shown; column 1
    // holds its text. On the Filtered tab the word is empty when no row is focused.
    const int translation = translationView_->FocusedRow();
    if (translationView_->hasFocus() && translation >= 0 && translation_.hasLines)
        return {translationView_->ItemText(translation, 1), mondaro::TargetLanguage};
    const int tab = CurrentTab();
    if (tab == kFilteredTab) {
        const FullRowListView* list = filteredPage_->filteredList();
        const int row = list->FocusedRow();
        return {row >= 0 ? list->ItemText(row, 0) : std::string(), mondaro::SourceLanguage};
    }
    const WordListBox* list =
        tab == kQueryTab ? queryPage_->resultList() : wordListPage_->listBox();
    return {list->SelectedWord(), mondaro::SourceLanguage};
}

void MainDialog::LookUpText(const std::string& text) {
    std::string key = text;  // the lookup hands back its own form of the key
    // The nearest match is asked for, so a word typed only in part still moves the list.
    int entry = dictionary_.FindEntry(key, mondaro::SourceLanguage, EntryMatch::Nearest);
    wordListPage_->GoToEntry(entry);
    wordListPage_->ShowSelectedTranslation();
}

// Relies on ShowPronunciation having run just before for the same entry: shownEntry_ is set there
// and gives the headword that is announced with the translations. With no entry the headword is
// empty.
void MainDialog::ShowTranslation(const TranslationRecord& record) {
    translation_.Show(record, dictionary_.labelCount);
    const int source = mondaro::SourceLanguage;
    const QString headword =
        shownEntry_ > 0 ? CodePage::ToUnicode(dictionary_.Word(shownEntry_, source), source)
                        : QString();
    Announce(
        TranslationAnnouncement(headword, translation_.ShownTranslations(mondaro::TargetLanguage)));
}

void MainDialog::Announce(const QString& text) {
    // The view and the entry box, where the keyboard is while typing, describe the lookup's
    // result; a screen reader reads a changed description of the focused control.
    translationView_->setAccessibleDescription(text);
    entryCombo_->setAccessibleDescription(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An empty text, as ClearTranslation passes, only clears the descriptions and is not
    // announced.
    if (!text.isEmpty()) {
        QAccessibleAnnouncementEvent announcement(translationView_, text);
        QAccessible::updateAccessibility(&announcement);
    }
#endif
}

QWidget* MainDialog::CurrentList() const {
    return ListOfTab(CurrentTab());
}

// An index outside the three tabs falls to the Main list, so callers always get a widget to focus
// or send keys to.
QWidget* MainDialog::ListOfTab(int tab) const {
    switch (tab) {
        case kFilteredTab:
            return filteredPage_->filteredList();
        case kQueryTab:
            return queryPage_->resultList();
        default:
            return wordListPage_->listBox();
    }
}

// Runs when the tab control reports a new current tab. The old rows go first, since they belong to
// the page being left.
void MainDialog::ShowPage(int index) {
    translationView_->DeleteAllRows();
    const std::array<TabPage*, 3> pages = Pages();
    if (index < kMainTab || index > kQueryTab) return;
    // A search still running keeps the progress it has reached.
    if (index == kQueryTab && workers_.idle == 1) queryPage_->SetProgress(1);
    // The pages share one rectangle, so the others are hidden before the chosen one is shown. The
    // focus is set after that, once the list's page is visible.
    for (int tab = kMainTab; tab <= kQueryTab; ++tab)
        if (tab != index) pages[tab]->hide();
    pages[index]->show();
    ListOfTab(index)->setFocus();
    if (index == kMainTab) {
        wordListPage_->ShowSelectedTranslation();
        // Catches up with a text typed while another tab was open, which OnEntryTextChanged only
        // remembered.
        if (!LastEntryText.empty()) LookUpText(LastEntryText);
    } else if (index == kFilteredTab) {
        filteredPage_->ShowItemTranslation(-1);
        filteredPage_->update();
    } else {
        queryPage_->ShowResultTranslation();
    }
}

// Does not test workers_.idle itself, so a caller must have done so. The steps up to the two
// assignments still need the old source in the global; those after them need the new one.
void MainDialog::SetDirection(int newSource, int newTarget) {
    // The box still holds the old source's words here. Once the views are reset they would be
    // gone.
    history_.Keep(mondaro::SourceLanguage);
    if (newSource != mondaro::SourceLanguage) {
        filteredPage_->MoveListsForDirection(mondaro::SourceLanguage, newSource);
        topToolBar_->SetButtonState(kSourceButton, LanguageButtonState(newSource));
    }
    keyboard_.FollowDirection(mondaro::SourceLanguage, newSource);
    ApplyDirectionFonts(newSource);
    // Each language has its own number of words. StartQuerySearch takes both the search's extent
    // and the progress range from this count.
    dictionary_.entryCount = newSource == kGreek ? dictionary_.wordCount2 : dictionary_.wordCount1;
    mondaro::TargetLanguage = newTarget;
    mondaro::SourceLanguage = newSource;
    // Runs with the new languages already in the globals, because emptying the entry sets off
    // OnEntryTextChanged, which looks up in SourceLanguage.
    ResetViewsForDirection();
    history_.Show(newSource);
    topToolBar_->SetButtonState(kTargetButton, LanguageButtonState(newTarget));
    if (CurrentTab() == kFilteredTab) filteredPage_->ShowItemTranslation(-1);
    UpdateControlLanguages();
    properties_.dialog()->PostKeyboardMode();
    topToolBar_->update();
    // With emulation off for this language the system's own layout does the typing, so that is
    // switched along with the direction.
    if (properties_.dialog()->IsEmulationOff(newSource) != 0)
        keyboard_.emulation().ActivateSystemLayout(newSource);
}

void MainDialog::ApplyDirectionFonts(int newSource) {
    // The pair is right for English as the source, and the swap turns it round for Greek. Either
    // pointer may be null: the entry then keeps the font it has, while the pages, the panel and
    // the view are passed the null.
    const QFont* source = fonts_.ForScript(kWesternClass);
    const QFont* target = fonts_.ForScript(kGreekClass);
    if (newSource == kGreek) std::swap(source, target);
    // The entry, the pages' lists and the Source Text field show the source language, the
    // translation view and the result field the target language.
    if (source) entryCombo_->setFont(*source);
    for (TabPage* page : Pages())
        page->SetListFont(source);
    panel_.SetFonts(source, target);
    translationView_->SetRowFont(target);
}

void MainDialog::ResetViewsForDirection() {
    wordListPage_->ResetToFirstWindow();
    translationView_->DeleteAllRows();
    panel_.ClearTexts();
    // Emptying the entry is an edit change like any other: a text typed before the switch
    // gives way to the first entry of the new list.
    entryCombo_->ClearAll();
    queryPage_->ClearResults();
}

// Words are kept as code-page bytes, which can be read only together with their language, so
// whoever holds them is told which one it is after each change of direction.
void MainDialog::UpdateControlLanguages() {
    entryCombo_->textLanguage = mondaro::SourceLanguage;
    for (TabPage* page : Pages())
        page->SetListLanguage(mondaro::SourceLanguage);
    translationView_->textLanguage = mondaro::TargetLanguage;
    panel_.SetTextLanguages(mondaro::SourceLanguage, mondaro::TargetLanguage);
}

// The order must match the Tab values, as ShowPage and RepaintCurrentPage index the array with a
// tab number.
std::array<TabPage*, 3> MainDialog::Pages() const {
    return {wordListPage_, filteredPage_, queryPage_};
}

// Called back by workers_ when work starts and ends. Disabling the buttons also stills their
// shortcuts, but Enter in the entry box and a double click do not pass through a button, which is
// why the methods behind them test workers_.idle themselves.
void MainDialog::ShowWorkerRunning(bool running) {
    if (running) queryPage_->ActivateStopButton();
    for (int button : {kSourceButton, kTargetButton, kSwapButton})
        topToolBar_->SetButtonDisabled(button, running);
    searchToolBar_->SetButtonDisabled(0, running);
    if (!running) queryPage_->DisableStopButton();
}

void MainDialog::OnTranslationDoubleClicked() {
    if (workers_.idle != 1) return;
    // A copy of the text, taken before the tab and the direction change, because both delete the
    // rows it comes from.
    const std::optional<std::string> line = translation_.FocusedLine();
    if (!line) return;
    // Selecting the tab shows its page.
    if (CurrentTab() != kMainTab) pageTabs_->setCurrentIndex(kMainTab);
    // Called directly, as idle was tested at the top. The translation's language is now the
    // source, so the line is looked up as a headword.
    SetDirection(mondaro::TargetLanguage, mondaro::SourceLanguage);
    LookUpText(*line);
}

void MainDialog::StartQuerySearch() {
    const std::string query = entryCombo_->GetEntryText();
    if (query.empty() || workers_.idle != 1) return;
    // A query already at the top of the history is not added again. The count is tested first, so
    // an empty list is never asked for its first item.
    if (entryCombo_->ItemCount() == 0 || entryCombo_->ItemText(0) != query)
        entryCombo_->InsertItem(0, query);
    if (CurrentTab() != kQueryTab) pageTabs_->setCurrentIndex(kQueryTab);
    queryPage_->ClearResults();
    // One step of progress stands for ten entries: 25000 entries give a range of 1 to 2500.
    queryPage_->SetProgressRange(1, int(unsigned(dictionary_.entryCount) / 10));
    queryPage_->SetProgress(1);
    workers_.StartQuery(query, mondaro::SourceLanguage, dictionary_.entryCount);
}

// Runs when the panel reports that a translation is due. While another worker is busy the request
// is dropped here.
void MainDialog::StartSourceTextTranslation() {
    if (workers_.idle != 1) return;
    const std::string text = panel_.SourceText(mondaro::SourceLanguage);
    // An emptied field clears its result and starts no worker.
    if (text.empty()) {
        panel_.ClearResult();
        return;
    }
    // The result field is made ready before the worker starts, so that the first report finds it
    // so.
    panel_.BeginResult();
    workers_.StartSourceText(text, mondaro::SourceLanguage, mondaro::TargetLanguage);
}

void MainDialog::SaveOnDestroy() {
    // Lists that were never loaded (the data could not be opened) are not written over.
    if (!setupDone_) return;
    // Cleared at once: both closeEvent and the destructor come here, and only the first call may
    // save. It also makes SaveListsNow return at once, so the timer cannot write the rows after
    // they are emptied below.
    setupDone_ = false;
    // Comes before the settings are saved, because GiveWindowSettings takes the Greek layer from
    // KbVirt.
    keyboard_.KeepGreekLayer(mondaro::SourceLanguage);
    properties_.Save(settingsSaveError_);
    listSaveTimer_.stop();
    listsSaveError_.clear();
    // A failure that brought no text of its own gets a general one, so listsSaveError_ is empty
    // only when the lists were saved.
    if (!SaveFilteredLists(mondaro::SourceLanguage, filteredPage_->Rows(), listFolder_,
                           &listsSaveError_, unreadLists_) &&
        listsSaveError_.empty())
        listsSaveError_ = "the Filtered lists could not be written";
    SaveHistory();
    // Emptied only now, since the rows were the source of what has just been written.
    translation_.lines.clear();
    filteredPage_->DeleteAllRows();
    translationView_->DeleteAllRows();
    panel_.StopCountdown();
}

// The timer's save while the window is open. It stores the same lists and history as the closing
// one but leaves the rows in place and does not touch the settings.
void MainDialog::SaveListsNow() {
    if (!setupDone_) return;
    // A failure is told when the window closes, after the last attempt.
    listsSaveError_.clear();
    WriteFilteredLists(mondaro::SourceLanguage, filteredPage_->Rows(), listFolder_, unreadLists_,
                       &listsSaveError_);
    SaveHistory();
}

void MainDialog::SaveHistory() {
    std::string error;
    // A history that cannot be written is reported on standard error and holds nothing else up.
    if (!history_.Save(mondaro::SourceLanguage, listFolder_, error))
        std::fprintf(stderr, "mondaro-dictionary: the history is not saved: %s\n", error.c_str());
}

std::vector<std::string> MainDialog::unreadFiles() const {
    std::vector<std::string> files;
    for (const std::string& list : unreadLists_)
        if (!list.empty()) files.push_back(list);
    if (!properties_.unreadFile().empty()) files.push_back(properties_.unreadFile());
    return files;
}

// isActiveWindow() already tells the new state here, so only the loss of activation passes the
// test.
void MainDialog::changeEvent(QEvent* event) {
    // Leaving the window while the Filtered list is shown parks the focus on the tabs.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() &&
        CurrentTab() == kFilteredTab)
        pageTabs_->setFocus();
    QWidget::changeEvent(event);
}

void MainDialog::keyPressEvent(QKeyEvent* event) {
    // Keys a child did not take come up here (the toolkit passes them to the parents).
    const FocusHolder holder = FocusHolderOf(QApplication::focusWidget(), this);
    // StaysWithFocus and FocusEntry both go on to QWidget's own handling below, the second after
    // moving the focus. Only TypeIntoEntry uses the key up.
    switch (DecideUnhandledKey(holder, event->text(), event->modifiers())) {
        case UnhandledKey::StaysWithFocus:
            break;
        case UnhandledKey::FocusEntry:
            entryCombo_->setFocus();
            break;
        case UnhandledKey::TypeIntoEntry: {
            entryCombo_->setFocus();
            // The key is sent on as a copy to the line edit, so the first character typed outside
            // the entry is not lost. Accepting the original keeps it from travelling further up.
            QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->text(),
                            event->isAutoRepeat(), ushort(event->count()));
            QCoreApplication::sendEvent(entryCombo_->lineEdit(), &typed);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void MainDialog::closeEvent(QCloseEvent* event) {
    about_.Close();
    // The workers stop before anything is saved or emptied, as in the destructor.
    workers_.Close();
    SaveOnDestroy();
    QWidget::closeEvent(event);
    // Emitted last, when the saves have been tried and their error texts are set.
    emit windowClosed();
}

int MainDialog::CurrentTab() const {
    // Events such as a change of activation can arrive before CreateControls has made the tabs,
    // and the Main tab counts as current until then.
    return pageTabs_ ? pageTabs_->currentIndex() : kMainTab;
}
int MainDialog::HistoryCount() const {
    return entryCombo_->ItemCount();
}
std::string MainDialog::HistoryItem(int index) const {
    return entryCombo_->ItemText(index);
}
void MainDialog::InsertHistoryItem(const std::string& headword) {
    // Position 0 is the top of the list, so every older word moves down by one. That is why the
    // steps back and forward start again, and the timer then saves the new list.
    entryCombo_->InsertItem(0, headword);
    history_.Restart();
    listSaveTimer_.start();
}
void MainDialog::AddToFiltered(const std::string& headword) {
    filteredPage_->AddWord(headword);
}
int MainDialog::SourceLanguage() const {
    // Within the class a bare SourceLanguage means this method, so the global always needs its
    // namespace in front. The same holds for TargetLanguage.
    return mondaro::SourceLanguage;
}
int MainDialog::TargetLanguage() const {
    return mondaro::TargetLanguage;
}
void MainDialog::ClearTranslation() {
    translationView_->DeleteAllRows();
    // The description and the pronunciation in the caption belong to the translation just removed,
    // so they go with it.
    Announce(QString());
    translationView_->SetColumnNote(1, {});
}
// The headword's pronunciation beside the translation column's caption, "/hˈaʊs/".
void MainDialog::ShowPronunciation(int entry) {
    // Every page shows an entry's pronunciation just before its translation.
    shownEntry_ = entry;
    // An entry of 0 or less stands for none, and the empty text then takes the old note out of the
    // caption.
    const std::string ipa =
        entry > 0 ? dictionary_.Pronunciation(entry, mondaro::SourceLanguage) : std::string();
    translationView_->SetColumnNote(
        1, ipa.empty() ? QString()
                       : QLatin1Char('/') + QString::fromStdString(ipa) + QLatin1Char('/'));
}
void MainDialog::RequestStop() {
    workers_.RequestStop();
}

// Changes captions, menu, tips and control names only. The interface language is independent of
// the dictionary's direction, so no words or lists are touched.
void MainDialog::ApplyInterfaceLanguageToWindow(int language, const QFont* font) {
    ApplyTabCaptions(*pageTabs_, language, font);
    ApplyTranslationCaptions(*translationView_, language, font);
    panel_.SetLabelTexts(LocalText(InterfaceText::SourceText, language),
                         LocalText(InterfaceText::Translation, language), font);
    RebuildContextMenu(language, font);
    ApplyToolBarTexts(*toolTips_, *topToolBar_, *searchToolBar_, language, font);
    NameControls(NamedControls(), language);
    tray_.icon().SetLanguage(language, font);
}

// Turns the labels, the column captions, the tips and the context menu. The controls themselves
// stay where the template put them.
void MainDialog::ApplyReadingDirectionToWindow(bool rightToLeft) {
    panel_.SetLabelsRightToLeft(rightToLeft);
    translationView_->SetCaptionAlignment(rightToLeft ? CaptionAlignment::Right
                                                      : CaptionAlignment::Left);
    toolTips_->SetRightToLeft(rightToLeft);
    TheContextMenu.rightToLeft = rightToLeft ? 1 : 0;
    update();
}

void MainDialog::RepaintCurrentPage() {
    const int tab = CurrentTab();
    // The range test has to come before the cast: a tab of -1 would turn into a huge index.
    if (tab >= kMainTab && tab <= kQueryTab) Pages()[size_t(tab)]->update();
}

void MainDialog::OnPropertiesClosed() {
    properties_.OnClosed();
    // The keyboard goes back to the entry box, as it does after any dialog.
    if (isVisible()) activateWindow();
    entryCombo_->setFocus();
}

// Needs the controls, since the keyboard and Source Text panels may change here. The languages are
// only stored; the views follow when SetDirection next runs, as it does in Setup.
void MainDialog::TakeWindowSettings(const SettingsValues& values) {
    translation_.emptyText = CodePage::FromUnicode(values.emptyTranslationText, kEnglish);
    // A toggle, not a setting: it reaches the keyboard only from the logo, so these values must be
    // taken while the logo is still showing.
    if (!values.logo) keyboard_.TogglePanel();
    KbVirt = values.kbVirt ? 1 : 0;
    if (values.crib) SendPrivateMessage(this, UM_EXPAND_SOURCE_TEXT, UM_EXPAND_SOURCE_TEXT, 0);
    mondaro::SourceLanguage = values.source;
    mondaro::TargetLanguage = values.target;
}

// The counterpart of TakeWindowSettings. A panel still on its way to the keyboard already counts
// as showing it, so closing in mid-movement saves where it was heading.
void MainDialog::GiveWindowSettings(SettingsValues& values) const {
    values.logo = !keyboard_.ShowsKeyboard();
    values.crib = panel_.sizing().panelExpanded;
    values.source = mondaro::SourceLanguage;
    values.target = mondaro::TargetLanguage;
    // KbVirt is 1 for the plain Greek layer and 0 for the accent layer, so true means plain.
    values.kbVirt = KbVirt == 1;
}

}  // namespace mondaro
