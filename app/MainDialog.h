#pragma once

#include <QBasicTimer>
#include <QMargins>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PageHost.h"
#include "TranslationRecord.h"
#include "WindowCalls.h"
#include "WindowSizing.h"
#include "WordListHost.h"
#include "WorkerHost.h"

class QLabel;
class QPlainTextEdit;

namespace mondaro {

class BitmapStateButton;
class Dictionary;
class EntryComboBox;
class FilteredPage;
class FullRowListView;
class PageTabControl;
class QueryPage;
class QueryWorker;
class ScriptFonts;
class SizeGripBar;
class SourceTextWorker;
class ToolBar;
class ToolTipWindow;
class WordListPage;

// Languages of the current direction, (1, 17) or (17, 1); changed only by SetDirection.
extern int SourceLanguage;
extern int TargetLanguage;

// The program's one top-level window: the entry box, the three pages, the translation view,
// the tool bars and the Source Text panel. It starts and serves the two workers.
class MainDialog : public QWidget, public WordListHost, public PageHost, public WorkerHost {
    Q_OBJECT
public:
    MainDialog(Dictionary& dictionary, const ScriptFonts& fonts, QWidget* parent = nullptr);
    ~MainDialog() override;

    // Builds the window's content; false, with error() naming the file, when the dictionary
    // cannot be opened from `dataFolder`. The saved Filtered lists live in `listFolder`.
    bool Setup(const std::string& dataFolder = "data", const std::string& listFolder = ".");
    const std::string& error() const { return error_; }

    void OnEntryTextChanged();
    void LookUpText(const std::string& text);
    void ShowTranslation(const TranslationRecord& record) override;
    void ShowPage(int index);
    void SetDirection(int newSource, int newTarget);
    void UpdateControlLanguages();
    void StartQuerySearch();
    void StartSourceTextTranslation();

    // WordListHost and PageHost
    int CurrentTab() const override;
    int HistoryCount() const override;
    std::string HistoryItem(int index) const override;
    void InsertHistoryItem(const std::string& headword) override;
    void AddToFiltered(const std::string& headword) override;
    int SourceLanguage() const override;
    int TargetLanguage() const override;
    void ClearTranslation() override;
    void RequestStop() override;

    // WorkerHost: called on a worker's thread.
    std::atomic<int32_t>& StopRequested() override { return stopRequested; }
    std::atomic<int32_t>& Idle() override { return idle; }
    void SetSourceResultText(const SourceTextOutput& output) override;
    void AddQueryResult(const std::string& word) override;
    void SetQueryProgress(int position) override;
    std::string SourceTextNow() override;
    void RestartSourceTextCountdown() override;
    void RestoreIdleButtons() override;
    void PostWorkerDone(int worker) override;

    // The full text of each line of the translation view, in row order.
    std::vector<std::string> TranslationLines;
    std::string LastEntryText;
    bool hasTranslationLines = false;
    bool hiddenToTray = false;
    std::string emptyTranslationText;
    std::atomic<int32_t> stopRequested{1};
    std::atomic<int32_t> idle{1};
    int32_t sourceTextTicks = kSourceTextTicksAtStart;

    EntryComboBox* entryCombo() const { return entryCombo_; }
    PageTabControl* pageTabs() const { return pageTabs_; }
    FullRowListView* translationView() const { return translationView_; }
    WordListPage* wordListPage() const { return wordListPage_; }
    FilteredPage* filteredPage() const { return filteredPage_; }
    QueryPage* queryPage() const { return queryPage_; }
    ToolBar* topToolBar() const { return topToolBar_; }
    ToolBar* searchToolBar() const { return searchToolBar_; }
    QPlainTextEdit* sourceTextEdit() const { return sourceTextEdit_; }
    QPlainTextEdit* sourceResultEdit() const { return sourceResultEdit_; }
    const WindowSizing& sizing() const { return sizing_; }
    bool WorkerRunning() const { return queryThread_ || sourceTextThread_; }

    // Every change of the window's height goes through here: limits and snapping.
    void ApplyHeight(int proposedOuterHeight);
    // One tick of the Source Text countdown (timer 2).
    void OnCountdownTick();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    intptr_t OnPrivateMessage(int message, uintptr_t wParam, intptr_t lParam);
    void OnTranslationDoubleClicked();
    void SwapDirection();
    void ShowAndActivate();
    void HideToTray();
    void ExpandSourceText();
    void CollapseSourceText();
    void CreateControls();
    void CreateToolBars();
    void CreatePages();
    void SetUpSizing();
    int TabsClientBottom() const;
    int FrameHeight() const;
    void CentreOnScreen();
    // Takes a new frame of the window manager into the sizing numbers.
    void FollowFrame();
    void LayOutPanelControls();
    void ApplyDirectionFonts(int newSource);
    void ResetViewsForDirection();
    void MarkWorkerStarted();
    void StopWorkers();
    void SaveOnDestroy();

    Dictionary& dictionary_;
    const ScriptFonts& fonts_;
    std::string error_;
    std::string listFolder_ = ".";
    bool setupDone_ = false;
    std::string workerText_;

    EntryComboBox* entryCombo_ = nullptr;
    PageTabControl* pageTabs_ = nullptr;
    FullRowListView* translationView_ = nullptr;
    WordListPage* wordListPage_ = nullptr;
    FilteredPage* filteredPage_ = nullptr;
    QueryPage* queryPage_ = nullptr;
    ToolBar* topToolBar_ = nullptr;
    ToolBar* searchToolBar_ = nullptr;
    std::unique_ptr<ToolTipWindow> toolTips_;
    SizeGripBar* gripBar_ = nullptr;
    BitmapStateButton* cornerButton_ = nullptr;
    QPlainTextEdit* sourceTextEdit_ = nullptr;
    QPlainTextEdit* sourceResultEdit_ = nullptr;
    QLabel* sourceLabel_ = nullptr;
    QLabel* targetLabel_ = nullptr;

    WindowSizing sizing_ = {};
    QMargins frame_;
    bool centreWhenFramed_ = false;
    QBasicTimer countdown_;
    // Declared before the workers: they are ended before the gate goes.
    WindowCalls windowCalls_;
    std::unique_ptr<QueryWorker> queryThread_;
    std::unique_ptr<SourceTextWorker> sourceTextThread_;
};

// The one main window while it exists.
extern MainDialog* TheMainDialog;

}  // namespace mondaro
