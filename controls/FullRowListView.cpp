/*
 * Holds rows of code-page bytes as ListViewItem cells in its own model and does the painting,
 * hit-testing and column fitting for them in place of the tree view. Columns have to exist before
 * rows are filled, because cells outside the column count are dropped, and textLanguage should be
 * set first, since new items receive it when they are made. Selection lives in the selection
 * model, while the focused row is the current index; the two are changed separately. Painting,
 * repaint areas and title tips all take their geometry from the header's present section sizes, so
 * nothing has to be refreshed when a column is resized.
 */
#include "FullRowListView.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

#include <algorithm>

#include "Clipboard.h"
#include "CodePage.h"
#include "ContextMenuRules.h"
#include "ControlPainter.h"
#include "ControlText.h"
#include "FullRowLayout.h"
#include "ListHeader.h"
#include "ListViewItem.h"
#include "OwnerDrawMenu.h"
#include "RowHeightDelegate.h"
#include "RowTextRect.h"
#include "TitleTip.h"
#include "TitleTipRules.h"

namespace mondaro {

namespace {

// The press is hit-tested at this x so that the row at the press's height is found whichever
// column was pressed.
constexpr int kHitTestX = 2;

}  // namespace

// The model, the header and the tip are Qt children of the view or its viewport, so they go with
// it. setModel() takes no ownership, which is why the model is given its parent here.
FullRowListView::FullRowListView(Selection selection, HeaderVisibility header, QWidget* parent)
    : QTreeView(parent),
      model_(new QStandardItemModel(0, 0, this)),
      header_(new ListHeader(this)),
      selection_(selection),
      titleTip_(new TitleTip(viewport())) {
    setHeader(header_);
    setModel(model_);
    setItemDelegate(new RowHeightDelegate(this));
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    // With uniform heights the tree measures one row and uses the result for all, so the delegate
    // must not give rows different heights.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(selection == Selection::Single ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
    setTextElideMode(Qt::ElideNone);
    setHeaderHidden(header == HeaderVisibility::Hidden);
    // Movement with no button held shows the title tips of cut texts.
    viewport()->setMouseTracking(true);
    connect(header_, &ListHeader::leftButtonReleased, this, &FullRowListView::FitLastColumn);
}

FullRowListView::~FullRowListView() = default;

// An index past the end appends: with 3 columns, index 10 becomes 3, and that is the value
// returned. A negative width becomes 0. The last column is not fitted here; that waits for a row
// insertion or a release over the header.
int FullRowListView::InsertColumn(int index, const std::string& caption, int width) {
    if (index < 0) return -1;
    index = std::min(index, model_->columnCount());
    if (!model_->insertColumn(index)) return -1;
    model_->setHeaderData(index, Qt::Horizontal, QString::fromStdString(caption));
    header_->resizeSection(index, std::max(width, 0));
    return index;
}

int FullRowListView::ColumnCount() const {
    return model_->columnCount();
}

void FullRowListView::SetColumnCaption(int column, const QString& caption) {
    if (column >= 0 && column < model_->columnCount())
        model_->setHeaderData(column, Qt::Horizontal, caption);
}

void FullRowListView::SetHeaderFont(const QFont* font) {
    header_->SetHeaderFont(font);
}

void FullRowListView::SetCaptionAlignment(CaptionAlignment alignment) {
    header_->SetCaptionAlignment(alignment);
}

// The note is kept under its own role, apart from the caption, so setting one leaves the other as
// it is and ColumnCaption() returns the caption alone.
void FullRowListView::SetColumnNote(int column, const QString& note) {
    if (column >= 0 && column < model_->columnCount())
        model_->setHeaderData(column, Qt::Horizontal, note, Qt::AccessibleDescriptionRole);
}

QString FullRowListView::ColumnCaption(int column) const {
    return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Only column 0 gets an item here. The other cells of the new row have none until SetItemText()
// fills them, and ItemText() reads them as empty.
int FullRowListView::InsertRow(int row, const std::string& column0) {
    if (row < 0) return -1;
    row = std::min(row, model_->rowCount());
    if (!model_->insertRow(row)) return -1;
    SetItemText(row, 0, column0);
    FitLastColumn();
    return row;
}

void FullRowListView::InsertRows(int row, const std::vector<std::string>& column0) {
    if (row < 0 || column0.empty() || model_->columnCount() == 0) return;
    row = std::min(row, model_->rowCount());
    QList<QStandardItem*> items;
    items.reserve(static_cast<qsizetype>(column0.size()));
    for (const std::string& text : column0) {
        // Owned by the model from insertRows on.
        items.push_back(new ListViewItem(text, textLanguage));
    }
    // One insertion of single-item rows makes the view hear of one change instead of one for each
    // row.
    model_->invisibleRootItem()->insertRows(row, items);
    FitLastColumn();
}

// Extra rows are cut from the end or missing ones added there: going from 5 rows to 3 removes rows
// 3 and 4, and going from 2 to 5 inserts three rows at 2. After that each cell is overwritten, so
// no old text remains.
void FullRowListView::ReplaceRows(const std::vector<std::vector<std::string>>& rows) {
    const int columns = model_->columnCount();
    if (columns == 0) return;
    // Cleared before rows are removed; otherwise removing the current row would make the view pick
    // a neighbour as the new current one.
    selectionModel()->clear();
    const int before = model_->rowCount();
    const int count = static_cast<int>(rows.size());
    if (before > count) model_->removeRows(count, before - count);
    if (before < count) model_->insertRows(before, count - before);
    for (int row = 0; row < count; ++row) {
        const std::vector<std::string>& texts = rows[static_cast<size_t>(row)];
        for (int column = 0; column < columns; ++column) {
            const std::string& text =
                column < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(column)] : "";
            // Rows inserted just above have no items yet, hence the null case. The cast relies on
            // this class putting nothing but ListViewItem objects into the model, a rule that any
            // new way of adding cells must keep.
            if (auto* item = static_cast<ListViewItem*>(model_->item(row, column)))
                item->SetBytes(text);
            else
                model_->setItem(row, column, new ListViewItem(text, textLanguage));
        }
    }
    // With the same number of rows the vertical scroll bar neither comes nor goes, so the client
    // width and the fit still hold.
    if (count != before) FitLastColumn();
    scrollToTop();
}

// The model takes ownership of the new item and deletes the one it replaces, so no pointer to a
// cell's item may be kept across this call.
void FullRowListView::SetItemText(int row, int column, const std::string& text) {
    if (row < 0 || row >= model_->rowCount() || column < 0 || column >= model_->columnCount())
        return;
    model_->setItem(row, column, new ListViewItem(text, textLanguage));
}

// The model returns null both for a position out of range and for a cell never filled; either way
// the result is an empty string, so callers need no range check.
std::string FullRowListView::ItemText(int row, int column) const {
    const auto* item = static_cast<const ListViewItem*>(model_->item(row, column));
    if (item == nullptr) return {};
    return item->bytes();
}

int FullRowListView::RowCount() const {
    return model_->rowCount();
}

void FullRowListView::DeleteRow(int row) {
    if (row >= 0 && row < model_->rowCount()) model_->removeRow(row);
}

void FullRowListView::DeleteAllRows() {
    model_->removeRows(0, model_->rowCount());
}

int FullRowListView::FocusedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Selection and focus are set in two steps, and NoUpdate keeps the move of the current index from
// changing the selection. Passing focused as false clears the focus only if this row has it;
// another row's focus stays. A row out of range changes nothing.
void FullRowListView::SetRowState(int row, bool selected, bool focused) {
    const QModelIndex index = model_->index(row, 0);
    if (!index.isValid()) return;
    QItemSelectionModel* selectionModel = this->selectionModel();
    // A single-selection list holds at most one selected row.
    const auto select = selection_ == Selection::Single ? QItemSelectionModel::ClearAndSelect
                                                        : QItemSelectionModel::Select;
    // The Rows flag extends the change over all columns. SelectedRows() depends on this, as Qt
    // reports a row there only when it is selected in full.
    selectionModel->select(
        index, (selected ? select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
    if (focused)
        selectionModel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    else if (FocusedRow() == row)
        selectionModel->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    viewport()->update(HighlightRectOf(row));
}

std::vector<int> FullRowListView::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model gives rows in the order of its selection ranges, not from top to bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Tests the top edge of the viewport; the result is -1 when no row lies there, as in an empty
// list.
int FullRowListView::TopRow() const {
    return RowAtHeight(0);
}

void FullRowListView::FitLastColumn() {
    const int count = header_->count();
    if (count == 0) return;
    // Rows inserted just now may not have brought in the vertical scroll bar yet.
    executeDelayedItemsLayout();
    // The pending layout and then the scroll bars have to be settled before the viewport's width
    // is read, or the last column could end up under a scroll bar that appears later. For example,
    // a viewport 300 wide with other columns of 80 and 100 leaves 120 for the last one, unless the
    // header's minimum is larger.
    updateGeometries();
    const int width =
        LastColumnWidth(viewport()->width(), ColumnWidths(), header_->minimumSectionSize());
    header_->resizeSection(count - 1, width);
}

void FullRowListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const std::vector<int> widths = ColumnWidths();
    if (widths.empty()) return;
    const int row = index.row();
    painter->save();
    if (rowFont_ != nullptr) painter->setFont(*rowFont_);
    const FullRowLayout layout = LayoutOf(option.rect);

    // Column 0 stands for the whole row, since rows are selected across all columns.
    const bool highlighted =
        IsRowHighlighted(false, selectionModel()->isSelected(model_->index(row, 0)), hasFocus(),
                         SelectionWithoutFocus::Shown);
    ControlPainter::BeginRow(*painter, layout.highlight, highlighted);

    const int format = Qt::TextSingleLine | LineAlignmentFor(textLanguage);
    painter->save();
    painter->setClipRect(layout.labelClip, Qt::IntersectClip);
    painter->drawText(layout.labelText, format,
                      CodePage::ToUnicode(ItemText(row, 0), textLanguage));
    // Undoes the label's clip. The next clip is also an intersection, so without this the other
    // columns would be cut to the label's area.
    painter->restore();

    painter->save();
    painter->setClipRect(layout.columnsClip, Qt::IntersectClip);
    for (size_t c = 1; c < widths.size(); ++c) {
        const std::string text = ItemText(row, static_cast<int>(c));
        if (text.empty()) continue;
        // columnTexts leaves out the label, so column 1 is at index 0.
        painter->drawText(layout.columnTexts[c - 1], format,
                          CodePage::ToUnicode(text, textLanguage));
    }
    painter->restore();

    if (row == FocusedRow() && hasFocus())
        ControlPainter::FocusFrame(*painter, *this, layout.highlight,
                                   ControlPainter::RowBackground(highlighted));
    painter->restore();
}

// The base class handles the press first, and the row is set afterwards, so the outcome does not
// depend on which column, or blank space beside the columns, was hit. A press below the last row
// changes no row here but is still reported, with -1.
void FullRowListView::mousePressEvent(QMouseEvent* event) {
    QTreeView::mousePressEvent(event);
    // The list view selects on a right press too; the owner hears of both, so that what it
    // shows for the selection follows it.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    const int row = RowAtHeight(event->position().toPoint().y());
    if (row >= 0) SetRowState(row, true, true);
    emit rowClicked(row);
}

void FullRowListView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        ShowTitleTipAt(event->position().toPoint());
    QTreeView::mouseMoveEvent(event);
}

// The loop index is one less than the column number, because the label has no entry in
// columnTexts. A point over the label, or in the gap between two text rectangles, matches nothing
// and shows no tip.
void FullRowListView::ShowTitleTipAt(QPoint point) {
    const int row = RowAtHeight(point.y());
    if (row < 0) return;
    const FullRowLayout layout = LayoutOf(visualRect(model_->index(row, 0)));
    // The columns after the label: the translations, cut at their column's edge.
    for (size_t c = 0; c < layout.columnTexts.size(); ++c) {
        const QRect& text = layout.columnTexts[c];
        if (point.x() < text.left() || point.x() > text.right()) continue;
        const std::string bytes = ItemText(row, static_cast<int>(c) + 1);
        if (bytes.empty()) return;
        // Laid out as a word list's row, so that the tip's text covers the cell's and a text
        // that the column cuts, by a pixel or more, gets the tip.
        const QRect cell(text.left() - kRowTextInsetLeft, text.top(),
                         text.width() + kTitleTipMargin, text.height());
        titleTip_->Show(cell, CodePage::ToUnicode(bytes, textLanguage), RowFontOrOwn());
        return;
    }
}

// A double click below the last row is reported with -1, so receivers have to check the row.
void FullRowListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit rowDoubleClicked(RowAtHeight(event->position().toPoint().y()));
}

