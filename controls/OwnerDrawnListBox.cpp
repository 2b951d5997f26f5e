/*
 * Shows rows of code-page bytes in a single-selection list that paints itself and reports what the
 * user does through signals. The vertical scroll bar's value serves as the index of the top row,
 * and painting, paging and scrolling into view are all computed from it and the row height. Keys
 * move the selection through the methods here, while mouse presses go to QListWidget first and are
 * reported by comparing the selection before and after. The wheel is only reported, not acted on.
 */
#include "OwnerDrawnListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

#include <algorithm>

#include "CodePage.h"
#include "ControlPainter.h"
#include "SystemColors.h"

namespace mondaro {

namespace {

// The bytes are kept under a role of their own and no display text is set; they become Unicode
// only when a row is painted.
constexpr int kBytesRole = Qt::UserRole;
constexpr int kTextInsetLeft = 2;
constexpr int kTextInsetRight = 5;

bool IsRightToLeft(int language) {
    return language == 6 || language == 14 || language == 24;
}

}  // namespace

OwnerDrawnListBox::OwnerDrawnListBox(QWidget* parent)
    : QListWidget(parent), rowHeight_(std::max(1, fontMetrics().height())) {
    setObjectName("1000");
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Per-item scrolling is what makes the scroll bar count rows instead of pixels; TopRow,
    // SetTopRow and paintEvent depend on it.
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
}

void OwnerDrawnListBox::ResetContent() {
    clear();
    verticalScrollBar()->setValue(0);
}

void OwnerDrawnListBox::AddRow(const std::string& bytes) {
    auto* item = new QListWidgetItem;  // owned by the list box from addItem on
    // The size is passed along, so zero bytes within the text are kept.
    item->setData(kBytesRole, QByteArray(bytes.data(), qsizetype(bytes.size())));
    item->setSizeHint(QSize(1, RowHeight()));
    addItem(item);
}

std::string OwnerDrawnListBox::RowText(int row) const {
    const QListWidgetItem* rowItem = item(row);
    if (rowItem == nullptr) return {};
    return rowItem->data(kBytesRole).toByteArray().toStdString();
}

int OwnerDrawnListBox::TopRow() const {
    return verticalScrollBar()->value();
}

void OwnerDrawnListBox::SetTopRow(int row) {
    // Rows are laid out lazily; the scroll range must know them before the top row is set.
    executeDelayedItemsLayout();
    // The scroll bar limits the value to its range, so a row close to the end may not become the
    // top one; TopRow tells where the list really stands.
    verticalScrollBar()->setValue(std::max(0, row));
    viewport()->update();
}

int OwnerDrawnListBox::CaretRow() const {
    // With no current row this gives 0, even in an empty list, so the result need not be an
    // existing row.
    return std::max(0, currentRow());
}

int OwnerDrawnListBox::SelectedRow() const {
    QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void OwnerDrawnListBox::SetSelectedRow(int row) {
    if (row < 0 || row >= count()) {
        // Clearing the selection leaves the current row as it was, so the next navigation key can
        // start from there.
        clearSelection();
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

int OwnerDrawnListBox::VisibleRowCount() const {
    // Only whole rows count: 105 pixels at 20 a row give 5. The minimum of 1 keeps the scrolling
    // sums valid in a very low viewport.
    return std::max(1, viewport()->height() / RowHeight());
}

void OwnerDrawnListBox::SetRowHeightFont(const QFont& dialogFont) {
    rowHeight_ = std::max(1, QFontMetrics(dialogFont).height());
    UpdateRowHeights();
}

void OwnerDrawnListBox::keyPressEvent(QKeyEvent* event) {
    // Sent before the selection moves, so a connected slot can still change the row the move
    // starts from.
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
bool OwnerDrawnListBox::MoveSelectionForKey(int key) {
    if (count() == 0) return false;
    int from = SelectedRow() >= 0 ? SelectedRow() : CaretRow();
    // A page is one row short of the view, so the starting row stays visible. With 10 visible rows
    // and top row 3, Page Down from row 12 goes to 21 and the top row becomes 12.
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
            to = count() - 1;
            break;
        default:
            return false;
    }
    // At either end the row stays put, yet the key still counts as handled and the change signal
    // is sent.
    to = std::clamp(to, 0, count() - 1);
    SetSelectedRow(to);
    MakeRowVisible(to);
    return true;
}

// Scrolls by the least amount needed: a row above becomes the top one, a row below the last whole
// one. Automatic scrolling is off, so key moves need this call.
void OwnerDrawnListBox::MakeRowVisible(int row) {
    int top = TopRow();
    int visible = VisibleRowCount();
    if (row < top)
        SetTopRow(row);
    else if (row >= top + visible)
        SetTopRow(row - visible + 1);
}

void OwnerDrawnListBox::mousePressEvent(QMouseEvent* event) {
    // Has to be read before the base class handles the press, which may change the selection.
    const int before = SelectedRow();
    QListWidget::mousePressEvent(event);
    // A right press selects as well: whatever selected the row, its translation follows.
    const bool leftOnRow =
        event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
    // A left press on the row already selected is reported too, although nothing changed.
    if (leftOnRow || SelectedRow() != before) emit selectionChangedByUser();
}

void OwnerDrawnListBox::mouseMoveEvent(QMouseEvent* event) {
    int before = SelectedRow();
    QListWidget::mouseMoveEvent(event);
    // While dragging, only a move to another row is reported, not every mouse movement.
    if ((event->buttons() & Qt::LeftButton) && SelectedRow() != before)
        emit selectionChangedByUser();
}

void OwnerDrawnListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit rowDoubleClicked();
}

void OwnerDrawnListBox::wheelEvent(QWheelEvent* event) {
    // True means the wheel was turned down. Accepting the event keeps it from reaching the parent
    // widget as well.
    emit wheelStep(event->angleDelta().y() < 0);
    event->accept();
}

void OwnerDrawnListBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), SystemColorOf(SystemColor::Window));
    int height = RowHeight();
    int top = TopRow();
    int width = viewport()->width();
    for (int row = top; row < count(); ++row) {
        // Rows are placed by arithmetic, not by the view's layout: with top row 5 and height 20,
        // row 7 starts at 40. The size hints must therefore match RowHeight, or clicks would land
        // on other rows than those drawn.
        QRect rect(0, (row - top) * height, width, height);
        if (rect.top() > event->rect().bottom()) break;
        if (rect.intersects(event->rect())) DrawRow(painter, row, rect);
    }
}

