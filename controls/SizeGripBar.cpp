/*
 * Turns a left drag on the bar into size requests for its window. A press stores the grab point,
 * each move emits resizeRequested with the window's outer size plus the pointer's offset from that
 * point, and a release, hiding or deactivation ends the drag. Offsets are in the bar's own
 * coordinates, so the bar has to move with the window's bottom edge between two moves.
 */
#include "SizeGripBar.h"

#include <QMouseEvent>
#include <QPainter>

#include "SystemColors.h"

namespace mondaro {

namespace {

// The rows of the four grip lines; each is a two-row ridge, raised for the first two and
// sunken for the last two.
constexpr int kRaisedRows[] = {2, 5};
// Each number is the upper row of a ridge, so the four cover rows 2-3, 5-6, 7-8 and 10-11.
constexpr int kSunkenRows[] = {7, 10};

void DrawRidge(QPainter& painter, int left, int right, int row, const QColor& upper,
               const QColor& lower) {
    const int width = right - left + 1;
    if (width <= 0) return;
    painter.fillRect(QRect(left, row, width, 1), upper);
    painter.fillRect(QRect(left, row + 1, width, 1), lower);
}

}  // namespace

SizeGripBar::SizeGripBar(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background before painting, so paintEvent must fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SizeGripBar::LoadGripCursor(int cursorId) {
    if (cursorId == kGripCursor) setCursor(Qt::SizeVerCursor);
}

void SizeGripBar::CancelMode() {
    if (!dragging_) return;
    dragging_ = false;
}

void SizeGripBar::FollowParentBottom() {
    const QWidget* owner = parentWidget();
    if (owner == nullptr) return;
    move(x(), owner->height() - kBottomOffset);
}

void SizeGripBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), SystemColorOf(SystemColor::ButtonFace));
    // One pixel in from either side.
    const int left = 1;
    const int right = width() - 2;
    for (int row : kRaisedRows)
        DrawRidge(painter, left, right, row, SystemColorOf(SystemColor::Light3D),
                  SystemColorOf(SystemColor::ButtonShadow));
    for (int row : kSunkenRows)
        DrawRidge(painter, left, right, row, SystemColorOf(SystemColor::ButtonShadow),
                  SystemColorOf(SystemColor::ButtonHighlight));
}

void SizeGripBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // The toolkit keeps sending the pointer to the bar while the button stays down.
    setFocus(Qt::MouseFocusReason);
    grabPoint_ = event->position().toPoint();
    dragging_ = true;
}

void SizeGripBar::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseMoveEvent(event);
    const QWidget* owner = window();
    const QSize normal = owner->frameGeometry().size();
    const QPoint moved = event->position().toPoint() - grabPoint_;
    // With the bar grabbed at y 5 and the pointer now at y 15, a window 400 pixels high is asked
    // to become 410.
    emit resizeRequested(QSize(normal.width() + moved.x(), normal.height() + moved.y()),
                         event->globalPosition().toPoint());
    // Has to follow the emit, when the parent has its new height. Left at its old place, the bar
    // would report the same offset at the next move and the window would grow by it again.
    FollowParentBottom();
}

void SizeGripBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) CancelMode();
    QWidget::mouseReleaseEvent(event);
}

bool SizeGripBar::event(QEvent* event) {
    switch (event->type()) {
        // The button may come up where the bar never hears of it, so the drag ends here without
        // waiting for a release.
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            CancelMode();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

}  // namespace mondaro
