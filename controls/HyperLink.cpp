#include "HyperLink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "ControlAccessibles.h"
#include "ControlPainter.h"
#include "DesktopShell.h"
#include "PanelPictures.h"
#include "SystemColors.h"

namespace mondaro {

HyperLink::HyperLink(DesktopShell& shell, const QString& address, QWidget* parent)
    : QLabel(address, parent), shell_(shell) {
    setCursor(ResourceCursor(kHandCursor));
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(address);
    // Tab reaches the link; Enter or Space follows it.
    setFocusPolicy(Qt::TabFocus);
    InstallControlAccessibles();
}

void HyperLink::Follow() {
    shell_.Open(QUrl(text()));
}

void HyperLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont underlined = font();
    underlined.setUnderline(true);
    painter.setFont(underlined);
    // The palette's link colour (blue in a light one), made readable on the face it stands on:
    // a dark palette's face would swallow a fixed blue.
    painter.setPen(
        ReadableOn(SystemColorOf(SystemColor::Link), SystemColorOf(SystemColor::WindowFace)));
    // One line from the top left corner, not clipped to a box of its own.
    painter.drawText(QPoint(0, painter.fontMetrics().ascent()), text());
    if (hasFocus()) {
        const QFontMetrics metrics = painter.fontMetrics();
        ControlPainter::FocusFrame(
            painter, *this,
            QRect(0, 0, metrics.horizontalAdvance(text()), metrics.height()) & rect());
    }
}

void HyperLink::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        Follow();
        return;
    }
    QLabel::keyPressEvent(event);
}

void HyperLink::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    Follow();
}

}  // namespace mondaro
