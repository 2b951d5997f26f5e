#include "MainDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimerEvent>

#include <cstring>

#include "BitmapStateButton.h"
#include "CodePage.h"
#include "DialogTemplate.h"
#include "Dictionary.h"
#include "EntryComboBox.h"
#include "FilteredPage.h"
#include "FullRowListView.h"
#include "Language.h"
#include "Messages.h"
#include "OwnerDrawnListBox.h"
#include "PageTabBar.h"
#include "PageTabControl.h"
#include "PosLabels.h"
#include "QueryPage.h"
#include "QueryWorker.h"
#include "ResourceIcons.h"
#include "SavedLists.h"
#include "ScriptFonts.h"
#include "SizeGripBar.h"
#include "SourceTextWorker.h"
#include "ToolBar.h"
#include "ToolBarPictures.h"
#include "ToolBarSetup.h"
#include "ToolTipWindow.h"
#include "WindowKeyRules.h"
#include "WordListPage.h"

namespace mondaro {

int SourceLanguage = kEnglish;
int TargetLanguage = kGreek;
MainDialog* TheMainDialog = nullptr;

namespace {

constexpr int kMainTemplate = 102;
constexpr char kTitle[] = "Mondaro Dictionary English-Greek";

// Control ids of the main window's template.
enum ControlId {
    kTopToolBar = 1028,
    kSearchToolBar = 1033,
    kEntryCombo = 1002,
    kPageTabs = 1001,
    kTranslationView = 1036,
    kKeyboardPanel = 1071,
    kSourceLabel = 1073,
    kTargetLabel = 1074,
    kGripBar = 1075,
    kCornerButton = 1070,
    kSourceTextEdit = 1031,
    kSourceResultEdit = 1038,
};

// The three pages sit in the tab area, at this rectangle of the main window (dialog units).
const QRect kPageRect(15, 66, 162, 95);

enum Tab { kMainTab = 0, kFilteredTab = 1, kQueryTab = 2 };

// Column 1 of a translation line: the text after its first ": ".
std::string ShownPart(const std::string& line) {
    size_t colon = line.find(": ");
    return colon == std::string::npos ? line : line.substr(colon + 2);
}

// Language buttons: state 0 shows English, state 1 Greek.
int LanguageButtonState(int language) {
    return language == kGreek ? 1 : 0;
}

QFont TemplateFont() {
    return DialogFont(*FindDialogTemplate(kMainTemplate));
}

// The frame the window manager put around the window; none before it framed it.
QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// The edits hold line breaks as CR LF in the program's text, as LF on screen.
QString ToEditText(const std::string& bytes, int language) {
    return CodePage::ToUnicode(bytes, language)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
std::string FromEditText(QString text, int language) {
    return CodePage::FromUnicode(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")), language);
}

}  // namespace

MainDialog::MainDialog(Dictionary& dictionary, const ScriptFonts& fonts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dictionary_(dictionary),
      fonts_(fonts) {
    TheMainDialog = this;
    setWindowTitle(QString::fromLatin1(kTitle));
}

MainDialog::~MainDialog() {
    StopWorkers();
    SaveOnDestroy();
    if (TheMainDialog == this) TheMainDialog = nullptr;
}

bool MainDialog::Setup(const std::string& dataFolder, const std::string& listFolder) {
    listFolder_ = listFolder;
    CreateControls();
    setWindowIcon(ResourceIcon(kIconMainWindow));
    CreatePages();
    if (!dictionary_.Open(kEnglish, kGreek, dataFolder)) {
        error_ = dictionary_.error();
        return false;
    }
    LoadFilteredLists(listFolder_);
    TranslationLines.clear();
    SetUpSizing();
    // Two left-aligned columns: a fifth of the width for the label, the rest for the text.
    int width = translationView_->contentsRect().width();
    translationView_->InsertColumn(0, "POFS", width / 5);
    translationView_->InsertColumn(1, "Translation", width - width / 5);
    CreateToolBars();
    stopRequested = 1;
    idle = 1;
    countdown_.start(kSourceTextTimerMs, this);
    sourceTextTicks = kSourceTextTicksAtStart;
    hiddenToTray = false;
    hasTranslationLines = false;
    // The full direction switch runs once from no direction at all.
    mondaro::SourceLanguage = 0;
    SetDirection(kEnglish, kGreek);
    translationView_->show();
    entryCombo_->setFocus();
    setupDone_ = true;
    return true;
}

void MainDialog::CreateControls() {
    const DialogTemplate* dialog = FindDialogTemplate(kMainTemplate);
    // Every control, the translation view and its header among them, shows the template's
    // font unless the direction gives it a script's.
    setFont(TemplateFont());
    const QSize base = DialogBaseUnits(font());
    auto place = [&](auto* widget, int id) {
        widget->setObjectName(QString::number(id));
        widget->setGeometry(ControlRect(*dialog, id, base));
        return widget;
    };

    topToolBar_ = place(new ToolBar(this), kTopToolBar);
    searchToolBar_ = place(new ToolBar(this), kSearchToolBar);
    entryCombo_ = place(new EntryComboBox(EntryComboBox::Kind::WithEdit, this), kEntryCombo);
    // A combo box's template height includes its dropped list; the box itself is one line.
    entryCombo_->resize(entryCombo_->width(), entryCombo_->sizeHint().height());
    connect(entryCombo_, &EntryComboBox::entryTextChanged, this, &MainDialog::OnEntryTextChanged);

    pageTabs_ = place(new PageTabControl(this), kPageTabs);
    const char* captions[] = {"Main", "Filtered", "Query"};
    for (int tab = 0; tab < 3; ++tab)
        pageTabs_->SetTabCaption(tab, QString::fromLatin1(captions[tab]));
    connect(pageTabs_, &PageTabControl::currentChanged, this, [this](int index) {
        ShowPage(index);
        update();  // the frame follows the current tab
    });

    translationView_ = place(new FullRowListView(FullRowListView::Selection::Single,
                                                 FullRowListView::HeaderVisibility::Shown, this),
                             kTranslationView);
    connect(translationView_, &FullRowListView::rowDoubleClicked, this,
            [this](int) { OnTranslationDoubleClicked(); });

    place(new QWidget(this), kKeyboardPanel);
    sourceLabel_ = place(new QLabel(QStringLiteral("Source"), this), kSourceLabel);
    targetLabel_ = place(new QLabel(QStringLiteral("Destination"), this), kTargetLabel);
    sourceLabel_->hide();
    targetLabel_->hide();
    gripBar_ = place(new SizeGripBar(this), kGripBar);
    cornerButton_ = place(new BitmapStateButton(this), kCornerButton);
    sourceTextEdit_ = place(new QPlainTextEdit(this), kSourceTextEdit);
    sourceResultEdit_ = place(new QPlainTextEdit(this), kSourceResultEdit);
    sourceResultEdit_->setReadOnly(true);
    connect(sourceTextEdit_, &QPlainTextEdit::textChanged, this, [this] { sourceTextTicks = 0; });
    // The grip proposes an outer height; it is taken with the frame the sizing numbers know,
    // which is the real one once the window manager has framed the window.
    connect(gripBar_, &SizeGripBar::resizeRequested, this,
            [this](const QSize& size, const QPoint&) {
                ApplyHeight(size.height() - frameGeometry().height() + height() + FrameHeight());
            });

    // The template's full size until the sizing set-up collapses the window.
    setFixedSize(DialogToPixels(QRect(0, 0, dialog->width, dialog->height), base).size());
}

void MainDialog::CreateToolBars() {
    BuildTopToolBar(*topToolBar_);
    BuildSearchToolBar(*searchToolBar_, entryCombo_->height());
    toolTips_ = std::make_unique<ToolTipWindow>(topToolBar_);
    AddTopToolBarTips(*toolTips_, topToolBar_->width());
    toolTips_->Watch(this);
}

void MainDialog::CreatePages() {
    const QRect area = DialogToPixels(kPageRect, DialogBaseUnits(TemplateFont()));
    wordListPage_ = new WordListPage(*this, dictionary_, this);
    TheWordListPage = wordListPage_;
    filteredPage_ = new FilteredPage(*this, dictionary_, this);
    queryPage_ = new QueryPage(*this, dictionary_, *filteredPage_, this);
    for (QWidget* page : std::initializer_list<QWidget*>{wordListPage_, filteredPage_, queryPage_})
        page->setGeometry(area);
    filteredPage_->hide();
    queryPage_->hide();
    wordListPage_->show();
}

void MainDialog::SetUpSizing() {
    // The window manager frames the window only once it is shown (FollowFrame then takes the
    // frame into account); until then the frame is what the toolkit knows, none on X11.
    frame_ = FrameOf(*this);
    const QRect outer = rect().marginsAdded(frame_).translated(frame_.left(), frame_.top());
    sizing_ = SetUpWindowSizing(TabsClientBottom() + frame_.top(), outer, rect());
    setFixedSize(sizing_.clientWidth, sizing_.collapsedHeight - FrameHeight());
    gripBar_->LoadGripCursor(SizeGripBar::kGripCursor);
    gripBar_->setGeometry(GripBarRect(sizing_.collapsedClientHeight, sizing_.clientWidth));
    cornerButton_->AddStatePair(kPictureOpenPanel, kPictureOpenPanelPressed, UM_EXPAND_SOURCE_TEXT);
    cornerButton_->AddStatePair(kPictureClosePanel, kPictureClosePanelPressed,
                                UM_COLLAPSE_SOURCE_TEXT);
    cornerButton_->setState(0);
    cornerButton_->SetMainWindow(this);
    cornerButton_->setGeometry(
        CornerButtonRect(sizing_.collapsedClientHeight, sizing_.clientWidth));
    sizing_.layoutReady = true;
    LayOutPanelControls();
    CentreOnScreen();
    centreWhenFramed_ = true;
}

int MainDialog::TabsClientBottom() const {
    return pageTabs_->geometry().bottom() + 1;
}

int MainDialog::FrameHeight() const {
    return frame_.top() + frame_.bottom();
}

void MainDialog::CentreOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QSize outer(sizing_.windowWidth, height() + FrameHeight());
    move(CentredWindowOrigin(screen->availableGeometry(), outer));
}

void MainDialog::FollowFrame() {
    if (!sizing_.layoutReady) return;
    const QMargins frame = FrameOf(*this);
    if (frame == frame_) return;
    const Reframing reframed =
        Reframe(sizing_, height() + FrameHeight(), TabsClientBottom(), frame);
    frame_ = frame;
    sizing_ = reframed.sizing;
    setFixedSize(sizing_.clientWidth, reframed.outerHeight - FrameHeight());
    LayOutPanelControls();
    // The first frame comes right after the window was mapped, before the user could move it.
    if (centreWhenFramed_) CentreOnScreen();
    centreWhenFramed_ = false;
}

void MainDialog::ApplyHeight(int proposed) {
    if (!sizing_.layoutReady) return;
    const QPoint pointer = QCursor::pos();
    // The caption ends where the client area begins: a pointer over it never snaps.
    if (!SnapApplies(sizing_, hiddenToTray, pointer.y(), frameGeometry().top(), frame_.top())) {
        setFixedSize(
            sizing_.clientWidth,
            LimitedSize(sizing_, {sizing_.windowWidth, proposed}).height() - FrameHeight());
        LayOutPanelControls();
        return;
    }
    const SnapResult snap = sizing_.ProposeHeight(proposed);
    setFixedSize(sizing_.clientWidth, snap.height - FrameHeight());
    if (snap.pointerDy != 0) QCursor::setPos(pointer + QPoint(0, snap.pointerDy));
    sourceLabel_->setVisible(snap.labelsShown);
    targetLabel_->setVisible(snap.labelsShown);
    cornerButton_->setState(snap.cornerState);
    // A hidden window gets its resize event only when shown: lay out now.
    LayOutPanelControls();
}

void MainDialog::ExpandSourceText() {
    ApplyHeight(OpeningHeight(sizing_));
    gripBar_->setGeometry(GripBarRect(height(), sizing_.clientWidth));
    cornerButton_->setGeometry(CornerButtonRect(height(), sizing_.clientWidth));
    sourceLabel_->show();
    targetLabel_->show();
    sizing_.panelExpanded = true;
    cornerButton_->setState(1);
    sourceTextEdit_->setFocus();
}

void MainDialog::CollapseSourceText() {
    ApplyHeight(sizing_.collapsedHeight);
    gripBar_->setGeometry(GripBarRect(sizing_.collapsedClientHeight, sizing_.clientWidth));
    cornerButton_->setGeometry(
        CornerButtonRect(sizing_.collapsedClientHeight, sizing_.clientWidth));
    sourceLabel_->hide();
    targetLabel_->hide();
    sizing_.panelExpanded = false;
    cornerButton_->setState(0);
}

void MainDialog::LayOutPanelControls() {
    if (!sizing_.layoutReady) return;
    const PanelLayout layout = LayOutPanel(sizing_, rect());
    sourceTextEdit_->setGeometry(layout.sourceTextEdit);
    sourceResultEdit_->setGeometry(layout.sourceResultEdit);
    sourceTextEdit_->setVisible(layout.panelVisible);
    sourceResultEdit_->setVisible(layout.panelVisible);
    cornerButton_->setGeometry(layout.cornerButton);
    gripBar_->setGeometry(GripBarRect(height(), sizing_.clientWidth));
}

void MainDialog::resizeEvent(QResizeEvent* event) {
    LayOutPanelControls();
    QWidget::resizeEvent(event);
    FollowFrame();
}

void MainDialog::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Framing the window moves its client area: the frame is known from here on.
    FollowFrame();
}

void MainDialog::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!sizing_.layoutReady || isMinimized()) return;
    QPainter painter(this);
    PageTabBar* bar = pageTabs_->tabBar();
    const QRect item = bar->tabRect(pageTabs_->currentIndex()).translated(bar->pos());
    DrawRaisedDoubleFrame(
        painter, TranslationFrameRect(sizing_.clientWidth, 0, item, pageTabs_->geometry()));
}

void MainDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() == countdown_.timerId()) {
        OnCountdownTick();
        return;
    }
    QWidget::timerEvent(event);
}

void MainDialog::OnCountdownTick() {
    if (SourceTextCountdownTick(sourceTextTicks)) StartSourceTextTranslation();
}

bool MainDialog::event(QEvent* event) {
    if (event->type() == PrivateMessage::Type()) {
        auto* message = static_cast<PrivateMessage*>(event);
        message->setResult(
            OnPrivateMessage(message->message(), message->wParam(), message->lParam()));
        return true;
    }
    return QWidget::event(event);
}

intptr_t MainDialog::OnPrivateMessage(int message, uintptr_t, intptr_t lParam) {
    switch (message) {
        case UM_SOURCE_BUTTON:
        case UM_TARGET_BUTTON:
        case UM_SWAP_BUTTON:
            SwapDirection();
            break;
        case UM_START_QUERY:
        case kCommandStartQuery:
            StartQuerySearch();
            break;
        case UM_EXPAND_SOURCE_TEXT:
            ExpandSourceText();
            break;
        case UM_COLLAPSE_SOURCE_TEXT:
            CollapseSourceText();
            break;
        case UM_LOOKUP_TEXT:
            if (lParam != 0) entryCombo_->SetEntryText(reinterpret_cast<const char*>(lParam));
            OnEntryTextChanged();
            break;
        case UM_WORKER_DONE:
            // A worker that ended is joined at once (posting was its last act). While another
            // one runs (started before this message arrived), the ended one is already gone.
            if (idle == 1) {
                if (lParam == kQueryWorkerDone)
                    queryThread_.reset();
                else
                    sourceTextThread_.reset();
            }
            break;
        case UM_SHOW_HIDE:
            if (lParam == 1)
                ShowAndActivate();
            else
                HideToTray();
            break;
        case WM_CLOSE:
            close();
            break;
        default:
            // The keyboard panel, Properties, help and About come with their parts.
            break;
    }
    return 0;
}

