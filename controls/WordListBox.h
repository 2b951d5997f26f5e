#pragma once

#include <QListView>

#include <string>
#include <vector>

namespace mondaro {

class TitleTip;
class WordListModel;
class WordRowsModel;

// A list box of headwords (the Main page's word list, the Query page's results): single
// selection, rows of one height holding code-page bytes, drawn by the list box itself. Every key
// goes to navigationKey() first, so the page can move its window; the list box then moves the
// selection from where the page left it by a row or a page and makes it visible. Only the user's
// moves report selectionChangedByUser(). A row that the list box cuts shows whole in a title tip
// while the pointer rests on it; the context menu copies the selected headword or adds it to the
// Filtered list. Its rows come from a model: its own rows model, or one a page gives it.
class WordListBox : public QListView {
    Q_OBJECT
public:
    explicit WordListBox(QWidget* parent = nullptr);

    // Shows the rows of `model` (null: the list box's own rows again); the caller keeps it
    // alive while it is shown.
    void UseModel(WordListModel* model);
    // Empties the model shown.
    void ResetContent();
    // The list box's own rows: one appended, or all of them at once.
    void AddRow(const std::string& bytes);
    void SetRows(std::vector<std::string> rows);
    int RowCount() const;
    // Lays the rows out now rather than when the event loop comes round to it, so that the scroll
    // bar that the new rows need is in place before the window next paints: one paint, not one
    // for the rows and another for the scroll bar.
    void LayOutRowsNow();
    std::string RowText(int row) const;
    // Where a row is drawn in the viewport (for any row, shown or not).
    QRect RowRect(int row) const;

    int TopRow() const;
    void SetTopRow(int row);
    // The row that has the keyboard caret (0 when none was set yet).
    int CaretRow() const;
    // kNoRow (-1) when nothing is selected; setting kNoRow clears the selection.
    int SelectedRow() const;
    void SetSelectedRow(int row);
    // Rows wholly inside the list box, at least 1.
    int VisibleRowCount() const;
    // Rows are drawn at one fixed height, measured from the dialog's font when the list box is
    // made (as for a fixed owner-drawn list box); a later font draws in rows of that height.
    int RowHeight() const { return rowHeight_; }
    void SetRowHeightFont(const QFont& dialogFont);

    // Full headword of the selected entry; the page writes it when the selection changes.
    std::string selectedHeadword;
    // Language code of the rows; those of a right-to-left language are right-aligned.
    int textLanguage = 0;

    // The word Copy and Add to Filtered take: the selected row's text, or selectedHeadword for
    // a row that continues the head of the row above; empty without a selection.
    std::string SelectedWord() const;
    // Enables the items of TheContextMenu that apply now.
    void PrepareContextMenu();
    // The menu's commands: Copy and Add to Filtered; others are ignored.
    void RunCommand(int command);

    // Owned by the list box (Qt parent).
    TitleTip* titleTip() const { return titleTip_; }
    // The row under a point of the viewport, or -1.
    int RowAtPoint(QPoint point) const;

signals:
    // The context menu's Pronounce, with the word (code-page bytes) and its language.
    void pronounceChosen(const std::string& word, int language);
    void navigationKey(int key);
    void selectionChangedByUser();
    void rowDoubleClicked();
    // One line of the page's scrolling per wheel message, whatever its size.
    void wheelStep(bool down);
    // The context menu's Add to Filtered, with the word to add.
    void addToFilteredChosen(const std::string& headword);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void verticalScrollbarValueChanged(int value) override;

private:
    bool MoveSelectionForKey(int key);
    void MakeRowVisible(int row);
    void DrawRow(QPainter& painter, int row, const QRect& rect);
    void ShowTitleTipAt(QPoint point);

    int rowHeight_;
    WordRowsModel* rows_;   // the list box's own, owned by it (Qt parent)
    WordListModel* model_;  // the one shown: rows_ or a page's
    TitleTip* titleTip_;
};

// The word of a row for Copy and Add to Filtered: rows beginning with 0xBB ("»") show a phrase
// under the head of the row above, and stand for the whole headword.
std::string WordOfRow(const std::string& rowText, const std::string& selectedHeadword);

// The height of a list box that shows whole rows: its template height rounded to whole rows,
// up when the rounded list still ends by `maximumHeight`, else down (never below one row).
// `frameHeight` is what its border takes, top and bottom together.
int WholeRowsHeight(int templateHeight, int rowHeight, int frameHeight, int maximumHeight);

}  // namespace mondaro
