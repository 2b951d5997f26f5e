#include "MainDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include "CodePage.h"
#include "DialogTemplate.h"
#include "Dictionary.h"
#include "EntryComboBox.h"
#include "FilteredPage.h"
#include "FullRowListView.h"
#include "Language.h"
#include "Messages.h"
#include "OwnerDrawnListBox.h"
#include "PageTabControl.h"
#include "PosLabels.h"
#include "QueryPage.h"
#include "ResourceIcons.h"
#include "ScriptFonts.h"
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

const char* LanguageButtonText(int language) {
    return language == kGreek ? "EL" : "EN";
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
    if (TheMainDialog == this) TheMainDialog = nullptr;
}

bool MainDialog::Setup(const std::string& dataFolder) {
    CreateControls();
    setWindowIcon(ResourceIcon(kIconMainWindow));
    CreatePages();
    if (!dictionary_.Open(kEnglish, kGreek, dataFolder)) {
        error_ = dictionary_.error();
        return false;
    }
    TranslationLines.clear();
    // Two left-aligned columns: a fifth of the width for the label, the rest for the text.
    int width = translationView_->contentsRect().width();
    translationView_->InsertColumn(0, "POFS", width / 5);
    translationView_->InsertColumn(1, "Translation", width - width / 5);
    stopRequested = 1;
    idle = 1;
    hasTranslationLines = false;
    // The full direction switch runs once from no direction at all.
    mondaro::SourceLanguage = 0;
    SetDirection(kEnglish, kGreek);
    translationView_->show();
    entryCombo_->setFocus();
    return true;
}

void MainDialog::CreateControls() {
    const DialogTemplate* dialog = FindDialogTemplate(kMainTemplate);
    QFont templateFont(QString::fromLatin1(dialog->fontFamily), dialog->pointSize);
    const QSize base = DialogBaseUnits(templateFont);
    auto place = [&](QWidget* widget, int id) {
        const ControlTemplate* control = FindControl(*dialog, id);
        widget->setObjectName(QString::number(id));
        widget->setGeometry(
            DialogToPixels(QRect(control->x, control->y, control->width, control->height), base));
        return widget;
    };

    // Until the tool bars arrive, plain buttons carry the three direction messages.
    topToolBar_ = place(new QWidget(this), kTopToolBar);
    auto* buttons = new QHBoxLayout(topToolBar_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    auto addButton = [&](int message) {
        auto* button = new QToolButton(topToolBar_);
        buttons->addWidget(button);
        connect(button, &QToolButton::clicked, this,
                [this, message] { SendPrivateMessage(this, message, uintptr_t(message), 0); });
        return button;
    };
    sourceButton_ = addButton(UM_SOURCE_BUTTON);
    swapButton_ = addButton(UM_SWAP_BUTTON);
    swapButton_->setText(QStringLiteral("\u21C4"));
    targetButton_ = addButton(UM_TARGET_BUTTON);
    buttons->addStretch();
    place(new QWidget(this), kSearchToolBar);

    entryCombo_ = static_cast<EntryComboBox*>(
        place(new EntryComboBox(EntryComboBox::Kind::WithEdit, this), kEntryCombo));
    // A combo box's template height includes its dropped list; the box itself is one line.
    entryCombo_->resize(entryCombo_->width(), entryCombo_->sizeHint().height());
    connect(entryCombo_, &EntryComboBox::entryTextChanged, this, &MainDialog::OnEntryTextChanged);

    pageTabs_ = static_cast<PageTabControl*>(place(new PageTabControl(this), kPageTabs));
    const char* captions[] = {"Main", "Filtered", "Query"};
    for (int tab = 0; tab < 3; ++tab)
        pageTabs_->SetTabCaption(tab, QString::fromLatin1(captions[tab]));
    connect(pageTabs_, &PageTabControl::currentChanged, this,
            [this](int index) { ShowPage(index); });

    translationView_ = static_cast<FullRowListView*>(
        place(new FullRowListView(FullRowListView::Selection::Single,
                                  FullRowListView::HeaderVisibility::Shown, this),
              kTranslationView));
    connect(translationView_, &FullRowListView::rowDoubleClicked, this,
            [this](int) { OnTranslationDoubleClicked(); });

    place(new QWidget(this), kKeyboardPanel);
    sourceLabel_ =
        static_cast<QLabel*>(place(new QLabel(QStringLiteral("Source"), this), kSourceLabel));
    targetLabel_ =
        static_cast<QLabel*>(place(new QLabel(QStringLiteral("Destination"), this), kTargetLabel));
    sourceLabel_->hide();
    targetLabel_->hide();
    place(new QWidget(this), kGripBar);
    place(new QWidget(this), kCornerButton);
    sourceTextEdit_ =
        static_cast<QPlainTextEdit*>(place(new QPlainTextEdit(this), kSourceTextEdit));
    sourceResultEdit_ =
        static_cast<QPlainTextEdit*>(place(new QPlainTextEdit(this), kSourceResultEdit));
    sourceResultEdit_->setReadOnly(true);

    // The window has no sizing border: it keeps the size of the tabs' area until the Source
    // Text panel can be opened.
    int collapsedHeight = pageTabs_->geometry().bottom() + 21;
    setFixedSize(DialogToPixels(QRect(0, 0, dialog->width, dialog->height), base).width(),
                 collapsedHeight);
}

void MainDialog::CreatePages() {
    const DialogTemplate* dialog = FindDialogTemplate(kMainTemplate);
    const QRect area = DialogToPixels(
        kPageRect,
        DialogBaseUnits(QFont(QString::fromLatin1(dialog->fontFamily), dialog->pointSize)));
    wordListPage_ = new WordListPage(*this, dictionary_, this);
    TheWordListPage = wordListPage_;
    filteredPage_ = new FilteredPage(this);
    queryPage_ = new QueryPage(this);
    for (QWidget* page : std::initializer_list<QWidget*>{wordListPage_, filteredPage_, queryPage_})
        page->setGeometry(area);
    filteredPage_->hide();
    queryPage_->hide();
    wordListPage_->show();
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

intptr_t MainDialog::OnPrivateMessage(int message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
        case UM_SOURCE_BUTTON:
        case UM_TARGET_BUTTON:
        case UM_SWAP_BUTTON:
            SwapDirection();
            return 0;
        case UM_LOOKUP_TEXT:
            if (lParam != 0) entryCombo_->SetEntryText(reinterpret_cast<const char*>(lParam));
            OnEntryTextChanged();
            return 0;
        case UM_WORKER_DONE:
            // The worker set idle before it posted; nothing of it is left to forget yet.
            return 0;
        case UM_SHOW_HIDE:
            if (lParam == 1)
                ShowAndActivate();
            else
                HideToTray();
            return 0;
        case WM_CLOSE:
            close();
            return 0;
        default:
            (void)wParam;
            return 0;
    }
}

void MainDialog::SwapDirection() {
    // The direction never changes under a running worker.
    if (idle == 1) SetDirection(mondaro::TargetLanguage, mondaro::SourceLanguage);
}

void MainDialog::ShowAndActivate() {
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
            filteredPage_->setFocus();
            break;
        case kQueryTab:
            wordListPage_->hide();
            filteredPage_->hide();
            queryPage_->show();
            queryPage_->setFocus();
            break;
        default:
            break;
    }
}

