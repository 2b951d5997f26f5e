#include "WindowKeyRules.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace mondaro {

namespace {

// A key types text when it carries a printable character and no command modifier.
bool TypesText(const QString& text, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !text.isEmpty() && text.at(0).isPrint() && !(modifiers & commands);
}

}  // namespace

UnhandledKey DecideUnhandledKey(FocusHolder holder, const QString& text,
                                Qt::KeyboardModifiers modifiers) {
    switch (holder) {
        case FocusHolder::TextField:
            return UnhandledKey::StaysWithFocus;
        case FocusHolder::Window:
            return TypesText(text, modifiers) ? UnhandledKey::TypeIntoEntry
                                              : UnhandledKey::FocusEntry;
        case FocusHolder::Control:
            return TypesText(text, modifiers) ? UnhandledKey::TypeIntoEntry
                                              : UnhandledKey::StaysWithFocus;
    }
    return UnhandledKey::StaysWithFocus;
}

FocusHolder FocusHolderOf(const QWidget* focus, const QWidget* window) {
    if (focus == nullptr || focus == window) return FocusHolder::Window;
    if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus) ||
        qobject_cast<const QTextEdit*>(focus))
        return FocusHolder::TextField;
    return FocusHolder::Control;
}

}  // namespace mondaro
