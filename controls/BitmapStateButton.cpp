/*
 * A button whose picture and click message both belong to its current state. The AddStatePair
 * overloads fill parallel arrays at index count_, setState picks the index, and painting and
 * clicking read the arrays through it. Left presses set held_, which swaps in the pressed picture
 * until release or CancelMode. Pictures with a resource id are drawn again at paint time when the
 * pixel ratio has changed.
 */
#include "BitmapStateButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ControlPainter.h"
#include "PrivateMessage.h"
#include "ToolBarPictures.h"

namespace mondaro {

BitmapStateButton::BitmapStateButton(QWidget* parent) : QAbstractButton(parent) {
    // The picture covers the whole button: nothing to erase under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click, Space on the focused button and the accessibility Press action all end here.
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The message is looked up at the click, so after setState(1) the same button sends
        // messages_[1].
        if (HasState()) SendPrivateMessage(mainWindow_, messages_[state_], 0, 0);
    });
}

void BitmapStateButton::AddStatePair(int normalPictureId, int pressedPictureId, int message) {
    if (count_ >= kMaxStates) return;
    // The ids must be stored before the call below, which advances count_ to the next slot.
    normalIds_[count_] = normalPictureId;
    pressedIds_[count_] = pressedPictureId;
    AddStatePair(ResourcePicture(normalPictureId), ResourcePicture(pressedPictureId), message);
}

void BitmapStateButton::DrawPictures(qreal ratio) {
    picturesRatio_ = ratio;
    for (int state = 0; state < count_; ++state) {
        // An id of 0 leaves the stored pixmap as it is; the overload taking pixmaps records no
        // ids.
        const int normal = normalIds_[state], pressed = pressedIds_[state];
        if (normal != 0)
            normal_[state] = ResourcePicture(normal, ResourcePictureSize(normal), ratio);
        if (pressed != 0)
            pressed_[state] = ResourcePicture(pressed, ResourcePictureSize(pressed), ratio);
    }
}

void BitmapStateButton::AddStatePair(const QPixmap& normal, const QPixmap& pressed, int message) {
    if (count_ >= kMaxStates) return;
    normal_[count_] = normal;
    pressed_[count_] = pressed;
    messages_[count_] = message;
    ++count_;
    // The first state's normal picture sets the size for every state, in logical units: 48 pixels
    // at ratio 2 make 24.
    resize(normal_[0].deviceIndependentSize().toSize());
    update();
}

void BitmapStateButton::setState(int state) {
    if (state == state_) return;
    state_ = state;
    update();
}

QPixmap BitmapStateButton::CurrentPicture() const {
    if (!HasState()) return QPixmap();
    return held_ ? pressed_[state_] : normal_[state_];
}

void BitmapStateButton::CancelMode() {
    if (!held_) return;
    held_ = false;
    // The base class clicks on release only while the button is down, so a release straight after
    // this sends nothing.
    setDown(false);
    update();
}

QSize BitmapStateButton::sizeHint() const {
    return count_ > 0 ? normal_[0].deviceIndependentSize().toSize() : QSize();
}

void BitmapStateButton::paintEvent(QPaintEvent*) {
    // This must precede CurrentPicture, which returns a copy. Going from ratio 1 to 2 redraws
    // once; later paints reuse the pixmaps.
    if (devicePixelRatioF() != picturesRatio_) DrawPictures(devicePixelRatioF());
    QPainter painter(this);
    const QPixmap picture = CurrentPicture();
    if (picture.isNull()) {
        // No state yet: keep the parent's background rather than leave garbage.
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawPixmap(QPoint(0, 0), picture);
    if (hasFocus()) ControlPainter::FocusFrame(painter, *this, rect().adjusted(1, 1, -1, -1));
}

void BitmapStateButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        held_ = true;
        update();
    }
    QAbstractButton::mousePressEvent(event);
}

void BitmapStateButton::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    QAbstractButton::mouseMoveEvent(event);
}

void BitmapStateButton::mouseReleaseEvent(QMouseEvent* event) {
    // The release inside the button clicks it; the receiver may change the state at once, and
    // the repaint shows the new one.
    if (event->button() == Qt::LeftButton && held_) {
        // Cleared before the base class emits clicked, so that a repaint caused by the receiver
        // shows the normal picture.
        held_ = false;
        update();
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void BitmapStateButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only Ctrl and Alt are excluded, since the keypad's Enter carries a modifier of its own.
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool BitmapStateButton::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
        case QEvent::UngrabMouse:
            CancelMode();
            break;
        case QEvent::PaletteChange:
            // No real ratio equals 0, so the next paintEvent calls DrawPictures.
            picturesRatio_ = 0;  // the picture's stroke follows the palette: drawn anew
            update();
            break;
        default:
            break;
    }
    return QAbstractButton::event(event);
}

}  // namespace mondaro
