/*
 * Answers keyboard questions from the Qt key event alone and types by posting made-up key events
 * to the focus widget. The posting function is free-standing and takes native codes, which the
 * null services leave at zero.
 */
#include "NullKeyboardServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "VirtualKeys.h"

namespace mondaro {

KeyStates NullKeyboardServices::StatesAt(const QKeyEvent& event) const {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // capsLock stays false, because Qt's modifiers do not report it.
    KeyStates states;
    states.shift = modifiers & Qt::ShiftModifier;
    states.ctrl = modifiers & Qt::ControlModifier;
    states.alt = modifiers & Qt::AltModifier;
    states.rightAlt = event.key() == Qt::Key_AltGr || (modifiers & Qt::GroupSwitchModifier);
    return states;
}

int NullKeyboardServices::ScanCodeOf(const QKeyEvent& event) const {
    return ScanCodeOfNativeCode(event.nativeScanCode());
}

int NullKeyboardServices::VirtualKeyOf(const QKeyEvent& event) const {
    const int key = event.key();
    // Qt's letter keys have the values of 'A' to 'Z', so the key itself serves as the letter; 0
    // means no letter.
    const int letter = key >= Qt::Key_A && key <= Qt::Key_Z ? key : 0;
    // Qualified, because the plain name would find this member instead of the free function.
    return mondaro::VirtualKeyOf(key, event.modifiers(), ScanCodeOf(event), letter);
}

void NullKeyboardServices::PostKeyStroke(int virtualKey, KeyDirection direction) {
    PostSyntheticKeyStroke(virtualKey, direction, 0, 0);
}

void PostSyntheticKeyStroke(int virtualKey, KeyDirection direction, quint32 nativeScanCode,
                            quint32 nativeVirtualKey) {
    QWidget* focus = QApplication::focusWidget();
    const QString text = TextOfVirtualKey(virtualKey);
    // A key without text is dropped, as is any stroke while no widget has the focus.
    if (focus == nullptr || text.isEmpty()) return;
    const QEvent::Type type =
        direction == KeyDirection::Down ? QEvent::KeyPress : QEvent::KeyRelease;
    // The event must be on the heap: the queue takes ownership and deletes it after delivery.
    QCoreApplication::postEvent(
        focus, new QKeyEvent(type, QtKeyOfVirtualKey(virtualKey), Qt::NoModifier, nativeScanCode,
                             nativeVirtualKey, 0, text));
}

}  // namespace mondaro
