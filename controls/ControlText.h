#pragma once

#include <QString>
#include <Qt>

#include "Language.h"

namespace mondaro {

// One line, centred vertically, right- or left-aligned by the text's language: every text
// control right-aligns the text of a language written right to left.
inline Qt::Alignment LineAlignmentFor(int language) {
    return Qt::AlignVCenter | (IsRightToLeftLanguage(language) ? Qt::AlignRight : Qt::AlignLeft);
}

// A key types text when it carries a printable character and no command modifier.
inline bool TypesText(const QString& text, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !text.isEmpty() && text.at(0).isPrint() && !(modifiers & commands);
}

// The keys that copy, as the menu's Copy does: Ctrl+C and Ctrl+Insert (Shift may be held, as
// text fields allow).
inline bool IsCopyKey(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers others = Qt::AltModifier | Qt::MetaModifier;
    return (key == Qt::Key_C || key == Qt::Key_Insert) && (modifiers & Qt::ControlModifier) &&
           !(modifiers & others);
}

// Captions of headers and tabs are read into a buffer of 40 characters, terminator included.
inline constexpr int kMaxCaptionLength = 39;

inline QString CaptionOf(const QString& text) {
    return text.left(kMaxCaptionLength);
}

}  // namespace mondaro
