#include "FilteredPage.h"

#include <QStyle>

#include <algorithm>

#include "DialogTemplate.h"
#include "Dictionary.h"
#include "FullRowListView.h"
#include "PageHost.h"
#include "SavedLists.h"

namespace mondaro {

FilteredPage::FilteredPage(PageHost& host, QWidget* parent)
    : FilteredPage(host, TheDictionary, parent) {}

FilteredPage::FilteredPage(PageHost& host, Dictionary& dictionary, QWidget* parent)
    : TabPage(kTemplateId, dictionary, parent),
      host_(host),
      filteredList_(new FullRowListView(FullRowListView::Selection::Multiple,
                                        FullRowListView::HeaderVisibility::Hidden, this)) {
    filteredList_->setObjectName(QString::number(kListId));
    filteredList_->offersExport = true;
    if (const DialogTemplate* page = pageTemplate()) {
        const QSize base = baseUnits();
        resize(TemplateSize(*page, base));
        filteredList_->setGeometry(ControlRect(*page, kListId, base));
    }
    // One column as wide as the client area less a scroll-bar arrow; the view then fits its
    // last column to the rest of its width after every insert.
    const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, filteredList_);
    filteredList_->InsertColumn(0, "", filteredList_->viewport()->width() - arrow);

    connect(filteredList_, &FullRowListView::rowClicked, this, [this](int) { OnClick(); });
    connect(filteredList_, &FullRowListView::rowDoubleClicked, this,
            [this](int) { OnDoubleClick(); });
    connect(filteredList_, &FullRowListView::keyPressed, this, &FilteredPage::OnKeyDown);
}

FilteredPage::~FilteredPage() = default;

void FilteredPage::DeleteAllRows() {
    filteredList_->DeleteAllRows();
}

void FilteredPage::SetListFont(const QFont* font) {
    // The view draws its rows in this font (the script's, or the view's own for nullptr).
    filteredList_->SetRowFont(font);
    filteredList_->viewport()->update();
}

void FilteredPage::SetListLanguage(int language) {
    filteredList_->textLanguage = language;
}

void FilteredPage::AddWord(const std::string& word) {
    const int count = filteredList_->RowCount();
    if (count > 0 && filteredList_->ItemText(count - 1, 0) == word) return;
    filteredList_->InsertRow(count, word);
    emit rowsChanged();
}

void FilteredPage::ShowItemTranslation(int index) {
    if (index == -1) index = filteredList_->FocusedRow();
    if (index < 0 || index >= filteredList_->RowCount()) {
        host_.ClearTranslation();
        return;
    }
    if (!ShowHeadwordTranslation(host_, dictionary_, filteredList_->ItemText(index, 0))) return;
    const int focused = filteredList_->FocusedRow();
    if (focused >= 0) filteredList_->SetRowState(focused, true, true);
}

std::vector<std::string> FilteredPage::Rows() const {
    std::vector<std::string> rows;
    const int count = filteredList_->RowCount();
    rows.reserve(size_t(count));
    for (int row = 0; row < count; ++row)
        rows.push_back(filteredList_->ItemText(row, 0));
    return rows;
}

void FilteredPage::SetRows(const std::vector<std::string>& rows) {
    filteredList_->DeleteAllRows();
    filteredList_->InsertRows(0, rows);
}

void FilteredPage::MoveListsForDirection(int oldSource, int newSource) {
    if (newSource == oldSource) return;
    // The first switch at set-up comes from no language: nothing is saved then.
    if (std::vector<std::string>* old = FilteredWordsOf(oldSource)) *old = Rows();
    filteredList_->DeleteAllRows();
    if (const std::vector<std::string>* shown = FilteredWordsOf(newSource)) SetRows(*shown);
}

void FilteredPage::OnClick() {
    ShowItemTranslation(-1);
}

void FilteredPage::OnDoubleClick() {
    const int focused = filteredList_->FocusedRow();
    if (focused >= 0) {
        filteredList_->DeleteRow(focused);
        emit rowsChanged();
        const int count = filteredList_->RowCount();
        if (count > 0) {
            // The focus stays at its place: on the item that moved up into it, or on the new
            // last item (the view alone would move it up a row).
            filteredList_->SetRowState(std::min(focused, count - 1), true, true);
        }
    }
    ShowItemTranslation(-1);
}

// The key arrives before the view moves its focus: Up and Down show the translation of the item
// the focus is about to move to.
void FilteredPage::OnKeyDown(int key) {
    const int selected = FirstSelectedRow();
    switch (key) {
        case Qt::Key_Up:
            if (selected >= 0) ShowItemTranslation(selected - 1);
            break;
        case Qt::Key_Down:
            if (selected >= 0 && selected + 1 < filteredList_->RowCount())
                ShowItemTranslation(selected + 1);
            break;
        case Qt::Key_Delete:
            if (selected >= 0) DeleteSelectedItems();
            break;
        default:
            break;
    }
}

void FilteredPage::DeleteSelectedItems() {
    for (int row = FirstSelectedRow(); row >= 0; row = FirstSelectedRow())
        filteredList_->DeleteRow(row);
    emit rowsChanged();
    if (filteredList_->RowCount() > 0) {
        int top = filteredList_->TopRow();
        if (top < 0) top = 0;  // a list not laid out yet shows its first row at the top
        filteredList_->SetRowState(top, true, true);
    }
    ShowItemTranslation(-1);
}

int FilteredPage::FirstSelectedRow() const {
    const std::vector<int> selected = filteredList_->SelectedRows();
    return selected.empty() ? -1 : selected.front();
}

void FilteredPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The list fills the page, as its template places it.
    filteredList_->setGeometry(rect());
    filteredList_->FitLastColumn();
}

}  // namespace mondaro