// A copy key is used up here and does not reach keyPressed(). Other keys are reported before the
// base class acts, so a receiver that asks for FocusedRow() still gets the row from before the
// move.
void FullRowListView::keyPressEvent(QKeyEvent* event) {
    // The view's own copy would take the current cell, the label, as plain text only.
    if (IsCopyKey(event->key(), event->modifiers())) {
        RunCommand(OwnerDrawMenu::kCopy);
        event->accept();
        return;
    }
    emit keyPressed(event->key());
    // Typed text goes on to the window, which types it into the word entry; the list view
    // would only search its rows for it.
    if (TypesText(event->text(), event->modifiers())) {
        // An ignored key event is passed on by Qt to the parent widget.
        event->ignore();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void FullRowListView::focusInEvent(QFocusEvent* event) {
    // Read before the base call, because Qt's item view may make its first item current when it
    // gains the focus with none.
    const bool hadFocusedRow = FocusedRow() >= 0;
    QTreeView::focusInEvent(event);
    // Gaining the focus does not make a row focused; only a press or the owner does.
    if (!hadFocusedRow && FocusedRow() >= 0)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    RepaintFocusedRow();
}

void FullRowListView::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    RepaintFocusedRow();
}

void FullRowListView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    // The row height follows the window font.
    if (event->type() == QEvent::FontChange) doItemsLayout();
}

