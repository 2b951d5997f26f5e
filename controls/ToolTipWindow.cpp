/*
 * Shows a tip below the pointer when it rests on one of the owner's tools. Watch installs an event
 * filter on a widget tree, and RelayEvent reduces the filtered events to hiding the tip or to
 * PointerMoved. That asks DecideTipOnMove what to do and stores the answer in pending_ and
 * currentTool_ for the next movement. When the show timer ticks, the pointer is looked up again
 * before the window appears. FindTool also fills text_, so it has to run before the tip is
 * measured.
 */
#include "ToolTipWindow.h"

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "SystemColors.h"

namespace mondaro {

namespace {

bool IsLeftOrRightPress(const QEvent* event) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton;
}

}  // namespace

ToolTipWindow::ToolTipWindow(QWidget* owner)
    : QWidget(owner != nullptr ? owner->window() : nullptr, Qt::ToolTip | Qt::FramelessWindowHint),
      owner_(owner),
      textColor_(SystemColorOf(SystemColor::InfoText)) {
    // Showing the tip must not take activation from the program's window, since PointerMoved hides
    // the tip when no widget has the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt no longer clears the background, so paintEvent has to fill the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

ToolTipWindow::~ToolTipWindow() {
    showTimer_.stop();
}

// An index past the end grows the list, leaving filler entries in between: adding tool 1 first
// creates an entry 0 as well. An existing index is overwritten, and a negative one is ignored.
void ToolTipWindow::AddTool(const QString& text, const EdgeRect& rect, int index) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= tools_.size()) tools_.resize(static_cast<size_t>(index) + 1);
    tools_[static_cast<size_t>(index)] = {text, rect};
}

void ToolTipWindow::SetToolText(const QString& text, int index) {
    if (index < 0 || static_cast<size_t>(index) >= tools_.size()) return;
    tools_[static_cast<size_t>(index)].text = text;
}

void ToolTipWindow::SetRightToLeft(bool rightToLeft) {
    rightToLeft_ = rightToLeft;
}

void ToolTipWindow::SetTipFont(const QFont& font) {
    font_ = font;
    update();
}

QFont ToolTipWindow::TipFont() const {
    return font_.value_or(QApplication::font());
}

QSize ToolTipWindow::TextSize() const {
    const QFontMetrics metrics(TipFont());
    return QSize(metrics.horizontalAdvance(text_), metrics.height());
}

void ToolTipWindow::Watch(QWidget* root) {
    if (root != nullptr) WatchTree(root);
}

void ToolTipWindow::WatchTree(QWidget* widget) {
    // The tip relays its own events from event(); filtering them too would count them twice.
    if (widget == this) return;
    widget->installEventFilter(this);  // installing again replaces, never doubles
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (child != this) child->installEventFilter(this);
}

bool ToolTipWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        // The child may still be under construction here, so WatchTree calls nothing but QObject
        // functions on it.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) WatchTree(static_cast<QWidget*>(child));
    }
    RelayEvent(watched, event);
    return false;
}

bool ToolTipWindow::event(QEvent* event) {
    RelayEvent(this, event);
    return QWidget::event(event);
}

void ToolTipWindow::RelayEvent(QObject* receiver, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            HideTip();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            if (IsLeftOrRightPress(event)) HideTip();
            break;
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseMove:
            PointerMoved(receiver, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            break;
        case QEvent::Leave:
            // Other widgets report no movement without a button held, so leaving the owner
            // stands for the pointer's first movement off the tools.
            if (receiver == owner_) PointerMoved(nullptr, QPoint());
            break;
        default:
            break;
    }
}

void ToolTipWindow::PointerMoved(QObject* receiver, QPoint screenPoint) {
    // A movement over any widget but the owner, the tip included, counts as no tool (-1).
    const TipMoveInput input{
        QApplication::focusWidget() != nullptr, pending_, isVisible(), currentTool_,
        receiver == owner_ && receiver != nullptr ? FindTool(screenPoint) : -1};
    const TipMoveAction action = DecideTipOnMove(input);
    // Hiding must come before starting, because HideTip stops the timer. Going from shown tool 2
    // to tool 3 asks for both, and the reverse order would cancel the new wait.
    if (action.hide) HideTip();
    pending_ = action.pending;
    currentTool_ = action.currentTool;
    if (action.startTimer) StartShowTimer(delayMs_);
    if (action.stopTimer) showTimer_.stop();
}

int ToolTipWindow::FindTool(QPoint screenPoint) {
    if (owner_.isNull()) return -1;
    const int tool = FindToolAt(tools_, screenPoint, owner_->mapToGlobal(QPoint(0, 0)));
    if (tool >= 0) text_ = tools_[static_cast<size_t>(tool)].text;
    return tool;
}

void ToolTipWindow::HideTip() {
    // A hidden tip leaves a running timer alone: a press while waiting still lets it tick.
    if (!isVisible()) return;
    // pending_ stays as it is, so after a key press hides the tip, further movement over the tools
    // does not bring it back; the pointer must leave them first.
    hide();
    showTimer_.stop();
}

// Restarts the full wait. A delay of zero or less starts no timer, so no tip appears.
void ToolTipWindow::StartShowTimer(int delayMs) {
    showTimer_.stop();
    if (delayMs > 0) showTimer_.start(delayMs, this);
}

void ToolTipWindow::timerEvent(QTimerEvent* event) {
    if (event->timerId() != showTimer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    const QPoint pointer = QCursor::pos();
    ShowTimerTick(pointer, QApplication::widgetAt(pointer));
}

// The timer repeats, so a later tick moves a shown tip to the pointer, or hides it once the
// pointer is off the tools. DecideTipOnMove ends this by stopping the timer at the first movement
// over the shown tool.
void ToolTipWindow::ShowTimerTick(QPoint screenPoint, QWidget* widgetUnderPointer) {
    // The null test matters when the owner is gone: two null pointers would otherwise compare
    // equal.
    if (widgetUnderPointer != nullptr && widgetUnderPointer == owner_ &&
        FindTool(screenPoint) >= 0) {
        // With text 60 x 15, cursor height 32 and the pointer at (100, 200), a left-to-right tip
        // lies at (100, 232) and measures 68 x 19.
        setGeometry(PlaceTip(screenPoint, TextSize(), SystemCursorHeight(), rightToLeft_));
        show();
        raise();
        update();
        return;
    }
    HideTip();
    // Lets the next movement onto a tool start a new wait.
    pending_ = false;
}

void ToolTipWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSize text = TextSize();
    // The 8 and 4 must match the margins PlaceTip adds, or the border would not meet the window's
    // edge.
    const QRect frame(0, 0, text.width() + 8, text.height() + 4);
    painter.fillRect(rect(), SystemColorOf(SystemColor::InfoBackground));
    painter.setPen(textColor_);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, hence the -1
    // on the right and bottom.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setFont(TipFont());
    painter.drawText(frame.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

}  // namespace mondaro
