#include "WindowKeyRules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "ControlText.h"

namespace mondaro {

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
    // An editable combo box holds the focus for its edit (the entry box among them): a key
    // it passes on must not be typed into it again.
    const auto* combo = qobject_cast<const QComboBox*>(focus);
    if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus) ||
        qobject_cast<const QTextEdit*>(focus) || (combo != nullptr && combo->isEditable()))
        return FocusHolder::TextField;
    return FocusHolder::Control;
}

}  // namespace mondaro