// The menu object is shared, so its items are enabled afresh before each opening;
// contextMenuEvent() does this just before Track().
void FullRowListView::PrepareContextMenu() {
    const bool focused = FocusedRow() >= 0;
    TheContextMenu.EnableItems(
        offersExport ? FilteredListItems(focused, RowCount() > 0) : ListViewItems(focused),
        textLanguage);
}

// With 3 columns the text comes from column 2; with a single column it is the label itself.
// Conditions are tested again here, so a command arriving without a focused row, or an export from
// an empty list, does nothing.
void FullRowListView::RunCommand(int command) {
    const int columns = header_->count();
    const int row = FocusedRow();
    // The last column: the translation without its label, or the Filtered list's word.
    if (command == OwnerDrawMenu::kCopy && columns > 0 && row >= 0)
        CopyTextToClipboard(textLanguage, ItemText(row, columns - 1));
    else if (command == OwnerDrawMenu::kPronounce && columns > 0 && row >= 0)
        emit pronounceChosen(ItemText(row, columns - 1), textLanguage);
    else if (command == OwnerDrawMenu::kExport && offersExport && RowCount() > 0)
        emit exportChosen();
}

void FullRowListView::contextMenuEvent(QContextMenuEvent* event) {
    titleTip_->Hide();
    // From the keyboard the menu opens below the focused row, not where the pointer happens to be.
    QPoint at = event->globalPos();
    // Without a focused row this asks for row -1 and gets an invalid rectangle, which leaves the
    // menu at the event's own position.
    const QRect focused = HighlightRectOf(FocusedRow());
    if (event->reason() == QContextMenuEvent::Keyboard && focused.isValid())
        at = viewport()->mapToGlobal(focused.bottomLeft());
    PrepareContextMenu();
    RunCommand(TheContextMenu.Track(at));
    event->accept();
}

