#include "TitleTip.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include "ControlPainter.h"
#include "TitleTipRules.h"

namespace mondaro {

namespace {

// The text starts here in the tip, which puts it where the row draws it.
constexpr QPoint kTextOrigin(2, 1);

}  // namespace

TitleTip::TitleTip(QWidget* list)
    : QWidget(list, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      list_(list) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Movement over the tip, with no button held, tells when the pointer leaves the row.
    setMouseTracking(true);
    hide();
}

TitleTip::~TitleTip() {
    QApplication::instance()->removeEventFilter(this);
}

void TitleTip::Show(const QRect& row, const QString& text) {
    Show(row, text, list_->font());
}

void TitleTip::Show(const QRect& row, const QString& text, const QFont& font) {
    if (isVisible() || QApplication::focusWidget() == nullptr) return;
    const QFontMetrics metrics(font);
    const QSize textSize(metrics.horizontalAdvance(text), metrics.height());
    if (!NeedsTitleTip(row.width(), textSize.width())) return;
    text_ = text;
    rowOnScreen_ = QRect(list_->mapToGlobal(row.topLeft()), row.size());
    setFont(font);
    setGeometry(TitleTipRect(rowOnScreen_, textSize));
    // Every movement of the pointer anywhere in the program comes here first.
    QApplication::instance()->installEventFilter(this);
    show();
    raise();
}

void TitleTip::Hide() {
    QApplication::instance()->removeEventFilter(this);
    hide();
}

bool TitleTip::IsOwnEvent(QObject* watched) const {
    return watched == this || watched == windowHandle();
}

bool TitleTip::eventFilter(QObject* watched, QEvent* event) {
    // The tip's own input comes to its handlers.
    if (IsOwnEvent(watched)) return false;
    switch (event->type()) {
        case QEvent::MouseMove:
            // Each movement reaches the window first and then its widgets: one test is enough.
            if (watched->isWindowType() &&
                !KeepsTitleTip(rowOnScreen_,
                               static_cast<QMouseEvent*>(event)->globalPosition().toPoint()))
                Hide();
            break;
        // Showing the tip may itself make the window under it report the pointer gone, so a
        // leave counts only where the pointer really is.
        case QEvent::Leave:
            if (watched->isWindowType() && !KeepsTitleTip(rowOnScreen_, QCursor::pos())) Hide();
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ApplicationDeactivate:
            Hide();
            break;
        default:
            if (QApplication::focusWidget() == nullptr) Hide();
            break;
    }
    // The event goes on: the tip only watches.
    return false;
}

void TitleTip::mouseMoveEvent(QMouseEvent* event) {
    if (KeepsTitleTip(rowOnScreen_, event->globalPosition().toPoint())) return;
    Hide();
    PassOn(*event, QEvent::MouseMove);
}

void TitleTip::mousePressEvent(QMouseEvent* event) {
    // Only a left press makes a double click, and only with the previous left press on the tip.
    bool doubleClick = false;
    if (event->button() == Qt::LeftButton) {
        const uint64_t now = event->timestamp();
        doubleClick =
            hasLeftPress_ && now - lastLeftPress_ <= uint64_t(QApplication::doubleClickInterval());
        lastLeftPress_ = now;
        hasLeftPress_ = true;
    }
    Hide();
    PassOn(*event, doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress);
}

void TitleTip::mouseDoubleClickEvent(QMouseEvent*) {
    // The press before it has been passed on already, as a press or as a double click.
}

void TitleTip::mouseReleaseEvent(QMouseEvent* event) {
    PassOn(*event, QEvent::MouseButtonRelease);
}

void TitleTip::wheelEvent(QWheelEvent* event) {
    Hide();
    QWidget* target = WidgetUnder(event->globalPosition().toPoint());
    if (target == nullptr) return;
    QWheelEvent passed(target->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                       event->pixelDelta(), event->angleDelta(), event->buttons(),
                       event->modifiers(), event->phase(), event->inverted());
    QApplication::sendEvent(target, &passed);
}

void TitleTip::contextMenuEvent(QContextMenuEvent* event) {
    Hide();
    QWidget* target = WidgetUnder(event->globalPos());
    if (target == nullptr) return;
    QContextMenuEvent passed(event->reason(), target->mapFromGlobal(event->globalPos()),
                             event->globalPos(), event->modifiers());
    QApplication::sendEvent(target, &passed);
}

QWidget* TitleTip::WidgetUnder(QPoint global) const {
    // Beneath the tip lies the list; a point outside every window of the program has none.
    QWidget* target = QApplication::widgetAt(global);
    return target == this ? list_ : target;
}

void TitleTip::PassOn(const QMouseEvent& event, QEvent::Type type) {
    const QPointF global = event.globalPosition();
    QWidget* target = WidgetUnder(global.toPoint());
    if (target == nullptr) return;
    QMouseEvent passed(type, target->mapFromGlobal(global), global, event.button(), event.buttons(),
                       event.modifiers(), event.pointingDevice());
    passed.setTimestamp(event.timestamp());
    QApplication::sendEvent(target, &passed);
}

void TitleTip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SystemColorOf(SystemColor::InfoBackground));
    ControlPainter::EdgeFrame(painter, rect(), SystemColor::InfoText, SystemColor::InfoText);
    painter.setPen(SystemColorOf(SystemColor::InfoText));
    const QFontMetrics metrics(font());
    painter.drawText(kTextOrigin + QPoint(0, metrics.ascent()), text_);
}

}  // namespace mondaro
