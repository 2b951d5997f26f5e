#include "KeyFilter.h"

#include <QApplication>
#include <QKeyEvent>

#include "Messages.h"

namespace mondaro {

KeyAction DecideKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
    const bool press = type == QEvent::KeyPress;
    if (!press && type != QEvent::KeyRelease) return KeyAction::PassOn;
    if (key == Qt::Key_Escape) return press ? KeyAction::HideWindow : KeyAction::Consume;
    // Enter never reaches a window: no dialog default button closes anything.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return KeyAction::Consume;
    const Qt::KeyboardModifiers blocking =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (press && key == Qt::Key_F1 && !(modifiers & blocking)) return KeyAction::Help;
    return KeyAction::PassOn;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // A context menu takes its keys itself: Escape closes it and Enter chooses, as in any menu.
    if (QApplication::activePopupWidget() != nullptr) return false;
    // An event the filter passes on may come back for each parent it propagates to; the
    // decision is the same each time, so a consumed key is acted on once.
    auto* key = static_cast<QKeyEvent*>(event);
    switch (DecideKey(event->type(), key->key(), key->modifiers())) {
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
