#include "WordListBox.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

#include "Clipboard.h"
#include "CodePage.h"
#include "ContextMenuRules.h"
#include "ControlPainter.h"
#include "ControlText.h"
#include "OwnerDrawMenu.h"
#include "RowTextRect.h"
#include "SystemColors.h"
#include "TitleTip.h"
#include "WordListModel.h"
#include "WordRowsModel.h"

namespace mondaro {

namespace {

// The first byte of a row that continues the head of the row above ("»").
constexpr char kContinuationMark = '\xBB';

}  // namespace

WordListBox::WordListBox(QWidget* parent)
    : QListView(parent),
      rowHeight_(std::max(1, fontMetrics().height())),
      rows_(new WordRowsModel(textLanguage, this)),
      model_(rows_),
      titleTip_(new TitleTip(viewport())) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's own scroll bar stands for the whole list; this one only tracks the top row.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    // The page decides the top row; selecting a row must not scroll by itself.
    setAutoScroll(false);
    setFocusPolicy(Qt::StrongFocus);
    // The page draws the sunken frame around it.
    setFrameShape(QFrame::NoFrame);
    // Movement without a button held shows title tips.
    viewport()->setMouseTracking(true);
    rows_->SetRowHeight(rowHeight_);
    setModel(rows_);
}

void WordListBox::UseModel(WordListModel* model) {
    model_ = model != nullptr ? model : rows_;
    model_->SetRowHeight(rowHeight_);
    setModel(model_);
}

void WordListBox::ResetContent() {
    model_->Clear();
    verticalScrollBar()->setValue(0);
}

void WordListBox::AddRow(const std::string& bytes) {
    rows_->Append(bytes);
}

void WordListBox::SetRows(std::vector<std::string> rows) {
    rows_->SetRows(std::move(rows));
    verticalScrollBar()->setValue(0);
}

void WordListBox::LayOutRowsNow() {
    executeDelayedItemsLayout();
}

int WordListBox::RowCount() const {
    return model_->rowCount();
}

std::string WordListBox::RowText(int row) const {
    return model_->RowBytes(row);
}

QRect WordListBox::RowRect(int row) const {
    return QRect(0, (row - TopRow()) * RowHeight(), viewport()->width(), RowHeight());
}

int WordListBox::TopRow() const {
    return verticalScrollBar()->value();
}

void WordListBox::SetTopRow(int row) {
    // Rows are laid out lazily; the scroll range must know them before the top row is set.
    executeDelayedItemsLayout();
    // The scroll bar itself limits a value that is too large: with 100 rows and room for exactly
    // 10, asking for row 95 gives 90.
    verticalScrollBar()->setValue(std::max(0, row));
    viewport()->update();
}

int WordListBox::CaretRow() const {
    return std::max(0, currentIndex().row());
}

int WordListBox::SelectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void WordListBox::SetSelectedRow(int row) {
    if (row < 0 || row >= RowCount()) {
        clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
}

int WordListBox::VisibleRowCount() const {
    return std::max(1, viewport()->height() / RowHeight());
}

void WordListBox::SetRowHeightFont(const QFont& dialogFont) {
    rowHeight_ = std::max(1, QFontMetrics(dialogFont).height());
    model_->SetRowHeight(rowHeight_);
}

void WordListBox::keyPressEvent(QKeyEvent* event) {
    if (IsCopyKey(event->key(), event->modifiers())) {
        RunCommand(OwnerDrawMenu::kCopy);
        event->accept();
        return;
    }
    emit navigationKey(event->key());
    if (MoveSelectionForKey(event->key())) {
        emit selectionChangedByUser();
        event->accept();
        return;
    }
    // Other keys go on to the page and the main window.
    event->ignore();
}

// A list box's own handling of the navigation keys, from the caret as it now stands.
bool WordListBox::MoveSelectionForKey(int key) {
    const int count = RowCount();
    if (count == 0) return false;
    int from = SelectedRow() >= 0 ? SelectedRow() : CaretRow();
    int page = std::max(1, VisibleRowCount() - 1);
    int to;
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            to = from - 1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            to = from + 1;
            break;
        case Qt::Key_PageUp:
            to = from - page;
            break;
        case Qt::Key_PageDown:
            to = from + page;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = count - 1;
            break;
        default:
            return false;
    }
    to = std::clamp(to, 0, count - 1);
    SetSelectedRow(to);
    MakeRowVisible(to);
    return true;
}

void WordListBox::MakeRowVisible(int row) {
    int top = TopRow();
    int visible = VisibleRowCount();
    // Scrolls no further than needed: with top row 0 and 10 visible rows, row 12 makes row 3 the
    // top, and a row already in view moves nothing.
    if (row < top)
        SetTopRow(row);
    else if (row >= top + visible)
        SetTopRow(row - visible + 1);
}

void WordListBox::mousePressEvent(QMouseEvent* event) {
    const int before = SelectedRow();
    QListView::mousePressEvent(event);
    // A right press selects as well: whatever selected the row, its translation follows.
    const bool leftOnRow =
        event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
    if (leftOnRow || SelectedRow() != before) emit selectionChangedByUser();
}

// After every scroll the view asks the display server where the pointer is, to update the row
// under it. Typing scrolls the list on every key; only a pointer over the rows needs the answer.
void WordListBox::verticalScrollbarValueChanged(int value) {
    if (viewport()->underMouse()) QListView::verticalScrollbarValueChanged(value);
}

void WordListBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        ShowTitleTipAt(event->position().toPoint());
    int before = SelectedRow();
    QListView::mouseMoveEvent(event);
    if ((event->buttons() & Qt::LeftButton) && SelectedRow() != before)
        emit selectionChangedByUser();
}

void WordListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit rowDoubleClicked();
}

void WordListBox::wheelEvent(QWheelEvent* event) {
    // A negative delta means down. The base class is not called, so the list does not scroll until
    // the page sets a new top row.
    emit wheelStep(event->angleDelta().y() < 0);
    event->accept();
}

void WordListBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), SystemColorOf(SystemColor::Window));
    int height = RowHeight();
    int top = TopRow();
    int width = viewport()->width();
    const int count = RowCount();
    for (int row = top; row < count; ++row) {
        QRect rect(0, (row - top) * height, width, height);
        if (rect.top() > event->rect().bottom()) break;
        if (rect.intersects(event->rect())) DrawRow(painter, row, rect);
    }
    // An empty list, or one without a current row, shows the focus frame round its inside.
    if (hasFocus() && (currentIndex().row() < 0 || currentIndex().row() >= count))
        ControlPainter::FocusFrame(painter, *this, viewport()->rect().adjusted(1, 1, -1, -1),
                                   ControlPainter::RowBackground(false));
}

void WordListBox::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    viewport()->update();
}

void WordListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    viewport()->update();
}

void WordListBox::DrawRow(QPainter& painter, int row, const QRect& rect) {
    const bool selected = selectionModel()->isRowSelected(row, QModelIndex());
    painter.fillRect(rect, ControlPainter::RowBackground(selected));
    if (row == currentIndex().row() && hasFocus())
        ControlPainter::FocusFrame(painter, *this, rect, ControlPainter::RowBackground(selected));
    QRect textRect = RowTextRect(rect);
    const Qt::Alignment alignment = LineAlignmentFor(textLanguage);
    painter.save();
    painter.setClipRect(textRect);
    // After the focus frame, which may leave its own pen.
    painter.setPen(ControlPainter::RowText(selected));
    painter.drawText(textRect, alignment | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     CodePage::ToUnicode(RowText(row), textLanguage));
    painter.restore();
}

int WordListBox::RowAtPoint(QPoint point) const {
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width()) return -1;
    const int row = TopRow() + point.y() / RowHeight();
    return row < RowCount() ? row : -1;
}

void WordListBox::ShowTitleTipAt(QPoint point) {
    const int row = RowAtPoint(point);
    if (row < 0) return;
    const std::string text = RowText(row);
    if (text.empty()) return;
    titleTip_->Show(RowRect(row), CodePage::ToUnicode(text, textLanguage));
}

std::string WordListBox::SelectedWord() const {
    const int row = SelectedRow();
    return row < 0 ? std::string() : WordOfRow(RowText(row), selectedHeadword);
}

void WordListBox::PrepareContextMenu() {
    TheContextMenu.EnableItems(WordListItems(SelectedRow() >= 0), textLanguage);
}

void WordListBox::RunCommand(int command) {
    const int row = SelectedRow();
    if (row < 0) return;
    if (command == OwnerDrawMenu::kCopy)
        CopyTextToClipboard(textLanguage, SelectedWord());
    else if (command == OwnerDrawMenu::kAddToFiltered)
        emit addToFilteredChosen(SelectedWord());
    else if (command == OwnerDrawMenu::kPronounce)
        emit pronounceChosen(SelectedWord(), textLanguage);
}

void WordListBox::contextMenuEvent(QContextMenuEvent* event) {
    titleTip_->Hide();
    // From the keyboard the menu opens at the selected row, not where the pointer happens to be.
    QPoint at = event->globalPos();
    const int row = SelectedRow();
    // The point is the row's lower left corner: row 9 with top row 7 and height 20 gives y = 60. A
    // selected row above the top keeps the event's own position.
    if (event->reason() == QContextMenuEvent::Keyboard && row >= TopRow())
        at = viewport()->mapToGlobal(QPoint(0, (row - TopRow() + 1) * RowHeight()));
    // Must come before Track(), so the menu opens with its items set for the present selection.
    PrepareContextMenu();
    RunCommand(TheContextMenu.Track(at));
    event->accept();
}

std::string WordOfRow(const std::string& rowText, const std::string& selectedHeadword) {
    // The empty test comes first because front() is undefined on an empty string.
    return !rowText.empty() && rowText.front() == kContinuationMark ? selectedHeadword : rowText;
}

// With template 105, row 20 and frame 4, the inside is 101 and rounds up to 6 rows, 124 in all. If
// the maximum is 120, it rounds down to 5 rows, 104. An inside of 0 still gets one row, whatever
// the maximum, and a row height of 0 or less returns the template height unchanged.
int WholeRowsHeight(int templateHeight, int rowHeight, int frameHeight, int maximumHeight) {
    if (rowHeight <= 0) return templateHeight;
    const int inside = std::max(0, templateHeight - frameHeight);
    const int rowsUp = (inside + rowHeight - 1) / rowHeight;
    if (rowsUp > 0 && frameHeight + rowsUp * rowHeight <= maximumHeight)
        return frameHeight + rowsUp * rowHeight;
    return frameHeight + std::max(1, inside / rowHeight) * rowHeight;
}

}  // namespace mondaro