void MainDialog::SwapDirection() {
    // The direction never changes under a running worker.
    if (idle == 1) SetDirection(mondaro::TargetLanguage, mondaro::SourceLanguage);
}

void MainDialog::ShowAndActivate() {
    hiddenToTray = false;
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void MainDialog::HideToTray() {
    // Without a tray icon yet, hiding would leave no way back: the window is minimised.
    showMinimized();
}

void MainDialog::OnEntryTextChanged() {
    std::string text = entryCombo_->GetEntryText();
    if (text == LastEntryText) return;
    LastEntryText = text;
    if (CurrentTab() != kMainTab) return;
    if (text.empty()) {
        wordListPage_->GoToEntry(1);
        wordListPage_->ShowSelectedTranslation();
    } else {
        LookUpText(text);
    }
}

void MainDialog::LookUpText(const std::string& text) {
    std::string key = text;  // the lookup hands back its own form of the key
    int entry = dictionary_.FindEntry(key, mondaro::SourceLanguage, 0);
    wordListPage_->GoToEntry(entry);
    wordListPage_->ShowSelectedTranslation();
}

void MainDialog::ShowTranslation(const TranslationRecord& record) {
    TranslationLines.clear();
    translationView_->DeleteAllRows();
    hasTranslationLines = false;
    const char* text = record.texts;
    const char* end = record.texts + sizeof record.texts;
    for (int i = 0; i < record.count && i < TranslationRecord::kMaxTranslations && text < end;
         ++i) {
        int label = record.labels[i];
        if (label < 0 || label >= dictionary_.labelCount) label = 0;
        std::string line(text, strnlen(text, size_t(end - text)));
        text += line.size() + 1;
        translationView_->InsertRow(i, PosLabels[label]);
        TranslationLines.push_back(line);
        translationView_->SetItemText(i, 1, ShownPart(line));
        hasTranslationLines = true;
    }
    if (translationView_->RowCount() == 0) {
        translationView_->InsertRow(0, "");
        translationView_->SetItemText(0, 1, emptyTranslationText);
    }
}

void MainDialog::ShowPage(int index) {
    translationView_->DeleteAllRows();
    switch (index) {
        case kMainTab:
            filteredPage_->hide();
            queryPage_->hide();
            wordListPage_->show();
            wordListPage_->listBox()->setFocus();
            wordListPage_->ShowSelectedTranslation();
            if (!LastEntryText.empty()) LookUpText(LastEntryText);
            break;
        case kFilteredTab:
            wordListPage_->hide();
            queryPage_->hide();
            filteredPage_->show();
            filteredPage_->filteredList()->setFocus();
            filteredPage_->ShowItemTranslation(-1);
            filteredPage_->update();
            break;
        case kQueryTab:
            if (idle == 1) queryPage_->SetProgress(1);
            wordListPage_->hide();
            filteredPage_->hide();
            queryPage_->show();
            queryPage_->resultList()->setFocus();
            queryPage_->ShowResultTranslation();
            break;
        default:
            break;
    }
}

void MainDialog::SetDirection(int newSource, int newTarget) {
    if (newSource != mondaro::SourceLanguage) {
        filteredPage_->MoveListsForDirection(mondaro::SourceLanguage, newSource);
        topToolBar_->SetButtonState(kSourceButton, LanguageButtonState(newSource));
    }
    ApplyDirectionFonts(newSource);
    dictionary_.entryCount = newSource == kGreek ? dictionary_.wordCount2 : dictionary_.wordCount1;
    mondaro::TargetLanguage = newTarget;
    mondaro::SourceLanguage = newSource;
    ResetViewsForDirection();
    topToolBar_->SetButtonState(kTargetButton, LanguageButtonState(newTarget));
    if (CurrentTab() == kFilteredTab) filteredPage_->ShowItemTranslation(-1);
    UpdateControlLanguages();
    topToolBar_->update();
}

void MainDialog::ApplyDirectionFonts(int newSource) {
    const QFont* source = fonts_.ForScript(ScriptFonts::kWestern);
    const QFont* target = fonts_.ForScript(ScriptFonts::kGreek);
    if (newSource == kGreek) std::swap(source, target);
    // A script without a font keeps the widget's present font.
    if (source) {
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 sourceTextEdit_, entryCombo_, wordListPage_->listBox(), queryPage_->resultList()})
            widget->setFont(*source);
    }
    if (target) sourceResultEdit_->setFont(*target);
    filteredPage_->filteredList()->SetRowFont(source);
    filteredPage_->filteredList()->viewport()->update();
    translationView_->SetRowFont(target);
}