int FullRowListView::RowAtHeight(int y) const {
    const QModelIndex index = indexAt(QPoint(kHitTestX, y));
    return index.isValid() ? index.row() : -1;
}

// Sizes are listed by logical column, so entry 0 is the label column even if sections are shown in
// another order.
std::vector<int> FullRowListView::ColumnWidths() const {
    std::vector<int> widths;
    for (int c = 0; c < header_->count(); ++c)
        widths.push_back(header_->sectionSize(c));
    return widths;
}

// Takes only the height and vertical position from rowRect, which may therefore cover just one
// cell, as visualRect() returns it. The left edge follows horizontal scrolling and can be
// negative.
QRect FullRowListView::RowBounds(const QRect& rowRect) const {
    int width = 0;
    for (int w : ColumnWidths())
        width += w;
    return QRect(header_->sectionViewportPosition(0), rowRect.y(), width, rowRect.height());
}

const QFont& FullRowListView::RowFontOrOwn() const {
    return rowFont_ != nullptr ? *rowFont_ : font();
}

// Drawing and title tips both go through here, so a tip is tested against the rectangle the text
// was drawn in. The offset depends on the row font: a space 4 pixels wide gives 8.
FullRowLayout FullRowListView::LayoutOf(const QRect& rowRect) const {
    const std::vector<int> widths = ColumnWidths();
    const QFontMetrics metrics(RowFontOrOwn());
    const int offset = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    const QRect bounds = RowBounds(rowRect);
    const QRect label(bounds.x(), bounds.y(), widths.empty() ? 0 : widths[0], bounds.height());
    return LayOutFullRow(bounds, label, widths, offset);
}

