#pragma once

#include "ControlIds.h"
#include "TabPage.h"

#include <vector>

class QProgressBar;

namespace mondaro {

class Dictionary;
class FilteredPage;
class WordListBox;
class PageHost;
class QueryResultModel;
class ToolBar;

// The "Query" tab page: the headwords that contain the query text, in its list box, with
// a progress bar and the one-button stop bar. A selected result shows its translation
// through the host; a double-clicked one goes to the Filtered list. The Query search fills the
// list and moves the bar through the operations below, on the interface thread.
class QueryPage : public TabPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = resid::kQueryPageTemplate;
    static constexpr int kResultListId = resid::kQueryResultList;
    static constexpr int kProgressBarId = resid::kQueryProgressBar;
    static constexpr int kStopBarId = resid::kQueryStopBar;
    static constexpr int kProgressMin = 1;
    static constexpr int kProgressMax = 1000;

    // Looks words up in `dictionary` (the program's TheDictionary unless a test gives another).
    QueryPage(PageHost& host, FilteredPage& filtered, QWidget* parent = nullptr);
    QueryPage(PageHost& host, Dictionary& dictionary, FilteredPage& filtered,
              QWidget* parent = nullptr);
    ~QueryPage() override;

    // Shows the translation of the selected result; no result, or one that is no headword of
    // the source language, empties the translation view.
    void ShowResultTranslation();

    // The search's results, as numbers of words of the result list's text language, and its
    // progress. A batch goes at the end, in order, in one insertion; emptying is one reset.
    void AddResults(const std::vector<int>& numbers);
    void ClearResults();
    void SetProgressRange(int low, int high);
    void SetProgress(int position);

    // The stop button: active while a worker runs, disabled once it has ended.
    void ActivateStopButton();
    void DisableStopButton();

    // TabPage: the result list.
    void SetListFont(const QFont* font) override;
    void SetListLanguage(int language) override;

    // The result list's double click: the selected result goes to the Filtered list.
    void OnResultDoubleClicked();

    WordListBox* resultList() const { return resultList_; }
    QProgressBar* progressBar() const { return progressBar_; }
    // Button 0 is the stop button; it starts disabled, the search latches it while it runs.
    ToolBar* stopBar() const { return stopBar_; }

protected:
    bool event(QEvent* event) override;

private:
    void ScrollResultsOneRow(bool down);

    PageHost& host_;
    FilteredPage& filtered_;
    WordListBox* resultList_;    // children, owned by the page
    QueryResultModel* results_;  // shown by resultList_
    QProgressBar* progressBar_;
    ToolBar* stopBar_;
};

}  // namespace mondaro