void MainDialog::ResetViewsForDirection() {
    wordListPage_->ResetToFirstWindow();
    translationView_->DeleteAllRows();
    sourceTextEdit_->clear();
    sourceResultEdit_->clear();
    // Emptying the entry is an edit change like any other: a text typed before the switch
    // gives way to the first entry of the new list.
    entryCombo_->ClearAll();
    queryPage_->ClearResults();
}

void MainDialog::UpdateControlLanguages() {
    entryCombo_->textLanguage = mondaro::SourceLanguage;
    wordListPage_->listBox()->textLanguage = mondaro::SourceLanguage;
    filteredPage_->filteredList()->textLanguage = mondaro::SourceLanguage;
    queryPage_->resultList()->textLanguage = mondaro::SourceLanguage;
    translationView_->textLanguage = mondaro::TargetLanguage;
}

void MainDialog::OnTranslationDoubleClicked() {
    int row = translationView_->FocusedRow();
    if (idle != 1 || row < 0 || row >= static_cast<int>(TranslationLines.size())) return;
    std::string line = TranslationLines[size_t(row)];
    if (!hasTranslationLines) return;
    // Selecting the tab shows its page.
    if (CurrentTab() != kMainTab) pageTabs_->setCurrentIndex(kMainTab);
    SetDirection(mondaro::TargetLanguage, mondaro::SourceLanguage);
    LookUpText(line);
}

