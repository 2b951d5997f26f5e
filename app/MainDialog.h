#pragma once

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "TranslationRecord.h"
#include "WordListHost.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace mondaro {

class Dictionary;
class EntryComboBox;
class FilteredPage;
class FullRowListView;
class PageTabControl;
class QueryPage;
class ScriptFonts;
class WordListPage;

// Languages of the current direction, (1, 17) or (17, 1); changed only by SetDirection.
extern int SourceLanguage;
extern int TargetLanguage;

// The program's one top-level window: the entry box, the three pages, the translation view.
class MainDialog : public QWidget, public WordListHost {
    Q_OBJECT
public:
    MainDialog(Dictionary& dictionary, const ScriptFonts& fonts, QWidget* parent = nullptr);
    ~MainDialog() override;

    // Builds the window's content; false, with error() naming the file, when the dictionary
    // cannot be opened from `dataFolder`.
    bool Setup(const std::string& dataFolder = "data");
    const std::string& error() const { return error_; }

    void OnEntryTextChanged();
    void LookUpText(const std::string& text);
    void ShowTranslation(const TranslationRecord& record) override;
    void ShowPage(int index);
    void SetDirection(int newSource, int newTarget);
    void UpdateControlLanguages();

    // WordListHost
    int CurrentTab() const override;
    int HistoryCount() const override;
    std::string HistoryItem(int index) const override;
    void InsertHistoryItem(const std::string& headword) override;
    void AddToFiltered(const std::string& headword) override;
    int SourceLanguage() const override;
    int TargetLanguage() const override;

    // The full text of each line of the translation view, in row order.
    std::vector<std::string> TranslationLines;
    std::string LastEntryText;
    bool hasTranslationLines = false;
    std::string emptyTranslationText;
    std::atomic<int32_t> stopRequested{1};
    std::atomic<int32_t> idle{1};

    EntryComboBox* entryCombo() const { return entryCombo_; }
    PageTabControl* pageTabs() const { return pageTabs_; }
    FullRowListView* translationView() const { return translationView_; }
    WordListPage* wordListPage() const { return wordListPage_; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    intptr_t OnPrivateMessage(int message, uintptr_t wParam, intptr_t lParam);
    void OnTranslationDoubleClicked();
    void OnHistoryChosen();
    void SwapDirection();
    void ShowAndActivate();
    void HideToTray();
    void CreateControls();
    void CreatePages();
    void ApplyDirectionFonts(int newSource);
    void ResetViewsForDirection();

    Dictionary& dictionary_;
    const ScriptFonts& fonts_;
    std::string error_;

    EntryComboBox* entryCombo_ = nullptr;
    PageTabControl* pageTabs_ = nullptr;
    FullRowListView* translationView_ = nullptr;
    WordListPage* wordListPage_ = nullptr;
    FilteredPage* filteredPage_ = nullptr;
    QueryPage* queryPage_ = nullptr;
    QWidget* topToolBar_ = nullptr;
    QToolButton* sourceButton_ = nullptr;
    QToolButton* swapButton_ = nullptr;
    QToolButton* targetButton_ = nullptr;
    QPlainTextEdit* sourceTextEdit_ = nullptr;
    QPlainTextEdit* sourceResultEdit_ = nullptr;
    QLabel* sourceLabel_ = nullptr;
    QLabel* targetLabel_ = nullptr;
};

// The one main window while it exists.
extern MainDialog* TheMainDialog;

}  // namespace mondaro
