#include "KeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "Messages.h"

namespace mondaro {

KeyAction DecideKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, KeyWindow window) {
    const bool press = type == QEvent::KeyPress;
    if (!press && type != QEvent::KeyRelease) return KeyAction::PassOn;
    if (key == Qt::Key_Escape && window == KeyWindow::Main)
        return press ? KeyAction::HideWindow : KeyAction::Consume;
    const Qt::KeyboardModifiers blocking =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (press && key == Qt::Key_F1 && !(modifiers & blocking)) return KeyAction::Help;
    return KeyAction::PassOn;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // A drop-down list (the entry's history) closes on Escape before the key itself comes:
        // that Escape was the list's and must not hide the window after it.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && QApplication::activePopupWidget() != nullptr)
            escapeClosedPopup_ = true;
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // A context menu or a drop-down list takes its keys itself: Escape closes it and Enter
    // chooses, as in any menu.
    if (QApplication::activePopupWidget() != nullptr) return false;
    if (event->type() == QEvent::KeyPress && escapeClosedPopup_) {
        escapeClosedPopup_ = false;
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
    }
    // An event the filter passes on may come back for each parent it propagates to; the
    // decision is the same each time, so a consumed key is acted on once.
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys go to the active window; a dialog over the main window is one of its own.
    const QObject* active = QApplication::activeWindow();
    const KeyWindow window =
        active == nullptr || active == mainWindow_ ? KeyWindow::Main : KeyWindow::Dialog;
    switch (DecideKey(event->type(), key->key(), key->modifiers(), window)) {
        case KeyAction::PassOn:
            return false;
        case KeyAction::Consume:
            return true;
        case KeyAction::HideWindow:
            SendPrivateMessage(mainWindow_, UM_SHOW_HIDE, UM_SHOW_HIDE, 0);
            return true;
        case KeyAction::Help:
            emit helpRequested();
            return true;
    }
    return false;
}

}  // namespace mondaro
