#pragma once

#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "AboutBox.h"
#include "EntryHistory.h"
#include "KeyboardInput.h"
#include "MainWindowLanguage.h"
#include "MessageTable.h"
#include "PageHost.h"
#include "Pronouncer.h"
#include "PropertiesBridge.h"
#include "PropertiesHost.h"
#include "SavedLists.h"
#include "SourceTextPanel.h"
#include "SystemDesktopShell.h"
#include "TranslationPane.h"
#include "TranslationRecord.h"
#include "TrayPresence.h"
#include "WindowMenu.h"
#include "WordListHost.h"
#include "WorkerBridge.h"

namespace mondaro {

class Dictionary;
class EntryComboBox;
class FilteredPage;
class FullRowListView;
class PageTabControl;
class PropertiesDialog;
class QueryPage;
class ScriptFonts;
class TabPage;
class ToolBar;
class ToolTipWindow;
class WordListPage;

// Languages of the current direction, (1, 17) or (17, 1); changed only by SetDirection.
extern int SourceLanguage;
extern int TargetLanguage;

// The program's one top-level window, a hub of named parts: the entry box, the three pages, the
// translation view with its pane, the tool bars, the Source Text panel and the worker bridge. It
// runs the lookup flow and the direction switch and wires the parts together. Every control is a
// child of this window, which owns it; the panel and the bridge are its members.
class MainDialog : public QWidget, public WordListHost, public PageHost, public PropertiesHost {
    Q_OBJECT
public:
    MainDialog(Dictionary& dictionary, ScriptFonts& fonts, QWidget* parent = nullptr);
    ~MainDialog() override;

    // Builds the window's content; false, with error() naming the file, when the dictionary
    // cannot be opened from `dataFolder`. The saved Filtered lists live in `listFolder`.
    // The settings come from `settingsPath` and go back there; without one the window starts
    // with the defaults and writes none.
    bool Setup(const std::string& dataFolder = "data", const std::string& listFolder = ".",
               const QString& settingsPath = QString());
    const std::string& error() const { return error_; }
    // Why the Filtered lists could not be saved when the window closed; empty when they were.
    const std::string& listsSaveError() const { return listsSaveError_; }
    // Why the settings could not be saved when the window closed; empty when they were.
    const std::string& settingsSaveError() const { return settingsSaveError_; }
    // The saved lists and the settings file that were there at set-up but could not be read
    // ("path: why" each): they are kept as they are and not written in this run.
    std::vector<std::string> unreadFiles() const;
    // How long after a change of the Filtered list the lists are saved: a run that ends
    // abnormally (the display gone) keeps what was added.
    static constexpr int kListSaveDelayMs = 2000;

    void OnEntryTextChanged();
    void LookUpText(const std::string& text);
    // A text from another program (see OutsideLookup.h): the window comes to the front on its
    // Main page with the text in the entry box, looked up from the language of its script
    // (SourceForScript). An empty text only brings the window forward.
    void LookUpFromOutside(const QString& text);
    void ShowTranslation(const TranslationRecord& record) override;
    void ShowPronunciation(int entry) override;
    void ShowPage(int index);
    void SetDirection(int newSource, int newTarget);
    void UpdateControlLanguages();
    void StartQuerySearch();
    void StartSourceTextTranslation();

    // WordListHost, PageHost and PropertiesHost
    int CurrentTab() const override;
    int HistoryCount() const override;
    std::string HistoryItem(int index) const override;
    void InsertHistoryItem(const std::string& headword) override;
    void AddToFiltered(const std::string& headword) override;
    int SourceLanguage() const override;
    int TargetLanguage() const override;
    void ClearTranslation() override;
    void RequestStop() override;
    void ApplyInterfaceLanguageToWindow(int language, const QFont* font) override;
    void ApplyReadingDirectionToWindow(bool rightToLeft) override;
    void RepaintCurrentPage() override;
    void OnPropertiesClosed() override;
    void TakeWindowSettings(const SettingsValues& values) override;
    void GiveWindowSettings(SettingsValues& values) const override;

    std::string LastEntryText;