void MainDialog::SetDirection(int newSource, int newTarget) {
    if (newSource != mondaro::SourceLanguage)
        sourceButton_->setText(QString::fromLatin1(LanguageButtonText(newSource)));
    ApplyDirectionFonts(newSource);
    dictionary_.entryCount = newSource == kGreek ? dictionary_.wordCount2 : dictionary_.wordCount1;
    mondaro::TargetLanguage = newTarget;
    mondaro::SourceLanguage = newSource;
    ResetViewsForDirection();
    targetButton_->setText(QString::fromLatin1(LanguageButtonText(newTarget)));
    UpdateControlLanguages();
    topToolBar_->update();
}

void MainDialog::ApplyDirectionFonts(int newSource) {
    const QFont* source = fonts_.ForScript(ScriptFonts::kWestern);
    const QFont* target = fonts_.ForScript(ScriptFonts::kGreek);
    if (newSource == kGreek) std::swap(source, target);
    // A script without a font keeps the widget's present font.
    if (source) {
        for (QWidget* widget :
             {static_cast<QWidget*>(sourceTextEdit_), static_cast<QWidget*>(entryCombo_)})
            widget->setFont(*source);
        wordListPage_->listBox()->setFont(*source);
    }
    if (target) sourceResultEdit_->setFont(*target);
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
}

void MainDialog::UpdateControlLanguages() {
    entryCombo_->textLanguage = mondaro::SourceLanguage;
    wordListPage_->listBox()->textLanguage = mondaro::SourceLanguage;
    translationView_->textLanguage = mondaro::TargetLanguage;
}

void MainDialog::OnTranslationDoubleClicked() {
    int row = translationView_->FocusedRow();
    if (idle != 1 || row < 0 || row >= static_cast<int>(TranslationLines.size())) return;
    std::string line = TranslationLines[size_t(row)];
    if (!hasTranslationLines) return;
    if (CurrentTab() != kMainTab) {
        pageTabs_->setCurrentIndex(kMainTab);
        ShowPage(kMainTab);
    }
    SetDirection(mondaro::TargetLanguage, mondaro::SourceLanguage);
    LookUpText(line);
}

void MainDialog::changeEvent(QEvent* event) {
    // Leaving the window while the Filtered list is shown parks the focus on the tabs.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() &&
        CurrentTab() == kFilteredTab)
        pageTabs_->setFocus();
    QWidget::changeEvent(event);
}

void MainDialog::keyPressEvent(QKeyEvent* event) {
    // A key that no control took goes to the entry box.
    entryCombo_->setFocus();
    QWidget::keyPressEvent(event);
}

void MainDialog::closeEvent(QCloseEvent* event) {
    stopRequested = 1;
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
void MainDialog::AddToFiltered(const std::string&) {
    // The Filtered list arrives with its page.
}
int MainDialog::SourceLanguage() const {
    return mondaro::SourceLanguage;
}
int MainDialog::TargetLanguage() const {
    return mondaro::TargetLanguage;
}

}  // namespace mondaro
