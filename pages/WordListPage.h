#pragma once

#include <QBasicTimer>

#include "ControlIds.h"
#include "TabPage.h"
#include "WordWindow.h"

class QScrollBar;

namespace mondaro {

class Dictionary;
class WordListBox;
class WordListHost;

// The "Main" tab page: the whole word list of the current direction through a window of at most
// 164 entries in its list box, with a scroll bar standing for the whole list (one unit per
// 10 entries). It shows the selected entry's translation through its host, hands a double-clicked
// headword to the Filtered list and offers a headword shown for three seconds to the history.
class WordListPage : public TabPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = resid::kWordListPageTemplate;
    static constexpr int kListBoxId = resid::kWordListBox;
    static constexpr int kScrollBarId = resid::kWordListScrollBar;
    static constexpr int kHistoryTimerMs = 1000;

    // Reads the dictionary `dictionary` (the program's TheDictionary unless a test gives another).
    explicit WordListPage(WordListHost& host, QWidget* parent = nullptr);
    WordListPage(WordListHost& host, Dictionary& dictionary, QWidget* parent = nullptr);
    ~WordListPage() override;

    // Fills the list box with the entries first to first + the returned offset (at most 163).
    // Callers pass first = 150k + 1 and set windowIndex to k.
    int LoadWindow(int first);
    // Loads the window holding the entry and selects it; an entry below 1 is ignored.
    void GoToEntry(int entry);
    // Hands the selected entry's translation to the host and restarts the history delay.
    void ShowSelectedTranslation();
    // After a direction change: the scroll range for the current entryCount, window 0 loaded,
    // nothing selected, currentEntry 1, thumb at 1.
    void ResetToFirstWindow();

    // One tick of timer 3.
    void OnHistoryTimer();
    // The list box's own notifications and the scroll bar's actions
    // (QAbstractSlider::SliderAction).
    void OnNavigationKey(int key);
    void OnScrollAction(int action);
    void OnSelectionChanged();
    void OnDoubleClick();

    // TabPage: the list box.
    void SetListFont(const QFont* font) override;
    void SetListLanguage(int language) override;

    WordListBox* listBox() const { return listBox_; }
    QScrollBar* scrollBar() const { return scrollBar_; }

    int currentEntry = 1;  // the page's estimate of the entry the user is at; drives the thumb
    int windowIndex = 0;   // the list box holds this window
    int timerTicks = 10;   // seconds since the last shown translation

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Apply(const ListMove& move);
    ListPlace Place() const;
    std::string SelectedHeadword() const;
    void LayOutControls();

    WordListHost& host_;
    WordListBox* listBox_;   // child, owned by the page
    QScrollBar* scrollBar_;  // child, owned by the page
    QBasicTimer historyTimer_;
};

// The program's Main word list page. The main window creates the page (a widget cannot exist
// before the application object) and sets this pointer; it is null before and after.
extern WordListPage* TheWordListPage;

}  // namespace mondaro