    EntryComboBox* entryCombo() const { return entryCombo_; }
    PageTabControl* pageTabs() const { return pageTabs_; }
    FullRowListView* translationView() const { return translationView_; }
    WordListPage* wordListPage() const { return wordListPage_; }
    FilteredPage* filteredPage() const { return filteredPage_; }
    QueryPage* queryPage() const { return queryPage_; }
    ToolBar* topToolBar() const { return topToolBar_; }
    ToolBar* searchToolBar() const { return searchToolBar_; }
    TranslationPane& translation() { return translation_; }
    Pronouncer& pronouncer() { return pronouncer_; }
    // The Filtered list written to `path` as its Export writes it; false with `error`.
    bool ExportFilteredTo(const std::string& path, std::string& error);
    SourceTextPanel& panel() { return panel_; }
    WorkerBridge& workers() { return workers_; }
    KeyboardInput& keyboard() { return keyboard_; }
    PropertiesDialog* properties() const { return properties_.dialog(); }
    TrayPresence& tray() { return tray_; }
    int hiddenToTray() const { return tray_.hiddenToTray(); }
    AboutBox& about() { return about_; }
    WindowMenu& windowMenu() { return windowMenu_; }
    // Help, the About box's links: the session's shell unless a test puts its own in place.
    void SetDesktopShell(DesktopShell& shell) { shell_ = &shell; }

signals:
    // The window has closed: the program's run is over, whether the window was on screen or
    // hidden to the tray.
    void windowClosed();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The private messages, dispatched from messages_.
    intptr_t OnDirectionButton(uintptr_t wParam, intptr_t lParam);
    intptr_t OnStartQuery(uintptr_t wParam, intptr_t lParam);
    intptr_t OnExpandSourceText(uintptr_t wParam, intptr_t lParam);
    intptr_t OnCollapseSourceText(uintptr_t wParam, intptr_t lParam);
    intptr_t OnLookupText(uintptr_t wParam, intptr_t lParam);
    intptr_t OnWorkerDone(uintptr_t wParam, intptr_t lParam);
    intptr_t OnShowHide(uintptr_t wParam, intptr_t lParam);
    intptr_t OnCloseMessage(uintptr_t wParam, intptr_t lParam);
    intptr_t OnTogglePanel(uintptr_t wParam, intptr_t lParam);
    intptr_t OnToggleProperties(uintptr_t wParam, intptr_t lParam);
    intptr_t OnTrayIcon(uintptr_t wParam, intptr_t lParam);
    intptr_t OnHelp(uintptr_t wParam, intptr_t lParam);
    intptr_t OnAbout(uintptr_t wParam, intptr_t lParam);
    intptr_t OnSysCommand(uintptr_t wParam, intptr_t lParam);

    void OnTranslationDoubleClicked();
    void SwapDirection();
    bool FollowTypedScript();
    std::pair<std::string, int> PronounceTarget() const;
    void ExportFilteredList();
    void CreateControls();
    void CreateToolBars();
    void CreateShortcuts();
    void CreatePages();
    void SetTabOrder();
    std::vector<NamedControl> NamedControls() const;
    void Announce(const QString& text);
    // The list of the current tab's page, and of a tab's.
    QWidget* CurrentList() const;
    QWidget* ListOfTab(int tab) const;
    // The buttons a running worker disables, and the Query page's stop button.
    void ShowWorkerRunning(bool running);
    // The window's icon is drawn after the window's first paint (or when it is shown
    // minimised), so that the start's first paint does not wait for its pictures.
    void SetWindowIconOnce();
    void ApplyDirectionFonts(int newSource);
    // The pages by tab.
    std::array<TabPage*, 3> Pages() const;
    void ResetViewsForDirection();
    void SaveOnDestroy();
    void SaveListsNow();
    void SaveHistory();

    Dictionary& dictionary_;
    ScriptFonts& fonts_;
    std::string error_;
    std::string listsSaveError_;
    std::string settingsSaveError_;
    std::string listFolder_ = ".";
    UnreadLists unreadLists_;
    QTimer listSaveTimer_;
    EntryHistory history_;
    Pronouncer pronouncer_;
    bool setupDone_ = false;
    enum class WindowIcon { NotSet, Queued, Set } windowIcon_ = WindowIcon::NotSet;
    int shownEntry_ = 0;  // the entry whose translation the view shows
    MessageTable<MainDialog> messages_;

    // Children of this window, which owns them (Qt parent).
    EntryComboBox* entryCombo_ = nullptr;
    PageTabControl* pageTabs_ = nullptr;
    FullRowListView* translationView_ = nullptr;
    WordListPage* wordListPage_ = nullptr;
    FilteredPage* filteredPage_ = nullptr;
    QueryPage* queryPage_ = nullptr;
    ToolBar* topToolBar_ = nullptr;
    ToolBar* searchToolBar_ = nullptr;
    // A tool-tip window of its own, yet a child of this window, which owns it.
    ToolTipWindow* toolTips_ = nullptr;

    TranslationPane translation_;
    SourceTextPanel panel_;
    // The keyboard services and emulation, and the logo / keyboard panel (a child window).
    KeyboardInput keyboard_;
    // The Properties window (hidden at set-up; a child window of this one) and the settings.
    PropertiesBridge properties_;
    SystemDesktopShell systemShell_;
    DesktopShell* shell_ = &systemShell_;
    // The tray part reaches the About box: the box is declared first and goes last.
    AboutBox about_;
    TrayPresence tray_;
    WindowMenu windowMenu_;
    // Declared last: its workers end before the windows they reach (the destructor closes it
    // first in any case).
    WorkerBridge workers_;
};

// The one main window while it exists.
extern MainDialog* TheMainDialog;

}  // namespace mondaro
