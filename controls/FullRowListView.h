#pragma once

#include <QTreeView>

#include <string>
#include <vector>

#include "HeaderCaptionLayout.h"

class QStandardItemModel;

namespace mondaro {

class ListHeader;
class TitleTip;
struct FullRowLayout;

// A report-mode list whose rows are drawn by the view itself: a selected row is highlighted
// across all its columns, and a press anywhere on a row's height selects that row. Rows hold
// code-page bytes, shown (and read out to assistive technology) through textLanguage. Its
// context menu copies the focused row's last column; typed text goes on to the window.
class FullRowListView : public QTreeView {
    Q_OBJECT
public:
    enum class Selection { Single, Multiple };
    enum class HeaderVisibility { Shown, Hidden };

    explicit FullRowListView(Selection selection = Selection::Single,
                             HeaderVisibility header = HeaderVisibility::Shown,
                             QWidget* parent = nullptr);
    ~FullRowListView() override;

    // Columns. `caption` is interface text in UTF-8. Returns the new column's index, or -1.
    int InsertColumn(int index, const std::string& caption, int width);
    int ColumnCount() const;
    void SetColumnCaption(int column, const QString& caption);
    // A note the header shows after the column's caption (and gives as its accessible
    // description), such as the selected headword's pronunciation; empty for none.
    void SetColumnNote(int column, const QString& note);
    QString ColumnCaption(int column) const;
    // The header's caption font (nullptr: the header's own; not owned) and alignment.
    void SetHeaderFont(const QFont* font);
    void SetCaptionAlignment(CaptionAlignment alignment);
    ListHeader* listHeader() const { return header_; }
    // Shows a translation that its column cuts whole while the pointer rests on it, as the word
    // lists do. Owned by the view (Qt parent).
    TitleTip* titleTip() const { return titleTip_; }

    // Rows. An index past the end appends; returns the new row, or -1.
    int InsertRow(int row, const std::string& column0);
    // Many rows at once, in order from `row` on, with their column 0 texts: one insertion and
    // one column fit, whatever their number.
    void InsertRows(int row, const std::vector<std::string>& column0);
    // All rows at once, each with its texts from column 0 on (a missing one is empty), nothing
    // selected or focused and the first row at the top, as after deleting all rows and
    // inserting these. The rows already there are rewritten in place, only a difference in
    // their number is inserted or removed, and the columns are fitted only then.
    void ReplaceRows(const std::vector<std::vector<std::string>>& rows);
    void SetItemText(int row, int column, const std::string& text);
    std::string ItemText(int row, int column) const;
    int RowCount() const;
    void DeleteRow(int row);
    void DeleteAllRows();

    // Selection and focus (the focused row is the view's current row); -1 when none.
    int FocusedRow() const;
    void SetRowState(int row, bool selected, bool focused);
    std::vector<int> SelectedRows() const;
    int TopRow() const;  // the first visible row

    // The font rows are drawn in; nullptr for the view's own font. Not owned: the caller keeps
    // it alive while the view uses it. Does not repaint by itself.
    void SetRowFont(const QFont* font) { rowFont_ = font; }

    // The last column takes the rest of the client width (after a row insert and on a left
    // button release over the header).
    void FitLastColumn();

    // Language code of the rows' texts; those of a right-to-left language are right-aligned.
    int textLanguage = 0;
    // The menu offers Export: the Filtered list's rows as tab-separated text.
    bool offersExport = false;

    // Enables the items of TheContextMenu that apply now: Copy with a focused row.
    void PrepareContextMenu();
    // The menu's Copy: the focused row's last column; other commands are ignored.
    void RunCommand(int command);

signals:
    // The context menu's Pronounce, with the focused row's last column and its language.
    void pronounceChosen(const std::string& text, int language);
    // The context menu's Export (offered when offersExport is set).
    void exportChosen();
    void rowClicked(int row);
    void rowDoubleClicked(int row);
    // Every key press, before the view moves its own focus.
    void keyPressed(int key);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int RowAtHeight(int y) const;
    const QFont& RowFontOrOwn() const;
    FullRowLayout LayoutOf(const QRect& rowRect) const;
    void ShowTitleTipAt(QPoint point);
    std::vector<int> ColumnWidths() const;
    QRect RowBounds(const QRect& rowRect) const;
    QRect HighlightRectOf(int row) const;
    void RepaintFocusedRow();

    QStandardItemModel* model_;
    ListHeader* header_;
    Selection selection_;
    const QFont* rowFont_ = nullptr;
    TitleTip* titleTip_;
};

}  // namespace mondaro
