#pragma once

#include "ControlIds.h"
#include "TabPage.h"

#include <string>
#include <vector>

namespace mondaro {

class Dictionary;
class FullRowListView;
class PageHost;

// The "Filtered" tab page: the user's own list of headwords of the current source language, in
// insertion order, in its list view (one column, no header, several rows selectable). A click
// shows an item's translation through the host; a double click or Delete removes items.
class FilteredPage : public TabPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = resid::kFilteredPageTemplate;
    static constexpr int kListId = resid::kFilteredList;

    // Looks words up in `dictionary` (the program's TheDictionary unless a test gives another).
    explicit FilteredPage(PageHost& host, QWidget* parent = nullptr);
    FilteredPage(PageHost& host, Dictionary& dictionary, QWidget* parent = nullptr);
    ~FilteredPage() override;

    // Appends the word unless the last item has exactly the same bytes.
    void AddWord(const std::string& word);
    // Shows the translation of item `index`, or of the focused item for -1; an item that is no
    // headword of the source language, or no item, empties the translation view.
    void ShowItemTranslation(int index);

    // The items in list order, and their wholesale replacement.
    std::vector<std::string> Rows() const;
    void SetRows(const std::vector<std::string>& rows);
    // Empties the list view at the end of the run.
    void DeleteAllRows();
    // A direction change's move: the shown items go to the array of `oldSource`, the array of
    // `newSource` fills the list. Nothing moves when the source stays.
    void MoveListsForDirection(int oldSource, int newSource);

    // TabPage: the list view.
    void SetListFont(const QFont* font) override;
    void SetListLanguage(int language) override;

    // The list view's notifications.
    void OnClick();
    void OnDoubleClick();
    void OnKeyDown(int key);

    FullRowListView* filteredList() const { return filteredList_; }

signals:
    // The user added or removed items (not a direction change or SetRows).
    void rowsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void DeleteSelectedItems();
    int FirstSelectedRow() const;

    PageHost& host_;
    FullRowListView* filteredList_;  // child, owned by the page
};

}  // namespace mondaro