void MainDialog::MarkWorkerStarted() {
    stopRequested = 0;
    idle = 0;
    queryPage_->stopBar()->SetButtonLatched(0, true);
    for (int button : {kSourceButton, kTargetButton, kSwapButton})
        topToolBar_->SetButtonDisabled(button, true);
    searchToolBar_->SetButtonDisabled(0, true);
}

void MainDialog::StartQuerySearch() {
    workerText_ = entryCombo_->GetEntryText();
    if (workerText_.empty() || idle != 1) return;
    if (entryCombo_->ItemCount() == 0 || entryCombo_->ItemText(0) != workerText_)
        entryCombo_->InsertItem(0, workerText_);
    if (CurrentTab() != kQueryTab) pageTabs_->setCurrentIndex(kQueryTab);
    queryPage_->ClearResults();
    queryPage_->SetProgressRange(1, int(unsigned(dictionary_.entryCount) / 10));
    queryPage_->SetProgress(1);
    MarkWorkerStarted();
    queryThread_ = std::make_unique<QueryWorker>(dictionary_, *this, workerText_,
                                                 mondaro::SourceLanguage, dictionary_.entryCount);
}

void MainDialog::StartSourceTextTranslation() {
    if (idle != 1) return;
    workerText_ = FromEditText(sourceTextEdit_->toPlainText(), mondaro::SourceLanguage);
    if (workerText_.empty()) {
        sourceResultEdit_->clear();
        return;
    }
    MarkWorkerStarted();
    sourceTextThread_ = std::make_unique<SourceTextWorker>(
        dictionary_, *this, workerText_, mondaro::SourceLanguage, mondaro::TargetLanguage);
}