QRect FullRowListView::HighlightRectOf(int row) const {
    const QRect rowRect = visualRect(model_->index(row, 0));
    if (!rowRect.isValid()) return {};
    return RowBounds(rowRect);
}

void FullRowListView::RepaintFocusedRow() {
    const int row = FocusedRow();
    // Without a focused row the focus frame goes round the whole view.
    if (row >= 0)
        viewport()->update(HighlightRectOf(row));
    else
        viewport()->update();
}

// The rows are drawn here rather than by the tree view's own paint, which asks the display
// server where the pointer is on every paint (for the branch under it; these lists have none).
void FullRowListView::paintEvent(QPaintEvent* event) {
    // Row positions must be up to date before TopRow() and visualRect() are asked for them.
    executeDelayedItemsLayout();
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    const int rows = model_->rowCount();
    // TopRow() is -1 when no row is at the top edge, and the loop then starts from row 0.
    for (int row = std::max(0, TopRow()); row < rows; ++row) {
        const QModelIndex index = model_->index(row, 0);
        option.rect = visualRect(index);
        // Rows run downwards, so the first one below the area ends the loop. With rows 20 high
        // from 0 and an area from 40 to 59, rows 0 and 1 are skipped, row 2 is drawn and row 3,
        // starting at 60, stops it.
        if (option.rect.top() > area.bottom()) break;
        if (option.rect.bottom() >= area.top()) drawRow(&painter, option, index);
    }
    if (!hasFocus() || FocusedRow() >= 0) return;
    ControlPainter::FocusFrame(painter, *this, viewport()->rect().adjusted(1, 1, -1, -1),
                               ControlPainter::RowBackground(false));
}

}  // namespace mondaro