void OwnerDrawnListBox::DrawRow(QPainter& painter, int row, const QRect& rect) {
    bool selected = item(row)->isSelected();
    painter.fillRect(rect, ControlPainter::RowBackground(selected));
    if (row == currentRow() && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect;
        option.backgroundColor = ControlPainter::RowBackground(selected);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    QRect textRect = rect.adjusted(kTextInsetLeft, 0, -kTextInsetRight, 0);
    int alignment =
        Qt::AlignVCenter | (IsRightToLeft(textLanguage) ? Qt::AlignRight : Qt::AlignLeft);
    painter.save();
    painter.setClipRect(textRect);
    // After the focus frame, which may leave its own pen.
    painter.setPen(ControlPainter::RowText(selected));
    // Decoding happens on each paint, so a new textLanguage shows at the next repaint without
    // refilling the list.
    painter.drawText(textRect, alignment | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     CodePage::ToUnicode(RowText(row), textLanguage));
    painter.restore();
}

// Brings the rows already in the list to the current height; later ones get it in AddRow.
void OwnerDrawnListBox::UpdateRowHeights() {
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(QSize(1, RowHeight()));
}

// Fits a list's height to whole rows, rounding up if the maximum allows and down otherwise.
// Template 110, row 20 and frame 4 leave 106 inside: 6 rows make 124, but with a maximum of 120 it
// falls back to 5 rows, 104. At least one row is kept, even if that exceeds the maximum.
int WholeRowsHeight(int templateHeight, int rowHeight, int frameHeight, int maximumHeight) {
    if (rowHeight <= 0) return templateHeight;
    const int inside = std::max(0, templateHeight - frameHeight);
    const int rowsUp = (inside + rowHeight - 1) / rowHeight;
    if (rowsUp > 0 && frameHeight + rowsUp * rowHeight <= maximumHeight)
        return frameHeight + rowsUp * rowHeight;
    return frameHeight + std::max(1, inside / rowHeight) * rowHeight;
}

}  // namespace mondaro