// Worker calls: each runs on the interface thread through the gate, and not at all once the
// window has started to close.
void MainDialog::SetSourceResultText(const SourceTextOutput& output) {
    windowCalls_.Call([&] {
        QString text;
        for (const SourceTextOutput::Run& run : output.runs())
            text += ToEditText(run.bytes, run.language);
        sourceResultEdit_->setPlainText(text);
    });
}
void MainDialog::AddQueryResult(const std::string& word) {
    windowCalls_.Call([&] { queryPage_->AddResult(word); });
}
void MainDialog::SetQueryProgress(int position) {
    windowCalls_.Call([&] { queryPage_->SetProgress(position); });
}
std::string MainDialog::SourceTextNow() {
    std::string text;
    windowCalls_.Call(
        [&] { text = FromEditText(sourceTextEdit_->toPlainText(), mondaro::SourceLanguage); });
    return text;
}
void MainDialog::RestartSourceTextCountdown() {
    windowCalls_.Call([&] { sourceTextTicks = 0; });
}
void MainDialog::RestoreIdleButtons() {
    windowCalls_.Call([&] {
        for (int button : {kSourceButton, kTargetButton, kSwapButton})
            topToolBar_->SetButtonDisabled(button, false);
        searchToolBar_->SetButtonDisabled(0, false);
        queryPage_->stopBar()->SetButtonDisabled(0, true);
    });
}
void MainDialog::PostWorkerDone(int worker) {
    PostPrivateMessage(this, UM_WORKER_DONE, UM_WORKER_DONE, worker);
}

void MainDialog::StopWorkers() {
    stopRequested = 1;
    // No window call starts after this; one already waiting returns unrun.
    windowCalls_.Close();
    queryThread_.reset();
    sourceTextThread_.reset();
}

void MainDialog::SaveOnDestroy() {
    // Lists that were never loaded (the data could not be opened) are not written over.
    if (!setupDone_) return;
    setupDone_ = false;
    SaveFilteredLists(mondaro::SourceLanguage, filteredPage_->Rows(), listFolder_);
    TranslationLines.clear();
    filteredPage_->filteredList()->DeleteAllRows();
    translationView_->DeleteAllRows();
    countdown_.stop();
}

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
    switch (DecideUnhandledKey(holder, event->text(), event->modifiers())) {
        case UnhandledKey::StaysWithFocus:
            break;
        case UnhandledKey::FocusEntry:
            entryCombo_->setFocus();
            break;
        case UnhandledKey::TypeIntoEntry: {
            entryCombo_->setFocus();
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
    StopWorkers();
    SaveOnDestroy();
    QWidget::closeEvent(event);
}

int MainDialog::CurrentTab() const {
    return pageTabs_ ? pageTabs_->currentIndex() : kMainTab;
}
int MainDialog::HistoryCount() const {
    return entryCombo_->ItemCount();
}
std::string MainDialog::HistoryItem(int index) const {
    return entryCombo_->ItemText(index);
}
void MainDialog::InsertHistoryItem(const std::string& headword) {
    entryCombo_->InsertItem(0, headword);
}
void MainDialog::AddToFiltered(const std::string& headword) {
    filteredPage_->AddWord(headword);
}
int MainDialog::SourceLanguage() const {
    return mondaro::SourceLanguage;
}
int MainDialog::TargetLanguage() const {
    return mondaro::TargetLanguage;
}
void MainDialog::ClearTranslation() {
    translationView_->DeleteAllRows();
}
void MainDialog::RequestStop() {
    stopRequested = 1;
}

}  // namespace mondaro
